#pragma once

// Real JPEG files for the mail tests.

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace MailTestFiles {

/// Writes a JPEG of the given size (noise makes it large enough to matter) and returns its path.
inline QString writeJpeg(const QString &path, int width = 320, int height = 240, int seed = 1)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 state = quint32(seed) * 2654435761u + 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, qRgb((x + seed * 40) % 256, (y * 2) % 256, int(state >> 24)));
        }
    }
    image.save(path, "JPEG", 90);
    return path;
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Whether the file is a JPEG that decodes.
inline bool isValidJpeg(const QString &path)
{
    QImageReader reader(path);
    return reader.format() == "jpeg" && !reader.read().isNull();
}

} // namespace MailTestFiles
