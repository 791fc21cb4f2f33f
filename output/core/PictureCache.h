#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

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
    };

    static PictureCache &instance();

    /// Reads only the header: whether the file is a picture that can be drawn, and its upright size.
    /// Missing, unreadable, truncated and enormous files are not ok.
    Info info(const QString &path);
    /// The upright picture decoded at the given pixel size; a null image when it cannot be read. With
    /// crop, the picture is scaled to cover that size, keeping its proportions, and cut to it centrally.
    QImage image(const QString &path, const QSize &pixelSize, bool crop = false);

    void clear();
    void setMaxBytes(qint64 bytes);
    int decodeCount() const { return m_decodes; } ///< decodes since the last clear (for tests and benches)

private:
    PictureCache();
    static QString stamp(const QString &path);
    static bool looksTruncated(const QString &path, const QByteArray &format);
    QImage decode(const QString &path, const QSize &pixelSize, bool crop);

    QCache<QString, QImage> m_images; ///< cost in kilobytes
    QHash<QString, Info> m_infos;
    int m_decodes = 0;
};

} // namespace output
