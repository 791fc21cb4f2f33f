#pragma once

#include "Failure.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace output {

/// The one writer of page pictures, shared by the send run, Send Test and the report engine: the page is
/// encoded in memory, written to a temporary file in the same folder and renamed over the name, so a
/// reader never sees half a page and a file or link planted under the name is replaced, never written
/// through. A device (such as /dev/null) stands for itself and is written directly. Any thread.
class PageFile
{
public:
    /// Encodes the image in the format ("jpeg", "png", ...) at the quality and writes it as the file.
    static store::Failure write(
        const QImage &image, const QString &file, const QByteArray &format = "jpeg", int quality = 85);
    /// Encodes the image as a JPEG in memory (what a page weighs in a message).
    static QByteArray encode(const QImage &image, const QByteArray &format = "jpeg", int quality = 85);
    /// Writes the bytes as the file, through a temporary file and a rename.
    static store::Failure writeBytes(const QString &file, const QByteArray &bytes);
};

} // namespace output
