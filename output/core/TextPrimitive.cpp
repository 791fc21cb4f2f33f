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
    const int dpi
        = painter->device() && painter->device()->logicalDpiY() > 0 ? painter->device()->logicalDpiY() : 72;
    const QTransform transform = painter->transform();
    const bool plainScale
        = transform.type() <= QTransform::TxScale && qFuzzyCompare(transform.m11(), transform.m22());
    // Under a plain scale the lines are set untransformed at the device size: glyphs then come from the
    // glyph cache instead of being drawn as outlines, several times faster.
    const double scale = plainScale ? transform.m11() : 1.0;
    QFont font = m_font;
    font.setPointSizeF(m_pointSize * scale * 72.0 / dpi);
    painter->save();
    if (plainScale)
        painter->resetTransform();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(font);
    painter->setPen(m_colour);
    for (const Line &line : m_lines)
        painter->drawText(plainScale ? transform.map(line.baseline) : line.baseline, line.text);
    painter->restore();
}

} // namespace output
