/*
 * Paints a small landscape into whatever rectangle the caller gives. The drawing is written in a
 * 100 x 100 frame that enter() maps onto that rectangle, so shapes stretch with it. enter() saves
 * the painter and drawLandscape() restores it, which keeps the clip and scale from leaking to the
 * caller.
 */
#include "Scenes.h"

#include <QLinearGradient>

namespace makeart {

namespace {

// Paints in a 100 x 100 frame stretched over `frame`, clipped to it.
void enter(QPainter &p, const QRectF &frame)
{
    p.save();
    p.setClipRect(frame);
    p.translate(frame.topLeft());
    p.scale(frame.width() / 100.0, frame.height() / 100.0);
    p.setPen(Qt::NoPen);
}

void sky(QPainter &p, const QColor &top, const QColor &bottom, qreal horizon)
{
    QLinearGradient fill(0, 0, 0, horizon);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, 100, horizon), fill);
}

} // namespace

void drawLandscape(QPainter &p, const QRectF &frame)
{
    enter(p, frame);
    sky(p, QColor(120, 190, 240), QColor(205, 235, 252), 100);
    p.setBrush(QColor(255, 200, 50));
    // Undoes the uneven stretch so that the sun stays round: in a 30 x 17 frame the height radius
    // becomes 19.41, and 19.41 * 0.17 equals 11 * 0.3, both 3.3.
    p.drawEllipse(QPointF(74, 30), 11, 11 * frame.width() / frame.height());
    p.setBrush(QColor(96, 160, 84));
    p.drawPolygon(
        QPolygonF({ QPointF(0, 100), QPointF(0, 75), QPointF(32, 38), QPointF(62, 78), QPointF(62, 100) }));
    p.setBrush(QColor(60, 128, 66));
    p.drawPolygon(QPolygonF({ QPointF(25, 100), QPointF(62, 52), QPointF(100, 86), QPointF(100, 100) }));
    p.restore();
}

} // namespace makeart
