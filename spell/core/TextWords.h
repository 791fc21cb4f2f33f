#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace spell {

/// Where a word stands in a text.
struct WordRange
{
    int start = 0;
    int length = 0;
    friend bool operator==(const WordRange &, const WordRange &) = default;
};

/// The words of a text that a spell checker should look at: runs of letters with apostrophes and
/// hyphens inside them. Left out: the placeholder <CONTACTNAME>, e-mail and web addresses, and
/// anything with a digit in it (numbers, dates, house numbers, "3rd").
class TextWords
{
public:
    static QList<WordRange> split(QStringView text);
    /// The word as the dictionaries spell it: typographic apostrophes made plain.
    static QString normalised(QStringView word);
};

} // namespace spell
