// Which report the editor's and print-to-contacts' runs preview, and where they leave the tables.

#include "ContactsPrint.h"
#include "NewsletterPrint.h"
#include "PageDocument.h"
#include "PageSequence.h"
#include "ReportEngine.h"
#include "ReportFixture.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "TextPrimitive.h"

#include <QTest>

// Checks how a newsletter code becomes a report name, and what the two print runs do with that
// name. The first tests call newsletterReport directly; the others run NewsletterPrint or
// ContactsPrint on a data folder of their own, with a ScriptedAsker that records the previews.
// Where a test has to look inside the pages, it does so in the asker's onPreview callback, while
// the run is still going on. A function ending in _data supplies the rows for the slot of the same
// name, which Qt Test calls once per row.
class tst_ReportSelection : public QObject
{
    Q_OBJECT

private slots:
    void selectionTable_data();
    void selectionTable();
    void unknownCodes_data();
    void unknownCodes();
    void previewPrint_data();
    void previewPrint();
    void previewPrintStoresPendingEdits();
    void unknownCodePrintsNothing();
    void printToContactsOnePreviewForAll();
    void printToContactsWithNoTicks();
    void printToContactsUnknownCode();
    void printToContactsReadsWhatIsStored();
};

void tst_ReportSelection::selectionTable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("plain");
    // The number in a style's name stops following the code after 6: codes 7 and 8 are image
    // variants of style1, so 9 is style7, A its bottom variant, B style8 and C style9.
    const QList<QPair<QString, QString>> table {
        { "1", "style1" },
        { "2", "style2" },
        { "3", "style3" },
        { "4", "style4" },
        { "5", "style5" },
        { "6", "style6" },
        { "7", "style1imagetop" },
        { "8", "style1imagebottom" },
        { "9", "style7" },
        { "A", "style7bottom" },
        { "B", "style8" },
        { "C", "style9" },
    };
    for (const auto &[code, plain] : table)
        QTest::newRow(qPrintable(QStringLiteral("code %1").arg(code))) << code << plain;
}

// A report name is put together from an optional "theme" in front, the plain name, and an optional
// "a" behind. Code 9 with border "t" and the last argument true gives "themestyle7a", the name the
// print to contacts is expected to run further down.
void tst_ReportSelection::selectionTable()
{
    QFETCH(QString, code);
    QFETCH(QString, plain);
    QCOMPARE(output::newsletterReport(code, QStringLiteral("f"), false), plain);
    // A border question that was never answered arrives as a null string and must count as no
    // border, just as "f" does.
    QCOMPARE(output::newsletterReport(code, QString(), false), plain);
    QCOMPARE(output::newsletterReport(code, QStringLiteral("t"), false), QStringLiteral("theme") + plain);
    QCOMPARE(output::newsletterReport(code, QStringLiteral("f"), true), plain + QStringLiteral("a"));
    QCOMPARE(output::newsletterReport(code, QStringLiteral("t"), true),
        QStringLiteral("theme") + plain + QStringLiteral("a"));
    QCOMPARE(
        output::newsletterReport(code, QStringLiteral("T"), false), plain); // only "t" selects the border
}

// Near misses of the twelve codes. The code is matched whole and with its case: a lookup by first
// character would take "10" for style1, and one that trimmed blanks would accept "1 ".
void tst_ReportSelection::unknownCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("lower-case letter") << "a";
    QTest::newRow("letter past the twelve") << "D";
    QTest::newRow("zero") << "0";
    QTest::newRow("empty") << "";
    QTest::newRow("two characters") << "10";
    QTest::newRow("code with a blank") << "1 ";
}

void tst_ReportSelection::unknownCodes()
{
    QFETCH(QString, code);
    // An unknown code must give an empty name with nothing added to it. If the border or the last
    // flag were still applied, the result would be "theme" or "a", which a caller testing for an
    // empty name would try to run.
    QCOMPARE(output::newsletterReport(code, QStringLiteral("t"), false), QString());
    QCOMPARE(output::newsletterReport(code, QStringLiteral("f"), true), QString());
}

// The previews column lists the reports in the order they must run: the newsletter page first,
// then additionalimages when extra is "t". The border changes the name of the first report but not
// of the second.
void tst_ReportSelection::previewPrint_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QStringList>("previews");
    QTest::newRow("7 bordered with the additional page")
        << "7"
        << "t"
        << "t" << QStringList { "themestyle1imagetop", "additionalimages" };
    QTest::newRow("9 runs style7") << "9"
                                   << "f"
                                   << "f" << QStringList { "style7" };
    QTest::newRow("C runs style9") << "C"
                                   << "f"
                                   << "f" << QStringList { "style9" };
    QTest::newRow("unanswered border prints plain") << "A"
                                                    << "f"
                                                    << "" << QStringList { "style7bottom" };
    QTest::newRow("B bordered") << "B"
                                << "f"
                                << "t" << QStringList { "themestyle8" };
    QTest::newRow("additional page after plain 3") << "3"
                                                   << "t"
                                                   << "f" << QStringList { "style3", "additionalimages" };
    // The additional page depends on a valid code: with extra "t" and an unknown code the list
    // stays empty, so additionalimages is not run alone.
    QTest::newRow("unknown code, flag t") << "x"
                                          << "t"
                                          << "t" << QStringList {};
}

void tst_ReportSelection::previewPrint()
{
    QFETCH(QString, code);
    QFETCH(QString, extra);
    QFETCH(QString, border);
    QFETCH(QStringList, previews);
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    view.open(QStringLiteral("newsletter"), store::Buffering::Record);
    // Opened after the newsletter, so this table is the current one when the run starts. That
    // gives the currentName check at the end its meaning: the run itself has to go back to the
    // newsletter.
    view.open(QStringLiteral("sidetitle1"));
    ask::ScriptedAsker asker;
    QStringList pageCounts;
    // Takes down the page count during the preview, so nothing here depends on the pages outliving
    // the run.
    asker.onPreview = [&](const ask::PageSet &pages) { pageCounts << QString::number(pages.pageCount()); };

    // The answers go in by position: code, additional page, colour, border. The colour is the same
    // for all rows because no expected value depends on it.
    const QStringList run
        = output::NewsletterPrint(view, testContext()).run({ code, extra, QStringLiteral("green"), border });

    QCOMPARE(run, previews);
    // An unknown code is passed over in silence too: no row may bring up a message.
    QCOMPARE(asker.texts(QStringLiteral("message")), QStringList());
    // One preview (one print job) for the page and its additional page, titled as a person names the
    // newsletter's report, each page named as a person names its report.
    QStringList named;
    for (const QString &report : previews)
        named << output::reportTitle(report);
    // With no previews expected there is no first title and no shown entry to look at, so that
    // case has to be split off before first() and shown[0].
    if (previews.isEmpty()) {
        QCOMPARE(asker.shown.size(), 0);
    } else {
        QCOMPARE(asker.shown.size(), 1);
        QCOMPARE(asker.shown[0].title, named.first());
        QCOMPARE(asker.shown[0].pageNames, named);
        // Each report adds one page here, so "7 bordered with the additional page" must show 2
        // pages in its single preview.
        QCOMPARE(pageCounts, QStringList { QString::number(previews.size()) });
    }
    QCOMPARE(view.currentName(), QStringLiteral("newsletter"));
    QCOMPARE(view[QStringLiteral("newsletter")].position(), 0);
}

// The title is set in a record-buffered table and deliberately not committed. The run has to store
// it before it reads the newsletter; the headline on the page shows that the edit was printed, and
// the checks on the table show that it was stored and not just read from the buffer.
void tst_ReportSelection::previewPrintStoresPendingEdits()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    store::Table &newsletter = view.open(QStringLiteral("newsletter"), store::Buffering::Record);
    newsletter.setValue(QStringLiteral("title1"), QStringLiteral("Typed, not stored"));
    ask::ScriptedAsker asker;
    QString headline;
    asker.onPreview = [&](const ask::PageSet &pages) {
        // locate turns a page number of the whole sequence into the document that holds the page
        // and the page's index within it. The cast to a reference throws if the preview is given
        // some other kind of page set.
        const auto [document, at] = dynamic_cast<const output::PageSequence &>(pages).locate(0);
        const auto *text
            = dynamic_cast<const output::TextPrimitive *>(document->first(at, QStringLiteral("headline")));
        headline = text ? text->text() : QString();
    };
    output::NewsletterPrint(view, testContext())
        .run({ QStringLiteral("6"), QStringLiteral("f"), QStringLiteral("blue"), QString() });
    QCOMPARE(headline, QStringLiteral("Typed, not stored"));
    QCOMPARE(newsletter.hasPending(), false);
    QCOMPARE(
        newsletter.storedValue(QStringLiteral("title1")).toString(), QStringLiteral("Typed, not stored"));
}

// Lower-case "c" is not the code "C". The other answers ask for a border and an additional page,
// so nothing but the code can be what stops the print; the newsletter must still end up as the
// current table.
void tst_ReportSelection::unknownCodePrintsNothing()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    view.open(QStringLiteral("newsletter"), store::Buffering::Record);
    view.open(QStringLiteral("contacts")); // another table current before the run
    ask::ScriptedAsker asker;
    QCOMPARE(output::NewsletterPrint(view, testContext())
                 .run({ QStringLiteral("c"), QStringLiteral("t"), QString(), QStringLiteral("t") }),
        QStringList());
    QCOMPARE(asker.shown.size(), 0);
    QCOMPARE(view.currentName(), QStringLiteral("newsletter"));
    QCOMPARE(view[QStringLiteral("newsletter")].position(), 0);
}

// Of three contacts the last is marked deleted, which leaves Alice and Bob. With the additional
// page asked for, that makes 2 contacts x 2 pages = 4 pages in a single preview.
void tst_ReportSelection::printToContactsOnePreviewForAll()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::fillNewsletter(view, folders.root() + QStringLiteral("/pictures"), QSize(300, 200));
    fixture::addContacts(view, 3, folders.root() + QStringLiteral("/faces"));
    view[QStringLiteral("contacts")].last();
    view[QStringLiteral("contacts")].markDeleted(); // a ticked contact marked deleted is not printed
    ask::ScriptedAsker asker;
    QStringList greetings;
    asker.onPreview = [&](const ask::PageSet &pages) {
        const auto &sequence = dynamic_cast<const output::PageSequence &>(pages);
        for (int page = 0; page < sequence.pageCount(); ++page) {
            const auto [document, at] = sequence.locate(page);
            // The additional page has no element in the role "main", so the lookup gives null and
            // an empty greeting is noted. The empty entries in the expected list therefore show
            // where the additional pages fall.
            const auto *main
                = dynamic_cast<const output::TextPrimitive *>(document->first(at, QStringLiteral("main")));
            greetings << (main ? main->text().section(QLatin1Char('\n'), 0, 0) : QString());
        }
    };
    const QStringList run
        = output::ContactsPrint(view, testContext())
              .run({ QStringLiteral("9"), QStringLiteral("t"), QStringLiteral("red"), QStringLiteral("t") });
    // The returned list names each report once, however many contacts it was printed for.
    QCOMPARE(run, (QStringList { "themestyle7a", "additionalimages" }));
    // One preview, one print job: each contact's page, then that contact's additional page.
    QCOMPARE(asker.shown.size(), 1);
    QCOMPARE(asker.shown[0].pages, 4);
    QCOMPARE(greetings, (QStringList { "Dear Alice,", QString(), "Dear Bob,", QString() }));
    QCOMPARE(asker.shown[0].pageNames.size(), 4);
    QVERIFY(asker.shown[0].pageNames[0].startsWith(QStringLiteral("Alice")));
    // An additional page is named after the contact's own page, followed by a spaced en dash and
    // more text, so the two can be told apart in the preview.
    QVERIFY(asker.shown[0].pageNames[1].startsWith(asker.shown[0].pageNames[0] + QStringLiteral(" \u2013 ")));
    QVERIFY(asker.shown[0].pageNames[2].startsWith(QStringLiteral("Bob")));
    QCOMPARE(view.currentName(), QStringLiteral("newsletter"));
    QCOMPARE(view[QStringLiteral("newsletter")].position(), 0);
}

// With no contact ticked the preview still opens, with 0 pages. This differs from an unknown code,
// where no preview is shown at all.
void tst_ReportSelection::printToContactsWithNoTicks()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::addContacts(view, 2, folders.root() + QStringLiteral("/faces"));
    view[QStringLiteral("contacts")].first();
    // setValue works on the current record, so the table has to be moved on before the second
    // contact's tick can be cleared.
    view[QStringLiteral("contacts")].setValue(QStringLiteral("newsletter"), false);
    view[QStringLiteral("contacts")].next();
    view[QStringLiteral("contacts")].setValue(QStringLiteral("newsletter"), false);
    ask::ScriptedAsker asker;
    output::ContactsPrint(view, testContext())
        .run({ QStringLiteral("1"), QStringLiteral("f"), QStringLiteral("blue"), QString() });
    QCOMPARE(asker.shown.size(), 1);
    QCOMPARE(asker.shown[0].title, QStringLiteral("Newsletter")); // style1a, as a person names it
    QCOMPARE(asker.shown[0].pages, 0);
    QCOMPARE(view[QStringLiteral("tcontacts")].count(), 0);
}

// The contacts' texts are prepared whether or not the code selects a report. An unknown code stops
// the preview but not the rewriting of tcontacts, so a change that returns early on a bad code
// would break this test.
void tst_ReportSelection::printToContactsUnknownCode()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::addContacts(view, 2, folders.root() + QStringLiteral("/faces"));
    ask::ScriptedAsker asker;
    QCOMPARE(output::ContactsPrint(view, testContext())
                 .run({ QStringLiteral("Z"), QStringLiteral("t"), QString(), QString() }),
        QStringList());
    QCOMPARE(asker.shown.size(), 0);
    QCOMPARE(view[QStringLiteral("tcontacts")].count(), 2); // still rewritten and personalised
    QVERIFY(
        view[QStringLiteral("tcontacts")].text(QStringLiteral("smemo")).contains(QStringLiteral("Alice")));
    QCOMPARE(view.currentName(), QStringLiteral("newsletter"));
}

// Two views are open on the same data folder. The one that prints was opened, and had read both
// titles, before the other stored new ones; the printed page must show the new values, so the run
// may not rely on what its view read earlier.
void tst_ReportSelection::printToContactsReadsWhatIsStored()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    // The temporary view is destroyed at the end of this statement, so it is gone before the two
    // views under test are opened.
    fixture::addContacts(
        *std::make_unique<store::DataView>(folders.data()), 1, folders.root() + QStringLiteral("/faces"));
    store::DataView window(folders.data()); // the print window's view, opened before the editor stores
    window.open(QStringLiteral("newsletter"));
    window.open(QStringLiteral("sidetitle1"));
    // The results are not used. Reading both titles now gives the view the chance to hold on to
    // the old values, which is the case being tested.
    window[QStringLiteral("newsletter")].text(QStringLiteral("title1"));
    window[QStringLiteral("sidetitle1")].text(QStringLiteral("title1"));
    store::DataView editor(folders.data());
    store::Table &newsletter = editor.open(QStringLiteral("newsletter"), store::Buffering::Record);
    newsletter.setValue(QStringLiteral("title1"), QStringLiteral("Stored later"));
    newsletter.setAgain();
    editor.open(QStringLiteral("sidetitle1"));
    store::storeCurrentValue(
        editor, QStringLiteral("sidetitle1"), QStringLiteral("title1"), QStringLiteral("Chosen later"));

    ask::ScriptedAsker asker;
    QStringList seen;
    asker.onPreview = [&](const ask::PageSet &pages) {
        const auto [document, at] = dynamic_cast<const output::PageSequence &>(pages).locate(0);
        for (const QString role : { "headline", "sidetitle1" })
            seen << static_cast<const output::TextPrimitive *>(document->first(at, role))->text();
    };
    // Code B without a border selects style8a, whose page carries both of the elements the
    // callback reads.
    output::ContactsPrint(window, testContext())
        .run({ QStringLiteral("B"), QStringLiteral("f"), QStringLiteral("blue"), QString() });
    QCOMPARE(seen, (QStringList { "Stored later", "Chosen later" }));
}

// The .moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(tst_ReportSelection)
#include "tst_reportselection.moc"
