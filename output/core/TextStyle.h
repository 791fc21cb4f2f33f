#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

namespace output {

/// How a text element is set: typeface with its fall-backs, size range, colour and flow.
struct TextStyle
{
    QStringList families { QStringLiteral("DejaVu Sans") };
    double size = 11; ///< points
    double minSize = 8; ///< the font shrinks down to this before the text is cut
    bool bold = false;
    bool italic = false;
    QColor colour = QColor(0x22, 0x22, 0x22);
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = true;
    bool wrapAtMin = false; ///< kept on one line while it can shrink; wrapped only at the minimum size
    int columns = 1;
    double columnGap = 18;
    double leading = 1.2; ///< line spacing as a multiple of the font's line height
    double paragraphGap = 0.5; ///< extra space after a paragraph, in lines
    bool hyphenate = false; ///< body text: long words broken with a hyphen at line ends
    bool balance = false; ///< spread over every column even when the first would hold it all
    double firstBaseline = 0; ///< when set, the first line's baseline this far below the frame's top

    QFont font(double pointSize) const;
};

} // namespace output
