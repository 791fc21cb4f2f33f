#pragma once

// Picture files in the formats families' photos come in, written for a test: HEIC as phones write it
// (through libheif's HEVC encoder), TIFF and WebP through Qt's image-format plugins.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <libheif/heif.h>

#include <cstring>

inline bool writeHeic(const QImage &picture, const QString &path)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code != heif_error_Ok) {
        heif_context_free(context);
        return false;
    }
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_image *image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    const bool encoded
        = heif_context_encode_image(context, image, encoder, nullptr, nullptr).code == heif_error_Ok;
    const bool written = encoded
        && heif_context_write_to_file(context, path.toLocal8Bit().constData()).code == heif_error_Ok;
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return written;
}

// A picture of one colour with a darker band at its top, so that upside-down would show.
inline QImage testPhoto(const QColor &colour, const QSize &size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 0; y < size.height() / 4; ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, colour.darker(300));
    return image;
}

// A real JPEG whose frame header claims side x side pixels, far more than its few bytes can hold (a
// damaged or doctored file).
inline QByteArray jpegClaimingSize(int side)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    testPhoto(Qt::darkGreen).save(&buffer, "JPEG");
    const qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
    const char big[4] = { char(side >> 8), char(side & 0xff), char(side >> 8), char(side & 0xff) };
    if (sof >= 0)
        bytes.replace(sof + 5, 4, QByteArray(big, 4));
    return bytes;
}
