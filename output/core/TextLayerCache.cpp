/*
 * Holds drawn layers by key under one mutex, with sizes counted in whole kilobytes: the initial 16
 * MB become a maximum cost of 16384.
 */
#include "TextLayerCache.h"

#include <QMutexLocker>

namespace output {

TextLayerCache::TextLayerCache() { setMaxBytes(16LL << 20); }

void TextLayerCache::setMaxBytes(qint64 bytes)
{
    QMutexLocker locker(&m_lock);
    m_layers.setMaxCost(int(bytes / 1024));
}

void TextLayerCache::clear()
{
    QMutexLocker locker(&m_lock);
    m_layers.clear();
}

int TextLayerCache::count() const
{
    QMutexLocker locker(&m_lock);
    return m_layers.count();
}

bool TextLayerCache::find(const QString &key, Layer *layer) const
{
    QMutexLocker locker(&m_lock);
    const Layer *found = m_layers.object(key);
    if (!found)
        return false;
    *layer = *found;
    return true;
}

bool TextLayerCache::insert(const QString &key, const Layer &layer)
{
    QMutexLocker locker(&m_lock);
    // A layer under 1 KB still costs 1, so tiny layers count towards the limit.
    const int cost = std::max<int>(1, int(layer.image.sizeInBytes() / 1024));
    // QCache owns the copy and deletes it at once when it refuses it.
    return m_layers.insert(key, new Layer(layer), cost);
}

} // namespace output
