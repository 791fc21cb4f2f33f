#include "TextStyle.h"

namespace output {

QFont TextStyle::font(double pointSize) const
{
    QFont result;
    result.setFamilies(families);
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    result.setItalic(italic);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(true);
    // No ligatures (Qt 6.4 has no per-feature switch; letter spacing, the other way, is not measured by
    // QFontMetricsF): the PDF text layer then holds every letter ("coffee", not "co ee"), so copying
    // and searching the PDF work. Scripts that need shaping (Arabic, Devanagari) keep it.
    result.setStyleStrategy(QFont::PreferNoShaping);
    return result;
}

} // namespace output
