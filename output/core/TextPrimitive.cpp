#include "TextPrimitive.h"

#include <QPaintDevice>
#include <QPainter>

namespace output {

TextPrimitive::TextPrimitive(const QRectF &frame, const QString &text, const QFont &font, double pointSize,
                             const QColor &colour, QList<Line> lines, bool cut)
    : Primitive(frame)
    , m_text(text)
    , m_font(font)
    , m_pointSize(pointSize)
    , m_colour(colour)
    , m_lines(std::move(lines))
    , m_cut(cut)
{
}

QString TextPrimitive::shownText() const
{
    QStringList parts;
    for (const Line &line : m_lines)
        parts << line.text;
    return parts.join(QLatin1Char(' '));
}

void TextPrimitive::paint(QPainter *painter) const
{
    if (m_lines.isEmpty() || m_colour.alpha() == 0)
        return;
    // The painter works in points; the device turns font points into its own pixels, so the font is
    // given in the device's terms to come out at m_pointSize page points.
    QFont font = m_font;
    const int dpi = painter->device() ? painter->device()->logicalDpiY() : 72;
    font.setPointSizeF(m_pointSize * 72.0 / (dpi > 0 ? dpi : 72));
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(font);
    painter->setPen(m_colour);
    for (const Line &line : m_lines)
        painter->drawText(line.baseline, line.text);
    painter->restore();
}

} // namespace output
