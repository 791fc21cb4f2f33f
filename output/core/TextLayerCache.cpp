#include "TextLayerCache.h"

namespace output {

TextLayerCache &TextLayerCache::instance()
{
    static TextLayerCache cache;
    return cache;
}

TextLayerCache::TextLayerCache() { setMaxBytes(16LL << 20); }

void TextLayerCache::setMaxBytes(qint64 bytes) { m_layers.setMaxCost(int(bytes / 1024)); }

void TextLayerCache::clear() { m_layers.clear(); }

const TextLayerCache::Layer *TextLayerCache::find(const QString &key) const
{
    return m_layers.object(key);
}

void TextLayerCache::insert(const QString &key, Layer layer)
{
    const int cost = std::max<int>(1, int(layer.image.sizeInBytes() / 1024));
    m_layers.insert(key, new Layer(std::move(layer)), cost);
}

} // namespace output
