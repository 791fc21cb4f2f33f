/*
 * Encodes a page image in memory and puts the bytes on disk under the wanted name in one step.
 * write hands the encoded bytes to writeBytes, which writes straight to a device, or else fills a
 * temporary file and renames it over the name. Errors come back as a store::Failure holding a
 * translated message and the file; an empty Failure means success.
 */
#include "PageFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <QCoreApplication>
#include <cstdio>

namespace output {

namespace {

// The free space is compared with the page's size only to choose the wording; both wordings carry
// Kind::Full.
store::Failure notWritten(const QString &file, qint64 bytes)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    const QStorageInfo disk(QFileInfo(file).absolutePath());
    const QString why = disk.isValid() && disk.bytesAvailable() < bytes
        ? QCoreApplication::translate("output", "the disk holding the folder %1 is full").arg(folder)
        : QCoreApplication::translate("output", "the folder %1 cannot be written or its disk is full")
              .arg(folder);
    return { QCoreApplication::translate("output",
                 "The page could not be written to \"%1\": %2.\n\nFree some space on that "
                 "disk or make the folder writable, then try again.")
                 .arg(QDir::toNativeSeparators(file), why),
        file, store::StoreError::Kind::Full };
}

// A device node under the name is not replaced: writing to it is what was asked.
bool isDevice(const QFileInfo &info)
{
    // A link does not count as a device, even when it points to one, so it goes through the rename
    // and is itself replaced. A name that does not exist yet is an ordinary file to be made.
    return info.exists() && !info.isSymLink() && !info.isFile() && !info.isDir();
}

store::Failure writeDevice(const QString &file, const QByteArray &bytes)
{
    QFile device(file);
    // A short write counts as a failure, and flush() is checked because QFile buffers: a device's
    // refusal may show only when the buffer is emptied.
    if (!device.open(QIODevice::WriteOnly) || device.write(bytes) != bytes.size() || !device.flush())
        return notWritten(file, bytes.size());
    return {};
}

} // namespace

// Empty bytes are the only sign of failure, and write relies on that. Whatever the writer put in
// the buffer before failing is dropped.
QByteArray PageFile::encode(const QImage &image, const QByteArray &format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

store::Failure PageFile::write(
    const QImage &image, const QString &file, const QByteArray &format, int quality)
{
    const QByteArray bytes = image.isNull() ? QByteArray() : encode(image, format, quality);
    if (bytes.isEmpty())
        return { QCoreApplication::translate("output", "The page for \"%1\" could not be made.")
                     .arg(QDir::toNativeSeparators(file)),
            file };
    return writeBytes(file, bytes);
}

store::Failure PageFile::writeBytes(const QString &file, const QByteArray &bytes)
{
    const QFileInfo info(file);
    if (isDevice(info))
        return writeDevice(file, bytes);
    // The temporary file sits in the target's own folder because rename() cannot move a file to
    // another file system. Qt replaces the XXXXXX with characters that make the name unique.
    QTemporaryFile temporary(
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    // Each early return below then deletes the partly written or unrenamed file when temporary
    // goes out of scope.
    temporary.setAutoRemove(true);
    if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush())
        return notWritten(file, bytes.size());
    temporary.close();
    // rename() replaces the name itself: a link planted there is replaced, its target left alone.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(file).constData())
        != 0)
        return { QCoreApplication::translate("output",
                     "The page could not be saved as \"%1\". Check that no folder of that name is "
                     "in the way and that the folder may be written.")
                     .arg(QDir::toNativeSeparators(file)),
            file };
    temporary.setAutoRemove(false); // it is the page now
    return {};
}

} // namespace output
