// The newsletter editor: the side-title boxes and their lists.
#include "ContactDetailsFixture.h"
#include "TestRender.h"

using editor::contactdetails;
using editor::LayoutPage;
using namespace contactdetailstest;

// Works the side-title boxes with key presses and list picks, and checks that three places agree:
// the box used, the boxes of the same number on other pages, and the title table on disk. A title
// typed or chosen is expected as the first entry of storedTitles() for that box's number. The
// fixture opens an editor before each test and closes it afterwards, so no test builds on the
// edits of another. Tests that open the list window first register, through whenModal(), what to
// do inside it, because the click that opens it returns only after it has closed.
class tst_contactdetails_titles : public ContactDetailsFixture
{
    Q_OBJECT

private slots:
    void init() { openEditor(); }
    void cleanup() { closeEditor(); }

    void titleTypedButNotLeftIsStoredAtExit();
    void choosingAnotherRecordsTitleListsItTwice();
    void typedTitleIsStoredTrimmedAndCut();
    void typedTitleRefusedByALockedFileIsToldAndKept();
    void titleBoxThreeOnBothTabsOfLayoutFour();
    void titleAddedInListWindowIsInTitleOrder();
    void titleListIsInCharacterCodeOrder();
    void deletingTheChosenTitleChoosesAVisibleOne();
};

void tst_contactdetails_titles::titleTypedButNotLeftIsStoredAtExit()
{
    // announceEnd() belongs to the main window, so this test builds its own window with an editor
    // inside it instead of using m_editor.
    shell::MainWindow window;
    auto *editor = static_cast<contactdetails *>(contactdetails::create(&window, testContext()));
    window.setCentralWidget(editor);
    QLineEdit *edit = editor->page(0)->titleBoxes(1).first()->combo()->lineEdit();
    edit->selectAll();
    // No Tab, Return or change of focus follows, so the title is still only in the line edit when
    // the end is announced. The exit itself has to collect it.
    QTest::keyClicks(edit, QStringLiteral("Last Minute"));
    window.announceEnd();
    QCOMPARE(storedTitles(m_folders->data(), 1).first(), QStringLiteral("Last Minute"));
}

void tst_contactdetails_titles::choosingAnotherRecordsTitleListsItTwice()
{
    editor::TitleBox *box = m_editor->page(0)->titleBoxes(1).first();
    QCOMPARE(box->combo()->currentText(), QStringLiteral("Family News"));
    // "Birthdays" is the title of another record. Picking it copies the text into the first
    // record, over "Family News", and leaves the other record as it was.
    pickTitle(box->combo(), QStringLiteral("Birthdays"));
    QCOMPARE(storedTitles(m_folders->data(), 1).first(), QStringLiteral("Birthdays"));
    QCOMPARE(m_editor->page(4)->titleBoxes(1).first()->combo()->currentText(), QStringLiteral("Birthdays"));

    whenModal([](QWidget *window) { window->close(); });
    box->listButton()->click();
    const QStringList choices = box->choices();
    // One is the record that always held this title, the other is the first record, which has just
    // taken it. Equal titles are not merged in the list.
    QCOMPARE(choices.count(QStringLiteral("Birthdays")), 2);
    QVERIFY(!choices.contains(QStringLiteral("Family News")));
    // Sorting the stored titles and comparing whole lists also catches a title that is missing,
    // extra or out of order.
    QStringList sorted = storedTitles(m_folders->data(), 1);
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(choices, sorted);
}

void tst_contactdetails_titles::typedTitleIsStoredTrimmedAndCut()
{
    editor::TitleBox *box = m_editor->page(4)->titleBoxes(2).first();
    QLineEdit *edit = box->combo()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    const QString typed = QStringLiteral("  Our Very Own Big Family Reunion Weekend  ");
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed.left(30)); // the box takes no more than the table holds
    QTest::keyClick(edit, Qt::Key_Tab);
    // The cut comes before the trim, so the two leading spaces count towards the 30 characters:
    // the box holds "  Our Very Own Big Family Reun", and the table gets the 28 characters from
    // "Our" to "Reun".
    const QString expected = typed.left(30).trimmed();
    QCOMPARE(storedTitles(m_folders->data(), 2).first(), expected);
    QCOMPARE(box->combo()->currentText(), expected);
    QCOMPARE(m_editor->page(0)->titleBoxes(2).first()->combo()->currentText(), expected);
}

// Another program holds the title table when the box is left: the box says so under the editor's title,
// keeps what was typed and stores it with the rest of the newsletter once the file is free.
void tst_contactdetails_titles::typedTitleRefusedByALockedFileIsToldAndKept()
{
    editor::TitleBox *box = m_editor->page(4)->titleBoxes(2).first();
    QLineEdit *edit = box->combo()->lineEdit();
    // Read before the lock is taken, to show later that the refused attempt changed nothing in the
    // table.
    const QStringList before = storedTitles(m_folders->data(), 2);
    // Messages from opening the editor must not count, as the checks below expect exactly one and
    // look at the first one shown.
    m_asker->clear();
    {
        auto holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(store::tableFile(m_folders->data(), QStringLiteral("sidetitle2")));
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        // An exclusive SQLite transaction keeps other connections from writing to this file until
        // the ROLLBACK, so the store tried on Return has to fail.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Harvest Fair"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Tab); // leaving the box does not ask again
        lock.exec(QStringLiteral("ROLLBACK"));
        holder.close();
    }
    // Qt wants no query or connection object left when a connection is removed, so this comes
    // after the block in which holder and lock go out of scope.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    const QStringList told = m_asker->texts(QStringLiteral("message"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(m_asker->shown.first().title, m_editor->windowTitle());
    QVERIFY2(told.first().contains(QStringLiteral("sidetitle2.db")), qPrintable(told.first()));
    QCOMPARE(edit->text(), QStringLiteral("Harvest Fair"));
    QCOMPARE(storedTitles(m_folders->data(), 2), before);

    QVERIFY(m_editor->storePending()); // as printing, sending or Exit do first
    QCOMPARE(storedTitles(m_folders->data(), 2).first(), QStringLiteral("Harvest Fair"));
    // Still the one message from the refused attempt: the later store that succeeds adds none.
    QCOMPARE(m_asker->texts(QStringLiteral("message")).size(), 1);
}

void tst_contactdetails_titles::titleBoxThreeOnBothTabsOfLayoutFour()
{
    m_editor->applyTemplateAnswer(QStringLiteral("4f"));
    const QList<editor::TitleBox *> boxes = m_editor->currentPage()->titleBoxes(3);
    // This layout shows title three once on each of its two tabs. The test types in the first box
    // and then picks in the second, so the title has to travel both ways.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0)->combo()->currentText(), boxes.at(1)->combo()->currentText());
    QLineEdit *edit = boxes.at(0)->combo()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Garden Party"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(boxes.at(1)->combo()->currentText(), QStringLiteral("Garden Party"));
    QCOMPARE(storedTitles(m_folders->data(), 3).first(), QStringLiteral("Garden Party"));
    pickTitle(boxes.at(1)->combo(), QStringLiteral("Snapshots"));
    QCOMPARE(boxes.at(0)->combo()->currentText(), QStringLiteral("Snapshots"));
}

void tst_contactdetails_titles::titleAddedInListWindowIsInTitleOrder()
{
    editor::TitleBox *box = m_editor->page(0)->titleBoxes(2).first();
    QString windowName;
    whenModal([&windowName](QWidget *modal) {
        auto *window = qobject_cast<editor::sidetitlewindow *>(modal);
        QVERIFY(window);
        // Kept for a check outside the lambda: had the window never opened, the name would still
        // be empty and the comparison below would fail.
        windowName = window->objectName();
        window->button(QStringLiteral("&Add"))->click();
        QTest::keyClicks(window->titleEdit(), QStringLiteral("Garage Sale"));
        window->button(QStringLiteral("Close"))->click();
    });
    box->listButton()->click();
    QCOMPARE(windowName, QStringLiteral("sidetitle2"));
    const QStringList choices = box->choices();
    QVERIFY(choices.contains(QStringLiteral("Garage Sale")));
    QStringList sorted = choices;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(choices, sorted);
    QCOMPARE(m_editor->page(3)->titleBoxes(2).first()->choices(), choices);
    // Adding a title only makes the list longer; the title chosen for the box stays.
    QCOMPARE(box->combo()->currentText(), QStringLiteral("Coming Up"));
}

void tst_contactdetails_titles::titleListIsInCharacterCodeOrder()
{
    {
        store::DataView other(m_folders->data());
        store::Table &titles = other.open(QStringLiteral("sidetitle3"));
        titles.markAllDeleted();
        // The order of appending matters: "beta" becomes the first record and so the title the box
        // must show, although it sorts last. "Alpha" is there twice to show that both are listed.
        for (const char *title : { "beta", "Alpha", "Beta", "alpha", "Alpha" }) {
            titles.append();
            titles.setValue(QStringLiteral("title1"), QString::fromLatin1(title));
            QVERIFY(titles.commit());
        }
    }
    editor::TitleBox *box = m_editor->page(4)->titleBoxes(3).first();
    whenModal([](QWidget *window) { window->close(); });
    box->listButton()->click();
    // Capitals have lower character codes than small letters (B is 66, a is 97), so "Beta" comes
    // before "alpha". An order by the rules of a language would mix them.
    QCOMPARE(box->choices(), (QStringList { "Alpha", "Alpha", "Beta", "alpha", "beta" }));
    QCOMPARE(box->combo()->currentText(), QStringLiteral("beta"));
}

void tst_contactdetails_titles::deletingTheChosenTitleChoosesAVisibleOne()
{
    editor::TitleBox *box = m_editor->page(0)->titleBoxes(1).first();
    QCOMPARE(box->combo()->currentText(), QStringLiteral("Family News"));
    // Set before the list window opens, since Delete asks its question while the click on the list
    // button is still running.
    m_asker->answer(ask::Asker::Button::Yes);
    whenModal([](QWidget *modal) {
        auto *window = qobject_cast<editor::sidetitlewindow *>(modal);
        QVERIFY(window);
        // The list window has to open on the chosen title, otherwise Delete would remove a
        // different one.
        QCOMPARE(window->titleEdit()->text(), QStringLiteral("Family News"));
        window->button(QStringLiteral("&Delete"))->click();
        window->button(QStringLiteral("Close"))->click();
    });
    box->listButton()->click();
    QCOMPARE(box->combo()->currentText(), QStringLiteral("Coming Up"));
    QVERIFY(!box->choices().contains(QStringLiteral("Family News")));
    // A choice made after the deletion must land in a record that still exists; storedTitles()
    // would not show it if it went into the deleted one.
    QCOMPARE(m_editor->state().chooseTitle(1, QStringLiteral("Picked")), true);
    QCOMPARE(storedTitles(m_folders->data(), 1).first(), QStringLiteral("Picked"));
}

QTEST_MAIN(tst_contactdetails_titles)
#include "tst_contactdetails_titles.moc"
