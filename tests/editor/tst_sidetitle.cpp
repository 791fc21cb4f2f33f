/*
 * Drives the side-column title window through its buttons and key presses, then reads the tables
 * back through a separate view to see what was really stored. Before each test the three title
 * tables are filled with the same five titles, so the expected lists can be written out in full.
 * Questions, previews and their answers go through a scripted asker, and an answer or preview
 * handler must be in place before the click that needs it. Tests that check stored titles close
 * the window first, since closing also stores or drops a change still being typed.
 */
#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"
#include "TestFolders.h"
#include "TitleList.h"
#include "TitleListPages.h"
#include "sidetitlewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <memory>

using editor::sidetitlewindow;
using editor::TitleList;

namespace {

const QString titleField = QStringLiteral("title1");

// The titles as stored, in stored order, read through a view of their own.
QStringList storedTitles(const QString &dataFolder, int titleBox)
{
    store::DataView view(dataFolder);
    store::Table &titles = view.open(QStringLiteral("sidetitle%1").arg(titleBox));
    QStringList all;
    for (qint64 recno : titles.recnos())
        all << titles.valueAt(recno, titleField).toString();
    return all;
}

// Deletes what the table holds and appends the titles one by one, so the order of the list becomes
// the stored order and duplicates stay separate records. A QVERIFY that fails in here marks the
// test as failed but returns only from this helper; the caller carries on.
void replaceTitles(const QString &dataFolder, int titleBox, const QStringList &titles)
{
    store::DataView view(dataFolder);
    store::Table &table = view.open(QStringLiteral("sidetitle%1").arg(titleBox));
    table.markAllDeleted();
    for (const QString &title : titles) {
        table.append();
        table.setValue(titleField, title);
        QVERIFY(table.commit());
    }
}

} // namespace

class tst_sidetitle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowNamesCaptionsAndButtons_data();
    void windowNamesCaptionsAndButtons();
    void walksInTheWindowsOrder_data();
    void walksInTheWindowsOrder();
    void halfTypedChangeIsStored_data();
    void halfTypedChangeIsStored();
    void blankAddIsDropped();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void findSearchesAsYouType();
    void printShowsEveryTitle();
    void conflictWithAnotherUserAsks_data();
    void conflictWithAnotherUserAsks();

private:
    std::unique_ptr<TestFolders> m_folders;
    // Made anew for each test, so the counts of messages and previews start from nothing.
    std::unique_ptr<ask::ScriptedAsker> m_asker;
};

void tst_sidetitle::init()
{
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    m_asker = std::make_unique<ask::ScriptedAsker>();
    // The five titles are picked to tell orders apart: "Birthdays" stands twice, and
    // "anniversaries" begins with a small letter.
    for (int box = 1; box <= 3; ++box)
        replaceTitles(
            m_folders->data(), box, { "News", "Birthdays", "anniversaries", "Zoo Trip", "Birthdays" });
}

void tst_sidetitle::cleanup()
{
    m_asker.reset();
    m_folders.reset();
}

void tst_sidetitle::windowNamesCaptionsAndButtons_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("caption");
    QTest::newRow("one") << 1 << "Side Column One Title";
    QTest::newRow("two") << 2 << "Side Column Two Title";
    QTest::newRow("three") << 3 << "Side Column Three Title";
}

void tst_sidetitle::windowNamesCaptionsAndButtons()
{
    QFETCH(int, box);
    QFETCH(QString, caption);
    sidetitlewindow window(box, m_folders->data());
    QCOMPARE(window.objectName(), QStringLiteral("sidetitle%1").arg(box));
    QCOMPARE(window.windowTitle(), caption);
    QVERIFY(window.isModal());
    QStringList captions;
    // The captions are gathered in the order the buttons are found as children, so the comparison
    // fixes that order and the & shortcuts as well as the words.
    for (QPushButton *button : window.findChildren<QPushButton *>())
        captions << button->text();
    QCOMPARE(captions,
        (QStringList { "<<", "<", ">", ">>", "&Find", "&Print", "&Add", "&Edit", "&Delete", "Close" }));
    QCOMPARE(window.titleEdit()->maxLength(), 30);
    QVERIFY(window.titleEdit()->isReadOnly());
    // One label that reads "Title:" and has the title field as its buddy is enough; other labels
    // are passed over.
    bool labelled = false;
    for (QLabel *label : window.findChildren<QLabel *>())
        labelled
            = labelled || (label->text() == QLatin1String("Title:") && label->buddy() == window.titleEdit());
    QVERIFY(labelled);
}

void tst_sidetitle::walksInTheWindowsOrder_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("sidetitle1 in stored order")
        << 1 << QStringList { "News", "Birthdays", "anniversaries", "Zoo Trip", "Birthdays" };
    // Sorting goes by character code, in which capitals come before small letters: "Zoo Trip" is
    // ahead of "anniversaries" because Z is 90 and a is 97.
    QTest::newRow("sidetitle2 by title")
        << 2 << QStringList { "Birthdays", "Birthdays", "News", "Zoo Trip", "anniversaries" };
    QTest::newRow("sidetitle3 by title")
        << 3 << QStringList { "Birthdays", "Birthdays", "News", "Zoo Trip", "anniversaries" };
}

void tst_sidetitle::walksInTheWindowsOrder()
{
    QFETCH(int, box);
    QFETCH(QStringList, order);
    sidetitlewindow window(box, m_folders->data());
    // The window opens on its first title, which is taken before any click. The loop therefore
    // starts at 1 and clicks four times for five titles. Where the two "Birthdays" are neighbours,
    // the walk must still stop at both.
    QStringList walked { window.titleEdit()->text() };
    for (int i = 1; i < order.size(); ++i) {
        window.button(QStringLiteral(">"))->click();
        walked << window.titleEdit()->text();
    }
    QCOMPARE(walked, order);
    // One more step at the end must stay on the last title, neither wrapping round nor showing a
    // blank.
    window.button(QStringLiteral(">"))->click();
    QCOMPARE(window.titleEdit()->text(), order.last());
    window.button(QStringLiteral("<<"))->click();
    QCOMPARE(window.titleEdit()->text(), order.first());
    window.button(QStringLiteral(">>"))->click();
    QCOMPARE(window.titleEdit()->text(), order.last());
    window.button(QStringLiteral("<"))->click();
    QCOMPARE(window.titleEdit()->text(), order.at(order.size() - 2));
}

void tst_sidetitle::halfTypedChangeIsStored_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QStringList>("stored");
    // Box 1 keeps stored order, so an added title ends up last. An edit changes the title the
    // window opened on, so "Picnic" takes the place of "News" at the front.
    const QStringList added { "News", "Birthdays", "anniversaries", "Zoo Trip", "Birthdays", "Picnic" };
    const QStringList edited { "Picnic", "Birthdays", "anniversaries", "Zoo Trip", "Birthdays" };
    QTest::newRow("add, then move") << "&Add"
                                    << ">>" << added;
    QTest::newRow("add, then close") << "&Add"
                                     << "Close" << added;
    QTest::newRow("edit, then move") << "&Edit"
                                     << ">" << edited;
    QTest::newRow("edit, then close") << "&Edit"
                                      << "Close" << edited;
}

void tst_sidetitle::halfTypedChangeIsStored()
{
    QFETCH(QString, start);
    QFETCH(QString, leave);
    QFETCH(QStringList, stored);
    sidetitlewindow window(1, m_folders->data());
    // Needed for the isVisible() check at the end, which would hold for a window that was never
    // shown even if Close did nothing.
    window.show();
    window.button(start)->click();
    QVERIFY(!window.titleEdit()->isReadOnly());
    // With the old text selected, the first key replaces it; otherwise an edit would mix "Picnic"
    // into "News".
    window.titleEdit()->selectAll();
    QTest::keyClicks(window.titleEdit(), QStringLiteral("Picnic"));
    window.button(leave)->click();
    // Moving away ends the typing and makes the field read-only again, but leaves the window open.
    // It is closed here so that both ways of leaving reach the same final checks.
    if (leave != QLatin1String("Close")) {
        QVERIFY(window.titleEdit()->isReadOnly());
        window.button(QStringLiteral("Close"))->click();
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(storedTitles(m_folders->data(), 1), stored);
}

void tst_sidetitle::blankAddIsDropped()
{
    sidetitlewindow window(2, m_folders->data());
    window.button(QStringLiteral(">"))->click();
    window.button(QStringLiteral("&Add"))->click();
    QCOMPARE(window.titleEdit()->text(), QString());
    window.button(QStringLiteral("Close"))->click();
    // The five titles from init() are all that is left: the blank record never counts as a title.
    // The list must then stand on a real title again, the one it was on when the add began.
    QCOMPARE(storedTitles(m_folders->data(), 2).size(), 5);
    QCOMPARE(window.list().title(), QStringLiteral("Birthdays"));
}

void tst_sidetitle::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("answered No: kept")
        << false << QStringList { "News", "Birthdays", "anniversaries", "Zoo Trip", "Birthdays" };
    // Only the record at the second place goes. The other "Birthdays", stored last, has to stay,
    // so a delete that went by the title's text would fail this row.
    QTest::newRow("answered Yes: gone")
        << true << QStringList { "News", "anniversaries", "Zoo Trip", "Birthdays" };
}

void tst_sidetitle::deleteAsksFirst()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, stored);
    sidetitlewindow window(1, m_folders->data());
    window.button(QStringLiteral(">"))->click();
    // Set before the click, because the question is asked and answered while the click is being
    // handled.
    m_asker->answer(yes ? ask::Asker::Button::Yes : ask::Asker::Button::No);
    window.button(QStringLiteral("&Delete"))->click();
    QCOMPARE(m_asker->texts(QStringLiteral("message")).size(), 1);
    QVERIFY(m_asker->texts(QStringLiteral("message")).first().contains(QStringLiteral("Birthdays")));
    // After a delete the window moves on to the title that followed, here from "Birthdays" to
    // "anniversaries"; after No it stays where it was.
    QCOMPARE(window.titleEdit()->text(), yes ? QStringLiteral("anniversaries") : QStringLiteral("Birthdays"));
    window.button(QStringLiteral("Close"))->click();
    QCOMPARE(storedTitles(m_folders->data(), 1), stored);
}

void tst_sidetitle::findSearchesAsYouType()
{
    sidetitlewindow window(3, m_folders->data());
    // A child widget counts as visible only while its window is shown, so the check on the find
    // field depends on this.
    window.show();
    window.button(QStringLiteral("&Find"))->click();
    QVERIFY(window.findEdit()->isVisible());
    // A small z has to find "Zoo Trip", so the search ignores case.
    QTest::keyClicks(window.findEdit(), QStringLiteral("z"));
    QCOMPARE(window.titleEdit()->text(), QStringLiteral("Zoo Trip"));
    QTest::keyClick(window.findEdit(), Qt::Key_Backspace);
    QTest::keyClicks(window.findEdit(), QStringLiteral("ann"));
    QCOMPARE(window.titleEdit()->text(), QStringLiteral("anniversaries"));
    // The field now holds "annx", which no title matches; the window must keep the last title
    // found.
    QTest::keyClicks(window.findEdit(), QStringLiteral("x"));
    QCOMPARE(window.titleEdit()->text(), QStringLiteral("anniversaries"));
}

void tst_sidetitle::printShowsEveryTitle()
{
    QStringList many;
    // Four titles more than one page holds, so the list must run on to a second page. The numbers
    // are padded to two digits because box 2 sorts by title: unpadded, "Title 10" would come
    // before "Title 2". This keeps the sorted order equal to the order of the list up to "Title
    // 99".
    for (int i = 0; i < editor::TitleListPages::linesPerPage + 4; ++i)
        many << QStringLiteral("Title %1").arg(i, 2, 10, QLatin1Char('0'));
    replaceTitles(m_folders->data(), 2, many);
    sidetitlewindow window(2, m_folders->data());
    int pages = 0;
    QString title;
    // The handler writes to locals of this test, which works because the preview runs within the
    // click below. It paints each page to show that painting gets through; the picture itself is
    // not compared.
    m_asker->onPreview = [&](const ask::PageSet &set) {
        pages = set.pageCount();
        title = set.title();
        QImage page(612, 792, QImage::Format_RGB32);
        QPainter painter(&page);
        for (int i = 0; i < set.pageCount(); ++i)
            set.paintPage(&painter, i, QRectF(0, 0, 612, 792));
    };
    window.button(QStringLiteral("&Print"))->click();
    QCOMPARE(m_asker->texts(QStringLiteral("preview")).size(), 1);
    QCOMPARE(pages, 2);
    QCOMPARE(title, QStringLiteral("Side Column Two Title"));
    QCOMPARE(window.list().titles(), many);
}

void tst_sidetitle::conflictWithAnotherUserAsks_data()
{
    QTest::addColumn<bool>("keepMine");
    QTest::addColumn<QString>("stored");
    QTest::newRow("keep mine") << true << "Mine";
    QTest::newRow("keep theirs") << false << "Theirs";
}

void tst_sidetitle::conflictWithAnotherUserAsks()
{
    QFETCH(bool, keepMine);
    QFETCH(QString, stored);
    sidetitlewindow window(1, m_folders->data());
    window.button(QStringLiteral("&Edit"))->click();
    window.titleEdit()->selectAll();
    QTest::keyClicks(window.titleEdit(), QStringLiteral("Mine"));
    {
        // The other user's change comes after the edit has begun and before the window stores it,
        // which is what makes the conflict. The block closes this view first, so "Theirs" is
        // already in the table when Close is clicked.
        store::DataView other(m_folders->data());
        store::Table &titles = other.open(QStringLiteral("sidetitle1"));
        titles.setValue(titleField, QStringLiteral("Theirs"));
    }
    m_asker->answer(keepMine ? ask::Asker::Button::Yes : ask::Asker::Button::No);
    window.button(QStringLiteral("Close"))->click();
    QCOMPARE(m_asker->texts(QStringLiteral("message")).size(), 1);
    // Both users changed the first record, which held "News". Yes leaves "Mine" there and No
    // leaves "Theirs", after exactly one question.
    QCOMPARE(storedTitles(m_folders->data(), 1).first(), stored);
}

QTEST_MAIN(tst_sidetitle)
#include "tst_sidetitle.moc"
