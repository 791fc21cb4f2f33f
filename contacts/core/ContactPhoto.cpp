/*
 * Decides whether a picture can be used by reading its header first and decoding it only when the
 * declared dimensions are acceptable. The check of a file on disk tests existence, kind and size,
 * then hands the bytes to the check in memory. HEIF files leave that path early and are judged by
 * their dimensions alone. Both checks return an empty Failure for a usable picture and keep
 * nothing between calls.
 */
#include "ContactPhoto.h"

#include "HeifPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QObject>

namespace contacts {

namespace {

constexpr qint64 maxPixels = 400LL * 1000 * 1000;
// By this ratio a file of 10,000 bytes may declare at most 20 million pixels.
constexpr qint64 maxPixelsPerByte = 2000; // even a flat colour takes more than a byte per 2000 pixels
constexpr qint64 maxFullDecodeBytes = 128LL << 20; // formats that cannot decode scaled

// The end marker may stand anywhere in the last 4096 bytes, so a few bytes after it do no harm.
bool endsLikeJpeg(const QByteArray &bytes) { return bytes.right(4096).contains("\xff\xd9"); }

} // namespace

store::Failure ContactPhoto::problemWith(const QByteArray &bytes)
{
    const auto refused = [](const QString &why) { return store::Failure { why, QString() }; };
    QByteArray copy = bytes; // QBuffer wants a non-const array; the copy shares the bytes
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        return refused(QObject::tr("The photo could not be read as a picture"));
    if (pixels > maxPixels || qint64(bytes.size()) * maxPixelsPerByte < pixels)
        return refused(QObject::tr("The photo is too large to be shown (%1 × %2 pixels)")
                           .arg(size.width())
                           .arg(size.height()));
    const QByteArray format = reader.format();
    if ((format == "jpeg" || format == "jpg") && !endsLikeJpeg(bytes))
        return refused(QObject::tr("The photo is cut short"));
    const bool scalable = reader.supportsOption(QImageIOHandler::ScaledSize);
    // At four bytes a pixel the limit is 33,554,432 pixels, a square of about 5792 by 5792.
    if (!scalable && pixels * 4 > maxFullDecodeBytes)
        return refused(QObject::tr("The photo is too large to be shown (%1 × %2 pixels)")
                           .arg(size.width())
                           .arg(size.height()));
    // A picture of 10000 × 20 would scale to 64 × 0, so each side is raised to at least one pixel.
    if (scalable)
        reader.setScaledSize(size.scaled(64, 64, Qt::KeepAspectRatio).expandedTo({ 1, 1 }));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return refused(QObject::tr("The photo could not be read as a picture"));
    return {};
}

store::Failure ContactPhoto::problemWithFile(const QString &path)
{
    const auto refused = [&path](const QString &why) { return store::Failure { why, path }; };
    const QString unusable = QObject::tr("The photo file %1 is not a picture that can be used").arg(path);
    const QFileInfo info(path);
    if (!info.exists())
        return refused(QObject::tr("The photo file %1 was not found").arg(path));
    if (!info.isFile() || info.size() > maxFileBytes)
        return refused(unusable);
    if (output::HeifPicture::isHeifFile(path)) {
        const QSize size = output::HeifPicture::size(path);
        const bool ok
            = size.isValid() && !size.isEmpty() && qint64(size.width()) * size.height() <= maxPixels;
        return ok ? store::Failure() : refused(unusable);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QObject::tr("The photo file %1 could not be read").arg(path));
    // The detailed reason gives way to one message that names the file.
    return problemWith(file.readAll()).failed() ? refused(unusable) : store::Failure();
}

} // namespace contacts
