#pragma once

#include "Folders.h"
#include "PictureCache.h"
#include "TextLayerCache.h"

#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThreadPool>

#include <memory>

namespace output {

/// Layout files read once per run and read again when they change on disk.
/// Thread safety: every member may be called from any thread at once (one lock).
class LayoutFileCache
{
public:
    /// The file's JSON object when it is held and unchanged on disk; false otherwise.
    bool find(const QString &path, const QDateTime &modified, qint64 size, QJsonObject *json) const;
    void insert(const QString &path, const QDateTime &modified, qint64 size, const QJsonObject &json);
    void clear();

private:
    struct ReadFile
    {
        QDateTime modified;
        qint64 size = -1;
        QJsonObject json;
    };
    mutable QMutex m_lock;
    QHash<QString, ReadFile> m_files;
};

/// Paragraphs already broken into lines, by font, width and text: a newsletter's text is set again for
/// every contact and for every size tried while shrinking, and mostly only its greeting differs.
/// Thread safety: every member may be called from any thread at once (one lock); results are copies.
class ParagraphCache
{
public:
    struct Wrapped
    {
        QStringList lines;
        QList<double> widths;
        QList<bool> hyphenated; ///< the line ends in a hyphen added by the hyphenator
        QList<int> starts; ///< where each line starts in the paragraph's trimmed text
        bool complete = true; ///< false when breaking stopped at a line limit
    };

    bool find(const QString &key, Wrapped *wrapped) const;
    void insert(const QString &key, const Wrapped &wrapped);
    void clear();
    int count() const;

private:
    mutable QMutex m_lock;
    QCache<QString, Wrapped> m_kept { 2000 };
};

/// Everything the report engine keeps between pages: decoded pictures (and the faces found in them),
/// ready-made layers of large type, layout files and broken paragraphs, plus the threads that decode
/// pictures, and the folders along which it finds layouts and pictures. Every page document holds the
/// context it was built with and paints through it.
///
/// One context may be shared by several threads that each build and paint their own pages into their
/// own QImage with their own QPainter: each cache locks itself, and what it hands out is a copy
/// (QImage copies share their pixels). Start-up makes the program's one context and hands it to what
/// renders; a test makes its own, so nothing has to be reset by hand.
class RenderContext
{
public:
    explicit RenderContext(store::Folders folders);
    ~RenderContext(); ///< waits for picture decodes still running
    RenderContext(const RenderContext &) = delete;
    RenderContext &operator=(const RenderContext &) = delete;

    /// Where layouts ("reports/<name>.json") and pictures named without a folder are found.
    const store::Folders &folders() const { return m_folders; }

    PictureCache &pictures() { return m_pictures; }
    TextLayerCache &textLayers() { return m_textLayers; }
    LayoutFileCache &layoutFiles() { return m_layoutFiles; }
    ParagraphCache &paragraphs() { return m_paragraphs; }
    /// Picture decodes started ahead of painting run here (not one new thread per picture). Pages are
    /// never painted on this pool: a painting thread may wait for a decode it started.
    QThreadPool &decodePool() { return m_decodePool; }

    void clear(); ///< empties every cache (waits for running decodes)

private:
    const store::Folders m_folders;
    QThreadPool m_decodePool;
    PictureCache m_pictures;
    TextLayerCache m_textLayers;
    LayoutFileCache m_layoutFiles;
    ParagraphCache m_paragraphs;
};

} // namespace output
