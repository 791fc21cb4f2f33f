/*
 * Holds the look of a rectangle, fixed at construction, for paint() to draw in page points.
 */
#pragma once

#include "Primitive.h"

#include <QColor>

namespace output {

/// A filled and/or outlined rectangle, optionally with rounded corners.
class RectPrimitive : public Primitive
{
public:
    // With the defaults there is no outline and the corners are square.
    RectPrimitive(const QRectF &frame, const QColor &fill, const QColor &stroke = Qt::transparent,
        double strokeWidth = 0, double radius = 0);

    Kind kind() const override { return Kind::Rect; }
    void paint(QPainter *painter, RenderContext &context) const override;

    QColor fill() const { return m_fill; }
    QColor stroke() const { return m_stroke; }
    double radius() const { return m_radius; }

private:
    QColor m_fill;
    QColor m_stroke;
    double m_strokeWidth;
    // In points; above zero it also turns on antialiasing.
    double m_radius;
};

} // namespace output
