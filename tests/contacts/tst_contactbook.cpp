/*
 * Drives the contact book window through simulated clicks and typing, then compares what the grid
 * shows, which row is current and what the tables hold. Each test first builds a ContactsFixture,
 * fills it where it needs contacts, and creates a ScriptedAsker, which records questions and
 * notices and supplies queued answers in place of a person. The window is opened after both, so it
 * finds its data and its dialogs can be scripted. Small static helpers read the grid and select
 * rows, while the paired _data slots supply table rows for the tests they are named after.
 */
#include "Asker.h"
#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "ContactsFixture.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "contactbook.h"
#include "editcontact.h"
#include "printcontactbook.h"

#include "Folders.h"
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using contacts::contactbook;

class tst_ContactBook : public QObject
{
    Q_OBJECT

private:
    // Entered in the order Carol, Alice, Bob, Dora. The expected lists below depend on that order
    // and on the last names, so changing the fixture's contacts means recomputing them.
    QList<ContactRow> m_rows = ContactsFixture::fourContacts();

    // The window has no parent and the caller gets a plain pointer; cleanup() closes whatever is
    // still open.
    static contactbook *open(const QString &colour = QStringLiteral("green"))
    {
        auto *book = new contactbook(colour, testContext());
        book->show();
        return book;
    }
    // Reads the cells through the model in displayed order, so the result follows the current
    // sort. Trimming makes comparisons independent of padding around the cell text.
    static QStringList column(contactbook *book, int column = 0)
    {
        QStringList values;
        for (int row = 0; row < book->model()->rowCount(); ++row)
            values << book->model()->index(row, column).data().toString().trimmed();
        return values;
    }
    // Mouse events for a header are handled by its viewport, so the click goes there. The point
    // lies 5 pixels right of the section's left edge and halfway down, in viewport coordinates,
    // which keeps it correct if the list is scrolled sideways.
    static void clickHeader(contactbook *book, int section)
    {
        QHeaderView *header = book->list()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    }
    static QString currentName(contactbook *book)
    {
        // An invalid current index has row -1, which becomes an empty string here, so "nothing
        // current" can be compared like a name.
        const int row = book->list()->currentIndex().row();
        return row < 0 ? QString() : book->model()->index(row, 0).data().toString();
    }
    // Takes the first row whose trimmed first name equals fname exactly. The row is looked up in
    // the displayed order, so sort before selecting.
    static void selectRow(contactbook *book, const QString &fname)
    {
        const int row = int(column(book).indexOf(fname));
        QVERIFY(row >= 0);
        book->list()->setCurrentIndex(book->model()->index(row, 0));
    }

private slots:
    // QtTest calls this after each test function and each data row, also when a check has failed
    // and returned early. Windows left open could otherwise be found by the next test's topLevel()
    // lookup.
    void cleanup() { ContactsFixture::closeAllWindows(); }

    void showsTheFiveColumnsInOrderOfEntry()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        contactbook *book = open();
        QCOMPARE(book->windowTitle(), QStringLiteral("Contact Book"));
        QCOMPARE(book->objectName(), QStringLiteral("contactbook"));
        QStringList headers;
        for (int c = 0; c < book->model()->columnCount(); ++c)
            headers << book->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({ " First Name", " Last Name", " Email", " Phone", " Cell" }));
        QCOMPARE(column(book), QStringList({ "Carol", "Alice", "Bob", "Dora" }));
        // With no selection made, the first row is current on opening; the test that deletes a
        // sole contact relies on this.
        QCOMPARE(currentName(book), QStringLiteral("Carol"));
        QVERIFY(!(book->model()->flags(book->model()->index(0, 0)) & Qt::ItemIsEditable));
        QStringList captions;
        // findChildren returns the buttons in child order, so this comparison pins their order as
        // well as their captions. A new button anywhere in the window must be added to the list.
        for (auto *button : book->findChildren<QPushButton *>())
            captions << button->text();
        QCOMPARE(captions,
            QStringList({ "  New Contact", "  Edit Contact", "  Delete", " Preview / Print", "Import…",
                "From an online address book…", "Update from online address book", "Export…",
                "Find Duplicates", "Close" }));
    }

    // Bob is selected before the click. Sorting by first or last name moves to the new top row,
    // while the other three headers leave both the order and Bob alone.
    void headerClicks_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("current");
        QTest::newRow("First Name orders by first name")
            << 0 << QStringList { "Alice", "Bob", "Carol", "Dora" } << "Alice";
        // Bob is expected here because he comes first by last name, not because the selection was
        // kept.
        QTest::newRow("Last Name orders by last name")
            << 1 << QStringList { "Bob", "Dora", "Carol", "Alice" } << "Bob";
        QTest::newRow("Email keeps the order")
            << 2 << QStringList { "Carol", "Alice", "Bob", "Dora" } << "Bob";
        QTest::newRow("Phone keeps the order")
            << 3 << QStringList { "Carol", "Alice", "Bob", "Dora" } << "Bob";
        QTest::newRow("Cell keeps the order")
            << 4 << QStringList { "Carol", "Alice", "Bob", "Dora" } << "Bob";
    }

    void headerClicks()
    {
        QFETCH(int, section);
        QFETCH(QStringList, order);
        QFETCH(QString, current);
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        contactbook *book = open();
        selectRow(book, QStringLiteral("Bob"));
        clickHeader(book, section);
        QCOMPARE(column(book), order);
        QCOMPARE(currentName(book), current);
    }

    // The row that moves up into the gap becomes current; after deleting the last row it is the
    // one above. By first name, deleting Bob from Alice, Bob, Carol, Dora gives Carol, and
    // deleting Dora gives Carol too.
    void deleteMovesToTheNextContact_data()
    {
        QTest::addColumn<int>("orderSection"); // -1: order of entry
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("middle, order of entry") << -1 << "Alice"
                                                << "Bob" << QStringList { "Carol", "Bob", "Dora" };
        QTest::newRow("last, order of entry") << -1 << "Dora"
                                              << "Bob" << QStringList { "Carol", "Alice", "Bob" };
        QTest::newRow("middle, by first name") << 0 << "Bob"
                                               << "Carol" << QStringList { "Alice", "Carol", "Dora" };
        QTest::newRow("last, by first name") << 0 << "Dora"
                                             << "Carol" << QStringList { "Alice", "Bob", "Carol" };
        QTest::newRow("first, by last name") << 1 << "Bob"
                                             << "Dora" << QStringList { "Dora", "Carol", "Alice" };
    }

    void deleteMovesToTheNextContact()
    {
        QFETCH(int, orderSection);
        QFETCH(QString, deleted);
        QFETCH(QString, next);
        QFETCH(QStringList, left);
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        // The answer must be queued before the click, because the question is asked while the
        // click is being handled.
        asker.answer(ask::Asker::Button::Yes);
        contactbook *book = open();
        if (orderSection >= 0)
            clickHeader(book, orderSection);
        selectRow(book, deleted);
        ContactsFixture::click(book, QStringLiteral("delete"));
        QCOMPARE(column(book), left);
        QCOMPARE(currentName(book), next);
        // The window's own record position must follow the grid's current row; otherwise a later
        // edit or delete would act on a different contact from the one highlighted.
        QCOMPARE(book->view()[QStringLiteral("contacts")].text(QStringLiteral("fname")), next);
        QVERIFY(!fixture.column(QStringLiteral("contacts"), QStringLiteral("fname")).contains(deleted));
    }

    void deletingTheOnlyContactLeavesAnEmptyList()
    {
        ContactsFixture fixture;
        fixture.add({ "Solo", "Person" });
        ask::ScriptedAsker asker;
        asker.answer(ask::Asker::Button::Yes);
        contactbook *book = open();
        ContactsFixture::click(book, QStringLiteral("delete"));
        QCOMPARE(book->model()->rowCount(), 0);
        QVERIFY(fixture.column(QStringLiteral("contacts"), QStringLiteral("fname")).isEmpty());
        // Nothing left to delete: no question.
        asker.clear();
        // The earlier question was cleared from the record first, so an empty list proves that
        // this second click asked nothing.
        ContactsFixture::click(book, QStringLiteral("delete"));
        QVERIFY(asker.shown.isEmpty());
    }

    void deleteAsksAndNoOrEnterDeletesNothing_data()
    {
        QTest::addColumn<bool>("answerNo");
        QTest::newRow("No") << true;
        QTest::newRow("Enter takes the default") << false;
    }

    void deleteAsksAndNoOrEnterDeletesNothing()
    {
        QFETCH(bool, answerNo);
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        // With no answer queued the asker takes the question's default button, which stands for
        // pressing Enter. Since the default is No, both data rows must end the same way.
        if (answerNo)
            asker.answer(ask::Asker::Button::No);
        contactbook *book = open();
        selectRow(book, QStringLiteral("Alice"));
        ContactsFixture::click(book, QStringLiteral("delete"));
        // Two entries are expected: the question, then the "No Delete" notice.
        QCOMPARE(asker.shown.size(), 2);
        const ask::ScriptedAsker::Shown &question = asker.shown.at(0);
        QCOMPARE(question.text, QStringLiteral("Delete? Are you sure?"));
        QCOMPARE(question.buttons, ask::Asker::Buttons::YesNo);
        QCOMPARE(question.icon, ask::Asker::Icon::Exclamation);
        QCOMPARE(question.defaultButton, ask::Asker::Button::No);
        QCOMPARE(asker.texts(QStringLiteral("notice")), QStringList { QStringLiteral("No Delete") });
        QCOMPARE(column(book), QStringList({ "Carol", "Alice", "Bob", "Dora" }));
        QCOMPARE(fixture.column(QStringLiteral("contacts"), QStringLiteral("fname")).size(), 4);
        QCOMPARE(currentName(book), QStringLiteral("Alice"));
    }

    void cancelRightAfterNewContactLeavesABlankContact()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        contactbook *book = open(QStringLiteral("red"));
        ContactsFixture::click(book, QStringLiteral("newcontact"));
        auto *editor = ContactsFixture::topLevel<contacts::editcontact>(QStringLiteral("editcontact"));
        QVERIFY(editor);
        QCOMPARE(editor->themeColour(), QStringLiteral("red"));
        // The fifth row exists as soon as the editor opens, before anything is saved, which is why
        // cancelling leaves a blank contact behind.
        QCOMPARE(book->model()->rowCount(), 5);
        // Noted before cancelling, so the stored row can be looked up without going through the
        // editor again.
        const qint64 recno = editor->table().recno();
        // Emptied first so that the field holds just the typed text, which cancel must then keep
        // out of the table.
        editor->findChild<QLineEdit *>(QStringLiteral("fname"))->setText(QString());
        QTest::keyClicks(editor->findChild<QLineEdit *>(QStringLiteral("fname")), QStringLiteral("Typed"));
        ContactsFixture::click(editor, QStringLiteral("cancel"));
        QCOMPARE(fixture.stored(recno, QStringLiteral("fname")).toString(), QString());
        QCOMPARE(fixture.stored(recno, QStringLiteral("cimage")).toString(),
            QStringLiteral("imagenotavailable.jpg"));
        QCOMPARE(fixture.column(QStringLiteral("contacts"), QStringLiteral("fname")).size(), 5);
    }

    void redrawsWhenAContactEditorStores()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        contactbook *book = open();
        // Row 1 is Alice in order of entry and column 2 is Email, so this also shows that a double
        // click outside the name columns opens the editor.
        const QPoint cell = book->list()->visualRect(book->model()->index(1, 2)).center();
        QTest::mouseClick(book->list()->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(book->list()->viewport(), Qt::LeftButton, {}, cell);
        auto *editor = ContactsFixture::topLevel<contacts::editcontact>(QStringLiteral("editcontact"));
        QVERIFY(editor);
        QCOMPARE(editor->table().text(QStringLiteral("fname")), QStringLiteral("Alice"));
        QCOMPARE(editor->themeColour(), QStringLiteral("green"));
        QVERIFY(editor->hasThemeColour());
        QLineEdit *fname = editor->findChild<QLineEdit *>(QStringLiteral("fname"));
        // Selecting the old text makes the typing replace it; otherwise the new letters would be
        // added to "Alice".
        fname->selectAll();
        QTest::keyClicks(fname, QStringLiteral("Alicia"));
        ContactsFixture::click(editor, QStringLiteral("ok"));
        // Retries while processing events, since the list may redraw some time after the click
        // returns. Row 1 still fits because the list is in order of entry.
        QTRY_COMPARE(column(book).at(1), QStringLiteral("Alicia"));
    }

    // "Import…" and "Export…" start in the person's Documents folder (or home), then where they last
    // chose a file; never in the program's own folders.
    void fileDialogsStartWhereThePersonsFilesAre()
    {
        ContactsFixture fixture;
        // A folder remembered from an earlier run would hide the first-time default tested next.
        QSettings().remove(QStringLiteral("files/lastFolder"));
        ask::ScriptedAsker asker;
        auto *book = new contactbook(QStringLiteral("blue"), testContext());
        book->show();
        // Takes everything after the first '|' of the latest file request, so a path that itself
        // contains '|' stays whole. A file dialog must have been requested before this is called,
        // as last() needs a non-empty list.
        const auto startedIn
            = [&asker] { return asker.texts(QStringLiteral("file")).last().section(u'|', 1); };
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The platform may report a Documents folder that does not exist, hence the fallback to
        // home.
        const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        ContactsFixture::click(book, QStringLiteral("import"));
        QCOMPARE(startedIn(), first);
        ContactsFixture::click(book, QStringLiteral("export"));
        // Export proposes a file name as well as a folder. The unanswered import before it chose
        // no file, so the starting folder is unchanged.
        QCOMPARE(startedIn(), QDir(first).filePath(QStringLiteral("contacts.vcf")));
        // A file chosen in a folder of the person's: the next dialog starts there.
        QTemporaryDir elsewhere;
        const QString card = elsewhere.filePath(QStringLiteral("family.vcf"));
        QFile file(card);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nEND:VCARD\n");
        // Closing writes the buffered card to disk before the import reads it.
        file.close();
        asker.answerFile(card);
        ContactsFixture::click(book, QStringLiteral("import"));
        ContactsFixture::closeAllWindows();
        // A fresh window shows that the folder is remembered beyond the window in which the file
        // was chosen.
        book = new contactbook(QStringLiteral("blue"), testContext());
        book->show();
        ContactsFixture::click(book, QStringLiteral("import"));
        QCOMPARE(startedIn(), elsewhere.path());
        for (const QString &folder :
            { testFolders().launch(), testFolders().working(), testFolders().data() })
            QVERIFY2(!startedIn().startsWith(folder), qPrintable(startedIn()));
        // The temporary folder is deleted when the test ends, so its path must not stay in the
        // settings.
        QSettings().remove(QStringLiteral("files/lastFolder"));
    }

    void previewPrintOpensThePrintingWindowWithTheColour()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        // A colour of one space stands for no colour, and the printing window must open with that
        // choice checked.
        contactbook *book = open(QStringLiteral(" "));
        ContactsFixture::click(book, QStringLiteral("previewprint"));
        auto *print
            = ContactsFixture::topLevel<contacts::printcontactbook>(QStringLiteral("printcontactbook"));
        QVERIFY(print);
        QVERIFY(print->findChild<QAbstractButton *>(QStringLiteral("colour_none"))->isChecked());
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_ContactBook)
#include "tst_contactbook.moc"
