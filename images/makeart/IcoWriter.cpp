/*
 * Builds a Windows icon in memory and can save it. encode() first turns each image into a bitmap
 * block, because the directory in front needs the block sizes, then writes header, directory and
 * blocks in the same order. Multi-byte numbers go out low byte first through putWord() and
 * putLong().
 */
#include "IcoWriter.h"

#include <QFile>

namespace makeart {

namespace {

void putWord(QByteArray &bytes, quint32 value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char((value >> 8) & 0xff));
}

void putLong(QByteArray &bytes, quint32 value)
{
    putWord(bytes, value & 0xffff);
    putWord(bytes, value >> 16);
}

// One bit per pixel, rounded up to whole 4-byte units: a width of 48 needs 8 bytes, not 6.
int maskStride(int width) { return ((width + 31) / 32) * 4; }

QByteArray bitmap(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    QByteArray dib;
    putLong(dib, 40);
    putLong(dib, quint32(w));
    putLong(dib, quint32(h * 2)); // colour rows followed by mask rows
    putWord(dib, 1);
    putWord(dib, 32);
    putLong(dib, 0);
    // For 32 x 32 this is 4096 + 4 * 32 = 4224; the 40 header bytes are not counted.
    putLong(dib, quint32(w * h * 4 + maskStride(w) * h));
    for (int i = 0; i < 4; ++i)
        putLong(dib, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            putLong(dib, line[x]); // little-endian ARGB is the BGRA byte order icons use
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride(w), '\0');
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // A set bit means see-through, and the leftmost pixel takes the top bit: x = 10 sets
            // 0x20 in byte 1.
            if (qAlpha(line[x]) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        dib.append(row);
    }
    return dib;
}

} // namespace

QByteArray IcoWriter::encode(const QList<QImage> &images)
{
    QList<QByteArray> bitmaps;
    for (const QImage &image : images) {
        // One unusable image rejects the whole set.
        if (image.isNull() || image.width() > 256 || image.height() > 256)
            return {};
        bitmaps.append(bitmap(image));
    }
    if (bitmaps.isEmpty())
        return {};
    QByteArray ico;
    putWord(ico, 0);
    putWord(ico, 1); // icon, not cursor
    putWord(ico, quint32(images.size()));
    // The first block follows a 6-byte header and 16 bytes per entry, so with three images it
    // starts at 54.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        ico.append(char(images[i].width() & 0xff)); // 256 is written as 0
        ico.append(char(images[i].height() & 0xff));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        putWord(ico, 1);
        putWord(ico, 32);
        putLong(ico, quint32(bitmaps[i].size()));
        putLong(ico, offset);
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray &dib : std::as_const(bitmaps))
        ico.append(dib);
    return ico;
}

bool IcoWriter::write(const QList<QImage> &images, const QString &path)
{
    const QByteArray bytes = encode(images);
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace makeart
