/*
 * Drives the newsletter editor through its own widgets and compares three places: what the boxes
 * show, what the editor's state holds, and what the table files hold. Typing goes from a box into
 * the state and reaches the table when storePending or one of the commands that store first is
 * run; storedField and storedTitles read the tables through fresh views to tell the two apart.
 * Choosers, messages and previews go to a scripted asker, whose answers must be queued before the
 * click that asks. Steps inside a modal window are likewise queued with whenModal before the click
 * that opens it.
 */
#include "Asker.h"
#include "BorderThemeArea.h"
#include "BoundLineEdit.h"
#include "BoundTextEdit.h"
#include "ColorThemeArea.h"
#include "DataFolder.h"
#include "DataView.h"
#include "LayoutCatalogue.h"
#include "LayoutPage.h"
#include "LayoutSketch.h"
#include "MainWindow.h"
#include "PictureFiles.h"
#include "PictureFrame.h"
#include "PictureSlot.h"
#include "PrintPanel.h"
#include "TestFolders.h"
#include "TitleBox.h"
#include "contactbook.h"
#include "contactdetails.h"
#include "it.h"
#include "printcontacts.h"
#include "sidetitlewindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using editor::contactdetails;
using editor::LayoutPage;

namespace {

// The value stored in the table, as another window with a private view of its own would read it.
QString storedField(const QString &dataFolder, const QString &table, const QString &field)
{
    // The view is private to this call, so an edit that is still pending in the editor does not
    // show here. Several tests rely on that to prove that something was not stored yet.
    store::DataView view(dataFolder);
    return view.open(table).text(field);
}

// Titles come in the order of recnos(), not sorted as the boxes list them. The tests look for a
// newsletter's chosen title in first(), because choosing or typing a title writes it into that
// record.
QStringList storedTitles(const QString &dataFolder, int titleBox)
{
    store::DataView view(dataFolder);
    store::Table &titles = view.open(QStringLiteral("sidetitle%1").arg(titleBox));
    QStringList all;
    for (qint64 recno : titles.recnos())
        all << titles.valueAt(recno, QStringLiteral("title1")).toString();
    return all;
}

QString writeJpeg(const QString &folder, const QString &name, const QColor &colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder + QLatin1Char('/') + name;
    image.save(path, "JPG");
    return path;
}

// Runs `inside` once the next modal window is up (the title list windows are modal).
void whenModal(std::function<void(QWidget *)> inside)
{
    // The function object is captured by copy because whenModal has returned long before the timer
    // fires. The timer fires inside the modal window's own event loop, so whenModal must be called
    // before the click that opens the window.
    QTimer::singleShot(0, [inside] {
        QWidget *modal = QApplication::activeModalWidget();
        // A failure here marks the test as failed but leaves only this lambda. The test function
        // itself goes on once the modal window is closed.
        QVERIFY(modal);
        inside(modal);
    });
}

void pickTitle(QComboBox *combo, const QString &title)
{
    // findText compares whole entries with case, so the title must be given exactly as listed.
    // When a title is listed twice, the first entry is taken.
    const int index = combo->findText(title);
    QVERIFY(index >= 0);
    // Changing the index from code would not emit activated, and the editor's handling of a user's
    // choice would not run.
    emit combo->activated(index); // what the list does when the user clicks an entry
}

} // namespace

class tst_contactdetails : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and every data row, and runs the
    // other slots in the order declared. A function ending in _data supplies the rows for the one
    // named without it.
    void init();
    void cleanup();

    void opensOnPageOneWithPanelHidden();
    void pagesHoldWhatTheirLayoutHas_data();
    void pagesHoldWhatTheirLayoutHas();
    void templateAnswerShowsItsPage_data();
    void templateAnswerShowsItsPage();
    void printPanelVisibility_data();
    void printPanelVisibility();
    void headlineTypedOnPageOneShowsOnPageFive();
    void sideTextTwoSurvivesLayoutWithoutIt();
    void headlineTakesALongLineAndIsNeverRewritten();
    void boxesTakeNoMoreThanTheirField();
    void textBeyondTheLimitIsLeftOut();
    void tooLongStoredTextIsShownCutAndKept();
    void hiddenPagesCatchUpWhenShown();
    void endlessWordDoesNotFreeze();
    void fitLineFollowsTheTyping();
    void pageStandsAsItsSketchAndPrintedPage_data();
    void pageStandsAsItsSketchAndPrintedPage();
    void currentLayoutShowsBesideSelectTemplate();
    void fitsASmallScreen();
    void fitsASmallScreenWithTheLongestTitles();
    void borderSamplesFollowTheChosenPictures();
    void pendingEditsReachTheTable_data();
    void pendingEditsReachTheTable();
    void titleTypedButNotLeftIsStoredAtExit();
    void keysOfTheMainWindow_data();
    void keysOfTheMainWindow();
    void editsStoredWhenAnotherWindowChangedTheRecord_data();
    void editsStoredWhenAnotherWindowChangedTheRecord();
    void cancellingBrowseKeepsThePicture();
    void photosOfEveryFormatShow_data();
    void photosOfEveryFormatShow();
    void unreadablePictureShowsPlaceholder_data();
    void unreadablePictureShowsPlaceholder();
    void choosingAnotherRecordsTitleListsItTwice();
    void typedTitleIsStoredTrimmedAndCut();
    void typedTitleRefusedByALockedFileIsToldAndKept();
    void titleBoxThreeOnBothTabsOfLayoutFour();
    void titleAddedInListWindowIsInTitleOrder();
    void titleListIsInCharacterCodeOrder();
    void deletingTheChosenTitleChoosesAVisibleOne();
    void activationMakesNewsletterCurrent();
    void headlineFollowsWhatAnotherInstanceStored_data();
    void headlineFollowsWhatAnotherInstanceStored();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void printToContactsGetsTheDesignSettings();
    void helpOpensTheHelpFile();
    void previewPrintRunsTheLayoutsReports_data();
    void previewPrintRunsTheLayoutsReports();
    void noColourGoesToTheContactBookAsASpace();
    void borderAnswerSetsTheFlag();

private:
    // Declared in the order they are needed: the editor works on tables inside the folders and
    // asks through the asker. cleanup lets them go in the reverse order.
    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
    std::unique_ptr<contactdetails> m_editor;
};

void tst_contactdetails::init()
{
    m_folders = std::make_unique<TestFolders>();
    // The tables have to be there with their installed texts before the editor opens them. Tests
    // below count on those texts, such as The Family News as headline and Family News as first
    // title.
    store::ensureDataFolder(m_folders->data());
    // The asker is not passed to the editor. It is made first so that it is in place for whatever
    // the editor may ask from its constructor on.
    m_asker = std::make_unique<ask::ScriptedAsker>();
    m_editor = std::make_unique<contactdetails>(m_folders->data());
    m_editor->resize(1280, 760);
    m_editor->show();
    m_editor->activateWindow();
    // Focus changes and key shortcuts need an active window, and many tests type straight away. If
    // the window does not become active, the test function is not run.
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
}

void tst_contactdetails::cleanup()
{
    // The editor goes first, while its tables and the asker still exist, since closing it may
    // still touch both.
    m_editor.reset();
    m_asker.reset();
    m_folders.reset();
}

void tst_contactdetails::opensOnPageOneWithPanelHidden()
{
    QCOMPARE(m_editor->objectName(), QStringLiteral("contactdetails"));
    QCOMPARE(m_editor->pageCount(), 12);
    // Pages are counted from 0 in the code, while whichpage holds the layout's one-character code.
    // Page 0 is therefore layout 1, and page 11 is layout C.
    QCOMPARE(m_editor->currentPage(), m_editor->page(0));
    QVERIFY(m_editor->page(0)->isVisible());
    QVERIFY(!m_editor->page(1)->isVisible());
    QVERIFY(!m_editor->printPanel()->isVisible());
    // These are read by property name and not through the getters, so the test also fails if a
    // property is renamed or no longer declared.
    QCOMPARE(m_editor->property("whichpage").toString(), QStringLiteral("1"));
    QCOMPARE(m_editor->property("extraimages").toString(), QStringLiteral("f"));
    QCOMPARE(m_editor->property("swhatbackcolor").toString(), QStringLiteral("blue"));
    QCOMPARE(m_editor->property("tborder").toString(), QString());
    QCOMPARE(m_editor->property("picturelocation").toString(), QString());
    QCOMPARE(m_editor->dataView().currentName(), QStringLiteral("newsletter"));
    QCOMPARE(m_editor->page(0)->headline()->text(), QStringLiteral("The Family News"));
    QCOMPARE(m_editor->page(0)->tabs()->currentIndex(), 0);
    QCOMPARE(m_editor->page(0)->tabs()->tabText(0), QStringLiteral("Side Column"));
    // The leading spaces belong to the button texts, and button() is asked for the full text.
    // Contact Book and Ideas have two spaces, the others one.
    const QStringList commands { "  Contact Book", "  Ideas", " Preview / Print", " Email",
        " Select Template", " Help" };
    for (const QString &text : commands)
        QVERIFY2(m_editor->button(text), qPrintable(text));
}

void tst_contactdetails::pagesHoldWhatTheirLayoutHas_data()
{
    // The page column is the index from 0, while the row names use the layout code: index 9 is
    // layout A, 10 is B and 11 is C.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QList<int>>("sideTexts");
    QTest::addColumn<QList<int>>("pictureSlots");
    QTest::addColumn<QList<int>>("titleBoxes"); // how many boxes of table 1, 2 and 3

    QTest::newRow("1: side column and images")
        << 0 << QStringList { "Side Column", "Images" } << QList<int> { 1, 2 } << QList<int> { 1, 2, 3, 4 }
        << QList<int> { 1, 1, 1 };
    QTest::newRow("2: side one only") << 1 << QStringList { "Side Column", "Images" } << QList<int> { 1 }
                                      << QList<int> { 1, 2, 3, 4 } << QList<int> { 1, 0, 1 };
    QTest::newRow("3: six pictures on two tabs")
        << 2 << QStringList { "Images 1", "Images 2" } << QList<int> {} << QList<int> { 1, 2, 3, 4, 5, 6 }
        << QList<int> { 0, 0, 1 };
    // Three side texts and four pictures share two tabs here, and title box 3 stands on both,
    // which is why its count is 2. titleBoxThreeOnBothTabsOfLayoutFour checks that those two boxes
    // stay alike.
    QTest::newRow("4: title three on both tabs")
        << 3 << QStringList { "Side Column", "Images" } << QList<int> { 1, 2, 3 } << QList<int> { 1, 2, 3, 4 }
        << QList<int> { 1, 1, 2 };
    QTest::newRow("5: three side texts, no pictures")
        << 4 << QStringList {} << QList<int> { 1, 2, 3 } << QList<int> {} << QList<int> { 1, 1, 1 };
    QTest::newRow("6: main text only")
        << 5 << QStringList {} << QList<int> {} << QList<int> {} << QList<int> { 0, 0, 0 };
    QTest::newRow("7: one picture") << 6 << QStringList {} << QList<int> {} << QList<int> { 1 }
                                    << QList<int> { 0, 0, 0 };
    QTest::newRow("A: two pictures and title three")
        << 9 << QStringList {} << QList<int> {} << QList<int> { 1, 2 } << QList<int> { 0, 0, 1 };
    QTest::newRow("B: side one and one picture")
        << 10 << QStringList {} << QList<int> { 1 } << QList<int> { 1 } << QList<int> { 1, 0, 0 };
    QTest::newRow("C: side one and four pictures")
        << 11 << QStringList {} << QList<int> { 1 } << QList<int> { 1, 2, 3, 4 } << QList<int> { 1, 0, 1 };
}

void tst_contactdetails::pagesHoldWhatTheirLayoutHas()
{
    QFETCH(int, page);
    QFETCH(QStringList, tabs);
    QFETCH(QList<int>, sideTexts);
    QFETCH(QList<int>, pictureSlots);
    QFETCH(QList<int>, titleBoxes);
    const LayoutPage *shown = m_editor->page(page);
    QStringList tabTexts;
    // tabs() is null on a page without tabs. The loop then does not run, and the empty list
    // matches the empty one in the row.
    for (int i = 0; shown->tabs() && i < shown->tabs()->count(); ++i)
        tabTexts << shown->tabs()->tabText(i);
    QCOMPARE(tabTexts, tabs);
    QList<int> sides, shownSlots;
    for (int k = 1; k <= 3; ++k) {
        // The page gives null for a side text its layout lacks, so asking for 1 to 3 yields the
        // list of those it has. Picture slots work the same way below.
        if (const editor::BoundTextEdit *side = shown->sideText(k)) {
            sides << k;
            // The side columns have no scroll bar on any layout that shows them.
            QCOMPARE(side->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
    }
    for (int n = 1; n <= 6; ++n) {
        if (shown->pictureSlot(n))
            shownSlots << n;
    }
    QCOMPARE(sides, sideTexts);
    QCOMPARE(shownSlots, pictureSlots);
    QList<int> boxes;
    // Boxes are counted for each title table, since one table may have none, one or two boxes on a
    // page. Layout 2, for example, gives 1, 0, 1.
    for (int k = 1; k <= 3; ++k)
        boxes << int(shown->titleBoxes(k).size());
    QCOMPARE(boxes, titleBoxes);
}

void tst_contactdetails::templateAnswerShowsItsPage_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("extraimages");
    QTest::newRow("C with the extra page shows page 12") << "Ct" << 11 << "t";
    QTest::newRow("A without it shows page 10") << "Af" << 9 << "f";
    QTest::newRow("9 shows page 9") << "9f" << 8 << "f";
    // The answer is still taken over: whichpage becomes c, as the test compares it with the first
    // character. Only the page shown stays at layout 1, because no page has that code.
    QTest::newRow("a lower-case letter is no code: page stays") << "cf" << 0 << "f";
}

void tst_contactdetails::templateAnswerShowsItsPage()
{
    QFETCH(QString, answer);
    QFETCH(int, page);
    QFETCH(QString, extraimages);
    // The print panel is opened first so that the last check can show that a template answer hides
    // it, even when the page stays the same.
    m_editor->button(QStringLiteral(" Preview / Print"))->click();
    m_editor->applyTemplateAnswer(answer);
    QCOMPARE(m_editor->whichpage(), answer.left(1));
    QCOMPARE(m_editor->extraimages(), extraimages);
    QCOMPARE(m_editor->currentPage(), m_editor->page(page));
    QVERIFY(!m_editor->printPanel()->isVisible());
}

void tst_contactdetails::printPanelVisibility_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("visible");
    // Rows starting with a space are button texts and are clicked by name in the test's last
    // branch. The others are names for steps the test spells out itself.
    QTest::newRow("click on the editor's background hides") << "editor" << false;
    QTest::newRow("click on the page's background hides") << "page" << false;
    QTest::newRow("Email hides") << " Email" << false;
    QTest::newRow("Help leaves it") << " Help" << true;
    QTest::newRow("typing leaves it") << "type" << true;
    QTest::newRow("its Preview / Print hides") << "panel preview" << false;
    QTest::newRow("its print to contacts hides") << "panel contacts" << false;
}

void tst_contactdetails::printPanelVisibility()
{
    QFETCH(QString, action);
    QFETCH(bool, visible);
    m_editor->button(QStringLiteral(" Preview / Print"))->click();
    // Without this check a panel that never opened would pass every row that expects it hidden.
    QVERIFY(m_editor->printPanel()->isVisible());
    // The points close to the corner, (2, 2) here and (1, 1) on the page, are meant to hit the
    // bare background and not a box lying on it.
    if (action == QLatin1String("editor"))
        QTest::mouseClick(m_editor.get(), Qt::LeftButton, {}, QPoint(2, 2));
    else if (action == QLatin1String("page"))
        QTest::mouseClick(m_editor->currentPage(), Qt::LeftButton, {}, QPoint(1, 1));
    else if (action == QLatin1String("type"))
        QTest::keyClicks(m_editor->currentPage()->headline(), QStringLiteral("x"));
    else if (action == QLatin1String("panel preview"))
        m_editor->printPanel()->previewButton()->click();
    else if (action == QLatin1String("panel contacts"))
        m_editor->printPanel()->contactsButton()->click();
    else
        m_editor->button(action)->click();
    QCOMPARE(m_editor->printPanel()->isVisible(), visible);
}

void tst_contactdetails::headlineTypedOnPageOneShowsOnPageFive()
{
    editor::BoundLineEdit *headline = m_editor->page(0)->headline();
    headline->selectAll();
    QTest::keyClicks(headline, QStringLiteral("Summer at the Lake"));
    m_editor->applyTemplateAnswer(QStringLiteral("5f"));
    QCOMPARE(m_editor->currentPage(), m_editor->page(4));
    QCOMPARE(m_editor->page(4)->headline()->text(), QStringLiteral("Summer at the Lake"));
    // Page 12 has not been shown, yet its headline has the new text already. Headlines are passed
    // on to hidden pages at once, unlike the main text, which hidden pages fetch when shown.
    QCOMPARE(m_editor->page(11)->headline()->text(), QStringLiteral("Summer at the Lake"));
}

void tst_contactdetails::sideTextTwoSurvivesLayoutWithoutIt()
{
    editor::BoundTextEdit *side = m_editor->page(0)->sideText(2);
    side->selectAll();
    QTest::keyClicks(side, QStringLiteral("Bake sale on Friday"));
    m_editor->applyTemplateAnswer(QStringLiteral("2f"));
    // Layout 2 has no box for this text. The state, not the box, is what keeps it, so it is there
    // again when a layout with side text 2 comes back.
    QVERIFY(!m_editor->currentPage()->sideText(2));
    QCOMPARE(m_editor->state().field(QStringLiteral("sidetwo")), QStringLiteral("Bake sale on Friday"));
    m_editor->applyTemplateAnswer(QStringLiteral("1f"));
    QCOMPARE(m_editor->currentPage()->sideText(2)->toPlainText(), QStringLiteral("Bake sale on Friday"));
    m_editor->applyTemplateAnswer(QStringLiteral("4f")); // a page shown for the first time since
    QCOMPARE(m_editor->currentPage()->sideText(2)->toPlainText(), QStringLiteral("Bake sale on Friday"));
}

// A headline of a whole line: typing at its start goes in where the cursor is, the cursor stays
// there, and what is stored is what the box shows.
void tst_contactdetails::headlineTakesALongLineAndIsNeverRewritten()
{
    editor::BoundLineEdit *headline = m_editor->page(0)->headline();
    const QString line
        = QStringLiteral("The Smith Family Christmas Letter, with all the news of the year from "
                         "Anna, Ben and Grandma");
    // Guards the test itself: a line shortened by a later edit would no longer show that a long
    // headline is accepted.
    QVERIFY(line.size() > 90);
    headline->setFocus();
    headline->selectAll();
    QTest::keyClicks(headline, line);
    QCOMPARE(headline->text(), line);
    QTest::keyClick(headline, Qt::Key_Home);
    // Typed one key at a time with the cursor at the start. If the box set its text anew after a
    // key, the cursor would jump to the end and the remaining letters would land there.
    QTest::keyClicks(headline, QStringLiteral("Our "));
    QCOMPARE(headline->text(), QStringLiteral("Our ") + line);
    // The cursor stands after the four characters just typed, the O, u, r and the space, and not
    // at the end of the line.
    QCOMPARE(headline->cursorPosition(), 4);
    // The state has the text with each key, but the table gets it only from storePending on the
    // next line.
    QCOMPARE(m_editor->state().field(QStringLiteral("title1")), headline->text());
    QVERIFY(m_editor->storePending());
    QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("title1")),
        QStringLiteral("Our ") + line);
}

void tst_contactdetails::boxesTakeNoMoreThanTheirField()
{
    editor::BoundLineEdit *headline = m_editor->page(0)->headline();
    QVERIFY(headline->maxLength() >= 120);
    headline->setFocus();
    headline->selectAll();
    // With a limit of 120, say, this types 130 characters: the first replaces the selected
    // headline, 120 fit, and the last 10 are refused.
    const QString tooLong(headline->maxLength() + 10, QLatin1Char('x'));
    QTest::keyClicks(headline, tooLong);
    QCOMPARE(headline->text().size(), headline->maxLength());
    QCOMPARE(m_editor->state().field(QStringLiteral("title1")), headline->text());
    // Each refused key gives its own notice, so ten keys too many give ten. Pasted text that is
    // too long gives a single one, as textBeyondTheLimitIsLeftOut shows.
    QCOMPARE(m_asker->texts(QStringLiteral("notice")).size(), 10);
    QVERIFY(m_asker->texts(QStringLiteral("notice"))
                .first()
                .startsWith(QStringLiteral("The headline takes at most")));
    // Title boxes have a limit of their own, 30 characters, which is what the title tables hold.
    // fitsASmallScreenWithTheLongestTitles uses titles of just that length.
    for (editor::TitleBox *box : m_editor->page(0)->findChildren<editor::TitleBox *>())
        QCOMPARE(box->combo()->lineEdit()->maxLength(), 30);
    QCOMPARE(m_editor->page(0)->mainText()->limit(), editor::EditorState::longTextLimit);
}

// Pasting a whole book: the box keeps what it takes, says so, and stays usable.
void tst_contactdetails::textBeyondTheLimitIsLeftOut()
{
    editor::BoundTextEdit *text = m_editor->page(0)->mainText();
    const QString line = QStringLiteral("A line of the family's news, as long as lines are in a letter.\n");
    QString book;
    // Whole lines are added until the text is at least 500 characters over the limit, so the cut
    // falls inside the pasted text.
    while (book.size() < text->limit() + 500)
        book += line;
    text->selectAll();
    text->insertPlainText(book);
    // The cut is made at the exact character and not at a line or word end. What is kept is the
    // beginning of the pasted text.
    QCOMPARE(text->toPlainText().size(), text->limit());
    QCOMPARE(text->toPlainText(), book.left(text->limit()));
    QCOMPARE(m_editor->state().field(QStringLiteral("memo1")), text->toPlainText());
    // One paste is one edit and so gives one notice, however much of it is left out.
    QCOMPARE(m_asker->texts(QStringLiteral("notice")).size(), 1);
    QVERIFY(m_asker->texts(QStringLiteral("notice")).first().contains(QStringLiteral("left out")));
    QTest::keyClicks(text, QStringLiteral("more")); // refused too: still the limit, and no crash
    QCOMPARE(text->toPlainText().size(), text->limit());
}

void tst_contactdetails::tooLongStoredTextIsShownCutAndKept()
{
    // The text has to be in the table before an editor reads it, so the one made by init is closed
    // and a new one opened after the writing.
    m_editor.reset();
    // One paragraph of words, longer than any box takes, as another program might have stored it.
    QString huge;
    while (huge.size() < editor::EditorState::longTextLimit + 1000)
        huge += QStringLiteral("word ");
    {
        store::DataView view(m_folders->data());
        store::Table &newsletter = view.open(QStringLiteral("newsletter"));
        newsletter.setValue(QStringLiteral("memo1"), huge);
    }
    m_editor = std::make_unique<contactdetails>(m_folders->data());
    m_editor->show();
    editor::BoundTextEdit *text = m_editor->page(0)->mainText();
    QCOMPARE(text->toPlainText().size(), text->limit());
    // The box holds only the first part of the text. If it could be edited, storing it would
    // replace the longer text in the table with the cut one, so it is read-only and has a tool
    // tip.
    QVERIFY(text->isReadOnly());
    QVERIFY(!text->toolTip().isEmpty());
    // Storing must succeed and still leave the field alone. The table is then compared with the
    // full text, not with what the box shows.
    QVERIFY(m_editor->storePending());
    QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("memo1")), huge);
}

// Only the shown page follows each keystroke; another page shows the same text once it is shown.
// A stored text of one endless "word" (a pasted code): shown at once, unwrapped, nothing lost.
void tst_contactdetails::endlessWordDoesNotFreeze()
{
    m_editor.reset();
    // Ten characters below the limit, so the text is not cut and the box stays open for editing.
    // Only the missing spaces make it special.
    const QString code(editor::EditorState::longTextLimit - 10, QLatin1Char('x'));
    {
        store::DataView view(m_folders->data());
        view.open(QStringLiteral("newsletter")).setValue(QStringLiteral("memo1"), code);
    }
    m_editor = std::make_unique<contactdetails>(m_folders->data());
    m_editor->show();
    // Lets the pending layout and painting run now, so that a slow layout of the endless word
    // would hold up the test here.
    QCoreApplication::processEvents();
    editor::BoundTextEdit *text = m_editor->page(0)->mainText();
    QCOMPARE(text->toPlainText(), code);
    // With no place to break the line, wrapping is turned off for this text. The text itself is
    // complete, as the check above shows.
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!text->isReadOnly());
}

void tst_contactdetails::hiddenPagesCatchUpWhenShown()
{
    editor::BoundTextEdit *text = m_editor->page(0)->mainText();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("Dear <CONTACTNAME>,"));
    // Layout 7 is hidden, so its main text is only marked as out of date while page 1 is typed in.
    // That spares updating a dozen large boxes on each key.
    QVERIFY(m_editor->page(6)->mainText()->isStale());
    QVERIFY(!text->isStale());
    m_editor->applyTemplateAnswer(QStringLiteral("7f"));
    QCOMPARE(m_editor->currentPage()->mainText()->toPlainText(), text->toPlainText());
    // Showing the page has fetched the text and cleared the mark. Code that reads a hidden page's
    // box directly must expect old text while isStale() is true.
    QVERIFY(!m_editor->currentPage()->mainText()->isStale());
}

// The line under the main text says how much will not print, a moment after the typing pauses, and
// goes when the text fits again (or a layout with more room is chosen).
void tst_contactdetails::fitLineFollowsTheTyping()
{
    editor::BoundTextEdit *text = m_editor->page(0)->mainText();
    QLabel *line = m_editor->page(0)->fitLine();
    // An empty line means that the text fits only once the first measuring is over. Before that it
    // could equally mean that nothing has been measured yet.
    QTRY_VERIFY(!m_editor->fit().isMeasuring());
    QCOMPARE(line->text(), QString()); // the installed letter fits
    QString letter;
    for (int i = 0; i < 600; ++i)
        letter += QStringLiteral("We went to the lake again and the children learnt to sail. ");
    text->selectAll();
    text->insertPlainText(letter);
    // No event loop has run since the insertion, so a delayed measuring cannot have answered yet.
    // Text here would mean that measuring happens within the edit and slows the typing.
    QCOMPARE(line->text(), QString()); // not on the keystroke itself
    // The first words will not print stand in the line only when something is left out. The wait
    // allows for the pause after typing and for measuring a long letter.
    QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(QStringLiteral("will not print")), 10000);
    QVERIFY(line->isVisible());
    // 7,200 words, of which one page prints well under 1,500 (the text takes the room of the photo
    // frames, as none is chosen): the count is of the whole letter.
    const int leftOut = line->text().section(QLatin1Char(' '), 1, 1).toInt();
    // The second word of the line is the count. The letter has 600 sentences of 12 words, 7,200 in
    // all; less the 1,500 at most that print, more than 5,700 must be left out, and fewer than
    // 7,200 since some do print.
    QVERIFY2(leftOut > 5700 && leftOut < 7200, qPrintable(line->text()));
    text->selectAll();
    // The first key replaces the whole selected letter. The line must then go by itself, without
    // another command.
    QTest::keyClicks(text, QStringLiteral("Short and sweet."));
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), QString(), 10000);
}

namespace {

// Where a box stands on its page, or a block on its sketch, as a rectangle to compare with others.
QRectF placeOn(QWidget *widget, QWidget *page)
{
    // Boxes may lie in nested widgets, each with its own origin. mapTo brings them all to the
    // page's coordinates, and needs the page to be a parent of the widget.
    return QRectF(widget->mapTo(page, QPoint(0, 0)), QSizeF(widget->size()));
}

enum class Relation { RightOf, Below };

bool stands(const QRectF &a, Relation relation, const QRectF &b)
{
    // Only the facing edges are compared, with one unit of tolerance for rounding: with b ending
    // at 300, a may start at 299. Whether the two overlap in the other direction is not looked at.
    return relation == Relation::RightOf ? a.left() >= b.right() - 1 : a.top() >= b.bottom() - 1;
}

// nth counts from 0 among the blocks of the wanted kind only, so side text 2 is nth 1.
QRectF sketchBlock(const QString &code, editor::LayoutSketch::Kind kind, int nth)
{
    int seen = 0;
    for (const auto &block : editor::LayoutSketch::blocksFor(code)) {
        // The count goes up only when the kind matches, because && skips its right side otherwise.
        // For nth = 1 the first picture is compared as 0 and passed over, the second as 1 and
        // returned.
        if (block.kind == kind && seen++ == nth)
            return block.place;
    }
    return {};
}

} // namespace

// Layouts 5, 9 and B: the editor's page, the picker's sketch and the printed page agree on where the
// text, the pictures and the side columns stand.
void tst_contactdetails::pageStandsAsItsSketchAndPrintedPage_data()
{
    // Each row has its own branch in the test, because the three layouts are arranged differently.
    // A new code added here would fall into the branch for layout B.
    QTest::addColumn<QString>("code");
    QTest::newRow("5: three side columns in a row under the text") << "5";
    QTest::newRow("9: two pictures, one over the other, right of the text") << "9";
    QTest::newRow("B: the picture over the text, the side column right of both") << "B";
}

void tst_contactdetails::pageStandsAsItsSketchAndPrintedPage()
{
    QFETCH(QString, code);
    using Kind = editor::LayoutSketch::Kind;
    m_editor->applyTemplateAnswer(code + QStringLiteral("f"));
    LayoutPage *page = m_editor->currentPage();
    // The page has just been shown and its layout is settled by pending events. Reading positions
    // before they have run could give old or default ones.
    QCoreApplication::processEvents();
    const QRectF text = placeOn(page->mainText(), page);
    const QRectF sketchText = sketchBlock(code, Kind::Text, 0);
    if (code == QLatin1String("5")) {
        for (int side = 1; side <= 3; ++side) {
            QVERIFY(stands(placeOn(page->sideText(side), page), Relation::Below, text));
            // Sides are numbered from 1 on the page and from 0 in the sketch, hence the minus one.
            QVERIFY(stands(sketchBlock(code, Kind::SideText, side - 1), Relation::Below, sketchText));
        }
        // Below alone would also accept three columns stacked on each other. These two checks make
        // them a row from left to right.
        QVERIFY(
            stands(placeOn(page->sideText(2), page), Relation::RightOf, placeOn(page->sideText(1), page)));
        QVERIFY(
            stands(placeOn(page->sideText(3), page), Relation::RightOf, placeOn(page->sideText(2), page)));
    } else if (code == QLatin1String("9")) {
        const QRectF first = placeOn(page->pictureSlot(1), page),
                     second = placeOn(page->pictureSlot(2), page);
        QVERIFY(stands(first, Relation::RightOf, text));
        QVERIFY(stands(second, Relation::RightOf, text));
        // Both pictures are right of the text, and this puts the second under the first. Together
        // they fix a column of two.
        QVERIFY(stands(second, Relation::Below, first));
        QVERIFY(stands(sketchBlock(code, Kind::Picture, 0), Relation::RightOf, sketchText));
        QVERIFY(stands(
            sketchBlock(code, Kind::Picture, 1), Relation::Below, sketchBlock(code, Kind::Picture, 0)));
    } else {
        const QRectF picture = placeOn(page->pictureSlot(1), page), side = placeOn(page->sideText(1), page);
        // The text is below the picture, and the side column must clear both of them. Checking it
        // against the text alone would allow it to stand under or beside the picture.
        QVERIFY(stands(text, Relation::Below, picture));
        QVERIFY(stands(side, Relation::RightOf, text));
        QVERIFY(stands(side, Relation::RightOf, picture));
        QVERIFY(stands(sketchText, Relation::Below, sketchBlock(code, Kind::Picture, 0)));
        QVERIFY(stands(sketchBlock(code, Kind::SideText, 0), Relation::RightOf, sketchText));
    }
}

void tst_contactdetails::currentLayoutShowsBesideSelectTemplate()
{
    QCOMPARE(m_editor->currentSketch()->code(), QStringLiteral("1"));
    QVERIFY(m_editor->currentLayoutName()->text().startsWith(QStringLiteral("Layout 1: ")));
    // The sketch and the name have to follow an applied answer, not only the layout found at
    // opening.
    m_editor->applyTemplateAnswer(QStringLiteral("Bf"));
    QCOMPARE(m_editor->currentSketch()->code(), QStringLiteral("B"));
    QVERIFY(m_editor->currentLayoutName()->text().startsWith(QStringLiteral("Layout B: ")));
    // As plain text, a name with characters such as < or & is shown as written and not read as
    // markup.
    QCOMPARE(m_editor->currentLayoutName()->textFormat(), Qt::PlainText);
}

// On a 1024x768 screen, less a desktop panel, the title bar and the menu bar, every layout page and
// the command column can be shown whole.
void tst_contactdetails::fitsASmallScreen()
{
    // This comes to 1012 by 670 pixels: 12 taken from the width, and 40, 30 and 28 from the
    // height.
    const QSize room(1024 - 12, 768 - 40 - 30 - 28);
    for (int i = 0; i < m_editor->pageCount(); ++i) {
        // Takes the code at the same position in the catalogue, which works because catalogue and
        // editor list their pages in the same order.
        m_editor->applyTemplateAnswer(editor::LayoutCatalogue::pages().at(i).code + QStringLiteral("f"));
        // The hint is asked for after the page is shown, so that it speaks for this page together
        // with the command column.
        const QSize needed = m_editor->minimumSizeHint();
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
            qPrintable(
                QStringLiteral("page %1 needs %2x%3").arg(i + 1).arg(needed.width()).arg(needed.height())));
    }
}

// A title box takes 30 characters; titles that long scroll or are cut short inside their box instead of
// widening the window past a 1024 x 768 screen.
void tst_contactdetails::fitsASmallScreenWithTheLongestTitles()
{
    // The titles must be in the tables before an editor reads them, so the one from init is closed
    // first.
    m_editor.reset();
    const QString longest = QStringLiteral("WWWWWWWWWW MMMMMMMMMM WWWWWWWW");
    // Ten, ten and eight wide letters with two spaces make exactly the 30 characters a title box
    // takes. W and M are among the widest letters, which makes this about the worst case.
    QCOMPARE(longest.size(), 30);
    for (int box = 1; box <= 3; ++box) {
        store::DataView view(m_folders->data());
        store::Table &titles = view.open(QStringLiteral("sidetitle%1").arg(box));
        titles.append();
        titles.setValue(QStringLiteral("title1"), longest);
    }
    shell::MainWindow window;
    // create() returns the editor as a more general type, so the cast brings its own methods back.
    // After setCentralWidget the main window owns it, and the test must not delete it.
    auto *editor = static_cast<contactdetails *>(contactdetails::create(&window));
    window.setCentralWidget(editor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int room = 1024 - 12;
    for (int i = 0; i < editor->pageCount(); ++i) {
        editor->applyTemplateAnswer(editor::LayoutCatalogue::pages().at(i).code + QStringLiteral("f"));
        // The appended record adds the long title to the lists, but each box still shows its
        // chosen title. Putting it in the edit line as well tests both ways a box could grow.
        for (editor::TitleBox *box : editor->currentPage()->findChildren<editor::TitleBox *>())
            box->combo()->setEditText(longest);
        QVERIFY2(window.minimumSizeHint().width() <= room,
            qPrintable(
                QStringLiteral("page %1 needs %2 px").arg(i + 1).arg(window.minimumSizeHint().width())));
    }
}

// The main window's four border samples show the border pictures chosen, not always the pumpkins.
void tst_contactdetails::borderSamplesFollowTheChosenPictures()
{
    // Only file names are compared, so the folder in which the samples lie does not matter. The
    // order is that of the frames among the area's children.
    const auto samples = [this] {
        QStringList paths;
        for (auto *sample :
            m_editor->findChild<editor::BorderThemeArea *>()->findChildren<editor::PictureFrame *>())
            paths << QFileInfo(sample->path()).fileName();
        return paths;
    };
    QCOMPARE(samples(),
        QStringList({ "pumpkinsmall1.gif", "pumpkinsmall.gif", "pumpkinsmall1.gif", "pumpkinsmall.gif" }));
    {
        store::DataView borders(m_folders->data()); // as the border-pictures window stores them
        store::Table &newsletter = borders.open(QStringLiteral("newsletter"));
        // All seven border pictures are changed although only four samples exist, so the check
        // below also shows that the samples take the first four.
        for (int slot = 1; slot <= 7; ++slot)
            newsletter.setValue(QStringLiteral("themepic%1").arg(slot),
                m_folders->root() + QStringLiteral("/snowflakes%1.png").arg(slot));
    }
    // The signal is sent by hand in place of opening and closing the border window. On it the
    // editor must read the paths again, since they were written through another view.
    emit m_editor->findChild<editor::BorderThemeArea *>()->borderImagesClosed();
    QCOMPARE(samples(),
        QStringList({ "snowflakes1.png", "snowflakes2.png", "snowflakes3.png", "snowflakes4.png" }));
}

void tst_contactdetails::pendingEditsReachTheTable_data()
{
    QTest::addColumn<QString>("point");
    // The rows are the points at which typed text must be in the table: before a report reads it,
    // and before the program ends.
    QTest::newRow("panel's Preview / Print") << "preview";
    QTest::newRow("Preview / Print to Contacts") << "contacts";
    QTest::newRow("Exit ends the run") << "exit";
    QTest::newRow("main window closed from outside") << "close";
}

void tst_contactdetails::pendingEditsReachTheTable()
{
    QFETCH(QString, point);
    shell::MainWindow window;
    auto *editor = static_cast<contactdetails *>(contactdetails::create(&window));
    window.setCentralWidget(editor);
    window.show();
    // The text is added at the end, so what was there stays and the new sentence closes the field,
    // as the check below expects.
    editor->page(0)->mainText()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->page(0)->mainText(), QStringLiteral(" See you soon."));
    const QString typed = editor->state().field(QStringLiteral("memo1"));
    QVERIFY(typed.endsWith(QStringLiteral("See you soon.")));
    // The typed text must not be in the table yet. Otherwise the comparison at the end would pass
    // without the command having stored anything.
    QVERIFY(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("memo1")) != typed);
    if (point == QLatin1String("preview")) {
        editor->button(QStringLiteral(" Preview / Print"))->click();
        editor->printPanel()->previewButton()->click();
        QCOMPARE(editor->dataView().currentName(), QStringLiteral("newsletter"));
    } else if (point == QLatin1String("contacts")) {
        editor->button(QStringLiteral(" Preview / Print"))->click();
        editor->printPanel()->contactsButton()->click();
    } else if (point == QLatin1String("exit")) {
        // Says that the run is ending without closing the window, so the storing must hang on the
        // announcement itself.
        window.announceEnd();
    } else {
        // Closing from outside ends the program's event loop: run it, as the program does.
        QTimer::singleShot(0, &window, &QWidget::close);
        QCoreApplication::exec();
    }
    QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("memo1")), typed);
    // Once stored, nothing may stay marked as pending, or the next command would write the same
    // text again.
    QVERIFY(!editor->state().hasPending());
}

void tst_contactdetails::keysOfTheMainWindow_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("shown"); ///< what the scripted asker was asked
    QTest::newRow("F1 opens Help") << QKeySequence(Qt::Key_F1) << "help";
    QTest::newRow("Ctrl+P previews the newsletter for printing")
        << QKeySequence(Qt::CTRL | Qt::Key_P) << "preview";
}

// The keys a desktop program answers to, pressed in the newsletter's main text.
void tst_contactdetails::keysOfTheMainWindow()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, shown);
    // Leaves the editor in the main window as the only one, so that this window can become active
    // and gets the keys.
    m_editor.reset();
    shell::MainWindow window;
    auto *editor = static_cast<contactdetails *>(contactdetails::create(&window));
    window.setCentralWidget(editor);
    shell::it::install(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The main text has the focus because a text box could take keys for itself. The shortcut must
    // work from there as well.
    editor->page(0)->mainText()->setFocus();
    // Drops what was asked while the windows were opening, so the list below holds only what the
    // key set off.
    m_asker->clear();
    QTest::keySequence(editor->page(0)->mainText(), key); // (Ctrl+Q ends the run: see tst_menu's bars)
    QStringList kinds;
    for (const ask::ScriptedAsker::Shown &one : std::as_const(m_asker->shown))
        kinds << one.kind;
    // Compares the whole list, so a key that opened its window twice, or something else besides,
    // would fail too.
    QCOMPARE(kinds, QStringList(shown));
}

void tst_contactdetails::titleTypedButNotLeftIsStoredAtExit()
{
    shell::MainWindow window;
    auto *editor = static_cast<contactdetails *>(contactdetails::create(&window));
    window.setCentralWidget(editor);
    // The box never gets Return and is not left, the two ways a typed title is stored at once.
    // Only the end of the run is left to store it.
    QLineEdit *edit = editor->page(0)->titleBoxes(1).first()->combo()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Last Minute"));
    window.announceEnd();
    QCOMPARE(storedTitles(m_folders->data(), 1).first(), QStringLiteral("Last Minute"));
}

void tst_contactdetails::editsStoredWhenAnotherWindowChangedTheRecord_data()
{
    QTest::addColumn<QString>("otherField");
    QTest::addColumn<QString>("expectedHeadline");
    // Here the two windows changed different fields, and both changes must survive. In the other
    // row both changed the headline, and the text typed in this editor wins.
    QTest::newRow("a border picture chosen meanwhile") << "themepic1"
                                                       << "Typed here";
    QTest::newRow("the headline changed elsewhere too") << "title1"
                                                        << "Typed here";
}

void tst_contactdetails::editsStoredWhenAnotherWindowChangedTheRecord()
{
    QFETCH(QString, otherField);
    QFETCH(QString, expectedHeadline);
    editor::BoundLineEdit *headline = m_editor->page(0)->headline();
    headline->selectAll();
    QTest::keyClicks(headline, QStringLiteral("Typed here"));
    {
        // The record changes in the table between the typing and the storing, so the editor's
        // buffered copy of it is out of date when storePending runs.
        store::DataView other(m_folders->data()); // as the border-pictures window writes, unbuffered
        other.open(QStringLiteral("newsletter")).setValue(otherField, QStringLiteral("/elsewhere.jpg"));
    }
    QVERIFY(m_editor->storePending());
    QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("title1")),
        expectedHeadline);
    // When both wrote title1, the other value has been replaced by the typed one, so only the
    // border picture row has something to look for here.
    if (otherField != QLatin1String("title1"))
        QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), otherField),
            QStringLiteral("/elsewhere.jpg"));
    QVERIFY(!m_editor->state().hasPending());
}

void tst_contactdetails::cancellingBrowseKeepsThePicture()
{
    // The folder and the pictures in it are deleted when the test returns, so the paths are good
    // only until then.
    QTemporaryDir pictures;
    const QString chosen = writeJpeg(pictures.path(), QStringLiteral("lake.jpg"), Qt::darkGreen);
    editor::PictureSlot *slot = m_editor->page(0)->pictureSlot(1);
    m_asker->answerPicture(chosen);
    slot->browseButton()->click();
    // picturelocation holds the chooser's last answer and nothing else. After the cancelled browse
    // below it is empty, while the field and the frame keep the picture.
    QCOMPARE(m_editor->picturelocation(), chosen);
    QCOMPARE(slot->frame()->path(), chosen);
    QCOMPARE(slot->frame()->state(), editor::PictureFrame::State::Picture);
    // The same slot on the hidden page 12 has the path at once, since all pages show the same
    // fields.
    QCOMPARE(m_editor->page(11)->pictureSlot(1)->frame()->path(), chosen);

    m_asker->answerPicture(QString());
    slot->browseButton()->click();
    QCOMPARE(m_editor->picturelocation(), QString());
    // The picture's field is separate from picturelocation. Taking the empty answer over into it
    // would lose the picture.
    QCOMPARE(m_editor->state().field(QStringLiteral("aimage1")), chosen);
    QCOMPARE(slot->frame()->path(), chosen);
    QCOMPARE(slot->frame()->state(), editor::PictureFrame::State::Picture);
    QCOMPARE(m_asker->texts(QStringLiteral("picture")).size(), 2);

    m_editor->applyTemplateAnswer(QStringLiteral("7f"));
    QCOMPARE(m_editor->currentPage()->pictureSlot(1)->frame()->path(), chosen);
    // The same picture in the same slot is shown differently by layout: page 7 keeps its
    // proportions, page 1 does not.
    QVERIFY(m_editor->currentPage()->pictureSlot(1)->frame()->keepProportions());
    QVERIFY(!m_editor->page(0)->pictureSlot(1)->frame()->keepProportions());
}

// The formats phones and cameras write: the frame shows the picture itself, the right way up.
void tst_contactdetails::photosOfEveryFormatShow_data()
{
    QTest::addColumn<QString>("name");
    // The suffix is in capitals, as the file comes off the phone, so this row also covers
    // recognising it without regard to case.
    QTest::newRow("HEIC from a phone") << "IMG_0001.HEIC";
    QTest::newRow("HEIF") << "holiday.heif";
    QTest::newRow("TIFF") << "scan.tif";
    QTest::newRow("WebP") << "download.webp";
}

void tst_contactdetails::photosOfEveryFormatShow()
{
    QFETCH(QString, name);
    QTemporaryDir pictures;
    const QString path = pictures.filePath(name);
    const QImage photo = testPhoto(QColor(200, 40, 40));
    // These two go through a helper of the tests, while QImage writes the other formats itself,
    // choosing the format by the suffix.
    if (name.endsWith(QLatin1String("HEIC"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".heif")))
        QVERIFY(writeHeic(photo, path));
    else
        QVERIFY(photo.save(path));
    m_asker->answerPicture(path);
    m_editor->page(0)->pictureSlot(1)->browseButton()->click();
    // The picture slots are on the second tab, Images, which has to be in front for the frame to
    // be shown as the user sees it.
    m_editor->page(0)->tabs()->setCurrentIndex(1);
    editor::PictureFrame *frame = m_editor->page(0)->pictureSlot(1)->frame();
    QCOMPARE(frame->state(), editor::PictureFrame::State::Picture);
    frame->grab(); // painting starts the decode on a worker thread
    QTRY_VERIFY_WITH_TIMEOUT(frame->pictureReady(), 20000);
    const QImage shown = frame->grab().toImage();
    // Three quarters down is well clear of the dark band. The photo is 200, 40, 40 in red, green
    // and blue, and the limits leave room for lossy formats.
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() * 3 / 4);
    QVERIFY2(middle.red() > 150 && middle.green() < 90, qPrintable(middle.name()));
    // A tenth of the way down lies in the band: y = 21 for a frame 200 high. If the picture were
    // upside down, this point would be red and the check would fail.
    const QColor top = shown.pixelColor(shown.width() / 2, shown.height() / 10 + 1);
    QVERIFY2(top.red() < 120, qPrintable(top.name())); // the dark band is still at the top
}

void tst_contactdetails::unreadablePictureShowsPlaceholder_data()
{
    QTest::addColumn<QByteArray>("content");
    // An empty content stands for no file at all: the test then writes nothing, and the chooser
    // names a path that does not exist.
    QTest::newRow("file gone") << QByteArray();
    QTest::newRow("no picture inside") << QByteArray("not a picture at all");
    // The page draws its placeholder for such a file; the editor's frame says the same.
    QTest::newRow("header claims 20000 x 20000") << jpegClaimingSize(20000);
}

void tst_contactdetails::unreadablePictureShowsPlaceholder()
{
    QFETCH(QByteArray, content);
    QTemporaryDir pictures;
    const QString path = pictures.filePath(QStringLiteral("broken.jpg"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The path is handed over as chosen whatever the file holds. The browse accepts it, and it is
    // the frame that shows that it cannot be read.
    m_asker->answerPicture(path);
    m_editor->page(0)->pictureSlot(2)->browseButton()->click();
    m_editor->page(0)->tabs()->setCurrentIndex(1);
    QCOMPARE(m_editor->page(0)->pictureSlot(2)->frame()->state(), editor::PictureFrame::State::Placeholder);
    m_editor->page(0)->pictureSlot(2)->frame()->grab(); // paints without trouble
}

void tst_contactdetails::choosingAnotherRecordsTitleListsItTwice()
{
    editor::TitleBox *box = m_editor->page(0)->titleBoxes(1).first();
    QCOMPARE(box->combo()->currentText(), QStringLiteral("Family News"));
    // Choosing a title copies its text into the newsletter's own title record. Family News is
    // overwritten by Birthdays, and the record that held Birthdays before keeps it.
    pickTitle(box->combo(), QStringLiteral("Birthdays"));
    QCOMPARE(storedTitles(m_folders->data(), 1).first(), QStringLiteral("Birthdays"));
    QCOMPARE(m_editor->page(4)->titleBoxes(1).first()->combo()->currentText(), QStringLiteral("Birthdays"));

    // The title window is opened and closed without a change, which makes the box read its list
    // again.
    whenModal([](QWidget *window) { window->close(); });
    box->listButton()->click();
    const QStringList choices = box->choices();
    // Two records now hold Birthdays and none holds Family News, so the list, with one entry per
    // record, shows the first twice.
    QCOMPARE(choices.count(QStringLiteral("Birthdays")), 2);
    QVERIFY(!choices.contains(QStringLiteral("Family News")));
    QStringList sorted = storedTitles(m_folders->data(), 1);
    std::sort(sorted.begin(), sorted.end());
    // The list must equal the stored titles after sorting, with nothing dropped and nothing
    // merged.
    QCOMPARE(choices, sorted);
}

void tst_contactdetails::typedTitleIsStoredTrimmedAndCut()
{
    editor::TitleBox *box = m_editor->page(4)->titleBoxes(2).first();
    QLineEdit *edit = box->combo()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    const QString typed = QStringLiteral("  Our Very Own Big Family Reunion Weekend  ");
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed.left(30)); // the box takes no more than the table holds
    // Leaving the box with Tab is what stores the title. Until then it is only in the edit line.
    QTest::keyClick(edit, Qt::Key_Tab);
    // The first 30 characters are two spaces and Our Very Own Big Family Reun; trimming leaves 28.
    // The cut comes before the trim, so the leading spaces use up two of the 30 places.
    const QString expected = typed.left(30).trimmed();
    QCOMPARE(storedTitles(m_folders->data(), 2).first(), expected);
    QCOMPARE(box->combo()->currentText(), expected);
    QCOMPARE(m_editor->page(0)->titleBoxes(2).first()->combo()->currentText(), expected);
}

// Another program holds the title table when the box is left: the box says so under the editor's title,
// keeps what was typed and stores it with the rest of the newsletter once the file is free.
void tst_contactdetails::typedTitleRefusedByALockedFileIsToldAndKept()
{
    editor::TitleBox *box = m_editor->page(4)->titleBoxes(2).first();
    QLineEdit *edit = box->combo()->lineEdit();
    // The table as it was before the refused title, to show below that the failed attempt changed
    // nothing in it.
    const QStringList before = storedTitles(m_folders->data(), 2);
    m_asker->clear();
    {
        auto holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(store::tableFile(m_folders->data(), QStringLiteral("sidetitle2")));
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        // An exclusive SQLite transaction on a connection of its own keeps the editor's connection
        // from writing until the ROLLBACK below, just as another program would.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Harvest Fair"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Tab); // leaving the box does not ask again
        lock.exec(QStringLiteral("ROLLBACK"));
        holder.close();
    }
    // Qt wants a connection's QSqlDatabase and QSqlQuery objects gone before it is removed, so
    // this stands after the block that holds them.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    const QStringList told = m_asker->texts(QStringLiteral("message"));
    // Return tried to store and was refused, which gave this message. Tab then left the same text
    // unstored and must not add a second one.
    QCOMPARE(told.size(), 1);
    QCOMPARE(m_asker->shown.first().title, m_editor->windowTitle());
    QVERIFY2(told.first().contains(QStringLiteral("sidetitle2.db")), qPrintable(told.first()));
    QCOMPARE(edit->text(), QStringLiteral("Harvest Fair"));
    // Reading works again now that the lock is gone, and shows the old titles. The new one lives
    // only in the box and in the editor's pending edits.
    QCOMPARE(storedTitles(m_folders->data(), 2), before);

    QVERIFY(m_editor->storePending()); // as printing, sending or Exit do first
    QCOMPARE(storedTitles(m_folders->data(), 2).first(), QStringLiteral("Harvest Fair"));
    // The count is still the one message from before, so the second attempt was stored without
    // asking anything.
    QCOMPARE(m_asker->texts(QStringLiteral("message")).size(), 1);
}

void tst_contactdetails::titleBoxThreeOnBothTabsOfLayoutFour()
{
    m_editor->applyTemplateAnswer(QStringLiteral("4f"));
    const QList<editor::TitleBox *> boxes = m_editor->currentPage()->titleBoxes(3);
    QCOMPARE(boxes.size(), 2);
    // Both boxes show the same table, one on each tab. The test changes first one and then the
    // other, so it covers both directions.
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

void tst_contactdetails::titleAddedInListWindowIsInTitleOrder()
{
    editor::TitleBox *box = m_editor->page(0)->titleBoxes(2).first();
    QString windowName;
    // The name is captured by reference. That holds because the click that opens the window
    // returns only after the window has closed, while windowName is still alive.
    whenModal([&windowName](QWidget *modal) {
        auto *window = qobject_cast<editor::sidetitlewindow *>(modal);
        QVERIFY(window);
        windowName = window->objectName();
        window->button(QStringLiteral("&Add"))->click();
        QTest::keyClicks(window->titleEdit(), QStringLiteral("Garage Sale"));
        // The new title is not confirmed separately. Closing the window has to store it.
        window->button(QStringLiteral("Close"))->click();
    });
    box->listButton()->click();
    // The same window class serves all three title tables, and the object name tells which one is
    // open.
    QCOMPARE(windowName, QStringLiteral("sidetitle2"));
    const QStringList choices = box->choices();
    QVERIFY(choices.contains(QStringLiteral("Garage Sale")));
    QStringList sorted = choices;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(choices, sorted);
    QCOMPARE(m_editor->page(3)->titleBoxes(2).first()->choices(), choices);
    // Adding a title changes the list only. The title chosen for the newsletter stays as it was.
    QCOMPARE(box->combo()->currentText(), QStringLiteral("Coming Up"));
}

void tst_contactdetails::titleListIsInCharacterCodeOrder()
{
    {
        store::DataView other(m_folders->data());
        store::Table &titles = other.open(QStringLiteral("sidetitle3"));
        // Removes the installed titles, so that the five below are the whole list. beta is
        // appended first and so becomes the chosen title, as the last check shows.
        titles.markAllDeleted();
        for (const char *title : { "beta", "Alpha", "Beta", "alpha", "Alpha" }) {
            titles.append();
            titles.setValue(QStringLiteral("title1"), QString::fromLatin1(title));
            QVERIFY(titles.commit());
        }
    }
    editor::TitleBox *box = m_editor->page(4)->titleBoxes(3).first();
    whenModal([](QWidget *window) { window->close(); });
    box->listButton()->click();
    // Capitals have lower codes than small letters, A 65, B 66, a 97 and b 98, so Beta comes
    // before alpha. A sort by language rules would mix them. The double Alpha stays double.
    QCOMPARE(box->choices(), (QStringList { "Alpha", "Alpha", "Beta", "alpha", "beta" }));
    QCOMPARE(box->combo()->currentText(), QStringLiteral("beta"));
}

void tst_contactdetails::deletingTheChosenTitleChoosesAVisibleOne()
{
    editor::TitleBox *box = m_editor->page(0)->titleBoxes(1).first();
    QCOMPARE(box->combo()->currentText(), QStringLiteral("Family News"));
    // Deleting asks for confirmation, and the answer must be waiting before the window opens.
    m_asker->answer(ask::Asker::Button::Yes);
    whenModal([](QWidget *modal) {
        auto *window = qobject_cast<editor::sidetitlewindow *>(modal);
        QVERIFY(window);
        // The list window opens on the newsletter's chosen title, so Delete without any further
        // selection hits just that record.
        QCOMPARE(window->titleEdit()->text(), QStringLiteral("Family News"));
        window->button(QStringLiteral("&Delete"))->click();
        window->button(QStringLiteral("Close"))->click();
    });
    box->listButton()->click();
    // With its record deleted, the box moves on to a title that still exists and does not keep
    // showing the deleted one.
    QCOMPARE(box->combo()->currentText(), QStringLiteral("Coming Up"));
    QVERIFY(!box->choices().contains(QStringLiteral("Family News")));
    QCOMPARE(m_editor->state().chooseTitle(1, QStringLiteral("Picked")), true);
    // The new choice has to be written to the record now shown. Had it gone to the deleted one, it
    // would not appear among the stored titles.
    QCOMPARE(storedTitles(m_folders->data(), 1).first(), QStringLiteral("Picked"));
}

void tst_contactdetails::activationMakesNewsletterCurrent()
{
    m_editor->dataView().select(QStringLiteral("contacts"));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Selected again after the editor has lost activation, so that nothing but the activation that
    // follows can bring the newsletter back.
    m_editor->dataView().select(QStringLiteral("contacts"));
    m_editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    QCOMPARE(m_editor->dataView().currentName(), QStringLiteral("newsletter"));
}

void tst_contactdetails::headlineFollowsWhatAnotherInstanceStored_data()
{
    QTest::addColumn<bool>("anotherProgram"); // else another window of this one, which sends a notice
    QTest::addColumn<bool>("typedHere");
    // The three rows differ in how the change arrives and whether the headline was typed in here.
    // A change from another program brings no notice, so it is seen only on activation.
    QTest::newRow("another instance, box untouched") << true << false;
    QTest::newRow("another window, box untouched") << false << false;
    QTest::newRow("another instance, box typed in keeps its text") << true << true;
}

// Two instances on one data folder: when one stores a new headline, the other's box shows it once it is
// activated (or at once on the store's notice, for a window of the same instance), unless that box holds
// typing of its own.
void tst_contactdetails::headlineFollowsWhatAnotherInstanceStored()
{
    QFETCH(bool, anotherProgram);
    QFETCH(bool, typedHere);
    editor::BoundLineEdit *headline = m_editor->page(0)->headline();
    editor::BoundTextEdit *main = m_editor->page(0)->mainText();
    if (typedHere) {
        // Typed before the other window takes over, so the edit is already pending when the new
        // headline is written elsewhere.
        headline->selectAll();
        QTest::keyClicks(headline, QStringLiteral("Typed here"));
    }
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    if (anotherProgram) {
        // Plain SQL on a connection of its own goes past the store, as another instance's writing
        // does, so this program gets no notice of it.
        auto writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(store::tableFile(m_folders->data(), QStringLiteral("newsletter")));
        QVERIFY(writer.open());
        QSqlQuery update(writer);
        QVERIFY(update.exec(QStringLiteral(
            "UPDATE newsletter SET title1 = 'Stored by A', memo1 = 'Text by A' WHERE recno = 1")));
        QCOMPARE(update.numRowsAffected(), 1);
        writer.close();
    } else {
        store::DataView view(m_folders->data());
        store::Table &newsletter = view.open(QStringLiteral("newsletter"));
        newsletter.setValue(QStringLiteral("title1"), QStringLiteral("Stored by A"));
        newsletter.setValue(QStringLiteral("memo1"), QStringLiteral("Text by A"));
        // Here the store's notice is enough: the box follows while the editor is still inactive.
        // The wait gives the event loop the chance to deliver it.
        QTRY_COMPARE(headline->text(), QStringLiteral("Stored by A"));
    }
    // In the row that uses a data view this connection was never added, and Qt then ignores the
    // call.
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    m_editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    QCOMPARE(headline->text(), typedHere ? QStringLiteral("Typed here") : QStringLiteral("Stored by A"));
    // The main text follows in all rows, even where the headline was typed in. What is kept or
    // taken over is decided field by field, not for the record as a whole.
    QCOMPARE(main->toPlainText(), QStringLiteral("Text by A"));
    QCOMPARE(m_editor->state().field(QStringLiteral("title1")), headline->text());
    // In the row with typing this writes Typed here over Stored by A. In the others it must leave
    // the other instance's headline in place.
    QVERIFY(m_editor->storePending());
    QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("title1")),
        headline->text());
}

void tst_contactdetails::commandsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    // The second column is the object name of the window that has to appear, not its title.
    QTest::newRow("Ideas") << "  Ideas"
                           << "ideas";
    QTest::newRow("Contact Book") << "  Contact Book"
                                  << "contactbook";
    QTest::newRow("Email") << " Email"
                           << "emailcontacts2";
    QTest::newRow("Preview / Print to Contacts") << "panel contacts"
                                                 << "printcontacts";
}

// Each opens modeless: the editor goes on at once, and stays usable while the window is open.
void tst_contactdetails::commandsOpenTheirWindows()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    if (command == QLatin1String("panel contacts")) {
        m_editor->button(QStringLiteral(" Preview / Print"))->click();
        m_editor->printPanel()->contactsButton()->click();
    } else {
        m_editor->button(command)->click();
    }
    QWidget *opened = nullptr;
    // The windows are looked for among all top-level widgets by object name. Hidden ones are
    // passed over, so a window that was created but not shown does not count.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == window && top->isVisible())
            opened = top;
    }
    QVERIFY(opened);
    QVERIFY(!opened->isModal());
    // Typing while the window is open shows that the editor is still usable, and the state must
    // take the key as usual.
    QTest::keyClicks(m_editor->page(0)->headline(), QStringLiteral("!"));
    QVERIFY(m_editor->state().field(QStringLiteral("title1")).endsWith(QLatin1Char('!')));
    opened->close();
}

void tst_contactdetails::printToContactsGetsTheDesignSettings()
{
    m_editor->applyTemplateAnswer(QStringLiteral("9t"));
    m_editor->colourArea()->setThemeColour(QString());
    m_editor->button(QStringLiteral(" Preview / Print"))->click();
    m_editor->printPanel()->contactsButton()->click();
    // Found as a child of the editor, which shows that the editor is its parent and that it opened
    // without holding up this test.
    auto *window = m_editor->findChild<output::printcontacts *>();
    QVERIFY(window);
    QCOMPARE(window->whichpage(), QStringLiteral("9"));
    QCOMPARE(window->extraimages(), QStringLiteral("t"));
    // With no colour set, this window gets an empty string. The contact book gets a single space
    // for the same setting, as noColourGoesToTheContactBookAsASpace shows.
    QCOMPARE(window->swhatbackcolor(), QString());
    QCOMPARE(window->tborder(), QString());
    window->close();
}

void tst_contactdetails::helpOpensTheHelpFile()
{
    m_editor->button(QStringLiteral(" Help"))->click();
    QCOMPARE(m_asker->texts(QStringLiteral("help")),
        QStringList { store::Folders::launch() + QStringLiteral("/fendryfamilynewsletter.chm") });
}

void tst_contactdetails::previewPrintRunsTheLayoutsReports_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("pages"); // all in one preview
    QTest::newRow("layout 1 alone") << "1f" << 1;
    // The t adds the additional page to the layout's own, so one preview holds two pages. With an
    // unknown layout code not even the additional page is previewed.
    QTest::newRow("layout 7 with the additional page") << "7t" << 2;
    QTest::newRow("no layout code: nothing") << "xt" << 0;
}

void tst_contactdetails::previewPrintRunsTheLayoutsReports()
{
    QFETCH(QString, answer);
    QFETCH(int, pages);
    m_editor->applyTemplateAnswer(answer);
    // Another table is made current on purpose, so that the last check shows that the command goes
    // back to the newsletter itself.
    m_editor->dataView().select(QStringLiteral("sidetitle2"));
    m_editor->button(QStringLiteral(" Preview / Print"))->click();
    m_editor->printPanel()->previewButton()->click();
    // The layout and the additional page are joined in a single preview and not shown one after
    // the other, so one entry is right for either page count.
    QCOMPARE(int(m_asker->texts(QStringLiteral("preview")).size()), pages > 0 ? 1 : 0);
    if (pages > 0)
        QCOMPARE(m_asker->shown.constLast().pages, pages);
    QVERIFY(!m_editor->printPanel()->isVisible());
    QCOMPARE(m_editor->dataView().currentName(), QStringLiteral("newsletter"));
}

void tst_contactdetails::noColourGoesToTheContactBookAsASpace()
{
    m_editor->colourArea()->setThemeColour(QString());
    QCOMPARE(m_editor->swhatbackcolor(), QString());
    m_editor->button(QStringLiteral("  Contact Book"))->click();
    // Opening the contact book changes the editor's own value too, not just what is passed on.
    // From then on no colour may be either an empty string or a space.
    QCOMPARE(m_editor->swhatbackcolor(), QStringLiteral(" "));
    auto *book = m_editor->findChild<contacts::contactbook *>();
    QVERIFY(book);
    QCOMPARE(book->swhatbackcolor(), QStringLiteral(" "));
    // Choosing a colour afterwards replaces the space, so nothing of it is left in the value.
    m_editor->colourArea()->setThemeColour(QStringLiteral("green"));
    QCOMPARE(m_editor->swhatbackcolor(), QStringLiteral("green"));
}

void tst_contactdetails::borderAnswerSetsTheFlag()
{
    // Before an answer the flag is empty, which is neither t nor f. Code that reads it has three
    // cases to deal with.
    QCOMPARE(m_editor->tborder(), QString());
    QRadioButton *yes = nullptr;
    QRadioButton *no = nullptr;
    // The buttons are found by their text, as they are given no names here. Should either text
    // change, the pointer stays null and the check after the loop fails before it is used.
    for (QRadioButton *option : m_editor->borderArea()->findChildren<QRadioButton *>()) {
        if (option->text() == QLatin1String("Yes"))
            yes = option;
        else if (option->text() == QLatin1String("No"))
            no = option;
    }
    QVERIFY(yes && no);
    yes->click();
    QCOMPARE(m_editor->tborder(), QStringLiteral("t"));
    no->click();
    QCOMPARE(m_editor->tborder(), QStringLiteral("f"));
}

// Supplies main() with a QApplication, so these tests form a program of their own. The moc output
// included after it belongs to the class declared in this .cpp.
QTEST_MAIN(tst_contactdetails)
#include "tst_contactdetails.moc"
