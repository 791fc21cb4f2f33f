#pragma once

#include "ColumnLayout.h"
#include "RenderContext.h"
#include "TextPrimitive.h"
#include "TextStyle.h"

#include <memory>

namespace output {

/// Sets plain text into a frame: wraps it (over one or more columns), shrinks the font in half-point
/// steps down to the style's minimum until it fits, and cuts what still does not fit with a visible "…".
/// The size is searched by halving the range of sizes, so a text far too large for its frame costs a
/// handful of layouts, never one per step.
class TextFitter
{
public:
    /// Any thread may call this; the paragraph cache locks itself.
    static std::unique_ptr<TextPrimitive> fit(
        const QString &text, const TextStyle &style, const QRectF &frame, ParagraphCache &paragraphs);

    /// Layouts made by fit() on this thread so far (for the tests of the search's cost).
    static int layoutsMade();

private:
    using Laid = ColumnLayout::Laid;
    static Laid layOut(const QString &text, const TextStyle &style, const QRectF &frame, double size,
        bool cutToFit, ParagraphCache &paragraphs);
    static double largestFitting(const QString &text, const TextStyle &style, const QRectF &frame,
        ParagraphCache &paragraphs, Laid *laid);
    static std::unique_ptr<TextPrimitive> fitOnOneLineFirst(
        const QString &text, const TextStyle &style, const QRectF &frame, ParagraphCache &paragraphs);
    static Laid balanced(const QString &text, const TextStyle &style, const QRectF &frame, double size,
        const Laid &full, ParagraphCache &paragraphs);
};

} // namespace output
