// The main menu: its pads and bars as the person sees them, the web links, help, About, the Edit
// commands on the focused text box, and Exit.

#include "Asker.h"
#include "Folders.h"
#include "MainWindow.h"
#include "TestFolders.h"
#include "WebLinks.h"
#include "about.h"
#include "it.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// What a menu draws for a bar: the text with the shortcut label after the tab.
struct MenuText : QMenu
{
    // Asks the menu to fill a style option as it does for painting and returns the text found
    // there. No MenuText object is ever made; the struct only gives access to a protected method.
    static QString shown(QMenu *menu, QAction *action)
    {
        QStyleOptionMenuItem option;
        // initStyleOption() is protected in QMenu and may be named only through a derived class.
        // As it is inherited, the pointer has the type of a QMenu member and can be called on an
        // ordinary QMenu.
        auto initStyleOption = &MenuText::initStyleOption;
        (menu->*initStyleOption)(&option, action);
        return option.text;
    }
};

// Finds a pad by its exact title, ampersand included, such as "&File". Entries without a menu are
// passed over; null means there is no such pad.
QMenu *pad(QMenuBar *bar, const QString &title)
{
    for (QAction *action : bar->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// The pad title keeps its ampersand, but the prompt is given as the person reads it, without
// ampersand or key label.
QAction *barOf(QMenuBar *bar, const QString &padTitle, const QString &prompt)
{
    QMenu *menu = pad(bar, padTitle);
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        // "Cu&t\tCtrl+X" is cut at the tab to "Cu&t" and then becomes "Cut".
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == prompt)
            return action;
    }
    return nullptr;
}

// Hidden windows don't count, so a closed one still waiting for its deletion isn't found.
QWidget *topLevel(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

// Tests the menu that it::install() puts on a main window. init() makes a new window and asker for
// each test and clears the site address; bar() then finds an entry by pad and prompt, and the
// tests trigger it as a click would. Web pages, help and messages are read back from the asker
// instead of being opened. The Edit tests also need an active window with a focused box, which
// showWithBox() provides.
class tst_menu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void installEmptiesTheMenuBarFirst();
    void padsInOrderWithAltLetters();
    void bars_data();
    void bars();

    void webLinks_data();
    void webLinks();
    void webLinkWithoutABrowserSaysSoAndShowsTheAddress_data();
    void webLinkWithoutABrowserSaysSoAndShowsTheAddress();
    void orderStationeryAndMoreClipartOpenTheSamePage();
    void checkForUpdatesInHelpAndAboutOpenTheSamePage();
    void linksFollowTheSiteAddressSetting_data();
    void linksFollowTheSiteAddressSetting();
    void helpOpensTheHelpFileOfTheLaunchFolder();
    void aboutBarOpensOneAboutWindow();

    void editCommands_data();
    void editCommands();
    void undoAndRedoFromTheMenu_data();
    void undoAndRedoFromTheMenu();
    void shortcutKeysActOnTheFocusedBox();
    void selectAllAndCopyStillWorkInAListOfAnotherWindow();
    void editBarsAreOnOnlyWhileATextBoxHasTheFocus();
    void editPadWorksFromTheKeyboard();

    void exitStopsTheLoopAndAnnouncesTheEnd();

private:
    // Callers get null for a missing bar, so the warning is what names the pad and prompt in the
    // test log.
    QAction *bar(const QString &padTitle, const QString &prompt)
    {
        QAction *action = barOf(m_window->menuBar(), padTitle, prompt);
        if (!action)
            qWarning("no bar %s in %s", qPrintable(prompt), qPrintable(padTitle));
        return action;
    }
    // The page opened last, or an empty string if none was.
    QString lastWebPage() const
    {
        const QStringList pages = m_asker->texts(QStringLiteral("web"));
        return pages.isEmpty() ? QString() : pages.last();
    }
    void showWithBox(QWidget *box);

    QTemporaryDir m_settingsFolder;
    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
    // Declared last and therefore destroyed first, while the asker and the folders still exist;
    // cleanup() keeps the same order between window and asker.
    std::unique_ptr<shell::MainWindow> m_window;
};

void tst_menu::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("FendryTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_menu"));
    // Set before the first QSettings object, since existing ones keep their path. The two names
    // above decide which file under this folder is used.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
    m_folders = std::make_unique<TestFolders>();
}

void tst_menu::init()
{
    // The address is a stored setting and outlives a test, so the one left by
    // linksFollowTheSiteAddressSetting() is cleared here.
    shell::WebLinks::setSiteAddress({});
    m_asker = std::make_unique<ask::ScriptedAsker>();
    m_window = std::make_unique<shell::MainWindow>();
    shell::it::install(m_window.get(), testFolders());
}

void tst_menu::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // The main window belongs to m_window and is destroyed by the reset below, not closed
        // here.
        if (widget != m_window.get())
            widget->close();
    }
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_asker.reset();
}

// Works on a second window whose bar already holds a pad. Only the four pads may remain, and
// install() must return the window's own bar, not another one.
void tst_menu::installEmptiesTheMenuBarFirst()
{
    shell::MainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Platform"));
    QMenuBar *bar = shell::it::install(&window, testFolders());
    QCOMPARE(bar, window.menuBar());
    QStringList titles;
    for (QAction *action : bar->actions())
        titles << action->text();
    QCOMPARE(titles, QStringList({ "&File", "&Edit", "&Other", "&Help" }));
}

void tst_menu::padsInOrderWithAltLetters()
{
    QStringList titles;
    for (QAction *action : m_window->menuBar()->actions()) {
        QVERIFY(action->menu());
        titles << action->text();
    }
    // The underlined first letter is what Alt+F, Alt+E, Alt+O and Alt+H open.
    QCOMPARE(titles, QStringList({ "&File", "&Edit", "&Other", "&Help" }));
}

// The position counts separators, so a bar added, removed or moved in a pad shifts the rows after
// it. Labels are compared letter by letter: Undo and Redo expect "CTRL+", the other Ctrl keys
// "Ctrl+".
void tst_menu::bars_data()
{
    QTest::addColumn<QString>("padTitle");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text"); ///< empty for a separator
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("label"); ///< shown beside the prompt

    const QString file = QStringLiteral("&File"), edit = QStringLiteral("&Edit");
    const QString other = QStringLiteral("&Other"), help = QStringLiteral("&Help");
    // An empty key sequence equals the shortcut of an action that has none.
    const QKeySequence none;
    QTest::newRow("Print Preview") << file << 0 << "&Print Preview\u2026"
                                   << QKeySequence(Qt::CTRL | Qt::Key_P) << "Ctrl+P";
    QTest::newRow("File separator") << file << 1 << "" << none << "";
    QTest::newRow("Exit") << file << 2 << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_Q) << "Ctrl+Q";
    QTest::newRow("Undo") << edit << 0 << "&Undo" << QKeySequence(Qt::CTRL | Qt::Key_Z) << "CTRL+Z";
    QTest::newRow("Redo") << edit << 1 << "&Redo" << QKeySequence(Qt::CTRL | Qt::Key_R) << "CTRL+R";
    QTest::newRow("Edit separator 1") << edit << 2 << "" << none << "";
    QTest::newRow("Cut") << edit << 3 << "Cu&t" << QKeySequence(Qt::CTRL | Qt::Key_X) << "Ctrl+X";
    QTest::newRow("Copy") << edit << 4 << "&Copy" << QKeySequence(Qt::CTRL | Qt::Key_C) << "Ctrl+C";
    QTest::newRow("Paste") << edit << 5 << "&Paste" << QKeySequence(Qt::CTRL | Qt::Key_V) << "Ctrl+V";
    QTest::newRow("Edit separator 2") << edit << 6 << "" << none << "";
    QTest::newRow("Clear") << edit << 7 << "Cle&ar" << none << "";
    QTest::newRow("Select All") << edit << 8 << "Select A&ll" << QKeySequence(Qt::CTRL | Qt::Key_A)
                                << "Ctrl+A";
    QTest::newRow("Order Stationery") << other << 0 << "&Order Stationery" << none << "";
    QTest::newRow("More Clipart on the Web") << other << 1 << "&More Clipart on the Web" << none << "";
    QTest::newRow("Other separator") << other << 2 << "" << none << "";
    QTest::newRow("Tell a Friend") << other << 3 << "&Tell a Friend" << none << "";
    QTest::newRow("Join Newsletter") << other << 4 << "&Join Newsletter" << none << "";
    QTest::newRow("Help") << help << 0 << "&Help" << QKeySequence(Qt::Key_F1) << "F1";
    QTest::newRow("Help separator 1") << help << 1 << "" << none << "";
    QTest::newRow("Tech Support") << help << 2 << "&Tech Support" << none << "";
    QTest::newRow("Suggestions / Comments") << help << 3 << "&Suggestions / Comments" << none << "";
    QTest::newRow("Check for Updates") << help << 4 << "Check for &Updates" << none << "";
    QTest::newRow("Help separator 2") << help << 5 << "" << none << "";
    QTest::newRow("About") << help << 6 << "&About Fendry Newsletter and Invitation Creator" << none << "";
}

void tst_menu::bars()
{
    QFETCH(QString, padTitle);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, label);

    QMenu *menu = pad(m_window->menuBar(), padTitle);
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    // Keeps at() within the list when a pad is shorter than the table says.
    QVERIFY(position < actions.size());
    QAction *action = actions.at(position);
    // For a separator only its place matters; the shortcut and label columns aren't looked at.
    if (text.isEmpty()) {
        QVERIFY(action->isSeparator());
        return;
    }
    QCOMPARE(action->shortcut(), shortcut);
    // Exit gives "E&xit\tCtrl+Q"; Clear has no label and stays "Cle&ar" without a tab.
    const QString expected = label.isEmpty() ? text : text + QLatin1Char('\t') + label;
    // What the menu draws, not only what the action holds: Qt must not add its own key name.
    QCOMPARE(MenuText::shown(menu, action), expected);
}

// Also feeds webLinkWithoutABrowserSaysSoAndShowsTheAddress(), so a new web link needs only one
// row here to be tested with and without a browser.
void tst_menu::webLinks_data()
{
    QTest::addColumn<QString>("padTitle");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("page");
    QTest::newRow("Order Stationery") << "&Other"
                                      << "Order Stationery"
                                      << "newsletteraccessories.htm";
    QTest::newRow("More Clipart on the Web") << "&Other"
                                             << "More Clipart on the Web"
                                             << "newsletteraccessories.htm";
    QTest::newRow("Tell a Friend") << "&Other"
                                   << "Tell a Friend"
                                   << "fendrytellafriend.htm";
    QTest::newRow("Join Newsletter") << "&Other"
                                     << "Join Newsletter"
                                     << "newslettersubscribe.htm";
    QTest::newRow("Tech Support") << "&Help"
                                  << "Tech Support"
                                  << "fendrysupport.htm";
    QTest::newRow("Suggestions / Comments") << "&Help"
                                            << "Suggestions / Comments"
                                            << "fendrycontactus.htm";
    QTest::newRow("Check for Updates") << "&Help"
                                       << "Check for Updates"
                                       << "fendrynewsletter.htm";
}

void tst_menu::webLinks()
{
    QFETCH(QString, padTitle);
    QFETCH(QString, prompt);
    QFETCH(QString, page);
    QAction *action = bar(padTitle, prompt);
    QVERIFY(action);
    action->trigger();
    // Comparing the whole list also proves that one trigger opens one page.
    QCOMPARE(m_asker->texts(QStringLiteral("web")), QStringList(shell::WebLinks::siteAddress() + page));
    // The line above takes the address from WebLinks itself, so a wrong default would pass there;
    // this one pins the address.
    QCOMPARE(lastWebPage(), QStringLiteral("https://www.fendry.example/") + page);
}

// Qt Test finds a test's data by the name with _data added, so sharing rows takes a slot of its
// own.
void tst_menu::webLinkWithoutABrowserSaysSoAndShowsTheAddress_data() { webLinks_data(); }

void tst_menu::webLinkWithoutABrowserSaysSoAndShowsTheAddress()
{
    QFETCH(QString, padTitle);
    QFETCH(QString, prompt);
    QFETCH(QString, page);
    // Makes the scripted browser fail to open. The flag goes with this test's asker, so later
    // tests aren't affected.
    m_asker->browserOpens = false;
    bar(padTitle, prompt)->trigger();
    const QStringList told = m_asker->texts(QStringLiteral("message"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(
        told.first().startsWith(QStringLiteral("No web browser could be opened")), qPrintable(told.first()));
    // The line breaks on both sides prove that the full address stands on a line of its own.
    QVERIFY2(
        told.first().contains(QStringLiteral("\nhttps://www.fendry.example/") + page + QStringLiteral("\n")),
        qPrintable(told.first()));
}

// Only compares the two pages with each other; which page it is gets checked in webLinks().
void tst_menu::orderStationeryAndMoreClipartOpenTheSamePage()
{
    bar(QStringLiteral("&Other"), QStringLiteral("Order Stationery"))->trigger();
    bar(QStringLiteral("&Other"), QStringLiteral("More Clipart on the Web"))->trigger();
    const QStringList pages = m_asker->texts(QStringLiteral("web"));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(0), pages.at(1));
}

void tst_menu::checkForUpdatesInHelpAndAboutOpenTheSamePage()
{
    bar(QStringLiteral("&Help"), QStringLiteral("Check for Updates"))->trigger();
    bar(QStringLiteral("&Help"), QStringLiteral("About Fendry Newsletter and Invitation Creator"))->trigger();
    // The window is looked up by object name, so this test needs nothing of the About class but
    // its names.
    QWidget *window = topLevel(QStringLiteral("about"));
    QVERIFY(window);
    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("checkForUpdates"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Check for Updates"));
    button->click();
    const QStringList pages = m_asker->texts(QStringLiteral("web"));
    // The first entry comes from the Help pad and the second from the button; the count proves
    // that both went through the asker.
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(1), pages.at(0));
}

// The rows cover an address used as it is, one that lacks its closing slash and must get it, and a
// setting of two spaces that must count as not set.
void tst_menu::linksFollowTheSiteAddressSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("own address") << "http://shop.example.org/fendry/"
                                 << "http://shop.example.org/fendry/fendrysupport.htm";
    QTest::newRow("address without closing slash") << "http://shop.example.org/fendry"
                                                   << "http://shop.example.org/fendry/fendrysupport.htm";
    QTest::newRow("blank setting gives the maker's site") << "  "
                                                          << "https://www.fendry.example/fendrysupport.htm";
}

void tst_menu::linksFollowTheSiteAddressSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    shell::WebLinks::setSiteAddress(setting);
    bar(QStringLiteral("&Help"), QStringLiteral("Tech Support"))->trigger();
    QCOMPARE(lastWebPage(), expected);
    // The setting lives under the program's own name, so the next run finds it.
    QCOMPARE(QSettings().contains(QStringLiteral("web/siteAddress")), !setting.trimmed().isEmpty());
}

void tst_menu::helpOpensTheHelpFileOfTheLaunchFolder()
{
    bar(QStringLiteral("&Help"), QStringLiteral("Help"))->trigger();
    // The bar passes on the path of the .chm file in the launch folder; the asker records it under
    // "help".
    QCOMPARE(m_asker->texts(QStringLiteral("help")),
        QStringList(QDir(testFolders().launch()).filePath(QStringLiteral("fendryfamilynewsletter.chm"))));
}

void tst_menu::aboutBarOpensOneAboutWindow()
{
    QAction *aboutBar
        = bar(QStringLiteral("&Help"), QStringLiteral("About Fendry Newsletter and Invitation Creator"));
    aboutBar->trigger();
    QPointer<QWidget> first = topLevel(QStringLiteral("about"));
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), QStringLiteral("About"));
    // The first window is still open here, so this must bring it back instead of making a second.
    aboutBar->trigger();
    int open = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        open += widget->objectName() == QLatin1String("about") && widget->isVisible();
    QCOMPARE(open, 1);
    QCOMPARE(topLevel(QStringLiteral("about")), first.data());
}

// Puts the box into the main window and gives it the focus. The layout makes central the parent of
// the box, and setCentralWidget() hands central to the window, so callers don't delete the box.
void tst_menu::showWithBox(QWidget *box)
{
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(new QLineEdit(central)); // a second box, so the focus really decides
    layout->addWidget(box);
    m_window->setCentralWidget(central);
    m_window->show();
    // Keyboard focus is given only in an active window, so this wait has to come before
    // setFocus().
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    box->setFocus();
    // For a box made of several widgets the focus may land on a child, so a focused descendant
    // counts too.
    QTRY_VERIFY(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
}

namespace {
// Returns a box without a parent; showWithBox() gives it an owner. A kind other than the three
// named here gives an editable combo box.
QWidget *makeBox(const QString &kind, const QString &text)
{
    if (kind == QLatin1String("line"))
        return new QLineEdit(text);
    if (kind == QLatin1String("plain"))
        return new QPlainTextEdit(text);
    if (kind == QLatin1String("rich")) {
        auto *edit = new QTextEdit;
        // The QTextEdit constructor would read the text as HTML, so it is set as plain text
        // afterwards.
        edit->setPlainText(text);
        return edit;
    }
    auto *combo = new QComboBox;
    // Must come before setEditText(), which does nothing while the combo has no line edit.
    combo->setEditable(true);
    combo->setEditText(text);
    return combo;
}

// A template because QPlainTextEdit and QTextEdit have no common base class with a text cursor.
// The first position sets the anchor, the second extends from it: start 6 and length 5 select
// "world" in "Hello world".
template <typename Doc> void selectInDocument(Doc *doc, int start, int length)
{
    QTextCursor cursor = doc->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    // textCursor() returned a copy, so the selection shows in the box only once the cursor is set
    // back.
    doc->setTextCursor(cursor);
}

void select(QWidget *box, int start, int length)
{
    // Switches to the combo's line edit, which the next branch then handles like any other.
    if (auto *combo = qobject_cast<QComboBox *>(box))
        box = combo->lineEdit();
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setSelection(start, length);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        selectInDocument(plain, start, length);
    else if (auto *rich = qobject_cast<QTextEdit *>(box))
        selectInDocument(rich, start, length);
}

QString textOf(QWidget *box)
{
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->currentText();
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->toPlainText();
    // The last cast isn't checked, so box must be one of the kinds that makeBox() returns.
    return qobject_cast<QTextEdit *>(box)->toPlainText();
}

// For the two document boxes a selection over several lines would hold U+2029 instead of a
// newline; the texts selected here have one line.
QString selectionOf(QWidget *box)
{
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit()->selectedText();
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->selectedText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->textCursor().selectedText();
    return qobject_cast<QTextEdit *>(box)->textCursor().selectedText();
}
} // namespace

// Builds six cases for each of the four kinds, 24 rows in all. Start and length give the selection
// before the command; the last three columns give text, clipboard and selection after it.
void tst_menu::editCommands_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("selection");

    // Every box starts as "Hello world" with "keep" on the clipboard.
    for (const char *kind : { "line", "plain", "rich", "combo" }) {
        const QByteArray k(kind);
        // Takes characters 0 to 4, "Hello", so the space stays at the front of the text that is
        // left.
        QTest::newRow((k + ": Cut takes the selection to the clipboard").constData())
            << kind << 0 << 5 << "Cut"
            << " world"
            << "Hello"
            << "";
        QTest::newRow((k + ": Copy leaves the text").constData()) << kind << 6 << 5 << "Copy"
                                                                  << "Hello world"
                                                                  << "world"
                                                                  << "world";
        // The selected "world" gives way to "keep", and the cursor then stands behind it with
        // nothing selected.
        QTest::newRow((k + ": Paste replaces the selection").constData()) << kind << 6 << 5 << "Paste"
                                                                          << "Hello keep"
                                                                          << "keep"
                                                                          << "";
        // Six characters include the space, which leaves "world". The clipboard still holds
        // "keep", and that sets Clear apart from Cut.
        QTest::newRow((k + ": Clear removes the selection, clipboard untouched").constData())
            << kind << 0 << 6 << "Clear"
            << "world"
            << "keep"
            << "";
        QTest::newRow((k + ": Clear without a selection changes nothing").constData())
            << kind << 3 << 0 << "Clear"
            << "Hello world"
            << "keep"
            << "";
        QTest::newRow((k + ": Select All").constData()) << kind << 0 << 0 << "Select All"
                                                        << "Hello world"
                                                        << "keep"
                                                        << "Hello world";
    }
}

void tst_menu::editCommands()
{
    QFETCH(QString, kind);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(QString, selection);

    QWidget *box = makeBox(kind, QStringLiteral("Hello world"));
    showWithBox(box);
    // A known text, so a command that wrongly writes to the clipboard shows up in the comparison
    // below.
    QApplication::clipboard()->setText(QStringLiteral("keep"));
    select(box, start, length);
    QAction *action = bar(QStringLiteral("&Edit"), command);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(textOf(box), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QCOMPARE(selectionOf(box), selection);
}

void tst_menu::undoAndRedoFromTheMenu_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("line edit") << "line";
    QTest::newRow("plain text edit") << "plain";
    QTest::newRow("text edit") << "rich";
}

void tst_menu::undoAndRedoFromTheMenu()
{
    QFETCH(QString, kind);
    QWidget *box = makeBox(kind, {});
    showWithBox(box);
    // Typed rather than set, because text set from code leaves nothing to undo. The three letters
    // form one undo step, so a single Undo empties the box.
    QTest::keyClicks(box, QStringLiteral("abc"));
    QCOMPARE(textOf(box), QStringLiteral("abc"));
    bar(QStringLiteral("&Edit"), QStringLiteral("Undo"))->trigger();
    QCOMPARE(textOf(box), QString());
    bar(QStringLiteral("&Edit"), QStringLiteral("Redo"))->trigger();
    QCOMPARE(textOf(box), QStringLiteral("abc"));
}

// One chain in which each key needs the state left by the one before: Ctrl+X cuts what Ctrl+A
// selected, and Ctrl+V pastes what Ctrl+X put on the clipboard.
void tst_menu::shortcutKeysActOnTheFocusedBox()
{
    auto *box = new QPlainTextEdit;
    showWithBox(box);
    QTest::keyClicks(box, QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QString());
    // Ctrl+R is no key of the box's own: it reaches the box through the Edit pad's Redo.
    QTest::keyClick(box, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QStringLiteral("abc")); // pasted once, not twice
}

void tst_menu::selectAllAndCopyStillWorkInAListOfAnotherWindow()
{
    // The contact lists live in windows of their own; the Edit keys must not take their keys away.
    m_window->show();
    // Without a parent the table is a window of its own, beside the main window that holds the
    // menu.
    QTableWidget list(3, 2);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column)
            list.setItem(row, column, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
    }
    list.show();
    list.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    list.setCurrentCell(1, 1);
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    // Three rows of two columns: all cells are selected.
    QCOMPARE(list.selectedItems().size(), 6);
    // Emptied first, so the text found below can only come from this copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    // An item view copies its current cell, not the whole selection. The current cell was set to
    // 1,1 before Ctrl+A and is still that one.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("r1c1"));
}

void tst_menu::editBarsAreOnOnlyWhileATextBoxHasTheFocus()
{
    auto *box = new QLineEdit;
    showWithBox(box);
    QAction *cut = bar(QStringLiteral("&Edit"), QStringLiteral("Cut"));
    QVERIFY(cut->isEnabled());
    // The button is in the same window, so only the focus moves and the window stays active.
    auto *button = new QPushButton(QStringLiteral("OK"), m_window->centralWidget());
    m_window->centralWidget()->layout()->addWidget(button);
    button->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), button);
    QVERIFY(!cut->isEnabled());
    box->setFocus();
    // Checks the way back as well: the bar must come on again, not only go off.
    QTRY_VERIFY(cut->isEnabled());
}

void tst_menu::editPadWorksFromTheKeyboard()
{
    auto *box = new QLineEdit(QStringLiteral("Hello world"));
    showWithBox(box);
    // Selects "Hello " with its space, which leaves "world" after the cut.
    box->setSelection(0, 6);
    // Sent to the window, not to the box, as the menu bar handles Alt+E for the whole window.
    QTest::keyClick(m_window.get(), Qt::Key_E, Qt::AltModifier);
    // Waits until the pad is open, since the next key has to go to the popup itself.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(popup->title(), QStringLiteral("&Edit"));
    QTest::keyClick(popup, Qt::Key_T); // Cu&t
    // The cut must still act on the line edit, although the popup was taking the keys.
    QTRY_COMPARE(box->text(), QStringLiteral("world"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hello "));
}

void tst_menu::exitStopsTheLoopAndAnnouncesTheEnd()
{
    // Attached before Exit is triggered, so the signal can't be missed.
    QSignalSpy ending(m_window.get(), &shell::MainWindow::endingRun);
    QAction *exitBar = bar(QStringLiteral("&File"), QStringLiteral("Exit"));
    QVERIFY(exitBar);
    // Fires only once exec() below is running; leaving a loop that hasn't started would have no
    // effect.
    QTimer::singleShot(0, exitBar, &QAction::trigger);
    QTimer guard; // stops a loop that Exit failed to stop, so the failure shows instead of hanging
    guard.setSingleShot(true);
    // Ends the loop with 1 instead of 0, so the comparison with exec() fails when the ten seconds
    // run out.
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    // Exactly one announcement: none, or a second one, fails.
    QCOMPARE(ending.count(), 1);
}

// Makes the application object and runs the private slots as tests. The .moc file is included
// below because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(tst_menu)
#include "tst_menu.moc"
