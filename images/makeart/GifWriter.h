#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace makeart {

/// Writes a QImage as a single-frame GIF89a file: the colours are reduced to at most 255 by median
/// cut, and pixels that are mostly transparent become the one transparent palette entry. Partly
/// transparent edge pixels are blended over `matte`, the colour of the surface the picture will sit on,
/// so the edge does not turn into a dark fringe.
class GifWriter
{
public:
    static QByteArray encode(const QImage &image, QRgb matte = qRgb(239, 239, 239));
    static bool write(const QImage &image, const QString &path, QRgb matte = qRgb(239, 239, 239));
};

} // namespace makeart
