#include "TextFitter.h"

#include <cmath>

namespace output {

namespace {

constexpr double sizeStep = 0.5;
// How many layouts this thread has made (layoutsMade(), for the measures of the benchmark). Thread rule:
// one count per thread, never shared.
thread_local int layouts = 0;

} // namespace

std::unique_ptr<TextPrimitive> TextFitter::fit(
    const QString &text, const TextStyle &style, const QRectF &frame, ParagraphCache &paragraphs)
{
    if (style.wrapAtMin)
        return fitOnOneLineFirst(text, style, frame, paragraphs);
    Laid laid;
    const double size = largestFitting(text, style, frame, paragraphs, &laid);
    bool cut = false;
    if (!laid.fits) {
        laid = layOut(text, style, frame, size, true, paragraphs);
        cut = true;
    } else if (style.columns > 1 && (laid.columnsUsed > 1 || style.balance)) {
        // The first column is filled first; only text that needs more columns is balanced over them
        // (unless the style asks for balance anyway).
        laid = balanced(text, style, frame, size, laid, paragraphs);
    }
    return std::make_unique<TextPrimitive>(
        frame, text, style.font(size), size, style.colour, laid.lines, cut);
}

// A text that shrinks on one line to its minimum size and only then wraps onto more lines, at that
// size (a long name on a label), cut with "…" where even those do not hold it.
std::unique_ptr<TextPrimitive> TextFitter::fitOnOneLineFirst(
    const QString &text, const TextStyle &style, const QRectF &frame, ParagraphCache &paragraphs)
{
    TextStyle oneLine = style;
    oneLine.wrap = false;
    oneLine.wrapAtMin = false;
    Laid laid;
    double size = largestFitting(text, oneLine, frame, paragraphs, &laid);
    bool cut = false;
    if (!laid.fits) {
        TextStyle wrapped = oneLine;
        wrapped.wrap = true;
        size = std::min(style.minSize, style.size);
        laid = layOut(text, wrapped, frame, size, false, paragraphs);
        if (!laid.fits) {
            laid = layOut(text, wrapped, frame, size, true, paragraphs);
            cut = true;
        }
    }
    return std::make_unique<TextPrimitive>(
        frame, text, style.font(size), size, style.colour, laid.lines, cut);
}

int TextFitter::layoutsMade() { return layouts; }

// The largest size on the half-point steps from the style's size down to its minimum at which the
// text fits, with its layout; the minimum when none does. Smaller type never needs more room, so the
// steps are halved: about eight layouts for the widest range a layout file may give.
double TextFitter::largestFitting(
    const QString &text, const TextStyle &style, const QRectF &frame, ParagraphCache &paragraphs, Laid *laid)
{
    const double minSize = std::min(style.minSize, style.size);
    *laid = layOut(text, style, frame, style.size, false, paragraphs);
    const int steps = int(std::floor((style.size - minSize) / sizeStep + 1e-6));
    if (laid->fits || steps == 0)
        return style.size;
    int fitting = steps; // the step known to fit (the smallest size, once tried)
    *laid = layOut(text, style, frame, style.size - steps * sizeStep, false, paragraphs);
    if (!laid->fits)
        return style.size - steps * sizeStep;
    int tooLarge = 0;
    while (fitting - tooLarge > 1) {
        const int middle = (fitting + tooLarge) / 2;
        Laid trial = layOut(text, style, frame, style.size - middle * sizeStep, false, paragraphs);
        if (trial.fits) {
            fitting = middle;
            *laid = std::move(trial);
        } else {
            tooLarge = middle;
        }
    }
    return style.size - fitting * sizeStep;
}

// Text that fits in several columns is spread evenly over them rather than filling the first: the
// lowest column height that still holds it all is searched for.
TextFitter::Laid TextFitter::balanced(const QString &text, const TextStyle &style, const QRectF &frame,
    double size, const Laid &full, ParagraphCache &paragraphs)
{
    Laid best = full;
    double low = 0;
    double high = frame.height();
    for (int step = 0; step < 12 && high - low > 1; ++step) {
        const double middle = (low + high) / 2;
        QRectF shorter = frame;
        shorter.setHeight(middle);
        Laid trial = layOut(text, style, shorter, size, false, paragraphs);
        if (trial.fits) {
            best = trial;
            high = middle;
        } else {
            low = middle;
        }
    }
    return best;
}

TextFitter::Laid TextFitter::layOut(const QString &text, const TextStyle &style, const QRectF &frame,
    double size, bool cutToFit, ParagraphCache &paragraphs)
{
    ++layouts;
    return ColumnLayout(text, style, size, paragraphs).set(frame, cutToFit);
}

} // namespace output
