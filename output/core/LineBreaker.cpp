#include "LineBreaker.h"

#include "Hyphenator.h"
#include "TextMeasure.h"

#include <QHash>
#include <QTextLayout>

#include <algorithm>

namespace output {

namespace {

constexpr qsizetype shortestBrokenWord = 7; // "violin" (six letters) stays whole
constexpr int hyphensInARow = 2;
constexpr int runtWords = 2; // a last line holds at least two words ...
constexpr qsizetype runtCharacters = 10; // ... or ten characters
constexpr int runtParagraphLines = 3; // in paragraphs longer than this

struct Word
{
    QString text;
    int start = 0; ///< in the paragraph's text
};

QList<Word> wordsOf(const QString &text)
{
    QList<Word> words;
    int at = 0;
    while (at < text.size()) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        const int start = at;
        while (at < text.size() && !text.at(at).isSpace())
            ++at;
        if (at > start)
            words.append({ text.mid(start, at - start), start });
    }
    return words;
}

// Line by line, greedily: each line takes the words that fit; where the next word does not, as much of
// it as fits goes on this line, broken at a hyphenation point when the rules allow one.
class GreedyBreaker
{
public:
    GreedyBreaker(const TextMeasure &measure, double width, const LineBreaker::Rules &rules)
        : m_measure(measure)
        , m_width(width)
        , m_rules(rules)
        , m_space(measure.advance(QStringLiteral(" ")))
        , m_inARow(rules.hyphenatedBefore)
    {
    }

    LineBreaker::Wrapped run(const QString &text)
    {
        const QList<Word> words = wordsOf(text);
        for (int i = 0; i < words.size() && !m_full; ++i)
            place(words[i], i + 1 == words.size());
        if (!m_line.isEmpty() && !m_full)
            finishLine(false);
        if (m_out.lines.isEmpty()) {
            m_out.lines << QString();
            m_out.hyphenated << false;
            m_out.starts << 0;
        }
        return m_out;
    }

private:
    void place(Word word, bool lastWord)
    {
        while (!word.text.isEmpty() && !m_full) {
            if (m_line.isEmpty())
                m_lineStart = word.start;
            if (append(word.text))
                return;
            if (hyphenate(word, lastWord))
                continue;
            if (!m_line.isEmpty()) {
                finishLine(false);
                continue;
            }
            breakAnywhere(word);
        }
    }

    // Adds the word to the line when it fits.
    bool append(const QString &word)
    {
        const double wordWidth = widthOf(word);
        const double estimate = m_line.isEmpty() ? wordWidth : m_lineWidth + m_space + wordWidth;
        if (estimate > m_width * 1.03)
            return false;
        const QString candidate = m_line.isEmpty() ? word : m_line + QLatin1Char(' ') + word;
        // Near the end of the line the candidate is measured whole (kerning, shaping across words).
        const double width = estimate < m_width * 0.97 ? estimate : m_measure.advance(candidate);
        if (width > m_width)
            return false;
        m_line = candidate;
        m_lineWidth = width;
        return true;
    }

    bool mayHyphenate(const QString &core, bool lastWord) const
    {
        if (!m_rules.hyphenate || lastWord || m_inARow >= hyphensInARow || core.size() < shortestBrokenWord)
            return false;
        if (m_rules.firstLineWhole && m_out.lines.isEmpty())
            return false;
        return !core.at(0).isUpper(); // names, months, weekdays and places stay whole
    }

    bool hyphenate(Word &word, bool lastWord)
    {
        qsizetype first = 0; // leading and trailing punctuation stays with the word's ends
        while (first < word.text.size() && !word.text.at(first).isLetter())
            ++first;
        qsizetype end = word.text.size();
        while (end > first && !word.text.at(end - 1).isLetter())
            --end;
        const QString core = word.text.mid(first, end - first);
        if (!mayHyphenate(core, lastWord))
            return false;
        const QList<int> points = Hyphenator::points(core);
        for (qsizetype p = points.size() - 1; p >= 0; --p) {
            const QString piece = word.text.left(first + points[p]) + QLatin1Char('-');
            const QString candidate = m_line.isEmpty() ? piece : m_line + QLatin1Char(' ') + piece;
            if (m_measure.advance(candidate) > m_width)
                continue;
            m_line = candidate;
            finishLine(true);
            word.text = word.text.mid(first + points[p]);
            word.start += int(first + points[p]);
            return true;
        }
        return false;
    }

    // A word longer than the whole line: as many characters as fit, at least one.
    void breakAnywhere(Word &word)
    {
        qsizetype low = 1;
        qsizetype high = word.text.size() - 1;
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (m_measure.advance(word.text.left(middle)) <= m_width)
                low = middle;
            else
                high = middle - 1;
        }
        if (low < word.text.size() && word.text.at(low).isLowSurrogate())
            low = low > 1 ? low - 1 : low + 1;
        m_line = word.text.left(low);
        finishLine(false);
        word.text = word.text.mid(low);
        word.start += int(low);
    }

    void finishLine(bool hyphenated)
    {
        m_out.lines << m_line;
        m_out.hyphenated << hyphenated;
        m_out.starts << m_lineStart;
        m_inARow = hyphenated ? m_inARow + 1 : 0;
        m_line.clear();
        m_lineWidth = 0;
        if (m_out.lines.size() >= m_rules.maxLines) {
            m_full = true;
            m_out.complete = false;
        }
    }

    double widthOf(const QString &word)
    {
        const auto found = m_widths.constFind(word);
        if (found != m_widths.constEnd())
            return *found;
        const double width = m_measure.advance(word);
        m_widths.insert(word, width);
        return width;
    }

    const TextMeasure &m_measure;
    const double m_width;
    const LineBreaker::Rules &m_rules;
    const double m_space;
    int m_inARow = 0;
    QString m_line;
    double m_lineWidth = 0;
    int m_lineStart = 0;
    bool m_full = false;
    LineBreaker::Wrapped m_out;
    QHash<QString, double> m_widths;
};

// Text in scripts that break lines without blanks, or by rules of their own, is left to Qt's layout.
bool ownBreakRules(const QString &text)
{
    if (text.isRightToLeft())
        return true;
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Script script = c.script();
        return script != QChar::Script_Latin && script != QChar::Script_Common
            && script != QChar::Script_Inherited && script != QChar::Script_Greek
            && script != QChar::Script_Cyrillic;
    });
}

QString cacheKey(const QString &paragraph, const QFont &font, double width, const LineBreaker::Rules &rules)
{
    return font.key() + QLatin1Char('|') + font.families().join(QLatin1Char(',')) + QLatin1Char('|')
        + QString::number(width, 'g', 17) + (rules.wrap ? QLatin1Char('w') : QLatin1Char('n'))
        + (rules.hyphenate ? QLatin1Char('h') : QLatin1Char('-')) + QLatin1Char('|') + paragraph;
}

} // namespace

LineBreaker::Wrapped LineBreaker::wrap(
    const QString &paragraph, const QFont &font, double width, const Rules &rules, ParagraphCache &cache)
{
    // Only a paragraph broken from its start with the plain rules is kept; one stopped at a line limit
    // serves every call that needs no more lines than it holds.
    const bool plain = !rules.firstLineWhole && rules.hyphenatedBefore == 0 && rules.linesBefore == 0;
    const QString key = plain ? cacheKey(paragraph, font, width, rules) : QString();
    Wrapped wrapped;
    if (plain && cache.find(key, &wrapped) && (wrapped.complete || wrapped.lines.size() >= rules.maxLines))
        return wrapped;
    wrapped = breakParagraph(paragraph, font, width, rules);
    if (plain)
        cache.insert(key, wrapped);
    return wrapped;
}

LineBreaker::Wrapped LineBreaker::breakParagraph(
    const QString &paragraph, const QFont &font, double width, const Rules &rules)
{
    const QString trimmed = paragraph.trimmed();
    const TextMeasure measure(font);
    Wrapped wrapped;
    if (!rules.wrap || trimmed.isEmpty()) {
        wrapped.lines << trimmed;
        wrapped.hyphenated << false;
        wrapped.starts << 0;
    } else if (ownBreakRules(trimmed)) {
        wrapped = byTextLayout(trimmed, measure, width, rules.maxLines);
    } else {
        Rules used = rules;
        used.hyphenate = rules.hyphenate && Hyphenator::available();
        wrapped = GreedyBreaker(measure, width, used).run(trimmed);
    }
    if (wrapped.complete && rules.wrap)
        mendRunt(wrapped, trimmed, measure, width, rules.linesBefore);
    for (const QString &line : std::as_const(wrapped.lines))
        wrapped.widths << measure.advance(line);
    return wrapped;
}

// Qt's text layout knows the break rules of every script.
LineBreaker::Wrapped LineBreaker::byTextLayout(
    const QString &text, const TextMeasure &measure, double width, int maxLines)
{
    Wrapped wrapped;
    QTextLayout layout(text, measure.font(), TextMeasure::device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width / measure.unit());
        wrapped.lines << text.mid(line.textStart(), line.textLength()).trimmed();
        wrapped.hyphenated << false;
        wrapped.starts << line.textStart();
        if (wrapped.lines.size() >= maxLines) {
            wrapped.complete = line.textStart() + line.textLength() >= text.size();
            break;
        }
    }
    layout.endLayout();
    if (wrapped.lines.isEmpty()) {
        wrapped.lines << QString();
        wrapped.hyphenated << false;
        wrapped.starts << 0;
    }
    return wrapped;
}

// A paragraph of more than three lines that ends with one short word alone ("you.") takes the word
// before down to it, when both fit the line; the line count stays, so the paragraph keeps its room.
void LineBreaker::mendRunt(
    Wrapped &wrapped, const QString &text, const TextMeasure &measure, double width, int linesBefore)
{
    const qsizetype n = wrapped.lines.size();
    if (n < 2 || linesBefore + n <= runtParagraphLines)
        return;
    const QString last = wrapped.lines[n - 1];
    if (last.count(QLatin1Char(' ')) + 1 >= runtWords || last.size() >= runtCharacters)
        return;
    const QString before = wrapped.lines[n - 2];
    const qsizetype space = before.lastIndexOf(QLatin1Char(' '));
    if (wrapped.hyphenated[n - 2] || space <= 0)
        return;
    const QString moved = before.mid(space + 1);
    const QString joined = moved + QLatin1Char(' ') + last;
    if (measure.advance(joined) > width)
        return;
    const qsizetype start = text.lastIndexOf(moved, wrapped.starts[n - 1] - 1);
    if (start < 0)
        return;
    wrapped.lines[n - 2] = before.left(space);
    wrapped.lines[n - 1] = joined;
    wrapped.starts[n - 1] = int(start);
}

} // namespace output
