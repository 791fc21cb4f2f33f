#include "TextFitter.h"

#include "Hyphenator.h"

#include <QCache>
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <cmath>

namespace output {

namespace {

// Text is measured on a 72 dpi device, so one font point is one page point.
const QPaintDevice *measureDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

const QString ellipsis = QStringLiteral("\u2026");

// Font engines set type at whole pixel sizes: a 10.4 pt font measured at 72 dpi is a 10 pixel font,
// 4% narrower than the same text painted at 300 dpi. Text is therefore measured at a large whole pixel
// size and scaled to points (design metrics), and painted the same way (TextPrimitive), so what is
// measured is what every device paints.
constexpr double measurePixelsPerPoint = 16;

struct Measure
{
    explicit Measure(const QFont &given)
        : font(given)
    {
        const double points = given.pointSizeF() > 0 ? given.pointSizeF() : 11;
        const int pixels = std::max(1, qRound(points * measurePixelsPerPoint));
        font.setPixelSize(pixels);
        unit = points / pixels;
    }
    QFontMetricsF metrics() const { return QFontMetricsF(font, measureDevice()); }
    double advance(const QString &text) const { return metrics().horizontalAdvance(text) * unit; }

    QFont font; ///< at the measuring size
    double unit = 1; ///< points per measured pixel
};

} // namespace

std::unique_ptr<TextPrimitive> TextFitter::fit(
    const QString &text, const TextStyle &style, const QRectF &frame, ParagraphCache &paragraphs)
{
    const double minSize = std::min(style.minSize, style.size);
    double size = style.size;
    Laid laid = layOut(text, style, frame, size, false, paragraphs);
    while (!laid.fits && size - 0.5 >= minSize - 1e-6) {
        size -= 0.5;
        laid = layOut(text, style, frame, size, false, paragraphs);
    }
    bool cut = false;
    if (!laid.fits) {
        laid = layOut(text, style, frame, size, true, paragraphs);
        cut = true;
    } else if (style.columns > 1 && laid.columnsUsed > 1) {
        // The first column is filled first; only text that needs more columns is balanced over them.
        laid = balanced(text, style, frame, size, laid, paragraphs);
    }
    return std::make_unique<TextPrimitive>(
        frame, text, style.font(size), size, style.colour, laid.lines, cut);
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
    double size, bool cutToFit, ParagraphCache &kept)
{
    const QFont font = style.font(size);
    const Measure measure(font);
    const QFontMetricsF metrics = measure.metrics();
    const double ascent = metrics.ascent() * measure.unit;
    const double height = metrics.height() * measure.unit;
    const int columns = std::max(1, style.columns);
    const double columnWidth = (frame.width() - style.columnGap * (columns - 1)) / columns;
    const double lineHeight = height * style.leading;

    // Break into lines; gaps stand between paragraphs, a blank gap for a typed blank line (one or more
    // empty paragraphs in a row are one blank line).
    struct Entry
    {
        QString text;
        double width = 0;
        int paragraph = -1; ///< -1 for gaps
        bool blank = false; ///< a typed blank line (a gap of a whole line)
        bool hyphenated = false;
    };
    QList<Entry> entries;
    QList<bool> rightToLeft; // of each paragraph: its direction from its own text
    const QStringList paragraphs
        = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    bool blank = false;
    for (const QString &paragraph : paragraphs) {
        if (paragraph.trimmed().isEmpty()) {
            blank = true;
            continue;
        }
        if (!entries.isEmpty())
            entries.append({ QString(), 0, -1, blank });
        blank = false;
        const Wrapped wrapped
            = wrapParagraph(paragraph, font, columnWidth, style.wrap, style.hyphenate, kept);
        for (int n = 0; n < wrapped.lines.size(); ++n)
            entries.append({ wrapped.lines[n], wrapped.widths[n], int(rightToLeft.size()), false,
                n < wrapped.hyphenated.size() && wrapped.hyphenated[n] });
        rightToLeft << paragraph.isRightToLeft();
    }
    const auto sameParagraph = [&](int a, int b) {
        return a >= 0 && b < entries.size() && entries[a].paragraph >= 0
            && entries[a].paragraph == entries[b].paragraph;
    };

    Laid laid;
    int column = 0;
    int inColumn = 0; // lines in the current column
    double y = 0;
    QList<double> columnHeights(columns, 0);
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries[i];
        const bool gap = entry.paragraph < 0;
        const double step = gap && !entry.blank ? lineHeight * style.paragraphGap : lineHeight;
        if (y + step > frame.height() + 0.01) {
            if (gap && y > 0)
                continue; // a paragraph gap at a column end is simply dropped
            if (column + 1 < columns && y > 0) {
                // No line alone at a column's foot (a paragraph's first line) or top (its last line):
                // the line before goes over too, when the column keeps more than it.
                if (inColumn > 2 && sameParagraph(i - 1, i)
                    && (!sameParagraph(i - 2, i - 1) || !sameParagraph(i, i + 1))) {
                    laid.lines.removeLast();
                    --i;
                }
                ++column;
                y = 0;
                inColumn = 0;
                if (entries[i].paragraph < 0)
                    continue;
            } else {
                laid.fits = false;
                if (cutToFit && !laid.lines.isEmpty()) {
                    TextPrimitive::Line &last = laid.lines.last();
                    last.text = withEllipsis(last.text, font, columnWidth);
                    if (last.rightToLeft || (style.align & Qt::AlignRight))
                        last.baseline.setX(last.baseline.x() + last.width - measure.advance(last.text));
                    last.width = measure.advance(last.text);
                }
                break;
            }
        }
        const Entry &placed = entries[i];
        if (placed.paragraph >= 0) {
            const double width = placed.width;
            if (width > columnWidth + 0.5)
                laid.fits = false; // only when wrapping is off
            const bool rtl = rightToLeft[placed.paragraph];
            const double x0 = frame.left() + column * (columnWidth + style.columnGap);
            // A paragraph aligns to its own start: right-to-left text to the right.
            Qt::Alignment align = style.align & Qt::AlignHorizontal_Mask;
            if (rtl && (align & Qt::AlignLeft))
                align = Qt::AlignRight;
            else if (rtl && (align & Qt::AlignRight))
                align = Qt::AlignLeft;
            double x = x0;
            if (align & Qt::AlignHCenter)
                x = x0 + (columnWidth - width) / 2;
            else if (align & Qt::AlignRight)
                x = x0 + columnWidth - width;
            QString shown = placed.text;
            double shownWidth = width;
            if (cutToFit && width > columnWidth + 0.5) {
                shown = withEllipsis(shown, font, columnWidth);
                shownWidth = measure.advance(shown);
                x = rtl ? x0 + columnWidth - shownWidth : x0;
            }
            TextPrimitive::Line line { QPointF(x, frame.top() + y + ascent + (lineHeight - height) / 2),
                shown };
            line.width = shownWidth;
            line.rightToLeft = rtl;
            line.hyphenated = placed.hyphenated && shown == placed.text;
            laid.lines.append(line);
            ++inColumn;
        }
        y += step;
        columnHeights[column] = y;
        laid.columnsUsed = column + 1;
    }

    // A set first baseline lines up texts of different faces and sizes in one row.
    if (style.firstBaseline > 0 && !laid.lines.isEmpty()) {
        const double shift = frame.top() + style.firstBaseline - laid.lines.first().baseline.y();
        for (TextPrimitive::Line &line : laid.lines)
            line.baseline.ry() += shift;
        return laid;
    }
    // Vertical alignment applies to a single column of text.
    if (columns == 1 && !laid.lines.isEmpty() && (style.align & (Qt::AlignVCenter | Qt::AlignBottom))) {
        const double used = std::min(columnHeights[0], frame.height());
        const double shift
            = (style.align & Qt::AlignBottom) ? frame.height() - used : (frame.height() - used) / 2;
        for (TextPrimitive::Line &line : laid.lines)
            line.baseline.ry() += shift;
    }
    return laid;
}

TextFitter::Wrapped TextFitter::wrapParagraph(const QString &paragraph, const QFont &font, double width,
    bool wrap, bool hyphenate, ParagraphCache &paragraphs)
{
    const QString key = font.key() + QLatin1Char('|') + font.families().join(QLatin1Char(','))
        + QLatin1Char('|') + QString::number(width, 'g', 17) + (wrap ? QLatin1Char('w') : QLatin1Char('n'))
        + (hyphenate ? QLatin1Char('h') : QLatin1Char('-')) + QLatin1Char('|') + paragraph;
    Wrapped wrapped;
    if (paragraphs.find(key, &wrapped))
        return wrapped;
    wrapped = breakParagraph(paragraph, font, width, wrap, hyphenate);
    paragraphs.insert(key, wrapped);
    return wrapped;
}

TextFitter::Wrapped TextFitter::breakParagraph(
    const QString &paragraph, const QFont &font, double width, bool wrap, bool hyphenate)
{
    Wrapped wrapped;
    const QString trimmed = paragraph.trimmed();
    if (wrap && hyphenate && !trimmed.isRightToLeft() && Hyphenator::available()) {
        // Line by line: where the next word does not fit, as much of it as fits goes on this line,
        // broken at a hyphenation point.
        const Measure measure(font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QString rest = trimmed;
        while (!rest.isEmpty()) {
            QTextLayout layout(rest, measure.font, measureDevice());
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(width / measure.unit);
            const int length = std::max(1, line.textLength());
            layout.endLayout();
            QString taken = rest.left(length).trimmed();
            QString after = rest.mid(length).trimmed();
            bool broken = false;
            if (!after.isEmpty() && !taken.isEmpty()) {
                const qsizetype end = after.indexOf(QLatin1Char(' '));
                const QString next = end < 0 ? after : after.left(end);
                qsizetype letters = next.size(); // trailing punctuation stays with the word's end
                while (letters > 0 && !next.at(letters - 1).isLetter())
                    --letters;
                const QList<int> points = Hyphenator::points(next.left(letters));
                for (qsizetype p = points.size() - 1; p >= 0; --p) {
                    const QString candidate
                        = taken + QLatin1Char(' ') + next.left(points[p]) + QLatin1Char('-');
                    if (measure.advance(candidate) <= width) {
                        taken = candidate;
                        after = next.mid(points[p]) + after.mid(next.size());
                        broken = true;
                        break;
                    }
                }
            }
            wrapped.lines << taken;
            wrapped.hyphenated << broken;
            rest = after;
        }
    } else if (!wrap || trimmed.isEmpty()) {
        wrapped.lines << (trimmed.isEmpty() ? QString() : trimmed);
    } else {
        const Measure measure(font);
        QTextLayout layout(trimmed, measure.font, measureDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width / measure.unit);
            wrapped.lines << trimmed.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (wrapped.lines.isEmpty())
            wrapped.lines << QString();
    }
    const Measure measure(font);
    for (const QString &line : wrapped.lines)
        wrapped.widths << measure.advance(line);
    return wrapped;
}

QString TextFitter::withEllipsis(const QString &line, const QFont &font, double width)
{
    // Cut at a word's end: a word cut short ("Summ...") reads as a typing slip.
    const Measure measure(font);
    QString shown = line.trimmed();
    while (!shown.isEmpty() && measure.advance(shown + ellipsis) > width) {
        const qsizetype space = shown.lastIndexOf(QLatin1Char(' '));
        if (space <= 0) {
            shown.chop(1); // one word longer than the line: nothing else to do
            continue;
        }
        shown = shown.left(space).trimmed();
    }
    return shown + ellipsis;
}

} // namespace output
