/*
 * Keeps what painting threads share: parsed layout files, wrapped paragraphs, and the thread pool
 * lent to the picture cache. The file and paragraph caches copy entries in and out under their own
 * locks.
 */
#include "RenderContext.h"

#include "FaceFinder.h"

#include <QMutexLocker>
#include <QThread>

namespace output {

bool LayoutFileCache::find(
    const QString &path, const QDateTime &modified, qint64 size, QJsonObject *json) const
{
    QMutexLocker locker(&m_lock);
    const auto found = m_files.constFind(path);
    // A changed time or size counts as a miss and leaves json untouched; the next insert for that
    // path replaces the old entry.
    if (found == m_files.constEnd() || found->modified != modified || found->size != size)
        return false;
    *json = found->json;
    return true;
}

void LayoutFileCache::insert(
    const QString &path, const QDateTime &modified, qint64 size, const QJsonObject &json)
{
    QMutexLocker locker(&m_lock);
    // Emptied whole rather than by age, so at most 201 files are held.
    if (m_files.size() > 200)
        m_files.clear();
    m_files.insert(path, { modified, size, json });
}

void LayoutFileCache::clear()
{
    QMutexLocker locker(&m_lock);
    m_files.clear();
}

bool ParagraphCache::find(const QString &key, Wrapped *wrapped) const
{
    QMutexLocker locker(&m_lock);
    // Copied while locked, since the cache owns the object and a later insert or clear may delete
    // it.
    if (const Wrapped *found = m_kept.object(key)) {
        *wrapped = *found;
        return true;
    }
    return false;
}

void ParagraphCache::insert(const QString &key, const Wrapped &wrapped)
{
    QMutexLocker locker(&m_lock);
    m_kept.insert(key, new Wrapped(wrapped));
}

void ParagraphCache::clear()
{
    QMutexLocker locker(&m_lock);
    m_kept.clear();
}

int ParagraphCache::count() const
{
    QMutexLocker locker(&m_lock);
    return m_kept.count();
}

RenderContext::RenderContext(store::Folders folders)
    : m_folders(std::move(folders))
    , m_pictures(&m_decodePool)
{
    m_decodePool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    m_decodePool.setExpiryTimeout(5000);
}

// Decodes still running use m_pictures, so they must finish before the members are destroyed.
RenderContext::~RenderContext() { m_decodePool.waitForDone(); }

void RenderContext::clear()
{
    m_pictures.clear();
    m_textLayers.clear();
    m_layoutFiles.clear();
    m_paragraphs.clear();
}

} // namespace output
