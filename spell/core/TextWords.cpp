/*
 * Cuts a text into the words worth checking. split() goes from blank to blank, drops runs that are
 * addresses, cuts the placeholder out of the others and lets splitChunk() find the words in what
 * is left. The ranges count from the start of the whole text and come in rising order.
 */
#include "TextWords.h"

namespace spell {

namespace {

const QString placeholder = QStringLiteral("<CONTACTNAME>");

bool isApostrophe(QChar c) { return c == u'\'' || c == u'\u2019'; }
bool isJoiner(QChar c) { return isApostrophe(c) || c == u'-'; }
// Marks count, so a letter followed by a separate combining accent does not break the word.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c.isMark(); }

// A run between blanks that is an e-mail or web address as a whole: never looked at.
bool isAddress(QStringView chunk)
{
    if (chunk.contains(u'@') || chunk.contains(QStringLiteral("://")))
        return true;
    if (chunk.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return true;
    // "fendry.example/news", "example.com": a dot between letters
    for (int i = 1; i + 1 < chunk.size(); ++i)
        if (chunk[i] == u'.' && chunk[i - 1].isLetterOrNumber() && chunk[i + 1].isLetterOrNumber())
            return chunk.size() > 3 && !chunk[i + 1].isUpper();
    // The first dot between letters or digits has already decided above: "example.com" is an
    // address, "end.Next" is not because of its capital, and "a.b" is too short. A run with no
    // such dot, like "end.", comes here.
    return false;
}

void splitChunk(QStringView text, int from, int to, QList<WordRange> *words)
{
    int i = from;
    while (i < to) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        int end = i + 1;
        bool digit = text[i].isDigit();
        while (end < to) {
            if (isWordChar(text[end])) {
                digit = digit || text[end].isDigit();
                // A joiner counts only between two word characters: "don't" is one word, "'well-'"
                // gives "well", and "rock--roll" gives two words.
                ++end;
            } else if (isJoiner(text[end]) && end + 1 < to && isWordChar(text[end + 1])) {
                ++end;
            } else {
                break;
            }
        }
        // One digit drops the whole joined run, so "A4-size" leaves no "size" behind.
        if (!digit)
            words->append({ i, end - i });
        i = end;
    }
}

} // namespace

QList<WordRange> TextWords::split(QStringView text)
{
    QList<WordRange> words;
    int i = 0;
    const int size = int(text.size());
    while (i < size) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        int end = i;
        while (end < size && !text[end].isSpace())
            ++end;
        const QStringView chunk = text.mid(i, end - i);
        if (!isAddress(chunk)) {
            // The placeholder may stand inside a run ("<CONTACTNAME>,"): the words around it only.
            int from = i;
            for (int at = int(chunk.indexOf(placeholder, 0, Qt::CaseInsensitive)); at >= 0;
                 at = int(chunk.indexOf(placeholder, at + placeholder.size(), Qt::CaseInsensitive))) {
                // In "Dear <CONTACTNAME>," the run starts at 5 and the placeholder is 13 long:
                // nothing lies before it, and the search for words goes on at 18, with the comma.
                splitChunk(text, from, i + at, &words);
                from = i + at + int(placeholder.size());
            }
            splitChunk(text, from, end, &words);
        }
        i = end;
    }
    return words;
}

QString TextWords::normalised(QStringView word)
{
    QString plain = word.toString();
    // One character for one, so the length stays the same.
    plain.replace(u'\u2019', u'\'');
    return plain;
}

} // namespace spell
