/*
 * Drives the contact editor by keystrokes and clicks and compares what it shows with what the
 * store then holds. A test adds four rows to a fixture, creates a scripted asker for the questions
 * the editor puts, opens the editor on one record number, finds boxes and buttons by object name
 * and reads fields back through the fixture. Several tests change or delete a record through the
 * fixture while the editor is open, as a second writer would, so the order of steps matters.
 * Answers must be queued before the click that asks for them.
 */
#include "Asker.h"
#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "ContactPicture.h"
#include "ContactsFixture.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "contactbook.h"
#include "editcontact.h"
#include "oneimage.h"
#include "printcontactbook.h"
#include "slabel.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using contacts::editcontact;

// Qt Test runs each private slot as a test, except cleanup() and the _data slots. A _data slot
// fills the table for the test of the same name, which then runs once for each row and picks its
// values by column name with QFETCH.
class tst_EditContact : public QObject
{
    Q_OBJECT

private:
    // In order of entry: Carol Young, Alice Zimmer, Bob, Dora. addAll() returns the record numbers
    // in the same order, so recnos[1] is Alice, whom the editor shows as "2 of 4".
    QList<ContactRow> m_rows = ContactsFixture::fourContacts();

    static editcontact *open(qint64 recno)
    {
        auto *editor = new editcontact(testContext(), recno);
        editor->show();
        return editor;
    }
    // Callers use the result at once, so `field` has to be the exact object name of a line edit,
    // such as "fname". The address and the notes are QPlainTextEdit boxes and are not found here.
    static QLineEdit *line(QWidget *editor, const QString &field)
    {
        return editor->findChild<QLineEdit *>(field);
    }
    // Selecting the old text makes the first key replace it: "Young" becomes "Changed", not
    // "YoungChanged". An empty text sends no key at all, so the box then keeps what it had.
    static void type(QWidget *editor, const QString &field, const QString &text)
    {
        QLineEdit *edit = line(editor, field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    /// The editor on a record, active, with `typed` in its "Birthday:" box; nullptr if it never became
    /// active.
    static editcontact *birthdayTyped(qint64 recno, const QString &typed)
    {
        editcontact *editor = open(recno);
        // The birthday is rewritten when its box loses the focus, and Qt gives the focus to a
        // widget only in the active window. Without this wait, moving to another box might bring
        // no focus change at all.
        editor->activateWindow();
        if (!QTest::qWaitForWindowActive(editor))
            return nullptr;
        // The birthday box is on the third page, counted from 0; a widget on a hidden page cannot
        // take the focus that type() needs.
        editor->findChild<QTabWidget *>()->setCurrentIndex(2);
        type(editor, QStringLiteral("birthday"), typed);
        return editor;
    }

private slots:
    // Runs after every test and every data row, also when a failed QCOMPARE returned early. An
    // editor left open could otherwise be found by topLevel() in the next test, and several tests
    // check that there is none.
    void cleanup() { ContactsFixture::closeAllWindows(); }

    void showsEveryLabelAndField()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[1]);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Edit Contact"));
        QCOMPARE(editor->objectName(), QStringLiteral("editcontact"));
        QStringList labels;
        // findChildren() walks the object tree, so the list compared below is in the order of that
        // tree, not of the places on screen. A buddy ties a label to the box it names.
        for (QLabel *label : editor->findChildren<QLabel *>()) {
            labels << label->text();
            // The "2 of 4" beside "<" and ">" labels no box.
            if (label->buddy() == nullptr && label->objectName() != QLatin1String("position"))
                QFAIL(qPrintable(QStringLiteral("label without buddy: ") + label->text()));
        }
        QCOMPARE(labels,
            QStringList({ "First Name:", "Last Name:", "Home Phone:", " Work Phone:", "Cell Phone:", "Fax:",
                "E-mail:", "Birthday:", "Interest:", "2 of 4" }));
        // findChild<QLabel *> accepts any label of that name. The cast gives null for a plain
        // QLabel and for a missing one, so this checks the class as well as the name.
        QVERIFY(
            qobject_cast<classlib::slabel *>(editor->findChild<QLabel *>(QStringLiteral("birthdayLabel"))));
        auto *tabs = editor->findChild<QTabWidget *>();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Address"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Notes"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Birthday / Interest"));
        QCOMPARE(tabs->currentIndex(), 0);
        QStringList captions;
        for (auto *button : editor->findChildren<QPushButton *>())
            captions << button->text();
        // The calendar button beside the birthday is a QToolButton, not a QPushButton, so it is
        // not in this list.
        QCOMPARE(
            captions, QStringList({ " Browse", " Enlarge", "<", ">", " Preview / Print", "OK", "  Cancel" }));
        QCOMPARE(line(editor, QStringLiteral("fname"))->text(), QStringLiteral("Alice"));
        QCOMPARE(line(editor, QStringLiteral("email"))->text(), QStringLiteral("alice@example.org"));
    }

    void stepsInOrderOfEntryEvenWhenTheBookIsSortedByName()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        auto *book = new contacts::contactbook(QStringLiteral("blue"), testContext());
        book->show();
        // Sorted by first name the book reads Alice, Bob, Carol, Dora, while the order of entry is
        // Carol, Alice, Bob, Dora. After Bob the two part: Carol follows in the book but Dora by
        // entry, and the editor has to go to Dora.
        book->model()->headerClicked(0); // by first name: Alice first
        QTest::keyClick(book->list(), Qt::Key_Down); // Bob
        ContactsFixture::click(book, QStringLiteral("editcontact"));
        auto *editor = ContactsFixture::topLevel<editcontact>(QStringLiteral("editcontact"));
        QVERIFY(editor);
        QCOMPARE(line(editor, QStringLiteral("fname"))->text(), QStringLiteral("Bob"));
        const QStringList forward = { "Dora", "Dora" };
        for (const QString &expected : forward) {
            ContactsFixture::click(editor, QStringLiteral("next"));
            QCOMPARE(line(editor, QStringLiteral("fname"))->text(), expected);
        }
        // The name given twice at the end is a click with nowhere left to go: Carol was entered
        // first, just as Dora, twice in the list above, was entered last.
        const QStringList back = { "Bob", "Alice", "Carol", "Carol" };
        for (const QString &expected : back) {
            ContactsFixture::click(editor, QStringLiteral("previous"));
            QCOMPARE(line(editor, QStringLiteral("fname"))->text(), expected);
        }
    }

    void closingWithoutOkDropsTheEdit_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("  Cancel") << false;
        QTest::newRow("title-bar close") << true;
    }

    void closingWithoutOkDropsTheEdit()
    {
        QFETCH(bool, titleBar);
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[0]);
        type(editor, QStringLiteral("lname"), QStringLiteral("Changed"));
        editor->findChild<QPlainTextEdit *>(QStringLiteral("notes"))->setPlainText(QStringLiteral("A note"));
        if (titleBar)
            editor->close();
        else
            ContactsFixture::click(editor, QStringLiteral("cancel"));
        QCOMPARE(fixture.stored(recnos[0], QStringLiteral("lname")).toString(), QStringLiteral("Young"));
        // QString() compares equal to an empty string too, so this holds for null and for empty
        // notes.
        QCOMPARE(fixture.stored(recnos[0], QStringLiteral("notes")).toString(), QString());
    }

    void stepKeepsTheEditMadeBeforeTheMove()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[0]);
        type(editor, QStringLiteral("lname"), QStringLiteral("First edit"));
        // The step stores the first record before leaving it, so the later cancel can drop only
        // what was typed since: "Second edit" is lost and "Zimmer" stays.
        ContactsFixture::click(editor, QStringLiteral("next"));
        type(editor, QStringLiteral("lname"), QStringLiteral("Second edit"));
        ContactsFixture::click(editor, QStringLiteral("cancel"));
        QCOMPARE(fixture.stored(recnos[0], QStringLiteral("lname")).toString(), QStringLiteral("First edit"));
        QCOMPARE(fixture.stored(recnos[1], QStringLiteral("lname")).toString(), QStringLiteral("Zimmer"));
    }

    void okStoresOverAnotherWriter()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[2]);
        type(editor, QStringLiteral("email"), QStringLiteral("bob@new.example.org"));
        // Written after the editor has loaded Bob, so the editor still holds the old address when
        // OK is clicked. OK puts the typed address over the other one and closes the window, where
        // a step would stop with a warning.
        fixture.write(recnos[2], QStringLiteral("email"), QStringLiteral("other@example.org"));
        ContactsFixture::click(editor, QStringLiteral("ok"));
        QCOMPARE(fixture.stored(recnos[2], QStringLiteral("email")).toString(),
            QStringLiteral("bob@new.example.org"));
        QVERIFY(!ContactsFixture::topLevel<editcontact>(QStringLiteral("editcontact")));
    }

    void aConflictWhenSteppingIsShownAndTheEditKept()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[2]);
        type(editor, QStringLiteral("email"), QStringLiteral("mine@example.org"));
        fixture.write(recnos[2], QStringLiteral("email"), QStringLiteral("theirs@example.org"));
        // Unlike OK, a step does not overwrite a field that another writer has changed. It shows
        // one warning that names the field and stays on Bob, with the typed address in the box and
        // the other writer's in the store. OK then settles it in favour of the box.
        ContactsFixture::click(editor, QStringLiteral("next"));
        QCOMPARE(asker.shown.size(), 1);
        QCOMPARE(asker.shown.at(0).icon, ask::Asker::Icon::Exclamation);
        QVERIFY(asker.shown.at(0).text.contains(QStringLiteral("email")));
        QCOMPARE(editor->table().recno(), recnos[2]);
        QCOMPARE(line(editor, QStringLiteral("email"))->text(), QStringLiteral("mine@example.org"));
        QCOMPARE(fixture.stored(recnos[2], QStringLiteral("email")).toString(),
            QStringLiteral("theirs@example.org"));
        ContactsFixture::click(editor, QStringLiteral("ok"));
        QCOMPARE(fixture.stored(recnos[2], QStringLiteral("email")).toString(),
            QStringLiteral("mine@example.org"));
    }

    void birthdayIsStoredNormalisedWhenLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The month comes first: "3/7/1990" is 7 March. Month and day are padded to two digits,
        // "-" becomes "/", a missing year stays missing, and text that is no date is kept as
        // typed.
        QTest::newRow("date") << "3/7/1990"
                              << "03/07/1990";
        QTest::newRow("month and day") << "12-5"
                                       << "12/05";
        QTest::newRow("free text kept") << "spring"
                                        << "spring";
    }

    void birthdayIsStoredNormalisedWhenLeft()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = birthdayTyped(recnos[0], typed);
        QVERIFY(editor);
        // Leaving the box is what rewrites it: the new form is compared in the box before OK is
        // clicked, and only then in the store.
        line(editor, QStringLiteral("lname"))->setFocus();
        QCOMPARE(line(editor, QStringLiteral("birthday"))->text(), stored);
        ContactsFixture::click(editor, QStringLiteral("ok"));
        QCOMPARE(fixture.stored(recnos[0], QStringLiteral("birthday")).toString(), stored);
    }

    // The calendar button beside "Birthday:" opens on the birthday in the box and fills it in the
    // stored form; Escape leaves it; typing still works as before (birthdayIsStoredNormalisedWhenLeft).
    void birthdayCalendarFillsTheBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("opensOn");
        QTest::addColumn<QDate>("chosen");
        QTest::addColumn<QString>("stored");
        // opensOn is the day selected before anything is chosen: today unless the box holds a
        // date. Typing "" sends no keys, so this row relies on Carol having no birthday in the
        // fixture's rows.
        QTest::newRow("empty box: today") << "" << QDate::currentDate() << QDate(1990, 7, 4) << "07/04/1990";
        QTest::newRow("a typed date") << "3/7/1990" << QDate(1990, 3, 7) << QDate(1990, 3, 8) << "03/08/1990";
        // With no year in the box the calendar opens in the current one, on 5 December. The day
        // picked brings its own year, so choosing 5 December 1961 gives "12/05/1961".
        QTest::newRow("month and day get a year")
            << "12-5" << QDate(QDate::currentDate().year(), 12, 5) << QDate(1961, 12, 5) << "12/05/1961";
        // An invalid QDate() as the chosen day tells the test to press Escape instead of picking
        // one.
        QTest::newRow("Escape keeps the box") << "spring" << QDate::currentDate() << QDate() << "spring";
    }

    void birthdayCalendarFillsTheBox()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, opensOn);
        QFETCH(QDate, chosen);
        QFETCH(QString, stored);
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = birthdayTyped(recnos[0], typed);
        QVERIFY(editor);
        auto *button = editor->findChild<QToolButton *>(QStringLiteral("birthdaycalendar"));
        QVERIFY(button && button->isVisible());
        QVERIFY(!button->accessibleName().isEmpty());
        // geometry() is in the parent's coordinates, so the comparison has a meaning only while
        // the box and the button share a parent widget.
        QVERIFY(button->geometry().left() >= line(editor, QStringLiteral("birthday"))->geometry().right());
        QTest::mouseClick(button, Qt::LeftButton);
        auto *popup = qobject_cast<QFrame *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        auto *calendar = popup->findChild<QCalendarWidget *>(QStringLiteral("birthdaypicker"));
        QVERIFY(calendar && calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), opensOn);
        QTest::qWaitForWindowExposed(popup);
        auto *days = calendar->findChild<QTableView *>();
        // setSelectedDate() only marks a day. Return in the calendar's inner day table is what
        // chooses it, and Escape there closes the popup without a choice.
        if (chosen.isValid()) {
            calendar->setSelectedDate(chosen);
            QTest::keyClick(days, Qt::Key_Return);
        } else {
            QTest::keyClick(days, Qt::Key_Escape);
        }
        // The popup may close only after the event loop has run, so this polls instead of looking
        // once.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(line(editor, QStringLiteral("birthday"))->text(), stored);
        ContactsFixture::click(editor, QStringLiteral("ok"));
        QCOMPARE(fixture.stored(recnos[0], QStringLiteral("birthday")).toString(), stored);
    }

    void browseSetsThePictureAndCancelKeepsIt()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        const QString photo = fixture.picture(QStringLiteral("carol.jpg"));
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[0]);
        auto *picture = editor->findChild<contacts::ContactPicture *>();
        QVERIFY(picture->showsPlaceholder());
        ContactsFixture::click(editor, QStringLiteral("browse")); // cancelled: no answer queued
        // A contact without a picture holds the name of the placeholder file, not an empty text,
        // so a cancelled choice has to leave exactly that name.
        QCOMPARE(editor->table().text(QStringLiteral("cimage")), QStringLiteral("imagenotavailable.jpg"));
        // Queued only now, so that the first click found no answer and counted as cancelled. The
        // full path given here is what the picture reports and what OK stores.
        asker.answerPicture(photo);
        ContactsFixture::click(editor, QStringLiteral("browse"));
        QCOMPARE(picture->picture(), photo);
        QVERIFY(!picture->showsPlaceholder());
        ContactsFixture::click(editor, QStringLiteral("ok"));
        QCOMPARE(fixture.stored(recnos[0], QStringLiteral("cimage")).toString(), photo);
    }

    void enlargeShowsTheContactsPicture_data()
    {
        QTest::addColumn<bool>("ownPicture");
        QTest::newRow("placeholder picture") << false;
        QTest::newRow("own picture") << true;
    }

    void enlargeShowsTheContactsPicture()
    {
        QFETCH(bool, ownPicture);
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        // Written before the editor opens, so that it is loaded with the record. Without it the
        // record names the placeholder, and the enlarged window has to show whichever of the two
        // is stored.
        if (ownPicture)
            fixture.write(recnos[1], QStringLiteral("cimage"), fixture.picture(QStringLiteral("alice.jpg")));
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[1]);
        ContactsFixture::click(editor, QStringLiteral("enlarge"));
        auto *enlarged = ContactsFixture::topLevel<contacts::oneimage>(QStringLiteral("oneimage"));
        QVERIFY(enlarged);
        QCOMPARE(enlarged->windowTitle(), QStringLiteral("Enlarged Image"));
        QCOMPARE(
            enlarged->picture()->picture(), fixture.stored(recnos[1], QStringLiteral("cimage")).toString());
        QCOMPARE(enlarged->picture()->showsPlaceholder(), !ownPicture);
    }

    void aMissingOrBrokenPictureShowsThePlaceholder()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        // Two ways for a picture to fail: a file that exists but holds no image, and a path where
        // no file was made. Carol gets the first and Alice the second.
        QFile broken(fixture.root() + QStringLiteral("/broken.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture at all");
        broken.close();
        fixture.write(recnos[0], QStringLiteral("cimage"), broken.fileName());
        fixture.write(recnos[1], QStringLiteral("cimage"), fixture.root() + QStringLiteral("/gone.jpg"));
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[0]);
        auto *picture = editor->findChild<contacts::ContactPicture *>();
        QVERIFY(picture->showsPlaceholder());
        // grab() renders the whole window, so the painting code runs with the broken picture too.
        QVERIFY(!editor->grab().isNull());
        ContactsFixture::click(editor, QStringLiteral("next"));
        QVERIFY(picture->showsPlaceholder());
    }

    void stepsOverContactsDeletedMeanwhileAndShowsWhereItIs()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[0]);
        auto *position = editor->findChild<QLabel *>(QStringLiteral("position"));
        auto *previous = editor->findChild<QPushButton *>(QStringLiteral("previous"));
        auto *next = editor->findChild<QPushButton *>(QStringLiteral("next"));
        QCOMPARE(position->text(), QStringLiteral("1 of 4"));
        QVERIFY(!previous->isEnabled());
        QVERIFY(next->isEnabled());
        fixture.markDeleted(recnos[1]); // by the contact book or another copy of the program
        // Alice is deleted while Carol is shown, so the step passes over her to Bob. The count is
        // taken afresh: Carol, Bob and Dora are left, hence "2 of 3".
        ContactsFixture::click(editor, QStringLiteral("next"));
        QCOMPARE(line(editor, QStringLiteral("fname"))->text(), QStringLiteral("Bob"));
        QCOMPARE(position->text(), QStringLiteral("2 of 3"));
        type(editor, QStringLiteral("fname"), QStringLiteral("Robert"));
        ContactsFixture::click(editor, QStringLiteral("next"));
        QCOMPARE(line(editor, QStringLiteral("fname"))->text(), QStringLiteral("Dora"));
        QVERIFY(!next->isEnabled());
        // stored() still reads a deleted record. Together the two checks show that "Robert" went
        // to Bob's record and not to Alice's, which the step had passed over.
        QCOMPARE(fixture.stored(recnos[1], QStringLiteral("fname")).toString(), QStringLiteral("Alice"));
        QCOMPARE(fixture.stored(recnos[2], QStringLiteral("fname")).toString(), QStringLiteral("Robert"));
        fixture.markDeleted(recnos[2]);
        // With Bob gone too, the step back from Dora lands on Carol, the first of two. Neither
        // deletion hit the contact on show, so no message is expected.
        ContactsFixture::click(editor, QStringLiteral("previous"));
        QCOMPARE(line(editor, QStringLiteral("fname"))->text(), QStringLiteral("Carol"));
        QCOMPARE(position->text(), QStringLiteral("1 of 2"));
        QVERIFY(asker.shown.isEmpty());
    }

    void okOnAContactDeletedMeanwhileOffersToKeepTheTyping_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept as a new contact") << true;
        QTest::newRow("dropped") << false;
    }
    void okOnAContactDeletedMeanwhileOffersToKeepTheTyping()
    {
        QFETCH(bool, keep);
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        asker.answer(keep ? ask::Asker::Button::Yes : ask::Asker::Button::No);
        editcontact *editor = open(recnos[3]);
        type(editor, QStringLiteral("cellphone"), QStringLiteral("555-0199"));
        fixture.markDeleted(recnos[3]);
        ContactsFixture::click(editor, QStringLiteral("ok"));
        QCOMPARE(asker.texts(QStringLiteral("message")).size(), 1);
        QVERIFY(asker.texts(QStringLiteral("message")).first().contains(QStringLiteral("deleted meanwhile")));
        QCOMPARE(asker.shown.first().defaultButton, ask::Asker::Button::Yes);
        // The window may go only once queued events are handled; it has to be gone whichever
        // answer was given.
        QApplication::processEvents();
        QVERIFY(!ContactsFixture::topLevel<editcontact>(QStringLiteral("editcontact")));
        // column() gives the contacts that are not deleted, in order of entry. Yes adds Dora as a
        // new record at the end, so the names look as before; No leaves three.
        const QStringList expected = keep ? QStringList({ "Carol", "Alice", "Bob", "Dora" })
                                          : QStringList({ "Carol", "Alice", "Bob" });
        QCOMPARE(fixture.column(QStringLiteral("contacts"), QStringLiteral("fname")), expected);
        if (keep) {
            QCOMPARE(fixture.column(QStringLiteral("contacts"), QStringLiteral("cellphone")).last(),
                QStringLiteral("555-0199"));
            // The new contact also takes over the boxes that were not touched, not just the typed
            // phone.
            QCOMPARE(fixture.column(QStringLiteral("contacts"), QStringLiteral("email")).last(),
                QStringLiteral("dora@example.org"));
        }
    }

    void steppingAwayFromAContactDeletedMeanwhileKeepsTheTyping()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        asker.answer(ask::Asker::Button::Yes);
        editcontact *editor = open(recnos[1]);
        type(editor, QStringLiteral("hphone"), QStringLiteral("555-0142"));
        fixture.markDeleted(recnos[1]);
        // Yes turns Alice's boxes into a new contact at the end, and the editor goes to that one
        // instead of on to Bob: "4 of 4" after Carol, Bob and Dora. Her deleted record keeps its
        // empty home phone.
        ContactsFixture::click(editor, QStringLiteral("next"));
        QCOMPARE(asker.texts(QStringLiteral("message")).size(), 1);
        // The typing is a new contact, shown at once; the hidden record is untouched.
        QCOMPARE(fixture.column(QStringLiteral("contacts"), QStringLiteral("fname")),
            QStringList({ "Carol", "Bob", "Dora", "Alice" }));
        QCOMPARE(fixture.column(QStringLiteral("contacts"), QStringLiteral("hphone")).last(),
            QStringLiteral("555-0142"));
        QCOMPARE(fixture.stored(recnos[1], QStringLiteral("hphone")).toString(), QString());
        QCOMPARE(line(editor, QStringLiteral("hphone"))->text(), QStringLiteral("555-0142"));
        QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("position"))->text(), QStringLiteral("4 of 4"));
    }

    void enterIsOkAndEscapeIsCancel_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "Alicia";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "Alice";
    }
    void enterIsOkAndEscapeIsCancel()
    {
        QFETCH(int, key);
        QFETCH(QString, stored);
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[1]);
        type(editor, QStringLiteral("fname"), QStringLiteral("Alicia"));
        // Sent to the line edit, not to a button, so the editor has to act on a key pressed while
        // typing.
        QTest::keyClick(line(editor, QStringLiteral("fname")), Qt::Key(key));
        QApplication::processEvents();
        QVERIFY(!ContactsFixture::topLevel<editcontact>(QStringLiteral("editcontact")));
        QCOMPARE(fixture.stored(recnos[1], QStringLiteral("fname")).toString(), stored);
    }

    void enterInTheAddressStartsANewLine()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[1]);
        auto *address = editor->findChild<QPlainTextEdit *>(QStringLiteral("address"));
        address->setFocus();
        // Nothing is selected first, so the keys add to the present text and the comparison relies
        // on Alice having no address.
        QTest::keyClicks(address, QStringLiteral("1 Elm St"));
        QTest::keyClick(address, Qt::Key_Return);
        QTest::keyClicks(address, QStringLiteral("Springfield"));
        // In this box Return belongs to the text, while in a one-line box it means OK, so the
        // editor must still be open.
        QVERIFY(ContactsFixture::topLevel<editcontact>(QStringLiteral("editcontact")));
        QCOMPARE(address->toPlainText(), QStringLiteral("1 Elm St\nSpringfield"));
    }

    void aContactDeletedMeanwhileIsNotShownInsteadOfAnother()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        fixture.markDeleted(recnos[1]);
        ask::ScriptedAsker asker;
        // The editor closes by itself here and may be destroyed with that. A QPointer turns null
        // when its object goes, and the wait below accepts a destroyed window as well as a hidden
        // one.
        QPointer<editcontact> editor = open(recnos[1]);
        // The box stays empty instead of showing a neighbouring record, and one notice is given.
        QCOMPARE(line(editor, QStringLiteral("fname"))->text(), QString());
        QCOMPARE(asker.texts(QStringLiteral("notice")).size(), 1);
        QTRY_VERIFY(!editor || !editor->isVisible());
        QCOMPARE(fixture.stored(recnos[0], QStringLiteral("fname")).toString(), QStringLiteral("Carol"));
    }

    void previewPrintWithoutAColourOpensThePrintingWindowAndDropsEdits()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        ask::ScriptedAsker asker;
        editcontact *editor = open(recnos[0]);
        type(editor, QStringLiteral("fname"), QStringLiteral("Never stored"));
        // Going on to the printing window counts as leaving without OK: the editor closes and
        // "Carol" stays stored.
        ContactsFixture::click(editor, QStringLiteral("previewprint"));
        auto *print
            = ContactsFixture::topLevel<contacts::printcontactbook>(QStringLiteral("printcontactbook"));
        QVERIFY(print);
        // Opened from the editor, the printing window starts with no background colour: the name
        // is empty, and no button whose object name begins with "colour_" is checked.
        QCOMPARE(print->swhatbackcolor(), QString());
        for (QAbstractButton *option : print->findChildren<QAbstractButton *>()) {
            if (option->objectName().startsWith(QStringLiteral("colour_")))
                QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
        }
        QVERIFY(!ContactsFixture::topLevel<editcontact>(QStringLiteral("editcontact")));
        QCOMPARE(fixture.stored(recnos[0], QStringLiteral("fname")).toString(), QStringLiteral("Carol"));
    }
};

QTEST_MAIN(tst_EditContact)
#include "tst_editcontact.moc"
