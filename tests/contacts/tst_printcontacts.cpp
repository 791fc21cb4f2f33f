/*
 * Drives the newsletter printing window through its buttons and checks the pages it hands to the
 * preview, the tcontacts table it fills and the ticks it shares with the contact book window. Each
 * test fills its own fixture with the same four contacts, then sets up a ScriptedAsker and opens
 * the window. The asker takes the place of previews and messages and records them, so a click runs
 * through without a person. Windows are created on the heap and closed after each test.
 */
#include "Asker.h"
#include "ContactChoiceModel.h"
#include "ContactsFixture.h"
#include "PageText.h"
#include "TestRender.h"
#include "printcontactbook.h"
#include "printcontacts.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using output::printcontacts;

class tst_PrintContacts : public QObject
{
    Q_OBJECT

private:
    // The last value is the newsletter tick: all but Bob have it. The order follows neither first
    // nor last names, so the expected lists also show that contacts come out as they were added.
    // The space after "Carol " is deliberate, because the printed name must appear without it.
    QList<ContactRow> m_rows = { { "Carol ", "Young", {}, {}, true }, { "Alice", "Zimmer", {}, {}, true },
        { "Bob", "Adams", {}, {}, false }, { "Dora", "Brown", {}, {}, true } };

    // Writes through a view of its own that ends with the function. Call it before the print
    // button is clicked, since the letter's text comes from this table.
    static void setMainText(const ContactsFixture &fixture, const QString &text)
    {
        store::DataView view(fixture.data());
        view.open(QStringLiteral("newsletter")).setValue(QStringLiteral("memo1"), text);
    }
    // Only the layout and the flag for additional pages ("t" or "f") vary between tests; the other
    // two values stay fixed.
    static printcontacts *open(const QString &layout, const QString &extra)
    {
        auto *window = new printcontacts(
            { layout, extra, QStringLiteral("green"), QStringLiteral("f") }, testContext());
        window->show();
        return window;
    }

private slots:
    void cleanup() { ContactsFixture::closeAllWindows(); }

    void showsItsListAndButtons()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        printcontacts *window = open(QStringLiteral("1"), QStringLiteral("f"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Print Newsletter"));
        QCOMPARE(window->objectName(), QStringLiteral("printcontacts"));
        QCOMPARE(
            window->findChild<QLabel *>()->text(), QStringLiteral("Select Contacts to Print Newsletter to:"));
        QStringList headers;
        // The leading spaces are part of the expected texts, here and in the captions below; the
        // tick column has an empty header.
        for (int c = 0; c < window->model()->columnCount(); ++c)
            headers << window->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({ "", " First Name", " Last Name" }));
        QStringList captions;
        for (auto *button : window->findChildren<QPushButton *>())
            captions << button->text();
        QCOMPARE(captions, QStringList({ " Preview / Print", "Select All", "Deselect All", "Close" }));
    }

    void printsOnePersonalisedPagePerTickedContact()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        // The placeholder appears in two spellings: the lower-case one is replaced and the
        // upper-case one must stay as it is.
        setMainText(
            fixture, QStringLiteral("Dear <contactname>, the garden is in bloom. <CONTACTNAME> stays."));
        ask::ScriptedAsker asker;
        QList<QList<QStringList>> previews;
        // The page texts are extracted inside the callback, while the page set is at hand, and
        // kept for the checks after the click.
        asker.onPreview = [&](const ask::PageSet &pages) { previews << pageTexts(pages); };
        printcontacts *window = open(QStringLiteral("1"), QStringLiteral("t"));
        ContactsFixture::click(window, QStringLiteral("previewprint"));
        // One preview, one print job: each contact's page followed by that contact's additional page.
        QCOMPARE(previews.size(), 1);
        const QList<QStringList> &pages = previews.at(0);
        // Three ticked contacts with two pages each. Contact c has the letter at 2c and the
        // additional page at 2c + 1, so Dora, with c = 2, has pages 4 and 5.
        QCOMPARE(pages.size(), 6);
        const QStringList names = { "Carol", "Alice", "Dora" };
        for (int c = 0; c < names.size(); ++c) {
            const QString text = pages.at(2 * c).join(QLatin1Char('\n'));
            const QString greeting
                = QStringLiteral("Dear %1, the garden is in bloom. <CONTACTNAME> stays.").arg(names.at(c));
            QVERIFY2(text.contains(greeting), qPrintable(text));
            // The additional page must not repeat the letter's text.
            QVERIFY2(!pages.at(2 * c + 1).join(QLatin1Char('\n')).contains(QStringLiteral("garden")),
                qPrintable(pages.at(2 * c + 1).join(QLatin1Char('\n'))));
        }
        QCOMPARE(asker.shown.at(0).pageNames,
            QStringList({ "Carol Young", "Carol Young \u2013 Additional Images", "Alice Zimmer",
                "Alice Zimmer \u2013 Additional Images", "Dora Brown",
                "Dora Brown \u2013 Additional Images" }));
        // Printing works with other tables as well, so the window's view has to be back on the
        // newsletter table afterwards.
        QCOMPARE(window->view().currentName(), QStringLiteral("newsletter"));
    }

    void aLayoutOutsideTheTwelvePrintsNothingButRebuildsTheCopies()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        printcontacts *window = open(QStringLiteral("Z"), QStringLiteral("t"));
        ContactsFixture::click(window, QStringLiteral("previewprint"));
        QVERIFY(asker.texts(QStringLiteral("preview")).isEmpty());
        // The copies are the ticked contacts only, so Bob Adams is missing, and they are made even
        // though no preview follows.
        QCOMPARE(fixture.column(QStringLiteral("tcontacts"), QStringLiteral("lname")),
            QStringList({ "Young", "Zimmer", "Brown" }));
        QCOMPARE(window->view().currentName(), QStringLiteral("newsletter"));
    }

    // Another program holds the table of copies while "Preview / Print" is pressed: the button's own slot
    // tells the person, naming the file, under the window's title (an exception left to Qt would end the
    // click here, or reach the application's last-resort handler with the program's name as title),
    // and the window goes on working once the table is free.
    void aLockedTableIsToldByTheButtonAndTheWindowGoesOn()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        int previews = 0;
        asker.onPreview = [&](const ask::PageSet &) { ++previews; };
        printcontacts *window = open(QStringLiteral("1"), QStringLiteral("f"));
        {
            // A second, named connection acts as the other program. BEGIN EXCLUSIVE keeps the
            // window from writing to the file until the ROLLBACK, which comes after the click has
            // returned.
            auto holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            holder.setDatabaseName(store::tableFile(fixture.data(), QStringLiteral("tcontacts")));
            QVERIFY(holder.open());
            QSqlQuery lock(holder);
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            ContactsFixture::click(window, QStringLiteral("previewprint"));
            lock.exec(QStringLiteral("ROLLBACK"));
            holder.close();
        }
        // Called outside the block because Qt wants every QSqlDatabase and QSqlQuery on a
        // connection gone before it is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(previews, 0);
        QCOMPARE(asker.texts(QStringLiteral("message")).size(), 1);
        const ask::ScriptedAsker::Shown &told = asker.shown.first();
        QCOMPARE(told.title, window->windowTitle());
        QVERIFY2(told.text.contains(QStringLiteral("tcontacts.db")), qPrintable(told.text));
        QVERIFY(window->isVisible());

        // Forgets the first message, so the check below sees only what the second click brings.
        // The preview counter is not reset: it was 0, so 1 means exactly this click.
        asker.clear();
        ContactsFixture::click(window, QStringLiteral("previewprint"));
        QCOMPARE(previews, 1);
        QVERIFY(asker.texts(QStringLiteral("message")).isEmpty());
    }

    void aTickedDeletedContactIsNeverPrinted()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        // recnos follow the order of m_rows, so index 1 is Alice, who is ticked as well as
        // deleted.
        fixture.markDeleted(recnos[1]);
        ask::ScriptedAsker asker;
        // Starting at -1 tells "no preview at all" apart from a preview without pages.
        int pages = -1;
        asker.onPreview = [&](const ask::PageSet &set) { pages = set.pageCount(); };
        printcontacts *window = open(QStringLiteral("1"), QStringLiteral("f"));
        ContactsFixture::click(window, QStringLiteral("previewprint"));
        // Carol and Dora remain, one page each, since additional pages are switched off with "f".
        QCOMPARE(pages, 2);
        QVERIFY(!fixture.column(QStringLiteral("tcontacts"), QStringLiteral("fname")).contains("Alice"));
    }

    void ticksMadeHereShowInTheContactBookPrinting()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        printcontacts *window = open(QStringLiteral("1"), QStringLiteral("f"));
        // Both windows are open before the ticks change, so the second one must pick up the change
        // while showing.
        auto *print = new contacts::printcontactbook(QStringLiteral("blue"), true, testContext());
        print->show();
        ContactsFixture::click(window, QStringLiteral("deselectall"));
        // Row 2 is Bob, the one contact that started without a tick, while row 0, Carol, started
        // with one. Checking both rows shows that clearing and setting each reach the other
        // window.
        window->model()->setData(window->model()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
        // Waits, as the other window may take up the change only when events are processed.
        QTRY_COMPARE(print->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(print->model()->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // The e-mail and printing windows of the next run start from the same ticks.
        QCOMPARE(fixture.column(QStringLiteral("contacts"), QStringLiteral("newsletter")),
            QStringList({ "false", "false", "true", "false" }));
    }
};

QTEST_MAIN(tst_PrintContacts)
#include "tst_printcontacts.moc"
