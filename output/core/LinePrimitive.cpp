/*
 * Draws one straight line with its own colour and width. The bounds are normalised, so a line
 * running left or upwards still gives a rectangle of non-negative size.
 */
#include "LinePrimitive.h"

#include <QPainter>

namespace output {

LinePrimitive::LinePrimitive(const QLineF &line, const QColor &colour, double width)
    : Primitive(QRectF(line.p1(), line.p2()).normalized())
    , m_line(line)
    , m_colour(colour)
    , m_width(width)
{
}

void LinePrimitive::paint(QPainter *painter, RenderContext &) const
{
    if (m_colour.alpha() == 0)
        return;
    painter->save();
    painter->setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap));
    painter->drawLine(m_line);
    painter->restore();
}

} // namespace output
