#pragma once

#include "LineBreaker.h"
#include "TextPrimitive.h"
#include "TextStyle.h"

#include <QFont>
#include <QList>
#include <QRectF>

namespace output {

/// Sets a text at one size into a frame's columns: breaks its paragraphs into lines, fills the columns
/// from the first (no line alone at a column's foot or top, no word split over two columns), and aligns
/// the lines. Work is capped by the frame: no more lines are broken than the columns could hold.
class ColumnLayout
{
public:
    struct Laid
    {
        QList<TextPrimitive::Line> lines;
        bool fits = true;
        int columnsUsed = 1;
    };

    ColumnLayout(const QString &text, const TextStyle &style, double size, ParagraphCache &paragraphs);

    /// The text set into the frame; cutToFit ends what does not fit with a "…" instead.
    Laid set(const QRectF &frame, bool cutToFit);

private:
    struct Entry
    {
        QString text;
        double width = 0;
        int paragraph = -1; ///< -1 for gaps
        bool blank = false; ///< a typed blank line (a gap of a whole line)
        bool hyphenated = false;
        int line = 0; ///< in its paragraph
        int start = 0; ///< in its paragraph's trimmed text
        bool endsParagraph = false;
    };
    struct Place
    {
        int column = 0;
        int inColumn = 0; ///< lines in the current column
        double y = 0;
        QList<int> placed; ///< the entry of each line laid
        QList<double> tops; ///< and where its line starts in its column
    };

    void breakParagraphs(double columnWidth, int capacity);
    QList<Entry> entriesOf(
        const LineBreaker::Wrapped &wrapped, int paragraph, int firstLine, int offset) const;
    bool sameParagraph(int a, int b) const;
    bool rebreakFoot(Laid &laid, Place &place);
    void cutLast(Laid &laid) const;
    TextPrimitive::Line lineFor(
        const Entry &entry, const QRectF &frame, int column, double y, bool cutToFit) const;
    void alignVertically(Laid &laid, const QRectF &frame, double used) const;

    const QString &m_text;
    const TextStyle &m_style;
    ParagraphCache &m_paragraphs;
    QFont m_font;
    double m_ascent = 0;
    double m_height = 0;
    double m_lineHeight = 0;
    int m_columns = 1;
    double m_columnWidth = 0;
    QStringList m_paragraphTexts; ///< trimmed
    QList<bool> m_rightToLeft; ///< of each paragraph: its direction from its own text
    QList<Entry> m_entries;
    bool m_allBroken = true; ///< false when breaking stopped at the frame's capacity
};

} // namespace output
