/*
 * Paints four small scenes that stretch to fill a given rectangle. A scene enters a clipped frame
 * of 100 by 100 units with no outline pen, lays down a sky gradient, adds shapes from far to near
 * and restores the painter. Shapes stretch with the frame's proportions, except for the two suns,
 * which are corrected to stay round.
 */
#include "Scenes.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace makeart {

namespace {

// Paints in a 100 x 100 frame stretched over `frame`, clipped to it.
void enter(QPainter &p, const QRectF &frame)
{
    p.save();
    // The clip must be set before the frame is moved and scaled, because the rectangle is in the
    // caller's coordinates.
    p.setClipRect(frame);
    p.translate(frame.topLeft());
    // The two axes scale separately, so equal radii look like an ellipse unless the frame is
    // square. The save above is left for the calling scene to restore.
    p.scale(frame.width() / 100.0, frame.height() / 100.0);
    p.setPen(Qt::NoPen);
}

void sky(QPainter &p, const QColor &top, const QColor &bottom, qreal horizon)
{
    QLinearGradient fill(0, 0, 0, horizon);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    // Nothing is painted below the horizon, so a scene with a horizon above 100 must cover the
    // rest itself.
    p.fillRect(QRectF(0, 0, 100, horizon), fill);
}

} // namespace

void drawLandscape(QPainter &p, const QRectF &frame)
{
    enter(p, frame);
    sky(p, QColor(120, 190, 240), QColor(205, 235, 252), 100);
    p.setBrush(QColor(255, 200, 50));
    // The vertical radius is multiplied by width over height to cancel the uneven scaling. The
    // frame's height must be above zero.
    p.drawEllipse(QPointF(74, 30), 11, 11 * frame.width() / frame.height());
    p.setBrush(QColor(96, 160, 84));
    p.drawPolygon(
        QPolygonF({ QPointF(0, 100), QPointF(0, 75), QPointF(32, 38), QPointF(62, 78), QPointF(62, 100) }));
    p.setBrush(QColor(60, 128, 66));
    p.drawPolygon(QPolygonF({ QPointF(25, 100), QPointF(62, 52), QPointF(100, 86), QPointF(100, 100) }));
    p.restore();
}

void drawSeaside(QPainter &p, const QRectF &frame)
{
    enter(p, frame);
    sky(p, QColor(250, 190, 120), QColor(255, 230, 190), 55);
    p.setBrush(QColor(255, 244, 210));
    // In a frame of 270 by 110 the radii are 10 and about 24.5 units, both 27 pixels. The sun then
    // reaches below y = 55, and the sea painted next hides that part, so it appears to set.
    p.drawEllipse(QPointF(30, 40), 10, 10 * frame.width() / frame.height());
    QLinearGradient sea(0, 55, 0, 80);
    sea.setColorAt(0, QColor(40, 120, 180));
    sea.setColorAt(1, QColor(90, 170, 210));
    // The water goes down to 85, below the highest and lowest points of the sand's edge, so no gap
    // can show between them.
    p.fillRect(QRectF(0, 55, 100, 30), sea);
    QPainterPath sand;
    sand.moveTo(0, 100);
    sand.lineTo(0, 82);
    sand.cubicTo(30, 74, 70, 86, 100, 76);
    sand.lineTo(100, 100);
    p.setBrush(QColor(236, 210, 150));
    p.drawPath(sand);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({ QPointF(66, 30), QPointF(66, 56), QPointF(50, 56) }));
    p.setBrush(QColor(230, 90, 60));
    p.drawPolygon(QPolygonF({ QPointF(68, 36), QPointF(68, 56), QPointF(78, 56) }));
    p.setBrush(QColor(90, 60, 40));
    p.drawPolygon(QPolygonF({ QPointF(48, 58), QPointF(82, 58), QPointF(76, 64), QPointF(54, 64) }));
    p.restore();
}

void drawGarden(QPainter &p, const QRectF &frame)
{
    enter(p, frame);
    sky(p, QColor(150, 205, 245), QColor(220, 240, 252), 70);
    // The lawn starts 2 units above the end of the sky, which hides the seam.
    p.fillRect(QRectF(0, 68, 100, 32), QColor(110, 176, 80));
    p.setBrush(QColor(120, 84, 50));
    // The trunk comes before the crown, which then covers its top.
    p.drawRect(QRectF(44, 40, 10, 34));
    p.setBrush(QColor(56, 136, 62));
    p.drawEllipse(QPointF(49, 32), 28, 24);
    p.setBrush(QColor(80, 160, 72));
    p.drawEllipse(QPointF(40, 26), 14, 12);
    const QColor petals[]
        = { QColor(240, 80, 90), QColor(250, 210, 60), QColor(250, 250, 250), QColor(190, 110, 220) };
    for (int i = 0; i < 9; ++i) {
        p.setBrush(petals[i % 4]);
        // Rows repeat after three flowers and colours after four, so no two of the nine share
        // both.
        p.drawEllipse(QPointF(6 + i * 11, 84 + (i % 3) * 5), 3.5, 3.5);
    }
    p.restore();
}

void drawCake(QPainter &p, const QRectF &frame)
{
    enter(p, frame);
    sky(p, QColor(250, 220, 230), QColor(255, 240, 244), 100);
    p.setBrush(QColor(240, 240, 250));
    p.drawEllipse(QRectF(10, 80, 80, 14));
    p.setBrush(QColor(170, 100, 60));
    p.drawRect(QRectF(20, 52, 60, 34));
    p.setBrush(QColor(255, 250, 245));
    p.drawRect(QRectF(20, 50, 60, 10));
    // The drips reuse the icing's brush and hang from its lower edge. Their centres run from 24 to
    // 76, so the outer ones reach just past the sides of the cake.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(24 + i * 10.4, 60), 5, 4);
    p.setBrush(QColor(240, 110, 150));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(30 + i * 20, 72), 3, 3);
    for (int i = 0; i < 4; ++i) {
        const qreal x = 30 + i * 13;
        p.setBrush(i % 2 ? QColor(120, 180, 240) : QColor(250, 200, 80));
        // The candles end at y = 50, the top of the icing, and the flames end at 31.5, just above
        // the candles.
        p.drawRect(QRectF(x - 2, 32, 4, 18));
        p.setBrush(QColor(255, 170, 40));
        p.drawEllipse(QPointF(x, 27), 2.5, 4.5);
    }
    p.restore();
}

} // namespace makeart
