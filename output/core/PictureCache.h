#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <QMutex>

#include <atomic>
#include <future>
#include <map>

class QThreadPool;

namespace output {

/// Pictures decoded at the size they are drawn, kept by a RenderContext and shared by every page and
/// contact of a run: the key is the file, its modification time and size, and the drawn pixel size.
/// The cache is bounded, so memory stays flat however many pages are made.
/// Thread safety: every member may be called from any thread at once. A picture two threads ask for at
/// the same time is decoded once; the other thread waits for it. Images handed out are copies.
class PictureCache
{
public:
    struct Info
    {
        bool ok = false;
        QSize size; ///< upright size (EXIF orientation applied)
        bool scalable = false; ///< the format decodes straight to a smaller size
    };

    /// A picture as a page will ask for it.
    struct Request
    {
        QString path;
        QSize pixelSize;
        bool crop = false;
    };

    explicit PictureCache(QThreadPool *decodePool);
    ~PictureCache();
    PictureCache(const PictureCache &) = delete;
    PictureCache &operator=(const PictureCache &) = delete;

    /// Reads only the header: whether the file is a picture that can be drawn, and its upright size.
    /// Missing, unreadable, truncated and enormous files are not ok.
    Info info(const QString &path);
    /// The upright picture decoded at the given pixel size; a null image when it cannot be read. With
    /// crop, the picture is scaled to cover that size, keeping its proportions, and cut to it so that the
    /// faces in it stay in the frame (FaceFinder; faces are looked for once per picture and kept).
    QImage image(const QString &path, const QSize &pixelSize, bool crop = false);
    /// Starts decoding the requested pictures that are not held yet, several at a time and while the
    /// rest of the page is painted; image() then waits for its picture's decode instead of doing it.
    /// A page's first painting thus waits for its slowest photograph rather than for all of them in turn.
    void prefetch(const QList<Request> &requests);

    void clear();
    void setMaxBytes(qint64 bytes);
    int decodeCount() const; ///< decodes since the last clear (for tests and benches)
    int faceSearchCount() const; ///< pictures searched for faces since the last clear
    int fileReadCount() const; ///< picture files read (decoded) since the last clear, face searches included

private:
    static QString stamp(const QString &path);
    static bool looksTruncated(const QString &path, const QByteArray &format);
    static QString keyOf(const QString &stamped, const QSize &pixelSize, bool crop);
    Info readHeader(const QString &path, const QString &key);
    QImage decodeFile(const QString &path, const Info &about, const QSize &pixelSize, bool crop);
    QList<QRectF> facesIn(const QString &path, const Info &about, const QImage &picture);
    QList<QRectF> searchFaces(const QString &path, const Info &about, const QImage &picture);
    static QSize searchSize(const Info &about);
    bool facesKnown(const QString &path) const;
    QImage readFile(const QString &path, const Info &about, const QSize &want);
    void keep(const QString &key, const QImage &image);

    QThreadPool *m_pool;
    /// The face detector (a plugin, loaded on first use) starts loading with the first cropped picture
    /// decoded ahead, while the photographs decode; set once, by whichever thread gets there first.
    std::atomic<bool> m_detectorStarted { false };
    mutable QMutex m_lock; ///< guards every member below
    QCache<QString, QImage> m_images; ///< cost in kilobytes
    std::map<QString, std::shared_future<QImage>> m_pending; ///< decodes running, by key
    QHash<QString, Info> m_infos;
    QHash<QString, QList<QRectF>> m_faces; ///< by file stamp: found once per picture per run
    std::map<QString, std::shared_future<QList<QRectF>>> m_facesPending; ///< searches running, by stamp
    int m_decodes = 0;
    int m_fileReads = 0;
    int m_faceSearches = 0;
};

} // namespace output
