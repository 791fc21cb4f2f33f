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
    return result;
}

} // namespace output
