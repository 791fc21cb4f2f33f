/*
 * Checks keys and counts them upward like a number whose digits run from "0" to "z", carrying to
 * the left.
 */
#include "KeySequence.h"

namespace classlib {

bool KeySequence::isValid(const QString &key)
{
    if (key.size() != length)
        return false;
    for (const QChar c : key) {
        if (c.unicode() < lowest || c.unicode() > highest)
            return false;
    }
    return true;
}

QString KeySequence::next(const QString &key)
{
    QString result = key;
    for (qsizetype i = result.size() - 1; i >= 0; --i) {
        // In "AAAzz" the two last characters are passed over, the third "A" becomes "B" and the
        // rest restart: "AAB00".
        if (result[i].unicode() != highest) {
            result[i] = QChar(char16_t(result[i].unicode() + 1));
            for (qsizetype j = i + 1; j < result.size(); ++j)
                result[j] = QChar(lowest);
            return result;
        }
    }
    return firstKey();
}

} // namespace classlib
