/*
 * Tests the library's record windows with real widgets: typing, saving, reverting, moving, focus
 * colours, the shared toolbar and error reports. Each test starts with the contacts Anna and Berta
 * in a fresh folder, mostly opens a ContactWindow on them, acts as a user would, and then compares
 * the widgets, the buffered record and the stored one. Focus matters throughout, because typed
 * text reaches the buffer only when the box is left or the window saves, and the toolbar works on
 * the active window. The toolbar and its window count are shared through ohvmethods(), so they
 * outlast any single window.
 */
#include "Application.h"
#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"
#include "FocusColour.h"
#include "StoreError.h"
#include "TestFolders.h"
#include "hvbackcolor.h"
#include "hvbasfrm.h"
#include "hvfr2wtb.h"
#include "hvfrm5.h"
#include "hvfrmwtb.h"
#include "hvmethods.h"
#include "hvpagef2.h"
#include "sedit.h"
#include "soptgrp.h"
#include "stext.h"

#include <QAction>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

using namespace classlib;
using ask::Asker;

namespace {

/// A contact window as a program would build one on the library.
class ContactWindow : public hvfrmwtb
{
public:
    explicit ContactWindow(const QString &dataFolder)
        : hvfrmwtb(dataFolder)
    {
        setWindowTitle(QStringLiteral("Contact"));
        // Opened before the boxes are bound to its fields. Record buffering keeps edits back until
        // save(), so that revert() has something to undo.
        dataView().open(QStringLiteral("contacts"), store::Buffering::Record);
        auto *layout = new QVBoxLayout(this);
        firstName = new stext(this);
        // The three controls cover three forms of source: table and field here, a bare field name
        // for the notes, and a property of the window itself for the option group.
        firstName->setControlSource(QStringLiteral("contacts.fname"));
        firstName->setAccessibleName(QStringLiteral("First name"));
        notes = new sedit(this);
        notes->setControlSource(QStringLiteral("notes"));
        notes->setAccessibleName(QStringLiteral("Notes"));
        choice = new soptgrp(this);
        choice->setControlSource(QStringLiteral("thisform.nchoice"));
        layout->addWidget(firstName);
        layout->addWidget(notes);
        layout->addWidget(choice);
        // Comes last, because it fills the controls from the sources set above.
        redraw();
    }
    // The controls are children of the window, which deletes them.
    stext *firstName;
    sedit *notes;
    soptgrp *choice;
};

} // namespace

class TstRecordWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typingAsksBeforeMoving_data();
    void typingAsksBeforeMoving();
    void saveWritesTheValueStillBeingTyped();
    void saveOfEachWindowClass_data();
    void saveOfEachWindowClass();
    void revertShowsTheStoredValues();
    void optionButtonStandsForItsGroup();
    void textBoxFocusColours();
    void optionButtonFocusColours();
    void activePageCaptionTurnsYellow();
    void oneToolbarForAllToolbarWindows();
    void toolbarButtonsWorkOnTheActiveWindow();
    void saveWithoutActiveWindow();
    void errorsReportTheirSite();

private:
    QString storedFirstName(int row);
    void showAndFocus(ContactWindow &window, QWidget *box);

    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
};

void TstRecordWindows::init()
{
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    store::DataView writer(m_folders->data());
    store::Table &contacts = writer.open(QStringLiteral("contacts"));
    for (const char *name : { "Anna", "Berta" }) {
        contacts.append();
        contacts.setValue(QStringLiteral("fname"), QString::fromLatin1(name));
    }
    m_asker = std::make_unique<ask::ScriptedAsker>();
}

void TstRecordWindows::cleanup()
{
    m_asker.reset();
    m_folders.reset();
}

QString TstRecordWindows::storedFirstName(int row)
{
    // A new view shows what has been written, not what a window still holds in its buffer. Rows
    // count from 0.
    store::DataView reader(m_folders->data());
    store::Table &contacts = reader.open(QStringLiteral("contacts"));
    return contacts.valueAt(contacts.recnos().at(row), QStringLiteral("fname")).toString();
}

void TstRecordWindows::showAndFocus(ContactWindow &window, QWidget *box)
{
    window.show();
    // A window that is not yet on the screen cannot take the focus, so the helper waits for it
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    box->setFocus();
    // Lets the pending activation and focus events arrive before the test starts typing or reads
    // colours.
    QCoreApplication::processEvents();
}

void TstRecordWindows::typingAsksBeforeMoving_data()
{
    QTest::addColumn<bool>("inTextBox");
    QTest::addColumn<int>("questions");
    // Typing in the text box sets the flag that leads to the question; typing in the edit box
    // leaves it alone, so the window moves on without asking.
    QTest::newRow("text box sets changemade") << true << 1;
    QTest::newRow("edit box does not") << false << 0;
}

void TstRecordWindows::typingAsksBeforeMoving()
{
    QFETCH(bool, inTextBox);
    QFETCH(int, questions);
    ContactWindow window(m_folders->data());
    // The cast gives both branches of the conditional a common type.
    QWidget *box = inTextBox ? static_cast<QWidget *>(window.firstName) : window.notes;
    showAndFocus(window, box);
    QTest::keyClicks(box, QStringLiteral("xy"));
    QCOMPARE(window.changemade(), inTextBox);
    // No answer is scripted, since the checks hold for Yes and No alike: both lead on to Berta and
    // clear the flag.
    window.next();
    QCOMPARE(m_asker->texts(QStringLiteral("message"))
                 .count(QStringLiteral("You have not saved changes. Save now?")),
        questions);
    QCOMPARE(window.firstName->text(), QStringLiteral("Berta"));
    QVERIFY(!window.changemade());
}

void TstRecordWindows::saveWritesTheValueStillBeingTyped()
{
    ContactWindow window(m_folders->data());
    showAndFocus(window, window.firstName);
    // The typed letters follow the stored Anna. The focus stays in the box, so save() itself has
    // to fetch the text before it writes Annalena.
    QTest::keyClicks(window.firstName, QStringLiteral("lena"));
    QVERIFY(window.changemade());
    window.save();
    QCOMPARE(storedFirstName(0), QStringLiteral("Annalena"));
    QCOMPARE(m_asker->texts(QStringLiteral("notice")), QStringList { QStringLiteral("Changes saved") });
    QVERIFY(!window.changemade());
}

void TstRecordWindows::saveOfEachWindowClass_data()
{
    // The same steps give three results: one class saves and clears changemade, one saves and
    // keeps it, and one neither saves nor clears it.
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("changemadeAfter");
    QTest::newRow("hvfrmwtb clears changemade")
        << QStringLiteral("hvfrmwtb") << QStringLiteral("Annax") << false;
    QTest::newRow("hvbasfrm keeps changemade")
        << QStringLiteral("hvbasfrm") << QStringLiteral("Annax") << true;
    QTest::newRow("hvfrm5 saves nothing") << QStringLiteral("hvfrm5") << QStringLiteral("Anna") << true;
}

void TstRecordWindows::saveOfEachWindowClass()
{
    QFETCH(QString, windowClass);
    QFETCH(QString, stored);
    QFETCH(bool, changemadeAfter);
    // Only hvbasfrm works on a view handed to it. The view is declared before the window and
    // therefore outlives it.
    store::DataView openerView(m_folders->data());
    std::unique_ptr<FormWidget> window;
    if (windowClass == QLatin1String("hvbasfrm"))
        window = std::make_unique<hvbasfrm>(openerView);
    else if (windowClass == QLatin1String("hvfrm5"))
        window = std::make_unique<hvfrm5>(m_folders->data());
    else
        window = std::make_unique<hvfrmwtb>(m_folders->data());
    // The name tells that the intended class was built, as an unknown row would end up in the last
    // branch.
    QCOMPARE(window->objectName(), windowClass);
    window->setCtoolbar({});
    window->setPrimarytable(QStringLiteral("contacts"));
    window->dataView().open(QStringLiteral("contacts"), store::Buffering::Record);
    auto *box = new stext(window.get());
    box->setControlSource(QStringLiteral("fname"));
    window->redraw();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("x"));
    QVERIFY(window->changemade());
    window->save();
    // Typing x after Anna gives Annax if the class saves; otherwise the file still has Anna.
    QCOMPARE(storedFirstName(0), stored);
    QCOMPARE(window->changemade(), changemadeAfter);
}

void TstRecordWindows::revertShowsTheStoredValues()
{
    ContactWindow window(m_folders->data());
    showAndFocus(window, window.firstName);
    QTest::keyClicks(window.firstName, QStringLiteral("xy"));
    window.notes->setFocus(); // the typed name reaches the buffered record
    QCOMPARE(window.dataView().current()->text(QStringLiteral("fname")), QStringLiteral("Annaxy"));
    window.revert();
    // The box has to be filled again too, not only the buffer emptied.
    QCOMPARE(window.firstName->text(), QStringLiteral("Anna"));
    QVERIFY(!window.dataView().current()->hasPending());
    // Unlike save() in this class, revert() leaves changemade set.
    QVERIFY(window.changemade());
}

void TstRecordWindows::optionButtonStandsForItsGroup()
{
    ContactWindow window(m_folders->data());
    // The focus is on a single button, while the group around it is what has the control source.
    // save() must get from one to the other.
    showAndFocus(window, window.choice->button(2));
    window.choice->button(2)->setChecked(true);
    window.save();
    // The group's value is the number of the chosen button, and it goes to a property of the
    // window, not to the table.
    QCOMPARE(window.property("nchoice").toInt(), 2);
}

void TstRecordWindows::textBoxFocusColours()
{
    ContactWindow window(m_folders->data());
    // Must be read before the box gets the focus, which changes it.
    const QColor own = FocusColour::boxColour(window.firstName);
    showAndFocus(window, window.firstName);
    QCOMPARE(FocusColour::boxColour(window.firstName), QColor(0, 255, 255));
    // While the box is highlighted, hvbackcolor() holds its former colour, the one it gets back
    // when the focus leaves.
    QCOMPARE(hvbackcolor(), own);
    window.notes->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(FocusColour::boxColour(window.firstName), own);
    QCOMPARE(FocusColour::boxColour(window.notes), QColor(0, 255, 255));
}

void TstRecordWindows::optionButtonFocusColours()
{
    ContactWindow window(m_folders->data());
    showAndFocus(window, window.choice->button(1));
    QVERIFY(window.choice->button(1)->isChecked());
    QCOMPARE(FocusColour::buttonColour(window.choice->button(1)), QColor(0, 255, 255));
    window.choice->button(2)->setFocus();
    QCoreApplication::processEvents();
    // The button left behind is expected in a fixed light grey, where the text box test compares
    // with a colour read beforehand.
    QCOMPARE(FocusColour::buttonColour(window.choice->button(1)), QColor(192, 192, 192));
    QCOMPARE(FocusColour::buttonColour(window.choice->button(2)), QColor(0, 255, 255));
}

void TstRecordWindows::activePageCaptionTurnsYellow()
{
    hvpagef2 pages;
    QCOMPARE(pages.count(), 2);
    // Goes to the second page and back, so that both calls really change the page.
    pages.setCurrentIndex(1);
    QCOMPARE(pages.tabBar()->tabTextColor(1), QColor(255, 255, 0));
    pages.setCurrentIndex(0);
    QCOMPARE(pages.tabBar()->tabTextColor(0), QColor(255, 255, 0));
    // The caption of the page that was left turns white, so only one is yellow.
    QCOMPARE(pages.tabBar()->tabTextColor(1), QColor(255, 255, 255));
}

void TstRecordWindows::oneToolbarForAllToolbarWindows()
{
    // Held by pointers so that the test can end each window at a chosen moment.
    auto first = std::make_unique<ContactWindow>(m_folders->data());
    auto second = std::make_unique<ContactWindow>(m_folders->data());
    first->show();
    QToolBar *toolbar = ohvmethods().otoolbar();
    QVERIFY(toolbar);
    QCOMPARE(toolbar->objectName(), QStringLiteral("tbrbasenav"));
    // The window class was never told its primary table; it has taken it over by the time it is
    // shown.
    QCOMPARE(first->primarytable(), QStringLiteral("contacts"));
    second->show();
    QCOMPARE(ohvmethods().nforminstancecount(), 2);
    QCOMPARE(ohvmethods().otoolbar(), toolbar);
    first.reset();
    // The toolbar belongs to no single window: it survives the one that brought it up and goes
    // only when the count falls to 0.
    QCOMPARE(ohvmethods().otoolbar(), toolbar);
    second.reset();
    QCOMPARE(ohvmethods().nforminstancecount(), 0);
    QVERIFY(!ohvmethods().otoolbar());
}

void TstRecordWindows::toolbarButtonsWorkOnTheActiveWindow()
{
    ContactWindow window(m_folders->data());
    // The toolbar needs an active window to work on, so this one is shown and activated first.
    showAndFocus(window, window.firstName);
    QToolBar *toolbar = ohvmethods().otoolbar();
    QVERIFY(toolbar);
    // The toolbar's actions are found by object name.
    QAction *next = toolbar->findChild<QAction *>(QStringLiteral("next"));
    QVERIFY(next);
    next->trigger();
    QCOMPARE(window.firstName->text(), QStringLiteral("Berta"));
    QTest::keyClicks(window.firstName, QStringLiteral("x"));
    toolbar->findChild<QAction *>(QStringLiteral("save"))->trigger();
    // Row 1 is Berta, which shows that the save went to the record reached by the toolbar and not
    // to the first one.
    QCOMPARE(storedFirstName(1), QStringLiteral("Bertax"));
}

void TstRecordWindows::saveWithoutActiveWindow()
{
    // Switched off first, so that the next check proves that constructing the window switches it
    // on.
    shell::Application::setHandlerEnabled(false);
    hvfr2wtb window(m_folders->data());
    QVERIFY(shell::Application::handlerEnabled());
    // save() of this class works on the active form and not on the window it is called on. Without
    // one it only shows a message.
    RecordForm::setActive(nullptr);
    window.save();
    QCOMPARE(m_asker->texts({}), QStringList { QStringLiteral("No form active!") });
}

void TstRecordWindows::errorsReportTheirSite()
{
    // The call must stay on the line directly below, because the expected report contains that
    // line number.
    const int line = __LINE__ + 1;
    hvfr2wtb::guarded(HV_ERROR_SITE(0), [] { throw store::StoreError(QStringLiteral("The disk is full.")); });
    // value(0) gives an empty string when no message was shown, so the checks below fail instead
    // of reading past the end of the list.
    const QString report = m_asker->texts(QStringLiteral("message")).value(0);
    QVERIFY2(report.contains(QStringLiteral("The disk is full.")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Error 1 in procedure errorsReportTheirSite, line %1").arg(line)),
        qPrintable(report));
}

QTEST_MAIN(TstRecordWindows)
#include "tst_recordwindows.moc"
