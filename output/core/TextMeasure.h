#pragma once

#include <QFont>
#include <QFontMetricsF>

class QPaintDevice;

namespace output {

/// Measures text in page points at design size: font engines set type at whole pixel sizes, so a
/// 10.4 pt font measured at 72 dpi would be a 10 pixel font, 4% narrower than the same text painted at
/// 300 dpi. Text is therefore measured at a large whole pixel size and scaled to points, and painted
/// the same way (TextPrimitive), so what is measured is what every device paints. Any thread may use
/// its own TextMeasure.
class TextMeasure
{
public:
    explicit TextMeasure(const QFont &given);

    /// The 72 dpi device text is measured on, so one font point is one page point.
    static const QPaintDevice *device();

    QFontMetricsF metrics() const { return QFontMetricsF(m_font, device()); }
    double advance(const QString &text) const { return metrics().horizontalAdvance(text) * m_unit; }
    const QFont &font() const { return m_font; } ///< at the measuring size
    double unit() const { return m_unit; } ///< points per measured pixel

private:
    QFont m_font;
    double m_unit = 1;
};

} // namespace output
