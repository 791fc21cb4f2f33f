/*
 * Paints the rectangle from its colours, line width and radius, and puts the painter back as it
 * found it.
 */
#include "RectPrimitive.h"

#include <QPainter>

namespace output {

RectPrimitive::RectPrimitive(
    const QRectF &frame, const QColor &fill, const QColor &stroke, double strokeWidth, double radius)
    : Primitive(frame)
    , m_fill(fill)
    , m_stroke(stroke)
    , m_strokeWidth(strokeWidth)
    , m_radius(radius)
{
}

void RectPrimitive::paint(QPainter *painter, RenderContext &) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, m_radius > 0);
    painter->setBrush(m_fill.alpha() > 0 ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    // Qt draws a pen of width 0 as a one-pixel line, so no outline has to mean no pen.
    if (m_stroke.alpha() > 0 && m_strokeWidth > 0)
        painter->setPen(QPen(m_stroke, m_strokeWidth));
    else
        painter->setPen(Qt::NoPen);
    if (m_radius > 0)
        painter->drawRoundedRect(frame(), m_radius, m_radius);
    else
        painter->drawRect(frame());
    painter->restore();
}

} // namespace output
