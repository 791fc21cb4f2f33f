#pragma once

#include "RenderContext.h"
#include "TextPrimitive.h"
#include "TextStyle.h"

#include <memory>

namespace output {

/// Sets plain text into a frame: wraps it (over one or more columns), shrinks the font step by step
/// down to the style's minimum until it fits, and cuts what still does not fit with a visible "…".
class TextFitter
{
public:
    /// Any thread may call this; the paragraph cache locks itself.
    static std::unique_ptr<TextPrimitive> fit(
        const QString &text, const TextStyle &style, const QRectF &frame, ParagraphCache &paragraphs);

private:
    struct Laid
    {
        QList<TextPrimitive::Line> lines;
        bool fits = true;
        int columnsUsed = 1;
    };
    static Laid layOut(const QString &text, const TextStyle &style, const QRectF &frame, double size,
        bool cutToFit, ParagraphCache &paragraphs);
    static Laid balanced(const QString &text, const TextStyle &style, const QRectF &frame, double size,
        const Laid &full, ParagraphCache &paragraphs);
    /// A paragraph broken into lines, with each line's width.
    using Wrapped = ParagraphCache::Wrapped;
    static Wrapped wrapParagraph(
        const QString &paragraph, const QFont &font, double width, bool wrap, ParagraphCache &paragraphs);
    static Wrapped breakParagraph(const QString &paragraph, const QFont &font, double width, bool wrap);
    static QString withEllipsis(const QString &line, const QFont &font, double width);
};

} // namespace output
