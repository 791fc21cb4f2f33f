// How much of the main text a layout prints, as the editor and the send check report it.

#include "PageDocument.h"
#include "ReportEngine.h"
#include "ReportFixture.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "TextFit.h"
#include "TextFitter.h"
#include "TextPrimitive.h"

#include <QFontDatabase>
#include <QTest>

// Checks the measuring of the main text against what the report prints, and the search for the
// font size behind it. The first test measures a letter of known length, then stores the same
// letter, runs the report and counts the words on the page. The second calls TextFitter directly
// with extreme sizes, columns and frames, and checks the number of layouts made, the size found
// and the number of lines kept.
class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!QFontDatabase::families().isEmpty()); }
    void measured_data();
    void measured();
    void sizeSearch_data();
    void sizeSearch();
};

void tst_TextFit::measured_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fits");
    QTest::newRow("one sentence") << QStringLiteral("style1") << 8 << true;
    QTest::newRow("250 words, plain") << QStringLiteral("style1") << 250 << true;
    QTest::newRow("250 words, bordered") << QStringLiteral("themestyle7") << 250 << true;
    QTest::newRow("800 words") << QStringLiteral("style1") << 800 << false;
    QTest::newRow("2000 words") << QStringLiteral("style1") << 2000 << false;
    QTest::newRow("2000 words, bordered") << QStringLiteral("themestyle3") << 2000 << false;
}

void tst_TextFit::measured()
{
    QFETCH(QString, report);
    QFETCH(int, count);
    QFETCH(bool, fits);
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::fillNewsletter(view, folders.root() + QStringLiteral("/pictures"));
    view.select(QStringLiteral("newsletter"));
    const QString text = fixture::oneParagraph(count);
    const output::MainTextFit fit = output::measureMainText(view, report, text, testContext());
    QCOMPARE(fit.words, count);
    QCOMPARE(fit.fits, fits);
    QVERIFY(fit.pointSize >= 9 - 1e-9); // never below a readable size
    if (fits) {
        QCOMPARE(fit.wordsLeftOut, 0);
        // An empty description is how describeFit says that nothing was left out.
        QVERIFY(output::describeFit(fit).isEmpty());
        return;
    }
    // The rows that do not fit are far too long, so a loss of a few words would be wrong as well:
    // of 800 words, more than 80 but not all must be left out.
    QVERIFY2(fit.wordsLeftOut > count / 10 && fit.wordsLeftOut < count,
        qPrintable(QString::number(fit.wordsLeftOut)));
    // Rounded to the nearest whole percent: 300 of 800 words is 37.5, which gives 38.
    QCOMPARE(fit.percentLeftOut, int(std::lround(100.0 * fit.wordsLeftOut / count)));
    QVERIFY(output::describeFit(fit).contains(QStringLiteral("%1 words").arg(fit.wordsLeftOut)));
    // The words left out are those the page does not show.
    store::Table &newsletter = view[QStringLiteral("newsletter")];
    // The measurement was handed the text as an argument, but the report reads it from the
    // newsletter table, so the letter has to be stored before the report runs.
    newsletter.setValue(QStringLiteral("memo1"), text);
    QVERIFY2(newsletter.commit(true), "the test letter could not be stored");
    const auto document = output::runReport(view, report, QString(), testContext());
    const auto *main = static_cast<const output::TextPrimitive *>(document->first(0, QStringLiteral("main")));
    QVERIFY(main && main->isCut());
    QString shown = main->shownText();
    // Left in place, the sign could be counted as a word of its own if a blank came before it.
    shown.chop(1); // the "…"
    // The words shown and the words left out must add up exactly: 500 shown means 300 left out of
    // 800. Splitting at blanks alone is enough because the letter is a single paragraph, with no
    // line breaks between words.
    QCOMPARE(int(shown.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()) + fit.wordsLeftOut, count);
}

// The size column is the largest size the search may try; the smallest is set to 9 in the test
// itself.
void tst_TextFit::sizeSearch_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("gap");
    QTest::addColumn<QSizeF>("frame");
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("fits");
    const QSizeF column(350, 630);
    QTest::newRow("size 200, 250 words") << 200.0 << 1 << 18.0 << column << 250 << true;
    QTest::newRow("size 60, 250 words") << 60.0 << 1 << 18.0 << column << 250 << true;
    QTest::newRow("size 60, 3000 words") << 60.0 << 1 << 18.0 << column << 3000 << false;
    QTest::newRow("size 200, 3000 words") << 200.0 << 1 << 18.0 << column << 3000 << false;
    QTest::newRow("two columns, size 40") << 40.0 << 2 << 18.0 << QSizeF(540, 630) << 600 << true;
    QTest::newRow("frame of no size") << 12.0 << 1 << 18.0 << QSizeF(0, 0) << 3000 << false;
    QTest::newRow("frame of no height") << 60.0 << 1 << 18.0 << QSizeF(350, 0) << 3000 << false;
    // Eleven gaps of 500 points come to 5500 in a frame 100 wide, so nothing is left for the
    // columns themselves.
    QTest::newRow("12 columns, gap 500, width 100")
        << 12.0 << 12 << 500.0 << QSizeF(100, 630) << 3000 << false;
}

// The size is searched by halving the range of half-point steps: a handful of layouts even for the
// widest range a layout file may give, and what is found is the largest step at which the text fits.
// Frames too small for anything cut the text after the few lines they can hold.
void tst_TextFit::sizeSearch()
{
    QFETCH(double, size);
    QFETCH(int, columns);
    QFETCH(double, gap);
    QFETCH(QSizeF, frame);
    QFETCH(int, words);
    QFETCH(bool, fits);
    output::TextStyle style;
    style.size = size;
    style.minSize = 9;
    style.columns = columns;
    style.columnGap = gap;
    style.hyphenate = true;
    const QString text = fixture::letter(words);
    // A new cache for each row, so that no paragraph prepared for an earlier row takes part in
    // this one.
    output::ParagraphCache paragraphs;
    // layoutsMade is a running total, so the cost of this one fit is the difference between two
    // readings.
    const int before = output::TextFitter::layoutsMade();
    const auto laid = output::TextFitter::fit(text, style, QRectF(QPointF(36, 126), frame), paragraphs);
    const int layouts = output::TextFitter::layoutsMade() - before;
    // From 9 to 200 in half points there are 383 sizes, which halving settles in about 9 layouts;
    // trying them one by one would go far over the limit. Text in columns is allowed 12 more.
    QVERIFY2(layouts <= 12 + (columns > 1 ? 12 : 0), qPrintable(QString::number(layouts)));
    QCOMPARE(!laid->isCut(), fits);
    if (!fits) {
        QCOMPARE(laid->pointSize(), 9.0);
        // A line is taken to be at least 9 points high: a frame 630 high may hold 630 / 9 + 1 = 71
        // lines per column, and a frame of no height one.
        QVERIFY(laid->lines().size() <= columns * (frame.height() / 9 + 1));
        return;
    }
    // Half a point larger does not fit.
    style.minSize = style.size = laid->pointSize() + 0.5;
    // Size and minimum are now equal, so the fitter has one size to try. If 14.5 was found, 15
    // must cut the text; if the search already reached the largest size allowed, there is no
    // larger step to check.
    if (style.size <= size)
        QVERIFY(output::TextFitter::fit(text, style, QRectF(QPointF(36, 126), frame), paragraphs)->isCut());
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
