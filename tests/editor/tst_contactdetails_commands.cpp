// The newsletter editor: the commands: keys, the buttons' windows, help, preview and print.
#include "ContactDetailsFixture.h"
#include "PageSequence.h"
#include "PageWords.h"
#include "TestFolders.h"
#include "TestRender.h"

using editor::contactdetails;
using editor::LayoutPage;
using namespace contactdetailstest;

// Drives the newsletter editor by its shortcut keys and buttons and checks what each one sets off.
// Qt Test calls init() and cleanup() around each test function, once for each data row, so each
// row starts with a freshly opened editor. Help and preview requests end up in m_asker, which
// records them, and the tests read that record instead of a real window. A function ending in
// _data fills the rows that its namesake fetches by column name.
class tst_contactdetails_commands : public ContactDetailsFixture
{
    Q_OBJECT

private slots:
    void init() { openEditor(); }
    void cleanup() { closeEditor(); }

    void keysOfTheMainWindow_data();
    void keysOfTheMainWindow();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void printToContactsGetsTheDesignSettings();
    void helpOpensTheHelpFile();
    void previewPrintRunsTheLayoutsReports_data();
    void previewPrintRunsTheLayoutsReports();
    void plainCopyReadsTheNameSetInThePrintPanel_data();
    void plainCopyReadsTheNameSetInThePrintPanel();
};

void tst_contactdetails_commands::keysOfTheMainWindow_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("shown"); ///< what the scripted asker was asked
    QTest::newRow("F1 opens Help") << QKeySequence(Qt::Key_F1) << "help";
    QTest::newRow("Ctrl+P previews the newsletter for printing")
        << QKeySequence(Qt::CTRL | Qt::Key_P) << "preview";
}

// The keys a desktop program answers to, pressed in the newsletter's main text.
void tst_contactdetails_commands::keysOfTheMainWindow()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, shown);
    // The fixture's editor is dropped first, because this test needs one that sits inside a real
    // main window with the window's own commands installed.
    m_editor.reset();
    shell::MainWindow window;
    auto *editor = static_cast<contactdetails *>(contactdetails::create(&window, testContext()));
    // QMainWindow takes ownership of its central widget, so the editor dies with the local window
    // and is not deleted here.
    window.setCentralWidget(editor);
    shell::it::install(&window, testFolders());
    window.show();
    window.activateWindow();
    // Qt hands shortcuts only to the active window, so a key pressed before activation would be
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    editor->page(0)->mainText()->setFocus();
    // Forgets whatever was recorded while the window opened, so that the list below holds only
    // what the key caused.
    m_asker->clear();
    QTest::keySequence(editor->page(0)->mainText(), key); // (Ctrl+Q ends the run: see tst_menu's bars)
    QStringList kinds;
    for (const ask::ScriptedAsker::Shown &one : std::as_const(m_asker->shown))
        kinds << one.kind;
    // The whole list is compared, so a key that asks twice, or sets off a second command as well,
    // fails too.
    QCOMPARE(kinds, QStringList(shown));
}

void tst_contactdetails_commands::commandsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    // The label goes to button() as it stands, leading blanks included: two for this one, one for
    // Email.
    QTest::newRow("Ideas") << "  Ideas"
                           << "ideas";
    QTest::newRow("Contact Book") << "  Contact Book"
                                  << "contactbook";
    QTest::newRow("Email") << " Email"
                           << "emailcontacts2";
    // Not a button label but a mark for the test's own branch: the contacts button sits in the
    // print panel, which has to be opened first.
    QTest::newRow("Preview / Print to Contacts") << "panel contacts"
                                                 << "printcontacts";
}

// Each opens modeless: the editor goes on at once, and stays usable while the window is open.
void tst_contactdetails_commands::commandsOpenTheirWindows()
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
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // The window must be visible as well as rightly named, so one that was built but not shown
        // does not count.
        if (top->objectName() == window && top->isVisible())
            opened = top;
    }
    QVERIFY(opened);
    QVERIFY(!opened->isModal());
    // The typed mark has to reach the shared state as title1 while the other window is still open,
    // which shows that the editor is not blocked.
    QTest::keyClicks(m_editor->page(0)->headline(), QStringLiteral("!"));
    QVERIFY(m_editor->state().field(QStringLiteral("title1")).endsWith(QLatin1Char('!')));
    opened->close();
}

void tst_contactdetails_commands::printToContactsGetsTheDesignSettings()
{
    // The answer is split on its way to the window: "9t" arrives as whichpage "9" and extraimages
    // "t".
    m_editor->applyTemplateAnswer(QStringLiteral("9t"));
    m_editor->colourArea()->setThemeColour(QString());
    m_editor->button(QStringLiteral(" Preview / Print"))->click();
    m_editor->printPanel()->contactsButton()->click();
    auto *window = m_editor->findChild<output::printcontacts *>();
    QVERIFY(window);
    QCOMPARE(window->whichpage(), QStringLiteral("9"));
    QCOMPARE(window->extraimages(), QStringLiteral("t"));
    QCOMPARE(window->swhatbackcolor(), QString());
    // No border question has been answered in this test, so the flag is still the empty string
    // rather than "f".
    QCOMPARE(window->tborder(), QString());
    window->close();
}

void tst_contactdetails_commands::helpOpensTheHelpFile()
{
    m_editor->button(QStringLiteral(" Help"))->click();
    // Comparing with a list of one entry also checks that help was asked for just once.
    QCOMPARE(m_asker->texts(QStringLiteral("help")),
        QStringList { testFolders().launch() + QStringLiteral("/fendryfamilynewsletter.chm") });
}

void tst_contactdetails_commands::previewPrintRunsTheLayoutsReports_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("pages"); // all in one preview
    QTest::newRow("layout 1 alone") << "1f" << 1;
    QTest::newRow("layout 7 with the additional page") << "7t" << 2;
    // "x" names no layout, so the button must run without asking for a preview, even though the
    // answer's second letter is "t".
    QTest::newRow("no layout code: nothing") << "xt" << 0;
}

void tst_contactdetails_commands::previewPrintRunsTheLayoutsReports()
{
    QFETCH(QString, answer);
    QFETCH(int, pages);
    m_editor->applyTemplateAnswer(answer);
    // Moves the view off the newsletter table on purpose, so that the last check can show that
    // previewing brings it back.
    m_editor->dataView().select(QStringLiteral("sidetitle2"));
    m_editor->button(QStringLiteral(" Preview / Print"))->click();
    m_editor->printPanel()->previewButton()->click();
    // Counts previews, not pages: "7t" has two pages and still gives 1, while "xt" gives 0.
    QCOMPARE(int(m_asker->texts(QStringLiteral("preview")).size()), pages > 0 ? 1 : 0);
    if (pages > 0)
        QCOMPARE(m_asker->shown.constLast().pages, pages);
    // The panel closes in the row without a preview too.
    QVERIFY(!m_editor->printPanel()->isVisible());
    QCOMPARE(m_editor->dataView().currentName(), QStringLiteral("newsletter"));
}

void tst_contactdetails_commands::plainCopyReadsTheNameSetInThePrintPanel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("greeting");
    QTest::newRow("nothing set") << ""
                                 << "Dear friends,";
    QTest::newRow("a family's own word") << "the Millers"
                                         << "Dear the Millers,";
    // The greeting loses the outer blanks, but the stored name keeps them, as the test's last
    // comparison shows.
    QTest::newRow("blanks around it") << "  Grandma "
                                      << "Dear Grandma,";
}

// The copy printed for no contact reads the name set in the print panel ("friends" while none is)
// where the main text says <CONTACTNAME>; the name is stored with the newsletter.
void tst_contactdetails_commands::plainCopyReadsTheNameSetInThePrintPanel()
{
    QFETCH(QString, typed);
    QFETCH(QString, greeting);
    m_editor->button(QStringLiteral(" Preview / Print"))->click();
    editor::BoundLineEdit *box = m_editor->printPanel()->plainNameBox();
    QVERIFY(box->isVisible());
    QCOMPARE(box->placeholderText(), QStringLiteral("friends"));
    QLabel *label = nullptr;
    for (QLabel *candidate : m_editor->printPanel()->findChildren<QLabel *>()) {
        // The label is found through its buddy, the widget it is tied to, so this also checks that
        // the two are linked.
        if (candidate->buddy() == box)
            label = candidate;
    }
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Name on copies without a contact:"));
    box->setFocus();
    QTest::keyClicks(box, typed);
    QStringList words;
    // The words are copied out while the preview is being asked for, since the page set is only
    // lent to the callback by reference.
    m_asker->onPreview = [&words](const ask::PageSet &pages) {
        // The cast to a reference throws if the set is of another type. Index 0 is the first page,
        // given as its document and the place within it.
        const auto [document, at] = dynamic_cast<const output::PageSequence &>(pages).locate(0);
        words << output::pageWords(*document, at);
    };
    m_editor->printPanel()->previewButton()->click();
    // Exactly one preview must have run by the time click() returns, or words[0] below would have
    // nothing to read.
    QCOMPARE(words.size(), 1);
    // The line breaks on both sides make the greeting a line of its own, so "Dear friends," inside
    // a longer line would not match.
    QVERIFY2(words[0].contains(QStringLiteral("\n") + greeting + QStringLiteral("\n")), qPrintable(words[0]));
    // A second view on the same data folder reads what was stored, not what the editor's box
    // holds.
    store::DataView stored(m_folders->data());
    QCOMPARE(stored.open(QStringLiteral("newsletter")).text(QStringLiteral("plainname")), typed);
}

QTEST_MAIN(tst_contactdetails_commands)
#include "tst_contactdetails_commands.moc"
