#pragma once

#include <QString>

namespace classlib {

/// The five-character keys the key generator issues. Each character has a code from 48 (the digit
/// zero) to 122 (lower-case z): 75 characters in code order, the punctuation between them included.
class KeySequence
{
public:
    static constexpr int length = 5;
    static constexpr char16_t lowest = 48;
    static constexpr char16_t highest = 122;
    static QString firstKey() { return QStringLiteral("AAAAA"); }

    /// True for five characters that all lie in the alphabet.
    static bool isValid(const QString &key);
    /// The key after a valid key: the rightmost character that is not "z" steps to the next code and
    /// every character to its right becomes "0"; after "zzzzz" the sequence starts again at "AAAAA".
    static QString next(const QString &key);
};

} // namespace classlib
