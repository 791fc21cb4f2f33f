/*
 * Drives gridsrch and txtgridbase with simulated key presses and checks which record of a table
 * becomes current. init() builds a new table of six titles before each test and cleanup() takes it
 * down. makeBox() gives a box its table and a clock that reads m_now, so a test sets the time
 * between two keys by changing m_now instead of waiting. typeLetters() plays the same two keys
 * inside or outside the double-click interval, and the data rows name the search buffer and the
 * title that should result.
 */
#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"
#include "TestFolders.h"
#include "gridsrch.h"
#include "txtgridbase.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

using namespace classlib;

/// The search boxes over side-column titles in character-code order: capitals before small letters.
class TstSearchBoxes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typingTwoLetters_data();
    void typingTwoLetters();
    void nothingFoundGoesBack();
    void foldedOrderIgnoresLetterCase();
    void escapeInGridsrchGoesBackAndCloses();
    void enterInTxtgridbaseCloses();

private:
    SearchBox *makeBox(bool typed, QWidget *window);
    void typeLetters(SearchBox *box, bool quickly);
    QString current() const { return m_table->text(QStringLiteral("title1")); }

    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
    std::unique_ptr<store::DataView> m_view;
    // Points at a table opened through m_view, so it may be used only between init() and
    // cleanup().
    store::Table *m_table = nullptr;
    // Fake time in milliseconds. It is not set back between tests; only the steps added between
    // two keys matter.
    qint64 m_now = 1000000;
};

void TstSearchBoxes::init()
{
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    m_asker = std::make_unique<ask::ScriptedAsker>();
    m_view = std::make_unique<store::DataView>(m_folders->data());
    m_table = &m_view->open(QStringLiteral("sidetitle2"));
    // Records that a new data folder may bring along are marked deleted, so that only the six
    // titles below can be found.
    m_table->markAllDeleted();
    for (const char *title : { "apple", "sm lower", "Smart", "MANGO", "melon", "SMALL" }) {
        m_table->append();
        m_table->setValue(QStringLiteral("title1"), QString::fromLatin1(title));
    }
    // Capitals first gives MANGO, SMALL, Smart, apple, melon, sm lower. first() therefore leaves
    // MANGO current, which the Escape test expects as its starting point.
    m_table->setOrder(QStringLiteral("title1"));
    m_table->first();
}

void TstSearchBoxes::cleanup()
{
    // The view goes before the folders that hold its data.
    m_view.reset();
    m_asker.reset();
    m_folders.reset();
}

SearchBox *TstSearchBoxes::makeBox(bool typed, QWidget *window)
{
    // The cast gives both branches of the conditional one common type, the base class pointer.
    SearchBox *box = typed ? static_cast<SearchBox *>(new gridsrch(window)) : new txtgridbase(window);
    box->setClock([this] { return m_now; });
    box->setTable(m_table);
    return box;
}

void TstSearchBoxes::typeLetters(SearchBox *box, bool quickly)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::keyClick(box, Qt::Key_S);
    // With an interval of 400 ms, the second key comes 100 ms after the first when quick and 500
    // ms after it when slow.
    m_now += quickly ? interval / 4 : interval + 100;
    QTest::keyClick(box, Qt::Key_M);
}

void TstSearchBoxes::typingTwoLetters_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("quickly");
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("found");
    // The keys arrive as small letters and the buffer keeps them so, yet this box finds the
    // capitals: SMALL comes before Smart because M sorts before m.
    QTest::newRow("txtgridbase quickly finds SM")
        << false << true << QStringLiteral("sm") << QStringLiteral("SMALL");
    // After the long pause the m starts a new search instead of extending the s.
    QTest::newRow("txtgridbase slowly finds M")
        << false << false << QStringLiteral("m") << QStringLiteral("MANGO");
    // Here the letter case counts, so Smart and SMALL are passed over for the one title that
    // begins with a small sm.
    QTest::newRow("gridsrch quickly finds sm as typed")
        << true << true << QStringLiteral("sm") << QStringLiteral("sm lower");
    QTest::newRow("gridsrch slowly finds m as typed")
        << true << false << QStringLiteral("m") << QStringLiteral("melon");
}

void TstSearchBoxes::typingTwoLetters()
{
    QFETCH(bool, typed);
    QFETCH(bool, quickly);
    QFETCH(QString, buffer);
    QFETCH(QString, found);
    QWidget window;
    SearchBox *box = makeBox(typed, &window);
    typeLetters(box, quickly);
    QCOMPARE(box->search().cstuffinkbbuffer(), buffer);
    QCOMPARE(current(), found);
    // The letters are kept in the search buffer; the box itself shows nothing.
    QCOMPARE(box->text(), QString());
}

void TstSearchBoxes::nothingFoundGoesBack()
{
    QWidget window;
    SearchBox *box = makeBox(false, &window);
    QTest::keyClick(box, Qt::Key_S);
    QCOMPARE(current(), QStringLiteral("SMALL"));
    m_now += 10;
    // No title begins with SQ. The buffer still takes the q, but the table returns to SMALL, where
    // the s had put it, and not to MANGO, where it started.
    QTest::keyClick(box, Qt::Key_Q);
    QCOMPARE(box->search().cstuffinkbbuffer(), QStringLiteral("sq"));
    QCOMPARE(current(), QStringLiteral("SMALL"));
}

void TstSearchBoxes::foldedOrderIgnoresLetterCase()
{
    store::Table &contacts = m_view->open(QStringLiteral("contacts"));
    for (const char *name : { "Adams", "Smith", "Jones" }) {
        contacts.append();
        contacts.setValue(QStringLiteral("lname"), QString::fromLatin1(name));
    }
    contacts.setOrder(QStringLiteral("LNAME"));
    contacts.first();
    QWidget window;
    // Declared after its parent window, so it is destroyed first and the window does not delete it
    // a second time.
    gridsrch box(&window);
    box.setClock([this] { return m_now; });
    box.setTable(&contacts);
    // The clock stands still between the two keys, so they count as one search. In this order the
    // small letters find Smith, although gridsrch looks for the text as typed.
    QTest::keyClicks(&box, QStringLiteral("sm"));
    QCOMPARE(contacts.text(QStringLiteral("lname")), QStringLiteral("Smith"));
}

void TstSearchBoxes::escapeInGridsrchGoesBackAndCloses()
{
    QWidget window;
    SearchBox *box = makeBox(true, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(current(), QStringLiteral("MANGO"));
    QTest::keyClick(box, Qt::Key_S);
    QCOMPARE(current(), QStringLiteral("sm lower"));
    // Escape undoes the move made by the s as well as closing the window.
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(current(), QStringLiteral("MANGO"));
    QVERIFY(!window.isVisible());
}

void TstSearchBoxes::enterInTxtgridbaseCloses()
{
    QWidget window;
    SearchBox *box = makeBox(false, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(box, Qt::Key_M);
    // Enter keeps the record that was found and closes the window.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(current(), QStringLiteral("MANGO"));
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TstSearchBoxes)
#include "tst_searchboxes.moc"
