#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <future>
#include <map>

namespace output {

/// Pictures decoded at the size they are drawn, kept for the whole process and shared by every page and
/// contact of a run: the key is the file, its modification time and size, and the drawn pixel size.
/// The cache is bounded, so memory stays flat however many pages are made.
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

    static PictureCache &instance();

    /// Reads only the header: whether the file is a picture that can be drawn, and its upright size.
    /// Missing, unreadable, truncated and enormous files are not ok.
    Info info(const QString &path);
    /// The upright picture decoded at the given pixel size; a null image when it cannot be read. With
    /// crop, the picture is scaled to cover that size, keeping its proportions, and cut to it centrally.
    QImage image(const QString &path, const QSize &pixelSize, bool crop = false);
    /// Starts decoding the requested pictures that are not held yet, several at a time and while the
    /// rest of the page is painted; image() then waits for its picture's decode instead of doing it.
    /// A page's first painting thus waits for its slowest photograph rather than for all of them in turn.
    void prefetch(const QList<Request> &requests);

    void clear();
    void setMaxBytes(qint64 bytes);
    int decodeCount() const { return m_decodes; } ///< decodes since the last clear (for tests and benches)

private:
    PictureCache();
    static QString stamp(const QString &path);
    static bool looksTruncated(const QString &path, const QByteArray &format);
    static QString keyOf(const QString &stamped, const QSize &pixelSize, bool crop);
    QImage decode(const QString &path, const QSize &pixelSize, bool crop);
    static QImage decodeFile(const QString &path, const Info &about, const QSize &pixelSize, bool crop);
    void keep(const QString &key, const QImage &image);

    QCache<QString, QImage> m_images; ///< cost in kilobytes
    std::map<QString, std::future<QImage>> m_pending; ///< decodes started by prefetch, by key
    QHash<QString, Info> m_infos;
    int m_decodes = 0;
};

} // namespace output
