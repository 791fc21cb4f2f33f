#include "ColumnLayout.h"

#include "TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace output {

namespace {

const QString ellipsis = QStringLiteral("\u2026");

// Cut at a word's end: a word cut short ("Summ...") reads as a typing slip.
QString withEllipsis(const QString &line, const TextMeasure &measure, double width)
{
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

constexpr int footRebreaks = 4; // per column: each goes one line further back

} // namespace

ColumnLayout::ColumnLayout(
    const QString &text, const TextStyle &style, double size, ParagraphCache &paragraphs)
    : m_text(text)
    , m_style(style)
    , m_paragraphs(paragraphs)
    , m_font(style.font(size))
{
    const TextMeasure measure(m_font);
    const QFontMetricsF metrics = measure.metrics();
    m_ascent = metrics.ascent() * measure.unit();
    m_height = metrics.height() * measure.unit();
    m_lineHeight = m_height * style.leading;
    m_columns = std::max(1, style.columns);
}

ColumnLayout::Laid ColumnLayout::set(const QRectF &frame, bool cutToFit)
{
    m_columnWidth = (frame.width() - m_style.columnGap * (m_columns - 1)) / m_columns;
    // More lines than the columns hold cannot be placed, so none are broken beyond that (and the two
    // after, which the rule on lines alone at a column's foot looks at).
    const double perColumn = std::floor((std::max(0.0, frame.height()) + 0.01) / m_lineHeight) + 1;
    breakParagraphs(m_columnWidth, int(std::min(1e6, m_columns * perColumn + 2)));

    Laid laid;
    Place place;
    int rebreaks = 0;
    QList<double> columnHeights(m_columns, 0);
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries[i];
        const bool gap = entry.paragraph < 0;
        const double step = gap && !entry.blank ? m_lineHeight * m_style.paragraphGap : m_lineHeight;
        if (place.y + step > frame.height() + 0.01) {
            if (gap && place.y > 0)
                continue; // a paragraph gap at a column end is simply dropped
            if (place.column + 1 < m_columns && place.y > 0) {
                // No line alone at a column's foot (a paragraph's first line) or top (its last line):
                // the line before goes over too, when the column keeps more than it.
                if (place.inColumn > 2 && sameParagraph(i - 1, i)
                    && (!sameParagraph(i - 2, i - 1) || !sameParagraph(i, i + 1))) {
                    laid.lines.removeLast();
                    place.placed.removeLast();
                    place.tops.removeLast();
                    --i;
                }
                if (rebreaks < footRebreaks && rebreakFoot(laid, place)) {
                    ++rebreaks;
                    i = place.placed.isEmpty() ? -1 : place.placed.last();
                    continue;
                }
                ++place.column;
                place.y = 0;
                place.inColumn = 0;
                rebreaks = 0;
                if (m_entries[i].paragraph < 0)
                    continue;
            } else {
                laid.fits = false;
                if (cutToFit && !laid.lines.isEmpty())
                    cutLast(laid);
                break;
            }
        }
        const Entry &placed = m_entries[i];
        if (placed.paragraph >= 0) {
            if (placed.width > m_columnWidth + 0.5)
                laid.fits = false; // only when wrapping is off
            laid.lines.append(lineFor(placed, frame, place.column, place.y, cutToFit));
            place.placed.append(i);
            place.tops.append(place.y);
            ++place.inColumn;
        }
        place.y += step;
        columnHeights[place.column] = place.y;
        laid.columnsUsed = place.column + 1;
    }
    if (!m_allBroken)
        laid.fits = false;
    alignVertically(laid, frame, std::min(columnHeights[0], frame.height()));
    return laid;
}

// Breaks into lines; gaps stand between paragraphs, a blank gap for a typed blank line (one or more
// empty paragraphs in a row are one blank line).
void ColumnLayout::breakParagraphs(double columnWidth, int capacity)
{
    m_entries.clear();
    m_paragraphTexts.clear();
    m_rightToLeft.clear();
    m_allBroken = true;
    const QStringList paragraphs
        = QString(m_text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    LineBreaker::Rules rules;
    rules.wrap = m_style.wrap;
    rules.hyphenate = m_style.hyphenate;
    int lines = 0;
    bool blank = false;
    for (const QString &paragraph : paragraphs) {
        if (paragraph.trimmed().isEmpty()) {
            blank = true;
            continue;
        }
        if (lines >= capacity) {
            m_allBroken = false;
            return;
        }
        if (!m_entries.isEmpty())
            m_entries.append({ QString(), 0, -1, blank });
        blank = false;
        rules.maxLines = capacity - lines;
        const LineBreaker::Wrapped wrapped
            = LineBreaker::wrap(paragraph, m_font, columnWidth, rules, m_paragraphs);
        const int index = int(m_paragraphTexts.size());
        m_paragraphTexts << paragraph.trimmed();
        m_rightToLeft << paragraph.isRightToLeft();
        m_entries << entriesOf(wrapped, index, 0, 0);
        lines += int(wrapped.lines.size());
        if (!wrapped.complete)
            m_allBroken = false;
    }
}

QList<ColumnLayout::Entry> ColumnLayout::entriesOf(
    const LineBreaker::Wrapped &wrapped, int paragraph, int firstLine, int offset) const
{
    QList<Entry> entries;
    for (int n = 0; n < wrapped.lines.size(); ++n) {
        Entry entry { wrapped.lines[n], wrapped.widths[n], paragraph, false, wrapped.hyphenated.value(n) };
        entry.line = firstLine + n;
        entry.start = offset + wrapped.starts.value(n);
        entry.endsParagraph = wrapped.complete && n + 1 == wrapped.lines.size();
        entries << entry;
    }
    return entries;
}

bool ColumnLayout::sameParagraph(int a, int b) const
{
    return a >= 0 && b < m_entries.size() && m_entries[a].paragraph >= 0
        && m_entries[a].paragraph == m_entries[b].paragraph;
}

// A word split at a column's foot would be read on across the gutter: the foot line is broken again
// to keep its last word whole, and the rest of its paragraph follows on. True when it was.
bool ColumnLayout::rebreakFoot(Laid &laid, Place &place)
{
    if (place.placed.isEmpty() || !m_entries[place.placed.last()].hyphenated)
        return false;
    const int foot = place.placed.last();
    const Entry footEntry = m_entries[foot];
    int end = foot;
    while (end + 1 < m_entries.size() && sameParagraph(foot, end + 1))
        ++end;
    int inARow = 0;
    for (int k = foot - 1; k >= 0 && sameParagraph(k, foot) && m_entries[k].hyphenated; --k)
        ++inARow;
    LineBreaker::Rules rules;
    rules.wrap = m_style.wrap;
    rules.hyphenate = m_style.hyphenate;
    rules.firstLineWhole = true;
    rules.hyphenatedBefore = inARow;
    rules.linesBefore = footEntry.line;
    rules.maxLines = std::max(2, end - foot + 3);
    const QString rest = m_paragraphTexts[footEntry.paragraph].mid(footEntry.start);
    const LineBreaker::Wrapped wrapped = LineBreaker::breakParagraph(rest, m_font, m_columnWidth, rules);
    m_entries.remove(foot, end - foot + 1);
    const QList<Entry> again = entriesOf(wrapped, footEntry.paragraph, footEntry.line, footEntry.start);
    for (int n = 0; n < again.size(); ++n)
        m_entries.insert(foot + n, again[n]);
    if (!wrapped.complete)
        m_allBroken = false;
    laid.lines.removeLast();
    place.placed.removeLast();
    place.y = place.tops.takeLast();
    place.inColumn = 0; // the lines above it in this column: their tops rise back to the column's top
    for (qsizetype k = place.tops.size() - 1; k >= 0; --k) {
        if (place.tops[k] >= (k + 1 < place.tops.size() ? place.tops[k + 1] : place.y))
            break;
        ++place.inColumn;
    }
    return true;
}

// The last line that fits ends with "…" at a word's end; a word it breaks with a hyphen goes.
void ColumnLayout::cutLast(Laid &laid) const
{
    const TextMeasure measure(m_font);
    TextPrimitive::Line &last = laid.lines.last();
    QString text = last.text;
    if (last.hyphenated && text.lastIndexOf(QLatin1Char(' ')) > 0)
        text = text.left(text.lastIndexOf(QLatin1Char(' ')));
    last.text = withEllipsis(text, measure, m_columnWidth);
    last.hyphenated = false;
    last.endsParagraph = false;
    const double width = measure.advance(last.text);
    if (last.rightToLeft || (m_style.align & Qt::AlignRight))
        last.baseline.setX(last.baseline.x() + last.width - width);
    last.width = width;
}

TextPrimitive::Line ColumnLayout::lineFor(
    const Entry &entry, const QRectF &frame, int column, double y, bool cutToFit) const
{
    const bool rtl = m_rightToLeft[entry.paragraph];
    const double x0 = frame.left() + column * (m_columnWidth + m_style.columnGap);
    // A paragraph aligns to its own start: right-to-left text to the right.
    Qt::Alignment align = m_style.align & Qt::AlignHorizontal_Mask;
    if (rtl && (align & Qt::AlignLeft))
        align = Qt::AlignRight;
    else if (rtl && (align & Qt::AlignRight))
        align = Qt::AlignLeft;
    double x = x0;
    if (align & Qt::AlignHCenter)
        x = x0 + (m_columnWidth - entry.width) / 2;
    else if (align & Qt::AlignRight)
        x = x0 + m_columnWidth - entry.width;
    QString shown = entry.text;
    double shownWidth = entry.width;
    if (cutToFit && entry.width > m_columnWidth + 0.5) {
        const TextMeasure measure(m_font);
        shown = withEllipsis(shown, measure, m_columnWidth);
        shownWidth = measure.advance(shown);
        x = rtl ? x0 + m_columnWidth - shownWidth : x0;
    }
    TextPrimitive::Line line { QPointF(x, frame.top() + y + m_ascent + (m_lineHeight - m_height) / 2),
        shown };
    line.width = shownWidth;
    line.rightToLeft = rtl;
    line.hyphenated = entry.hyphenated && shown == entry.text;
    line.endsParagraph = entry.endsParagraph;
    return line;
}

void ColumnLayout::alignVertically(Laid &laid, const QRectF &frame, double used) const
{
    if (laid.lines.isEmpty())
        return;
    // A set first baseline lines up texts of different faces and sizes in one row.
    if (m_style.firstBaseline > 0) {
        const double shift = frame.top() + m_style.firstBaseline - laid.lines.first().baseline.y();
        for (TextPrimitive::Line &line : laid.lines)
            line.baseline.ry() += shift;
        return;
    }
    // Vertical alignment applies to a single column of text.
    if (m_columns == 1 && (m_style.align & (Qt::AlignVCenter | Qt::AlignBottom))) {
        const double shift
            = (m_style.align & Qt::AlignBottom) ? frame.height() - used : (frame.height() - used) / 2;
        for (TextPrimitive::Line &line : laid.lines)
            line.baseline.ry() += shift;
    }
}

} // namespace output
