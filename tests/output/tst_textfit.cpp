// How much of the main text a layout prints, as the editor and the send check report it.

#include "PageDocument.h"
#include "ReportEngine.h"
#include "ReportFixture.h"
#include "TestFolders.h"
#include "TextFit.h"
#include "TextPrimitive.h"

#include <QFontDatabase>
#include <QTest>

// Measures main texts of known length against several layouts and checks the result twice, first
// by its own figures and then against a page really made from the same text. measureMainText gets
// the text as an argument, whereas runReport reads it from the newsletter table, so the text is
// stored in between.
class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!QFontDatabase::families().isEmpty()); }
    void measured_data();
    void measured();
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
    const output::MainTextFit fit = output::measureMainText(view, report, text);
    QCOMPARE(fit.words, count);
    QCOMPARE(fit.fits, fits);
    // The small allowance absorbs rounding in the floating-point size.
    QVERIFY(fit.pointSize >= 9 - 1e-9); // never below a readable size
    if (fits) {
        QCOMPARE(fit.wordsLeftOut, 0);
        QVERIFY(output::describeFit(fit).isEmpty());
        return;
    }
    // For 800 words, more than 80 and fewer than 800 must be left out, so a cut page still shows
    // something.
    QVERIFY2(fit.wordsLeftOut > count / 10 && fit.wordsLeftOut < count,
        qPrintable(QString::number(fit.wordsLeftOut)));
    // Rounded to the nearest whole number: 300 of 800 words is 37.5, reported as 38.
    QCOMPARE(fit.percentLeftOut, int(std::lround(100.0 * fit.wordsLeftOut / count)));
    QVERIFY(output::describeFit(fit).contains(QStringLiteral("%1 words").arg(fit.wordsLeftOut)));
    // The words left out are those the page does not show.
    store::Table &newsletter = view[QStringLiteral("newsletter")];
    newsletter.setValue(QStringLiteral("memo1"), text);
    // The report is built from the stored letter, so a failed store would make the count below
    // compare different texts.
    QVERIFY2(newsletter.commit(true), "the test letter could not be stored");
    const auto document = output::runReport(view, report, QString());
    const auto *main = static_cast<const output::TextPrimitive *>(document->first(0, QStringLiteral("main")));
    // The text must have been cut, since the next step removes the mark that a cut leaves at the
    // end.
    QVERIFY(main && main->isCut());
    QString shown = main->shownText();
    shown.chop(1); // the "…"
    // Words shown and words left out must add up exactly, for example 500 + 300 = 800.
    QCOMPARE(int(shown.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()) + fit.wordsLeftOut, count);
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
