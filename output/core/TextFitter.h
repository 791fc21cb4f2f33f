#pragma once

#include "TextPrimitive.h"
#include "TextStyle.h"

#include <memory>

namespace output {

/// Sets plain text into a frame: wraps it (over one or more columns), shrinks the font step by step
/// down to the style's minimum until it fits, and cuts what still does not fit with a visible "…".
class TextFitter
{
public:
    static std::unique_ptr<TextPrimitive> fit(
        const QString &text, const TextStyle &style, const QRectF &frame);

private:
    struct Laid
    {
        QList<TextPrimitive::Line> lines;
        bool fits = true;
    };
    static Laid layOut(
        const QString &text, const TextStyle &style, const QRectF &frame, double size, bool cutToFit);
    static Laid balanced(
        const QString &text, const TextStyle &style, const QRectF &frame, double size, const Laid &full);
    /// A paragraph broken into lines, with each line's width.
    struct Wrapped
    {
        QStringList lines;
        QList<double> widths;
    };
    static Wrapped wrapParagraph(const QString &paragraph, const QFont &font, double width, bool wrap);
    static Wrapped breakParagraph(const QString &paragraph, const QFont &font, double width, bool wrap);
    static QString withEllipsis(const QString &line, const QFont &font, double width);
};

} // namespace output
