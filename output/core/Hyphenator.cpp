#include "Hyphenator.h"

#include <QFile>
#include <QLocale>

#include <hyphen.h>

#include <cstdlib>
#include <vector>

namespace output {

namespace {

constexpr int shortestStart = 2; // letters kept before a break ("hy-")
constexpr int shortestEnd = 3; // and after it, so no two letters stand alone on the next line

HyphenDict *dictionary()
{
    // The engine's one hyphenation dictionary, read once for the run: process-wide because it is large
    // and never changes. Thread rule: made once (the compiler guards it), read by any thread after.
    static HyphenDict *loaded = [] {
        const QString folder = QStringLiteral("/usr/share/hyphen/");
        QStringList names;
        const QString locale = QLocale::system().name(); // "de_DE"
        // Tried in order, so "de_DE" looks for hyph_de_DE.dic, then hyph_de.dic, then the English
        // ones.
        names << QStringLiteral("hyph_%1.dic").arg(locale)
              << QStringLiteral("hyph_%1.dic").arg(locale.left(2)) << QStringLiteral("hyph_en_US.dic")
              << QStringLiteral("hyph_en.dic");
        for (const QString &name : names) {
            if (QFile::exists(folder + name)) {
                if (HyphenDict *dict = hnj_hyphen_load(QFile::encodeName(folder + name).constData()))
                    return dict;
            }
        }
        return static_cast<HyphenDict *>(nullptr);
    }();
    return loaded;
}

} // namespace

bool Hyphenator::available() { return dictionary() != nullptr; }

QList<int> Hyphenator::points(const QString &word)
{
    QList<int> found;
    HyphenDict *dict = dictionary();
    if (!dict || word.size() < shortestStart + shortestEnd)
        return found;
    for (const QChar c : word) {
        if (!c.isLetter() || c.script() != QChar::Script_Latin)
            return found;
    }
    const QByteArray bytes = word.toLower().toUtf8();
    // libhyphen needs five bytes more than the word's length here.
    std::vector<char> hyphens(size_t(bytes.size()) + 5, 0);
    char **rep = nullptr;
    int *pos = nullptr;
    int *cut = nullptr;
    if (hnj_hyphen_hyphenate2(
            dict, bytes.constData(), int(bytes.size()), hyphens.data(), nullptr, &rep, &pos, &cut)
        != 0)
        return found;
    // Byte offsets to character indexes (the word is Latin, but may hold accented letters).
    int character = 0;
    // In "häuser" the "ä" takes two bytes, so a mark on byte 3 (the "u") gives character 3, which
    // leaves three letters after it.
    for (int i = 0; i < bytes.size(); ++i) {
        if ((uchar(bytes[i]) & 0xc0) != 0x80)
            ++character; // characters up to and including this byte's
        const bool lastByte = i + 1 >= bytes.size() || (uchar(bytes[i + 1]) & 0xc0) != 0x80;
        // An odd value allows a break; one with a replacement would change the spelling, so it is
        // passed over.
        if (lastByte && (hyphens[size_t(i)] & 1) && !(rep && rep[i]) && character >= shortestStart
            && word.size() - character >= shortestEnd)
            found << character;
    }
    if (rep) {
        for (int i = 0; i < bytes.size(); ++i)
            std::free(rep[i]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
    return found;
}

} // namespace output
