/*
 * Paints two raster pictures with QPainter, a 96 x 96 light bulb and a 320 x 240 card with a
 * camera and a line of words. Both start from an opaque canvas and build up from back to front, so
 * the order of the drawing calls decides what covers what. Coordinates are fixed pixels with y
 * growing downwards, and neighbouring parts share edges by number only: moving one means moving
 * the others.
 */
#include "Artwork.h"
#include "Canvas.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace makeart {

namespace {

// The outline runs clockwise from the left of the neck at (38, 66) and mirrors itself about x =
// 48. Closing it draws the straight neck edge at y = 66, where the first ring of the screw base
// begins.
QPainterPath bulbGlass()
{
    QPainterPath glass;
    glass.moveTo(38, 66);
    glass.cubicTo(38, 56, 24, 50, 24, 36);
    glass.cubicTo(24, 20, 36, 12, 48, 12);
    glass.cubicTo(60, 12, 72, 20, 72, 36);
    glass.cubicTo(72, 50, 58, 56, 58, 66);
    glass.closeSubpath();
    return glass;
}

void drawRays(QPainter &p)
{
    p.setPen(QPen(QColor(250, 190, 40), 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre(48, 36);
    for (int i = 0; i < 7; ++i) {
        // With y pointing down, 180 to 360 degrees sweeps the upper half from left to right. For i
        // = 0 the ray runs from (17, 36) to (9, 36), 7 pixels clear of the glass, whose side is at
        // x = 24.
        const qreal angle = qDegreesToRadians(180.0 + 30.0 * i);
        const QPointF dir(std::cos(angle), std::sin(angle));
        p.drawLine(centre + dir * 31, centre + dir * 39);
    }
}

} // namespace

QImage lightbulb()
{
    QImage image = filledCanvas(96, 96, Qt::white);
    QPainter p(&image);
    prepare(p);
    QRadialGradient glow(QPointF(48, 36), 44);
    glow.setColorAt(0, QColor(255, 240, 170));
    // Ends in the canvas's own white, so the glow has no visible rim.
    glow.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(image.rect(), glow);
    drawRays(p);
    QRadialGradient light(QPointF(42, 30), 30);
    light.setColorAt(0, QColor(255, 252, 220));
    light.setColorAt(0.6, QColor(255, 228, 100));
    light.setColorAt(1, QColor(248, 196, 40));
    p.setPen(QPen(QColor(200, 140, 20), 2));
    p.setBrush(light);
    p.drawPath(bulbGlass());
    // Filament.
    p.setPen(QPen(QColor(200, 110, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath filament;
    filament.moveTo(42, 64);
    filament.lineTo(42, 46);
    filament.lineTo(45, 42);
    filament.lineTo(48, 46);
    filament.lineTo(51, 42);
    filament.lineTo(54, 46);
    filament.lineTo(54, 64);
    p.drawPath(filament);
    p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
    // highlight runs from 110 to 170 degrees, the upper left.
    p.drawArc(QRectF(31, 19, 24, 24), 110 * 16, 60 * 16);
    // Screw base.
    QLinearGradient metal(36, 0, 60, 0);
    metal.setColorAt(0, QColor(150, 155, 165));
    metal.setColorAt(0.4, QColor(225, 228, 235));
    metal.setColorAt(1, QColor(120, 125, 135));
    p.setPen(QPen(QColor(100, 105, 115), 1));
    p.setBrush(metal);
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(37, 66 + i * 6, 22, 6), 3, 3);
    p.setBrush(QColor(80, 84, 92));
    // The lower half of an ellipse centred at y = 84, exactly where the third ring (78 to 84)
    // ends.
    p.drawChord(QRectF(42, 80, 12, 8), 180 * 16, 180 * 16);
    return image;
}

QImage notAvailable(const QString &words)
{
    QImage image = filledCanvas(320, 240, QColor(236, 237, 240));
    QPainter p(&image);
    prepare(p);
    QLinearGradient back(0, 0, 0, 240);
    back.setColorAt(0, QColor(244, 245, 248));
    back.setColorAt(1, QColor(222, 224, 229));
    p.fillRect(image.rect(), back);
    p.setPen(QPen(QColor(170, 174, 182), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 10, 300, 220), 10, 10);
    // Camera outline.
    const QColor line(150, 155, 165);
    p.setPen(QPen(line, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath body;
    body.addRoundedRect(QRectF(100, 62, 120, 82), 12, 12);
    p.drawPath(body);
    p.drawRoundedRect(QRectF(138, 48, 44, 16), 5, 5);
    // The lens circles share the centre of the body: 100 + 120 / 2 = 160 and 62 + 82 / 2 = 103.
    p.drawEllipse(QPointF(160, 103), 27, 27);
    p.drawEllipse(QPointF(160, 103), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawEllipse(QPointF(200, 80), 5, 5);
    // The words.
    p.setPen(QColor(110, 114, 124));
    // Longer words (other languages) are set smaller to stay inside the card.
    QFont font = artFont(24, QFont::DemiBold);
    while (font.pointSizeF() > 12 && QFontMetricsF(font).horizontalAdvance(words) > 290)
        font.setPointSizeF(font.pointSizeF() - 1);
    p.setFont(font);
    p.drawText(QRectF(10, 160, 300, 40), Qt::AlignCenter, words);
    return image;
}

} // namespace makeart
