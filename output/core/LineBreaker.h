#pragma once

#include "RenderContext.h"

#include <QFont>
#include <QString>

#include <climits>

namespace output {

class TextMeasure;

/// Breaks one paragraph into lines of a column's width, as a typesetter would: body text is hyphenated
/// at a dictionary's points, but never a word of six letters or fewer, a word that starts with a capital
/// (names, months, places), the paragraph's last word, nor more than two lines in a row; and a
/// paragraph of more than three lines does not end with one short word alone where the word before
/// can join it. Any thread may call it.
class LineBreaker
{
public:
    using Wrapped = ParagraphCache::Wrapped;

    struct Rules
    {
        bool wrap = true;
        bool hyphenate = false;
        bool firstLineWhole = false; ///< the first line may not end in a hyphen (it ends a column)
        int hyphenatedBefore = 0; ///< hyphenated lines in a row just before the first line
        int linesBefore = 0; ///< lines of the same paragraph before the first line
        int maxLines = INT_MAX; ///< breaking stops here: more lines cannot be placed anyway
    };

    /// The paragraph (trimmed) broken into lines, from the cache when it was broken before.
    static Wrapped wrap(
        const QString &paragraph, const QFont &font, double width, const Rules &rules, ParagraphCache &cache);
    static Wrapped breakParagraph(
        const QString &paragraph, const QFont &font, double width, const Rules &rules);

private:
    static Wrapped byTextLayout(const QString &text, const TextMeasure &measure, double width, int maxLines);
    static void mendRunt(
        Wrapped &wrapped, const QString &text, const TextMeasure &measure, double width, int linesBefore);
};

} // namespace output
