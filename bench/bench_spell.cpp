// Spell checking a long letter: the program's whole check of a 100,000-character main text (finding
// the words, leaving out addresses and the placeholder, the known words, the dictionary), against
// Nuspell alone checking the same words in one loop, in the same run.

#include "Bench.h"

#include "Spelling.h"
#include "TextWords.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <nuspell/dictionary.hxx>

#include <string>
#include <vector>

namespace {

// Repeats five paragraphs in turn until the text is long enough, so each run checks the same
// letter. They mix plain prose with names, a misspelling, a placeholder, an e-mail address and a
// web address, which gives the check's filtering something to do.
QString letter()
{
    const QStringList paragraphs = {
        QStringLiteral("Dear <CONTACTNAME>, what a year it has been! We spent the summer at the lake again, "
                       "and the children learnt to sail in the little boat that Grandpa mended over the "
                       "winter. The weather was kind for once, and nobody fell in."),
        QStringLiteral("In September Anna started at her new school in Millbrook. She has made three new "
                       "friends already and comes home full of stories about her teacher, Mrs Okafor, who "
                       "keeps a tortoise called Sebastian in the classroom."),
        QStringLiteral("Tom finaly passed his driving test on the third attempt (the examiner said he was "
                       "much calmer this time). He drives us to the market on Saturdays now, 12 miles each "
                       "way, and we have all learnt to hold on tight."),
        QStringLiteral("Our new address is 27 Orchard Lane; write to us at family@fendry.example or see the "
                       "photographs on https://fendry.example/album. We would love to hear your news, and "
                       "to see you when the spring comes round again."),
        QStringLiteral("The garden gave us more apples than we could eat, so there were pies, crumbles and "
                       "chutney for weeks. Grandma's recipe for apple cake is on the back, for anyone who "
                       "wants to try it; it is easier than it looks."),
    };
    QString text;
    for (int n = 0; text.size() < 100000; ++n)
        text += paragraphs[n % paragraphs.size()] + QStringLiteral("\n\n");
    // The loop stops only once 100,000 QChars are reached or passed, so the text can overshoot by
    // part of a paragraph. The cut makes the length exact and may leave the last word incomplete.
    text.truncate(100000);
    return text;
}

void run()
{
    QTemporaryDir data;
    const QString language = QStringLiteral("en_US");
    const QString path = spell::SpellDictionary::pathOf(language);
    // Without a dictionary for the language there is nothing to time; -1 stands in for the
    // milliseconds and the other figures are left out.
    if (path.isEmpty()) {
        bench::report(QStringLiteral("spell_check_100k_ms"), -1);
        return;
    }
    const QString text = letter();

    nuspell::Dictionary alone;
    alone.load_aff_dic(path.toStdString());
    // Splitting and normalising happen before the timer starts, so the baseline holds only
    // dictionary lookups. The whole check below has to find its words within its own time.
    std::vector<std::string> words;
    for (const spell::WordRange &word : spell::TextWords::split(text))
        words.push_back(
            spell::TextWords::normalised(QStringView(text).mid(word.start, word.length)).toStdString());
    QElapsedTimer timer;
    timer.start();
    int wrongAlone = 0;
    for (const std::string &word : words)
        wrongAlone += alone.spell(word) ? 0 : 1;
    const double aloneMs = timer.nsecsElapsed() / 1e6;

    spell::Spelling spelling(data.path());
    spelling.check(language, u"the"); // reads the dictionary, which is not part of a check
    // Restarting here leaves the dictionary load and the first lookup out of the figure, just as
    // loading was left out of the baseline.
    timer.restart();
    const int wrong = int(spelling.misspelt(language, text).size());
    const double checkMs = timer.nsecsElapsed() / 1e6;

    bench::report(QStringLiteral("spell_check_100k_ms"), checkMs);
    bench::report(QStringLiteral("spell_check_nuspell_alone_ms"), aloneMs);
    // The floor of 0.001 ms keeps the division defined if the baseline measures as zero. A check
    // of 30 ms against 20 ms alone gives 1.5.
    bench::report(QStringLiteral("spell_check_ratio"), checkMs / std::max(aloneMs, 0.001));
    bench::report(QStringLiteral("spell_check_misspelt_words"), wrong);
    Q_UNUSED(wrongAlone);
}

// Constructed before main runs, which makes the group selectable as "spell" on the command line.
static bench::Registrar registrar("spell", run);

} // namespace
