/*
 * Declares a line primitive that keeps its end points as given, because the normalised bounds in
 * the base no longer tell which way the line slopes.
 */
#pragma once

#include "Primitive.h"

#include <QColor>
#include <QLineF>

namespace output {

/// A straight rule.
class LinePrimitive : public Primitive
{
public:
    LinePrimitive(const QLineF &line, const QColor &colour, double width);

    Kind kind() const override { return Kind::Line; }
    void paint(QPainter *painter, RenderContext &context) const override;

    QLineF line() const { return m_line; }
    QColor colour() const { return m_colour; }

private:
    QLineF m_line;
    QColor m_colour;
    double m_width;
};

} // namespace output
