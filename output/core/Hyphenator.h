#pragma once

#include <QList>
#include <QString>

namespace output {

/// Where words may be broken with a hyphen, from the hyphenation dictionaries Debian installs
/// (/usr/share/hyphen, read with libhyphen), in the language of the locale, English when there is no
/// dictionary for it. Any thread may call it.
class Hyphenator
{
public:
    /// The positions (character indexes, at least 2 from the start and 3 from the end) after which the
    /// word may be broken.
    /// Empty for words of other scripts, words with digits, and when no dictionary is installed.
    static QList<int> points(const QString &word);
    static bool available();
};

} // namespace output
