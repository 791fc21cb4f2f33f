/*
 * Drives the contact-printing window by clicking its buttons and checks what it leaves behind. A
 * test makes a ContactsFixture holding the book's data and a ScriptedAsker, then opens the window;
 * the previewprint button fills the table tcontacts5 and hands the pages to the asker's onPreview.
 * Results are read from both ends: the fixture reads the table's columns, and pageTexts() turns
 * the pages into text. The return address takes another way, from its own small window into the
 * userdata table and from there onto the envelopes. One test does without the window and calls
 * ContactBookPrint directly.
 */
#include "Asker.h"
#include "ContactBookPrint.h"
#include "ContactChoiceModel.h"
#include "ContactsFixture.h"
#include "PageText.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "printcontactbook.h"
#include "returnaddress.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using contacts::ContactBookPrint;
using contacts::printcontactbook;

// One object of this class serves all its tests, so a test that changed m_rows would change it for
// those that run after it.
class tst_ContactBookPrint : public QObject
{
    Q_OBJECT

private:
    // Order of entry: Carol, Alice, Bob, Dora, Evan. Ticked: all but Bob.
    QList<ContactRow> m_rows = { { "Carol", "Young", "carol@example.org", "12/01/1980", true },
        { "Alice", "Zimmer", "alice@example.org", "03/15/1975", true },
        { "Bob", "Adams", "bob@example.org", "01/02/1990", false },
        { "Dora", "Brown", "dora@example.org", "07/04/2000", true },
        { "Evan", "Clark", "evan@example.org", "01/20/1968", true } };

    // The colour and whether one was received are separate: a blank with true means None, an empty
    // text with false means nothing was passed. No test deletes the window it gets; cleanup()
    // closes what is still open.
    static printcontactbook *open(const QString &colour, bool hasColour)
    {
        auto *window = new printcontactbook(colour, hasColour, testContext());
        window->show();
        return window;
    }
    // Joins the names of all checked colour buttons, so two checked at once would give
    // "blue,green" and fail a comparison with one name, while none checked gives an empty text.
    static QString checkedColour(QWidget *window)
    {
        QStringList checked;
        for (auto *option : window->findChildren<QRadioButton *>()) {
            // The prefix "colour_" is seven characters long, so mid(7) turns "colour_green" into
            // "green".
            if (option->objectName().startsWith(QStringLiteral("colour_")) && option->isChecked())
                checked << option->objectName().mid(7);
        }
        return checked.join(QLatin1Char(','));
    }

private slots:
    // Qt Test calls this after each test, also after one that a failed check ended early, so a
    // window left open cannot be found by the next test.
    void cleanup() { ContactsFixture::closeAllWindows(); }

    void showsTheSevenReportsAndNineColours()
    {
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        printcontactbook *window = open(QStringLiteral("blue"), true);
        QCOMPARE(window->windowTitle(), QStringLiteral("Print"));
        // The captions are compared as a list, so their order counts as well as their text:
        // findChildren() must meet the buttons in the order given here.
        QStringList reports;
        for (auto *option : window->findChildren<QRadioButton *>()) {
            if (option->objectName().startsWith(QStringLiteral("report_")))
                reports << option->text();
        }
        QCOMPARE(reports,
            QStringList({ "Phone Book", "Phone Book with Images", "Address Book", "Detailed Address Book",
                "Address Labels (1\"x 2 5/8\")", "Envelopes", "Birthday List" }));
        QVERIFY(window->findChild<QRadioButton *>(QStringLiteral("report_phonebook"))->isChecked());
        // startsWith() gives a bool, which adds 1 or 0. The nine colours include colour_none,
        // which leaves eight real ones.
        int colours = 0, swatches = 0;
        for (auto *option : window->findChildren<QRadioButton *>())
            colours += option->objectName().startsWith(QStringLiteral("colour_"));
        for (auto *swatch : window->findChildren<QToolButton *>())
            swatches += swatch->objectName().startsWith(QStringLiteral("swatch_"));
        QCOMPARE(colours, 9);
        QCOMPARE(swatches, 16);
        QCOMPARE(
            window->findChild<QRadioButton *>(QStringLiteral("colour_none"))->text(), QStringLiteral("None"));
        // A real colour's button carries no caption; None is checked above to have one.
        QCOMPARE(window->findChild<QRadioButton *>(QStringLiteral("colour_tan"))->text(), QString());
        QCOMPARE(
            window->findChild<QToolButton *>(QStringLiteral("returnaddress"))->text(), QStringLiteral(".."));
    }

    void marksTheColourItWasOpenedWith_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("hasColour");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("themeColour");
        QTest::newRow("a colour name") << "green" << true << "green"
                                       << "green";
        QTest::newRow("a single blank: None") << " " << true << "none"
                                              << "";
        // This row and the one before both end with an empty theme colour. Only the marked button
        // tells None from no colour at all.
        QTest::newRow("no colour received: nothing marked") << "" << false << ""
                                                            << "";
    }

    void marksTheColourItWasOpenedWith()
    {
        QFETCH(QString, colour);
        QFETCH(bool, hasColour);
        QFETCH(QString, marked);
        QFETCH(QString, themeColour);
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        printcontactbook *window = open(colour, hasColour);
        QCOMPARE(checkedColour(window), marked);
        QCOMPARE(window->swhatbackcolor(), themeColour);
    }

    void coloursAndSwatchesSetTheThemeColour()
    {
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        printcontactbook *window = open(QStringLiteral("blue"), true);
        // Clicking a swatch must also move the check mark to the button of its colour, here from
        // blue to purple.
        ContactsFixture::click(window, QStringLiteral("swatch_purple_2"));
        QCOMPARE(checkedColour(window), QStringLiteral("purple"));
        QCOMPARE(window->swhatbackcolor(), QStringLiteral("purple"));
        // None is stored as an empty theme colour, not as the word "none".
        ContactsFixture::click(window, QStringLiteral("colour_none"));
        QCOMPARE(window->swhatbackcolor(), QString());
        ContactsFixture::click(window, QStringLiteral("colour_orange"));
        QCOMPARE(window->swhatbackcolor(), QStringLiteral("orange"));
    }

    void printsTheTickedContactsInTheirOrder_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("printed");
        const QStringList stored = { "Carol", "Alice", "Dora", "Evan" };
        // The rows come from choices(), so a report added there is tested here by itself. One
        // printed by birthday is passed over, as its order is given by hand below.
        for (const ContactBookPrint::Choice &choice : ContactBookPrint::choices()) {
            if (!choice.byBirthday)
                QTest::newRow(qPrintable(choice.caption + QStringLiteral(": stored order")))
                    << choice.report << stored;
        }
        // Calendar order goes by month and day and ignores the year: 01/20, 03/15, 07/04, 12/01.
        // Ordering by full date would put Carol (1980) before Dora (2000) and so fail.
        QTest::newRow("Birthday List: calendar order")
            << "birthdaylist" << QStringList { "Evan", "Alice", "Dora", "Carol" };
    }

    void printsTheTickedContactsInTheirOrder()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, printed);
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        QList<QStringList> texts;
        asker.onPreview = [&](const ask::PageSet &pages) { texts = pageTexts(pages); };
        printcontactbook *window = open(QStringLiteral("red"), true);
        // By last name the ticked contacts would run Dora, Evan, Carol, Alice, which is neither of
        // the expected orders, so a run that followed the screen would be noticed.
        window->model()->headerClicked(2); // the screen shows the list by last name
        window->findChild<QRadioButton *>(QStringLiteral("report_") + report)->click();
        ContactsFixture::click(window, QStringLiteral("previewprint"));
        QCOMPARE(fixture.column(QStringLiteral("tcontacts5"), QStringLiteral("fname")), printed);
        QCOMPARE(asker.texts(QStringLiteral("preview")).size(), 1);
        QCOMPARE(window->view().currentName(), QStringLiteral("tcontacts5"));
        // The names appear on the pages in the same order.
        QString all;
        // The line break after each page keeps the last word of one page from running into the
        // first of the next.
        for (const QStringList &page : texts)
            all += page.join(QLatin1Char('\n')) + QLatin1Char('\n');
        qsizetype at = -1;
        for (const QString &name : printed) {
            const qsizetype found = all.indexOf(name, at + 1);
            QVERIFY2(found > at, qPrintable(name + QStringLiteral(" out of order or missing")));
            at = found;
        }
        QVERIFY(!all.contains(QStringLiteral("Bob")));
    }

    void aTickedDeletedContactIsNeverPrinted()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        // Record 3 in order of entry is Dora, who is ticked. Of the four ticked contacts three
        // remain.
        fixture.markDeleted(recnos[3]);
        ask::ScriptedAsker asker;
        store::DataView view(fixture.data());
        ContactBookPrint::openTables(view);
        // One view serves all the reports in turn, so the count must be 3 on a repeated run too,
        // not only on the first.
        for (const ContactBookPrint::Choice &choice : ContactBookPrint::choices()) {
            QCOMPARE(ContactBookPrint::prepare(view, choice), 3);
            QVERIFY(!fixture.column(QStringLiteral("tcontacts5"), QStringLiteral("fname")).contains("Dora"));
        }
    }

    void noTickedContactPrintsAnEmptyRun()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        printcontactbook *window = open(QStringLiteral("blue"), true);
        ContactsFixture::click(window, QStringLiteral("deselectall"));
        ContactsFixture::click(window, QStringLiteral("previewprint"));
        QVERIFY(fixture.column(QStringLiteral("tcontacts5"), QStringLiteral("fname")).isEmpty());
        // With nothing ticked the preview is still shown, once, rather than the run being dropped.
        QCOMPARE(asker.texts(QStringLiteral("preview")).size(), 1);
    }

    void ticksCarryOverToTheNextRun()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        printcontactbook *window = open(QStringLiteral("blue"), true);
        ContactsFixture::click(window, QStringLiteral("selectall"));
        // Select all also ticks Bob, who was entered without a tick, and then Carol in row 0 loses
        // hers. Neither change matches the ticks as entered, so the list below cannot come from
        // the rows as they were added.
        window->model()->setData(window->model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        window->close();
        ContactsFixture::closeAllWindows();
        // A new window with a model of its own: the ticks must have been kept outside the first
        // one.
        printcontactbook *again = open(QStringLiteral("blue"), true);
        QStringList ticks;
        for (int row = 0; row < again->model()->rowCount(); ++row)
            ticks << again->model()->index(row, 0).data(Qt::CheckStateRole).toString();
        // The texts are the values of Qt::Unchecked (0) and Qt::Checked (2).
        QCOMPARE(ticks, QStringList({ "0", "2", "2", "2", "2" }));
    }

    void returnAddressIsStoredAsItsBoxIsLeft()
    {
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        printcontactbook *window = open(QStringLiteral("blue"), true);
        ContactsFixture::click(window, QStringLiteral("returnaddress"));
        auto *address = ContactsFixture::topLevel<contacts::returnaddress>(QStringLiteral("returnaddress"));
        QVERIFY(address);
        QCOMPARE(address->windowTitle(), QStringLiteral("Return Address"));
        // Focus events reach a widget only in the active window. Without this wait, leaving the
        // box below might go unnoticed and nothing would be stored.
        address->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(address));
        auto *box = address->findChild<QPlainTextEdit *>(QStringLiteral("address1"));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("The Fendry Family"));
        // While the box still has the focus, nothing typed has reached the table.
        QCOMPARE(
            fixture.stored(1, QStringLiteral("address1"), QStringLiteral("userdata")).toString(), QString());
        // The button gets the focus but is not clicked, so it is leaving the box that stores the
        // text, not closing the window.
        address->findChild<QAbstractButton *>(QStringLiteral("close"))->setFocus();
        QCOMPARE(fixture.stored(1, QStringLiteral("address1"), QStringLiteral("userdata")).toString(),
            QStringLiteral("The Fendry Family"));
    }

    void envelopesShowTheReturnAddressAsStoredWhenTheyRun()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        QString printed;
        // The text is emptied at each preview, so that a check sees the pages of the latest run
        // alone.
        asker.onPreview = [&](const ask::PageSet &pages) {
            printed.clear();
            for (const QStringList &page : pageTexts(pages))
                printed += page.join(QLatin1Char('\n'));
        };
        printcontactbook *window = open(QStringLiteral("blue"), true);
        window->findChild<QRadioButton *>(QStringLiteral("report_envelope"))->click();
        ContactsFixture::click(
            window, QStringLiteral("previewprint")); // reads the address before it is typed
        QVERIFY(!printed.contains(QStringLiteral("Fendry")));
        // Two addresses, one after the other: the second round fails if the print window keeps the
        // address from an earlier run instead of reading it again.
        for (const QString &address :
            { QStringLiteral("The Fendry Family"), QStringLiteral("Fendry, Elm St") }) {
            ContactsFixture::click(window, QStringLiteral("returnaddress"));
            auto *box = ContactsFixture::topLevel<contacts::returnaddress>(QStringLiteral("returnaddress"))
                            ->findChild<QPlainTextEdit *>(QStringLiteral("address1"));
            box->setPlainText(address);
            // The text was set without giving the box the focus, so here closing the window has to
            // be enough to store it.
            box->window()->close();
            QCOMPARE(fixture.stored(1, QStringLiteral("address1"), QStringLiteral("userdata")).toString(),
                address);
            ContactsFixture::click(window, QStringLiteral("previewprint"));
            QVERIFY2(printed.contains(address), qPrintable(printed));
        }
    }
};

// Makes the QApplication that widgets need. The .moc file is included below because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(tst_ContactBookPrint)
#include "tst_contactbookprint.moc"
