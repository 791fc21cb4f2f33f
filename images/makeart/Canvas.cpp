/*
 * Supplies the drawing helpers the pictures share: blank canvases, painter settings, a font and
 * flattening onto white. The canvases are premultiplied ARGB, a format Qt paints on quickly, and
 * onWhite turns such a picture into one without alpha.
 */
#include "Canvas.h"

namespace makeart {

QImage transparentCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so the fill is needed even for an empty picture.
    image.fill(Qt::transparent);
    return image;
}

QImage filledCanvas(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

void prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont artFont(qreal pixelSize, int weight)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Lato"), QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans") });
    // Rounds to whole pixels, 12.5 to 13, and stays at 1 or more because setPixelSize() does not
    // accept zero or less.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage onWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace makeart
