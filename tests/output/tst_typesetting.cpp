// Line breaks as a typesetter sets them, read from the page document's text runs of every newsletter
// layout, plain and bordered: no name or month hyphenated, no paragraph's last word split, no word
// split over two columns, two letters before a break and three after, no word of six letters or fewer
// broken, at most two hyphenated lines in a row, and no short word alone on a paragraph's last line
// where the word before could join it. The printed form (the PDF's text layer) keeps the same breaks.

#include "Hyphenator.h"
#include "LetterPages.h"
#include "ReportEngine.h"
#include "TextMeasure.h"
#include "TextPrimitive.h"

#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using output::TextPrimitive;

namespace {

// A family letter with names, months, weekdays and places, long words and paragraphs that end in
// short words.
QString familyLetter()
{
    return QStringLiteral(
        "Dear <CONTACTNAME>,\n"
        "What a year it has been for all of us here in Lincoln! The garden finally gave us more tomatoes "
        "than we could possibly eat, so the kitchen smelled of sauce for most of August. Emma started "
        "violin lessons in September and practises every evening after supper; the neighbours have been "
        "wonderfully understanding about it.\n"
        "In July we drove up the coast to Grandpa's cabin near Brookfield. He caught the biggest fish of "
        "the week and has told the story at every Saturday dinner since, the fish growing a little each "
        "time. The children learned to paddle a canoe and only tipped it over twice, which was rather "
        "fewer times than anybody expected.\n"
        "Jack has joined the school soccer team and scored his first goal on a rainy Wednesday in "
        "October. We are all tremendously proud, and his grandmother has already knitted him a scarf in "
        "the team colours. Thanksgiving will be at our house this year, and everybody is invited, as it "
        "always is.\n"
        "Our little Sophie turned four in November and insists that she is nearly grown up. She helps "
        "with the dishes, feeds the neighbour's cat, and explains the rules of every game to her older "
        "brother, whether he asks or not.\n"
        "We hope this letter finds you healthy and happy, and that we will see you over the holidays in "
        "December. Write back soon and tell us all your news, because we truly love hearing from you.");
}

// The letters of a word without the punctuation around it.
QString lettersOf(const QString &word)
{
    static const QRegularExpression around(QStringLiteral("^[^\\p{L}]+|[^\\p{L}]+$"));
    return QString(word).remove(around);
}

QString lastWord(const QString &line) { return line.section(QLatin1Char(' '), -1); }
QString firstWord(const QString &line) { return line.section(QLatin1Char(' '), 0, 0); }

QList<const TextPrimitive *> textsOf(const output::PageDocument &document)
{
    QList<const TextPrimitive *> texts;
    for (const auto &item : document.page(0).items) {
        if (item->kind() == output::Primitive::Kind::Text)
            texts << static_cast<const TextPrimitive *>(item.get());
    }
    return texts;
}

} // namespace

class tst_Typesetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lineBreaks_data();
    void lineBreaks();
    void printedBreaks();

private:
    void checkHyphens(const TextPrimitive &text, const QString &where);
    void checkRunts(const TextPrimitive &text, const QString &where);
};

void tst_Typesetting::initTestCase()
{
    QVERIFY(!QFontDatabase::families().isEmpty());
    if (!output::Hyphenator::available())
        QSKIP("no hyphenation dictionary (hyphen-en-us) is installed");
}

void tst_Typesetting::lineBreaks_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("letter");
    for (const QString &plain : fixture::plainNewsletterLayouts()) {
        for (const QString &report : { plain, QStringLiteral("theme") + plain }) {
            QTest::newRow(qPrintable(report + QStringLiteral(", family letter"))) << report << familyLetter();
            // Long enough to shrink the type and fill the narrow side columns.
            QTest::newRow(qPrintable(report + QStringLiteral(", 500 words")))
                << report << familyLetter() + QLatin1Char('\n') + fixture::letter(260);
        }
    }
}

void tst_Typesetting::lineBreaks()
{
    QFETCH(QString, report);
    QFETCH(QString, letter);
    LetterPages pages;
    const auto document = pages.page(report, letter);
    QVERIFY(document && document->pageCount() > 0);
    for (const TextPrimitive *text : textsOf(*document)) {
        const QString where = report + QLatin1Char('/') + text->role();
        checkHyphens(*text, where);
        checkRunts(*text, where);
    }
}

void tst_Typesetting::checkHyphens(const TextPrimitive &text, const QString &where)
{
    const QList<TextPrimitive::Line> &lines = text.lines();
    int inARow = 0;
    for (int k = 0; k < lines.size(); ++k) {
        const TextPrimitive::Line &line = lines[k];
        inARow = line.hyphenated ? inARow + 1 : 0;
        if (!line.hyphenated)
            continue;
        const QString context = where + QStringLiteral(": \"") + line.text + QLatin1Char('"');
        QVERIFY2(inARow <= 2, qPrintable(context + QStringLiteral(" is the third hyphen in a row")));
        QVERIFY2(k + 1 < lines.size(), qPrintable(context + QStringLiteral(" ends the frame")));
        const TextPrimitive::Line &next = lines[k + 1];
        QVERIFY2(next.baseline.y() > line.baseline.y(),
            qPrintable(context + QStringLiteral(" ends a column; the word goes on in the next")));
        QVERIFY2(!next.endsParagraph || next.text.contains(QLatin1Char(' ')),
            qPrintable(context + QStringLiteral(" splits the paragraph's last word")));
        const QString head = lettersOf(lastWord(line.text).chopped(1));
        const QString tail = lettersOf(firstWord(next.text));
        QVERIFY2(!head.isEmpty() && !head.at(0).isUpper(),
            qPrintable(context + QStringLiteral(" hyphenates a capitalised word")));
        QVERIFY2(head.size() >= 2, qPrintable(context + QStringLiteral(" keeps fewer than 2 letters")));
        QVERIFY2(tail.size() >= 3, qPrintable(context + QStringLiteral(" carries fewer than 3 letters")));
        QVERIFY2(
            head.size() + tail.size() >= 7, qPrintable(context + QStringLiteral(" breaks a short word")));
    }
}

// A paragraph of more than three lines whose last line holds one word of fewer than ten characters
// is a runt, unless the word before does not fit beside it on a line of the frame's widest width.
void tst_Typesetting::checkRunts(const TextPrimitive &text, const QString &where)
{
    const QList<TextPrimitive::Line> &lines = text.lines();
    double widest = 0;
    for (const TextPrimitive::Line &line : lines)
        widest = std::max(widest, line.width);
    const output::TextMeasure measure(text.font());
    int first = 0; // of the paragraph
    for (int k = 0; k < lines.size(); ++k) {
        if (!lines[k].endsParagraph)
            continue;
        const int count = k - first + 1;
        const TextPrimitive::Line &last = lines[k];
        if (count > 3 && !last.text.contains(QLatin1Char(' ')) && last.text.size() < 10
            && !lines[k - 1].hyphenated && lines[k - 1].text.contains(QLatin1Char(' '))) {
            const QString joined = lastWord(lines[k - 1].text) + QLatin1Char(' ') + last.text;
            QVERIFY2(measure.advance(joined) > widest,
                qPrintable(where + QStringLiteral(": \"") + last.text + QStringLiteral("\" stands alone")));
        }
        first = k + 1;
    }
}

// The PDF the family prints carries the same breaks: no capitalised word before a line's hyphen.
void tst_Typesetting::printedBreaks()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    LetterPages pages;
    QTemporaryDir folder;
    int hyphens = 0;
    for (const QString &plain : fixture::plainNewsletterLayouts()) {
        for (const QString &report : { plain, QStringLiteral("theme") + plain }) {
            const auto document
                = pages.page(report, familyLetter() + QLatin1Char('\n') + fixture::letter(260));
            QVERIFY(document);
            const QString pdf = folder.filePath(report + QStringLiteral(".pdf"));
            const store::Failure failed = output::writePdf(*document, pdf);
            QVERIFY2(!failed.failed(), qPrintable(failed.sentence));
            QProcess reader;
            reader.start(pdftotext, { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
            QVERIFY(reader.waitForFinished(60000));
            const QStringList printed
                = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'));
            for (const QString &line : printed) {
                const QString word = lastWord(line.trimmed());
                if (word.size() < 2 || !word.endsWith(QLatin1Char('-'))
                    || !word.at(word.size() - 2).isLetter())
                    continue;
                ++hyphens;
                const QString head = lettersOf(word.chopped(1));
                QVERIFY2(head.size() >= 2 && !head.at(0).isUpper(),
                    qPrintable(report + QStringLiteral(": ") + line));
            }
        }
    }
    QVERIFY(hyphens > 0);
}

QTEST_MAIN(tst_Typesetting)
#include "tst_typesetting.moc"
