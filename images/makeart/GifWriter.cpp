/*
 * Turns an image into the bytes of a GIF and can save them. encode() drives the steps: quantise()
 * yields a palette and one index byte per pixel, tableBits() sizes the colour table,
 * appendHeader() writes what comes before the image block, and compress() packs the indices, which
 * are then cut into blocks. The bit count feeds both the header and the compressor, so both must
 * be given the same one.
 */
#include "GifWriter.h"

#include "ColourQuantiser.h"

#include <QFile>
#include <QHash>

namespace makeart {

namespace {

// Collects variable-length LZW codes least significant bit first, as GIF wants them.
class BitPacker
{
public:
    // At most 7 bits are left between calls and a GIF code has at most 12, so 32 bits are ample.
    // Putting 4, 6 and 5 at 3 bits each emits 0x74 and leaves a single 1 bit waiting.
    void put(int code, int bits)
    {
        m_buffer |= quint32(code) << m_used;
        m_used += bits;
        while (m_used >= 8) {
            m_bytes.append(char(m_buffer & 0xff));
            m_buffer >>= 8;
            m_used -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_used > 0)
            m_bytes.append(char(m_buffer & 0xff));
        m_buffer = 0;
        m_used = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_buffer = 0;
    int m_used = 0;
};

// Classic GIF LZW: the table restarts with a clear code once all 4096 codes are taken.
QByteArray compress(const QByteArray &indices, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    BitPacker out;
    QHash<quint32, int> table;
    int codeSize = minCodeSize + 1;
    int next = endCode + 1;
    out.put(clearCode, codeSize);
    int prefix = quint8(indices.at(0));
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int symbol = quint8(indices.at(i));
        // A prefix fits 12 bits and a symbol 8, so each pair has its own key. Single symbols are
        // their own codes and never enter the table.
        const quint32 key = (quint32(prefix) << 8) | quint32(symbol);
        const auto found = table.constFind(key);
        if (found != table.cend()) {
            prefix = found.value();
            continue;
        }
        out.put(prefix, codeSize);
        if (next < 4096) {
            table.insert(key, next++);
            // The decoder's table runs one entry behind, so the width grows only once next has
            // passed the power of two. Starting at 3 bits, storing code 8 makes next 9 and the
            // width 4.
            if (next > (1 << codeSize) && codeSize < 12)
                ++codeSize;
        } else {
            // The clear code still goes out at the old width, as the decoder has not reset yet.
            out.put(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            next = endCode + 1;
        }
        prefix = symbol;
    }
    out.put(prefix, codeSize);
    out.put(endCode, codeSize);
    return out.finish();
}

void putWord(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char((value >> 8) & 0xff));
}

QRgb blend(QRgb pixel, QRgb matte)
{
    const int a = qAlpha(pixel);
    // The 127 rounds to nearest, and full alpha returns the pixel's own colour exactly.
    auto mix = [a](int over, int under) { return (over * a + under * (255 - a) + 127) / 255; };
    return qRgb(
        mix(qRed(pixel), qRed(matte)), mix(qGreen(pixel), qGreen(matte)), mix(qBlue(pixel), qBlue(matte)));
}

struct Indexed
{
    QList<QRgb> palette;
    QByteArray indices;
    int transparent = -1;
};

// Palette index 0 is kept for transparency when the picture has any transparent pixels.
Indexed quantise(const QImage &source, QRgb matte)
{
    // ARGB32 holds colours that are not multiplied by alpha, which blend() relies on.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    ColourQuantiser quantiser;
    bool anyTransparent = false;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128)
                anyTransparent = true;
            else
                quantiser.add(blend(line[x], matte));
        }
    }
    Indexed result;
    const int offset = anyTransparent ? 1 : 0;
    if (anyTransparent) {
        result.palette.append(matte);
        result.transparent = 0;
    }
    // The colours must all be added before this call and looked up after it. One slot is given up
    // when index 0 is taken, so the shifted indices still fit a byte.
    result.palette.append(quantiser.palette(256 - offset));
    result.indices.reserve(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bool clear = qAlpha(line[x]) < 128;
            result.indices.append(char(clear ? 0 : quantiser.indexOf(blend(line[x], matte)) + offset));
        }
    }
    return result;
}

int tableBits(int colours)
{
    int bits = 1;
    while ((1 << bits) < colours)
        ++bits;
    return bits;
}

void appendHeader(QByteArray &gif, const QImage &image, const Indexed &indexed, int bits)
{
    gif.append("GIF89a");
    putWord(gif, image.width());
    putWord(gif, image.height());
    gif.append(char(0x80 | ((bits - 1) << 4) | (bits - 1)));
    gif.append(char(0)); // background colour index
    gif.append(char(0)); // no aspect ratio
    // A GIF colour table has a power of two entries, so unused slots are filled with black.
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb colour = i < indexed.palette.size() ? indexed.palette[i] : qRgb(0, 0, 0);
        gif.append(char(qRed(colour)));
        gif.append(char(qGreen(colour)));
        gif.append(char(qBlue(colour)));
    }
    if (indexed.transparent >= 0) {
        gif.append("\x21\xf9\x04\x01", 4); // graphic control: transparent index present
        putWord(gif, 0);
        gif.append(char(indexed.transparent));
        gif.append(char(0));
    }
}

} // namespace

QByteArray GifWriter::encode(const QImage &image, QRgb matte)
{
    if (image.isNull())
        return {};
    const Indexed indexed = quantise(image, matte);
    const int bits = tableBits(int(indexed.palette.size()));
    QByteArray gif;
    appendHeader(gif, image, indexed, bits);
    gif.append(char(0x2c));
    putWord(gif, 0);
    putWord(gif, 0);
    putWord(gif, image.width());
    putWord(gif, image.height());
    gif.append(char(0)); // no local colour table, not interlaced
    // GIF asks for at least 2 here, even with a two-colour table.
    const int minCodeSize = std::max(2, bits);
    gif.append(char(minCodeSize));
    const QByteArray data = compress(indexed.indices, minCodeSize);
    // Each block starts with its length: 600 bytes become 255, 255 and 90, and the zero after the
    // loop ends the list.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        gif.append(char(length));
        gif.append(data.mid(at, length));
    }
    gif.append(char(0));
    gif.append(char(0x3b));
    return gif;
}

bool GifWriter::write(const QImage &image, const QString &path, QRgb matte)
{
    // An empty result stops the test below before the file is opened, so an existing file is not
    // emptied.
    const QByteArray bytes = encode(image, matte);
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace makeart
