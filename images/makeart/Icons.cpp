/*
 * Paints small icon images, each on its own transparent canvas. The window icon is designed in 64
 * units and scaled to the size asked for, while the others have fixed pixel sizes. Shapes are
 * painted from back to front, so the order of the calls decides what stays visible.
 */
#include "Artwork.h"
#include "Canvas.h"
#include "Motifs.h"
#include "Scenes.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace makeart {

QImage appIcon(int size)
{
    QImage image = transparentCanvas(size, size);
    QPainter p(&image);
    prepare(p);
    // From here on the coordinates, the gradient's included, are in 64ths of the size;
    // appIconSvg() repeats the same numbers.
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(52, 132, 204));
    tile.setColorAt(1, QColor(28, 84, 156));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
    // The page, with its corner folded over.
    QPainterPath page;
    page.moveTo(13, 7);
    page.lineTo(41, 7);
    page.lineTo(51, 17);
    page.lineTo(51, 57);
    page.lineTo(13, 57);
    page.closeSubpath();
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(page.translated(1.5, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(200, 214, 230));
    p.drawPolygon(QPolygonF({ QPointF(41, 7), QPointF(41, 17), QPointF(51, 17) }));
    p.setBrush(QColor(240, 128, 40));
    p.drawRect(QRectF(17, 12, 20, 6));
    drawLandscape(p, QRectF(17, 22, 30, 17));
    p.setBrush(QColor(150, 160, 175));
    // The text lines start at 43, 46.5, 50 and 53.5; the last is shorter, like the end of a
    // paragraph.
    for (int row = 0; row < 4; ++row)
        p.drawRect(QRectF(17, 43 + row * 3.5, row == 3 ? 18 : 30, 2));
    return image;
}

QImage browseIcon()
{
    QImage image = transparentCanvas(20, 20);
    QPainter p(&image);
    prepare(p);
    // Folder: back flap with a tab, then the front.
    p.setPen(QPen(QColor(170, 120, 20), 1));
    // Half coordinates centre the 1-wide outline on whole pixels.
    p.setBrush(QColor(236, 180, 60));
    QPainterPath back;
    back.moveTo(1.5, 15.5);
    back.lineTo(1.5, 3.5);
    back.lineTo(6.5, 3.5);
    back.lineTo(8, 5.5);
    back.lineTo(15.5, 5.5);
    back.lineTo(15.5, 15.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(252, 212, 100));
    p.drawPolygon(
        QPolygonF({ QPointF(1.5, 15.5), QPointF(3.5, 8.5), QPointF(17.5, 8.5), QPointF(15.5, 15.5) }));
    // Magnifier over the lower right corner.
    p.setPen(QPen(QColor(60, 60, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn before the lens, whose outline covers its near end.
    p.drawLine(QPointF(15.2, 15.2), QPointF(18.5, 18.5));
    p.setPen(QPen(QColor(50, 50, 60), 1.4));
    p.setBrush(QColor(200, 230, 250, 235));
    p.drawEllipse(QPointF(12.5, 12.5), 3.6, 3.6);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1));
    // Angles are in sixteenths of a degree, counterclockwise from 3 o'clock, so this glint is the
    // upper left quarter.
    p.drawArc(QRectF(10.2, 10.2, 3.4, 3.4), 90 * 16, 90 * 16);
    return image;
}

QImage pictureIcon()
{
    QImage image = transparentCanvas(80, 60);
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(QColor(140, 140, 140), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 0.5, 79, 59));
    drawLandscape(p, QRectF(5, 5, 70, 50));
    p.setPen(QPen(QColor(180, 180, 180), 1));
    p.setBrush(Qt::NoBrush);
    // At 4.5 the 1-wide frame covers just the pixels around the landscape, which starts at 5.
    p.drawRect(QRectF(4.5, 4.5, 71, 51));
    return image;
}

QImage pumpkin(bool lantern)
{
    QImage image = transparentCanvas(40, 40);
    QPainter p(&image);
    prepare(p);
    drawPumpkin(p, QPointF(20, 20), 40, 0, lantern);
    return image;
}

} // namespace makeart
