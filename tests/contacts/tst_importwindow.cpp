/*
 * Takes the import, export and duplicates windows through whole runs and compares the preview, the
 * messages and the stored contacts with what the input should give. An import test writes a vCard
 * or CSV file into the fixture's folder, opens it, waits until the worker thread has read it,
 * looks at or changes the preview and presses Import. Until that press nothing is stored, which
 * the tests of cancelling check. A file whose column headings are unknown goes through a mapping
 * page before the preview. Answers to questions and file choices are queued before the click that
 * needs them.
 */
#include "Asker.h"
#include "ColumnMappingForm.h"
#include "ContactChoiceModel.h"
#include "ContactsFixture.h"
#include "ImportPreviewModel.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "contactbook.h"
#include "findduplicates.h"
#include "importcontacts.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace contacts;

// The import, export and duplicates windows as a person uses them from the contact book.
class tst_ImportWindow : public QObject
{
    Q_OBJECT

    static QString write(const ContactsFixture &fixture, const QString &name, const QByteArray &bytes)
    {
        // The QFile closes, and so writes out what it still buffers, when it goes out of scope;
        // the whole file is on disk by the time the caller has the path.
        const QString path = fixture.root() + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // The window reads the file on a worker thread: this waits until it has (or has closed).
    static importcontacts *openRead(const QString &path)
    {
        // A file that cannot be read makes the window close itself during the wait; the QPointer
        // then turns null and ends the wait too. The result is nullptr in that case and when the
        // reading takes longer than 60 seconds, so callers check it before use.
        QPointer<importcontacts> window = importcontacts::open(testFolders(), path);
        if (!QTest::qWaitFor([&] { return !window || !window->isReading(); }, 60000))
            return nullptr;
        // Handles events still queued when the reading ends, so that callers find the window
        // settled.
        QApplication::processEvents();
        return window;
    }
    static contactbook *openBook()
    {
        auto *book = new contactbook(QStringLiteral("blue"), testContext());
        book->show();
        return book;
    }

private slots:
    void cleanup() { ContactsFixture::closeAllWindows(); }

    void previewThenImportStoresWhatWasChosen()
    {
        ContactsFixture fixture;
        fixture.add({ "Ann", "Lee", "ann@example.org" });
        QFile jpeg(fixture.picture("ann.jpg"));
        QVERIFY(jpeg.open(QIODevice::ReadOnly));
        const QByteArray photo = jpeg.readAll().toBase64();
        // Three cards for three cases: Ann, whose address matches the stored one but for upper
        // case; a card without a name, with a bad address and an organisation; and Carl, with a
        // full name but no N line.
        const QString path = write(fixture, "book.vcf",
            "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nEMAIL:ANN@example.org\nTEL;TYPE=CELL:555-7\nPHOTO;"
            "ENCODING=b:"
                + photo
                + "\nEND:VCARD\n"
                  "BEGIN:VCARD\nVERSION:3.0\nN:;;;;\nEMAIL:nobody\nORG:Club\nEND:VCARD\n"
                  "BEGIN:VCARD\nVERSION:3.0\nFN:Carl Berg\nEND:VCARD\n");
        ask::ScriptedAsker asker;
        asker.answerFile(path);
        contactbook *book = openBook();
        ContactsFixture::click(book, "import");
        auto *window = ContactsFixture::topLevel<importcontacts>("importcontacts");
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 60000);
        QVERIFY(!window->showsMapping());
        // Checks the model now and again whenever it signals a change, so it covers the setData()
        // calls below as well.
        QAbstractItemModelTester tester(
            window->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        ImportPreviewModel *model = window->model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(window->findChild<QLabel *>("summary")->text(),
            QString(
                "3 contacts read. 1 may already be in the contact book: choose for each whether to skip it, "
                "update the existing contact or add it anyway. 1 has something that could not be mapped "
                "(it goes into the notes) or that looks wrong. Nothing is stored until you press Import."));
        // A likely duplicate starts as Skip and a new contact as Add, so pressing Import without
        // choosing anything would leave Ann's stored contact as it is.
        QCOMPARE(model->index(0, ImportPreviewModel::Action).data().toString(), QString("Skip"));
        QCOMPARE(model->index(0, ImportPreviewModel::Duplicate).data().toString(),
            QString("Ann Lee <ann@example.org> (same e-mail)"));
        QCOMPARE(model->index(1, ImportPreviewModel::Remarks).data().toString(),
            QString("\u201cnobody\u201d is not an e-mail address. Into the notes: Organisation: Club"));
        QCOMPARE(model->index(2, ImportPreviewModel::Action).data().toString(), QString("Add"));
        // The tool tip shows the file's text as it is (it is written as escaped text for the view).
        QCOMPARE(QTextDocumentFragment::fromHtml(
                     model->index(0, ImportPreviewModel::LastName).data(Qt::ToolTipRole).toString())
                     .toPlainText(),
            QString("First Name: Ann\nLast Name: Lee\nE-mail: ANN@example.org\nCell Phone: 555-7\n"
                    "Picture: the photo in the card"));
        // An update needs an existing contact to write to. Row 0 has one; row 2 has none, so
        // setData() refuses the value and Carl is still added.
        QVERIFY(model->setData(model->index(0, ImportPreviewModel::Action), "Update the existing contact"));
        QVERIFY(!model->setData(model->index(2, ImportPreviewModel::Action), "Update the existing contact"));
        ContactsFixture::click(window, "import");
        QCOMPARE(asker.texts("message"), QStringList { "2 contacts added, 1 updated, 0 skipped." });
        QApplication::processEvents();
        QVERIFY(!ContactsFixture::topLevel<importcontacts>("importcontacts"));
        // Ann's record is updated in its place and gains the cell phone; the other two follow in
        // the order of the file. "Carl Berg" is split into first and last name.
        QCOMPARE(fixture.column("contacts", "fname"), QStringList({ "Ann", "", "Carl" }));
        QCOMPARE(
            fixture.column("contacts", "lname"), QStringList({ "Lee", "Club", "Berg" })); // filed by its club
        QCOMPARE(fixture.column("contacts", "cellphone"), QStringList({ "555-7", "", "" }));
        QCOMPARE(fixture.column("contacts", "notes"), QStringList({ "", "Organisation: Club", "" }));
        // The open contact book takes in the new contacts by itself, perhaps a little later, so
        // this polls.
        QTRY_COMPARE(book->model()->rowCount(), 3);
    }

    void cancelAndBrokenFilesStoreNothing()
    {
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        // The file breaks off inside its only card, with no END:VCARD. The window has to close
        // itself, with one message that names the file in the platform's own path form.
        const QString broken = write(fixture, "cut.vcf", "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\n");
        QVERIFY(!openRead(broken)); // reported, and the window closes
        QCOMPARE(asker.texts("message").size(), 1);
        QVERIFY(asker.texts("message").first().contains(QDir::toNativeSeparators(broken)));
        const QString good = write(fixture, "ok.vcf", "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nEND:VCARD\n");
        importcontacts *window = openRead(good);
        QVERIFY(window);
        ContactsFixture::click(window, "cancel");
        QCOMPARE(fixture.column("contacts", "fname"), QStringList());
        window = openRead(good);
        QVERIFY(window);
        // Escape goes to the preview table, not to the window or a button, and still has to act as
        // Cancel.
        QTest::keyClick(window->preview(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!ContactsFixture::topLevel<importcontacts>("importcontacts"));
        QCOMPARE(fixture.column("contacts", "fname"), QStringList());
    }

    void unknownColumnsAreMappedFirst()
    {
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        // These headings are not recognised, so the window stops at the mapping page. The
        // semicolon has to be found as the separator too: only then are there four columns, with
        // "555" in the last.
        const QString path
            = write(fixture, "list.csv", "Vorname;Nachname;E-Post;Telefon\nEva;Kurz;eva@x.de;555\n");
        importcontacts *window = openRead(path);
        QVERIFY(window);
        QVERIFY(window->showsMapping());
        ColumnMappingForm *mapping = window->mapping();
        QCOMPARE(mapping->rowCount(), 4);
        QCOMPARE(mapping->columnName(2), QString("E-Post"));
        QCOMPARE(mapping->firstRows(3), QString("555"));
        const QStringList fields = { "fname", "lname", "email", "hphone" };
        for (int r = 0; r < 4; ++r) {
            // Each choice carries the field's name as its item data, so it is found by that and
            // not by its wording or its place in the list. findData() gives -1 for a name it does
            // not have, which would leave the box without a choice.
            QComboBox *box = mapping->fieldBox(r);
            box->setCurrentIndex(box->findData(fields[r]));
        }
        // Cancel while the contacts are made goes back to the columns, as they were chosen.
        ContactsFixture::click(window, "continue");
        QVERIFY(window->isReading());
        ContactsFixture::click(window, "cancelreading");
        QTRY_VERIFY_WITH_TIMEOUT(window->showsMapping(), 60000);
        QCOMPARE(mapping->fieldBox(3)->currentData().toString(), "hphone");
        ContactsFixture::click(window, "continue");
        QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 60000);
        QVERIFY(!window->showsMapping());
        QCOMPARE(window->model()->index(0, ImportPreviewModel::Phone).data().toString(), QString("555"));
        ContactsFixture::click(window, "import");
        QCOMPARE(fixture.column("contacts", "email"), QStringList { "eva@x.de" });
    }

    // A screen reader finds each column's drop-down under the column's name, and Tab reaches each in turn.
    void theMappingStepIsReachedByScreenReaderAndKeyboard()
    {
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        // The heading has an ampersand because a label takes "&" as the mark of a shortcut key:
        // unless it is escaped, it would be missing from the name spoken.
        importcontacts *window
            = openRead(write(fixture, "list.csv", "Vorname,Tom & Jerry,E-Post\nEva,x,e@x.de\n"));
        QVERIFY(window);
        QVERIFY(window->showsMapping());
        QSet<QObject *> spoken;
        // Collects the objects that can be reached from the window through the accessibility tree.
        // A null child ends its branch at the loop condition; a child with no QObject behind it is
        // not recorded, but its own children are still visited. It is a std::function because it
        // calls itself by name.
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *face) {
            for (int i = 0; face && i < face->childCount(); ++i) {
                QAccessibleInterface *child = face->child(i);
                if (child && child->object())
                    spoken.insert(child->object());
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(window));
        ColumnMappingForm *mapping = window->mapping();
        QCOMPARE(mapping->rowCount(), 3);
        mapping->fieldBox(0)->setFocus();
        for (int c = 0; c < 3; ++c) {
            QComboBox *box = mapping->fieldBox(c);
            QVERIFY2(spoken.contains(box), qPrintable(box->objectName()));
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
            // The relation gives the interfaces that label this box. One is expected, and the name
            // it speaks must be the heading as it stands in the file, "&" included.
            const auto labels = face->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), mapping->columnName(c));
            // (on Linux a drop-down speaks its value as its name, and its label through the relation)
            QCOMPARE(box->accessibleName(), "Field for the column " + mapping->columnName(c));
            // Each turn ends with Tab, so the next turn checks that it led to the next box, and
            // after the third the focus has to be on "continue". hasFocus() is true only in the
            // active window, hence the polling.
            QTRY_VERIFY(box->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(mapping->columnName(1), QString("Tom & Jerry"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("continue"));
    }

    // The preview shows whole e-mail addresses, phones and remarks, and offers the buttons for all the
    // likely duplicates only when there are some.
    void previewColumnsShowTheirValues()
    {
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        const QString email = "annabel.lee-kingsley@family-of-the-kingsleys.example.org";
        const QString phone = "+44 (0)20 7946 0958 ext. 123";
        const QString path = write(fixture, "one.vcf",
            "BEGIN:VCARD\nVERSION:3.0\nN:Lee-Kingsley;Annabel;;;\nEMAIL:" + email.toUtf8()
                + "\nTEL;TYPE=HOME:" + phone.toUtf8()
                + "\nORG:The Kingsley family reunion committee of the year\nEND:VCARD\n");
        importcontacts *window = openRead(path);
        QVERIFY(window);
        const QFontMetrics metrics = window->preview()->fontMetrics();
        const QString remarks = window->model()->index(0, ImportPreviewModel::Remarks).data().toString();
        QVERIFY(!remarks.isEmpty());
        // Widths are measured in the preview's own font. Each column must be wider than its text,
        // as a cell also needs room for its margins; a width just equal to the text fails.
        for (const auto &[column, text] : { std::pair { int(ImportPreviewModel::Email), email },
                 { int(ImportPreviewModel::Phone), phone }, { int(ImportPreviewModel::Remarks), remarks } })
            QVERIFY2(
                window->preview()->columnWidth(column) > metrics.horizontalAdvance(text), qPrintable(text));
        const QStringList buttons { "skipduplicates", "updateduplicates", "addduplicates" };
        // Nothing is stored yet, so the row is no likely duplicate and the three buttons have
        // nothing to work on. The second reading of the same file turns this round.
        for (const QString &name : buttons)
            QVERIFY2(!window->findChild<QPushButton *>(name)->isEnabled(), qPrintable(name));
        ContactsFixture::click(window, "import");
        QApplication::processEvents();
        window = openRead(path); // now the contact is stored: a likely duplicate
        QVERIFY(window);
        QCOMPARE(window->model()->duplicates(), 1);
        for (const QString &name : buttons)
            QVERIFY2(window->findChild<QPushButton *>(name)->isEnabled(), qPrintable(name));
    }

    // The preview keeps only the first rows of a CSV file; other columns read the rows from the file again.
    void changedColumnsTakeEveryRowAgain()
    {
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        // Two of the headings are recognised and "Hobby" is not. That is enough to go straight to
        // the preview, so the mapping page comes up only through "changecolumns".
        QByteArray csv = "First Name,Last Name,Hobby\n";
        for (int i = 0; i < 10; ++i)
            csv += "Ann" + QByteArray::number(i) + ",Lee,Chess\n";
        importcontacts *window = openRead(write(fixture, "ten.csv", csv));
        QVERIFY(window);
        QCOMPARE(window->model()->rowCount(), 10);
        ContactsFixture::click(window, "changecolumns");
        QVERIFY(window->showsMapping());
        QCOMPARE(window->mapping()->firstRows(0), QString("Ann0 | Ann1 | Ann2"));
        QComboBox *hobby = window->mapping()->fieldBox(2);
        hobby->setCurrentIndex(hobby->findData("interest"));
        ContactsFixture::click(window, "continue");
        QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 60000);
        QVERIFY(!window->showsMapping());
        QCOMPARE(window->model()->rowCount(), 10);
        // Ann9 is in the tenth row, well beyond the three values the mapping page shows. Finding
        // her hobby under "interest" proves that the last row too was read again with the new
        // columns.
        QCOMPARE(window->model()->entries().last().card.value("interest"), QString("Chess"));
        QCOMPARE(window->model()->entries().last().card.value("fname"), QString("Ann9"));
    }

    void tenThousandContactsOpenInOnePreview()
    {
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        QByteArray csv = "First Name,Last Name,E-mail Address\n";
        // Each row has its own first name and address, so none is taken for a duplicate and all
        // 10,000 count as added.
        for (int i = 0; i < 10000; ++i)
            csv += "First" + QByteArray::number(i) + ",Last,f" + QByteArray::number(i) + "@example.org\n";
        importcontacts *window = openRead(write(fixture, "many.csv", csv));
        QVERIFY(window);
        QCOMPARE(window->model()->rowCount(), 10000);
        QCOMPARE(window->preview()->model(), window->model());
        ContactsFixture::click(window, "import");
        QCOMPARE(asker.texts("message"), QStringList { "10000 contacts added, 0 updated, 0 skipped." });
    }

    void cancellingTheReadStoresNothing()
    {
        ContactsFixture fixture;
        fixture.add({ "Kept", "One" });
        ask::ScriptedAsker asker;
        QByteArray vcf;
        // Enough cards that the reading is still under way when Cancel is clicked below; a short
        // file could be finished by then.
        const int cards = 30000;
        for (int i = 0; i < cards; ++i)
            vcf += "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann" + QByteArray::number(i) + ";;;\nEMAIL:ann"
                + QByteArray::number(i) + "@example.org\nEND:VCARD\n";
        const QString path = write(fixture, "big.vcf", vcf);
        // The window opens at once on the reading page and answers while the file is read.
        QPointer<importcontacts> window = importcontacts::open(testFolders(), path);
        QVERIFY(window->isReading());
        QVERIFY(window->progress()->isVisible());
        ContactsFixture::click(window, "cancelreading");
        QCOMPARE(window->findChild<QLabel *>("readingtext")->text(), QString("Cancelling…"));
        // The window is destroyed once the cancelled reading has ended, which turns the QPointer
        // null. Cancelling is no error, so no message is expected, and the contact stored before
        // is still the only one.
        QTRY_VERIFY_WITH_TIMEOUT(!window, 60000);
        QCOMPARE(asker.texts("message"), QStringList());
        QCOMPARE(fixture.column("contacts", "fname"), QStringList { "Kept" });
        // Read to its end, the same file imports whole.
        window = openRead(path);
        QVERIFY(window);
        // The bar does not count cards: it stands at 1000 when all 30,000 have been read.
        QCOMPARE(window->progress()->value(), 1000);
        QCOMPARE(window->model()->rowCount(), cards);
        ContactsFixture::click(window, "import");
        QCOMPARE(asker.texts("message"), QStringList { "30000 contacts added, 0 updated, 0 skipped." });
        QCOMPARE(fixture.column("contacts", "fname").size(), cards + 1);
    }

    void exportWritesTheChosenFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onlyTicked");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("vCard, all") << "out.vcf" << false
                                    << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Lee");
        // The CSV file starts with the UTF-8 byte order mark. The literal is split after it
        // because a hex escape takes in every hex digit that follows, and the F of "First" would
        // be read as part of "\xBF".
        QTest::newRow("CSV, ticked") << "out.csv" << true
                                     << QByteArray("\xEF\xBB\xBF"
                                                   "First Name,");
    }
    void exportWritesTheChosenFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, onlyTicked);
        QFETCH(QByteArray, starts);
        ContactsFixture fixture;
        // The last value is the tick: Bob has it and Ann does not. Answering Yes exports only
        // ticked contacts, so Bob is in both files but Ann only in the one made with No.
        fixture.add({ "Ann", "Lee", "", "", false });
        fixture.add({ "Bob", "Kay", "", "", true });
        ask::ScriptedAsker asker;
        asker.answer(onlyTicked ? ask::Asker::Button::Yes : ask::Asker::Button::No);
        const QString path = fixture.root() + "/" + name;
        asker.answerFile(path);
        contactbook *book = openBook();
        ContactsFixture::click(book, "export");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith(starts), bytes.left(60).constData());
        QCOMPARE(bytes.contains("Ann"), !onlyTicked);
        QVERIFY(bytes.contains("Bob"));
        QCOMPARE(
            asker.texts("notice"), QStringList { onlyTicked ? "1 contact exported" : "2 contacts exported" });
    }

    void duplicatesAreMergedFieldByField()
    {
        ContactsFixture fixture;
        // The first and the third contact form a group although case and accent differ: "Élodie
        // Martin" and "elodie MARTIN". Their e-mail addresses differ as well, so it is the name
        // that matches; Bob is in no group.
        const qint64 first = fixture.add({ "Élodie", "Martin", "elodie@example.fr" });
        fixture.add({ "Bob", "Kay" });
        fixture.add({ "elodie", "MARTIN", "e.martin@example.fr", "05/06/1980", true });
        fixture.write(first, "hphone", "555-1");
        ask::ScriptedAsker asker;
        auto *window = new findduplicates(testFolders());
        window->show();
        QCOMPARE(window->groupList()->count(), 1);
        QCOMPARE(window->groupList()->item(0)->text(),
            QString("Élodie Martin <elodie@example.fr>\nelodie MARTIN <e.martin@example.fr>"));
        QVERIFY(!window->choiceFor("hphone")); // only one of them has a home phone: it is kept
        // The two addresses differ, so there is a drop-down holding both, in the order of the
        // contacts: entry 1 is the later contact's address.
        QComboBox *email = window->choiceFor("email");
        QVERIFY(email);
        QCOMPARE(email->count(), 2);
        email->setCurrentIndex(1);
        // Before "Merge" the window shows the contact it will leave; the address not chosen is kept.
        const QString merged = window->findChild<QLabel *>("merged")->text();
        QVERIFY2(merged.contains("E-mail: e.martin@example.fr\n"), qPrintable(merged));
        QVERIFY2(merged.contains("Notes: Also: elodie@example.fr (E-mail)"), qPrintable(merged));
        QVERIFY2(!merged.contains("(First Name)"), qPrintable(merged)); // another case is no other name
        // The merge keeps the record entered first and removes the later one. What the first
        // lacked comes from the second, here the birthday and the newsletter tick, while its own
        // home phone stays.
        ContactsFixture::click(window, "merge");
        QCOMPARE(fixture.stored(first, "notes").toString(), QString("Also: elodie@example.fr (E-mail)"));
        QCOMPARE(fixture.column("contacts", "fname"), QStringList({ "Élodie", "Bob" }));
        QCOMPARE(fixture.stored(first, "email").toString(), QString("e.martin@example.fr"));
        QCOMPARE(fixture.stored(first, "hphone").toString(), QString("555-1"));
        QCOMPARE(fixture.stored(first, "birthday").toString(), QString("05/06/1980"));
        QCOMPARE(fixture.stored(first, "newsletter").toBool(), true);
        QCOMPARE(fixture.column("contacts", "email"),
            QStringList({ "e.martin@example.fr", "" })); // the second is gone
        // With the only group merged, the list holds a line of text in place of a group.
        QCOMPARE(window->groupList()->item(0)->text(), QString("No likely duplicates were found."));
    }
};

// QTEST_MAIN creates a QApplication, which the windows need; QTEST_GUILESS_MAIN would not.
QTEST_MAIN(tst_ImportWindow)

#include "tst_importwindow.moc"
