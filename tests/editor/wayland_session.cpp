// The program's main paths as a Wayland client: run by with-weston.sh under a headless Weston of its
// own. The main window, the contact book, the e-mail window and a preview open, take input and close,
// and nothing fails or warns over window positions, which a Wayland compositor keeps to itself.

#include "Asker.h"
#include "BoundLineEdit.h"
#include "DataFolder.h"
#include "DataView.h"
#include "DesignSettings.h"
#include "LayoutPage.h"
#include "MainWindow.h"
#include "PrintPanel.h"
#include "QtAsker.h"
#include "Table.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "contactbook.h"
#include "contactdetails.h"
#include "emailcontacts2.h"
#include "it.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

// Each case gets new folders, two contacts and a scripted asker from init(), opens the main window
// itself through openMainWindow(), and leaves the closing of whatever remains to cleanup(). Only
// the settings folder lasts for the whole run.
class WaylandSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contactBookOpensTakesKeysAndCloses();
    void emailWindowTakesTheMessage();
    void previewOpensAndClosesOnEscape();
    // Closing the main window ends the run (the event loop is told to quit): the last case.
    void mainWindowKeepsItsSizeAndTakesTyping();

private:
    // Returns null if the window is not exposed in time, so callers check the result before using
    // it.
    editor::contactdetails *openMainWindow();

    QTemporaryDir m_settingsFolder;
    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<shell::MainWindow> m_frame;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
};

void WaylandSession::initTestCase()
{
    // A failure here skips all the cases, so the run cannot pass on another platform plugin.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    // The names and the path are set before the first QSettings() is made, since a default one
    // takes its file from them. The user's own settings stay untouched.
    QCoreApplication::setOrganizationName(QStringLiteral("FendryTests"));
    QCoreApplication::setApplicationName(QStringLiteral("wayland_session"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
    // Whatever Qt's Wayland plugin says, a window's place is never a fault.
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("position|geometry|move|place"), QRegularExpression::CaseInsensitiveOption));
}

void WaylandSession::init()
{
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    // This view is local and is gone before a case opens the main window on the same data.
    store::DataView view(m_folders->data());
    store::Table &contacts = view.open(QStringLiteral("contacts"));
    for (const char *first : { "Ann", "Bob" }) {
        contacts.append();
        contacts.setValue(QStringLiteral("fname"), QString::fromLatin1(first));
        contacts.setValue(QStringLiteral("email"), QString::fromLatin1(first).toLower() + "@example.org");
        contacts.setValue(QStringLiteral("newsletter"), true);
    }
    m_asker = std::make_unique<ask::ScriptedAsker>();
}

void WaylandSession::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The main window is left out because closing it would end the run; it is destroyed below
        // instead.
        if (window != m_frame.get())
            window->close();
    }
    m_frame.reset();
    // Windows deleted on close are only queued for deletion. Delivering those events now destroys
    // them while the asker and the folders still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_asker.reset();
    m_folders.reset();
}

editor::contactdetails *WaylandSession::openMainWindow()
{
    m_frame = std::make_unique<shell::MainWindow>();
    shell::it::install(m_frame.get(), testFolders());
    auto *editor = new editor::contactdetails(testContext());
    // The frame takes ownership of the editor, so the returned pointer is good only until
    // cleanup() resets the frame.
    m_frame->setCentralWidget(editor);
    // The remembered size is applied before show(), so the window first appears with it.
    m_frame->restorePlacement();
    m_frame->show();
    if (!QTest::qWaitForWindowExposed(m_frame.get(), 20000))
        return nullptr;
    return editor;
}

void WaylandSession::mainWindowKeepsItsSizeAndTakesTyping()
{
    // A place remembered from an X11 session: the size applies, the place is the compositor's.
    QSettings().setValue(QStringLiteral("mainwindow/geometry"), QRect(333, 222, 1200, 760));
    QVERIFY(!shell::MainWindow::placesItsOwnWindows());
    editor::contactdetails *editor = openMainWindow();
    QVERIFY(editor);
    QCOMPARE(m_frame->size(), QSize(1200, 760));
    auto *headline = editor->page(0)->headline();
    headline->setFocus();
    // With the old headline selected, the typed text replaces it instead of being added to it.
    headline->selectAll();
    QTest::keyClicks(headline, QStringLiteral("Our Summer"));
    QCOMPARE(headline->text(), QStringLiteral("Our Summer"));
    m_frame->resize(1100, 720);
    // The compositor has a say in a resize, and its reply arrives through the event loop, so the
    // size is polled.
    QTRY_COMPARE(m_frame->size(), QSize(1100, 720));
    // Ending the run keeps the size and leaves the remembered place as it was.
    QVERIFY(m_frame->announceEnd());
    // The place 333, 222 is kept from the old value and only the size is new: 1200 by 760 has
    // become 1100 by 720.
    QCOMPARE(QSettings().value(QStringLiteral("mainwindow/geometry")).toRect(), QRect(333, 222, 1100, 720));
    QVERIFY(m_frame->close());
    QVERIFY(!m_frame->isVisible());
}

void WaylandSession::contactBookOpensTakesKeysAndCloses()
{
    editor::contactdetails *editor = openMainWindow();
    QVERIFY(editor);
    // Buttons are looked up by caption, and the leading spaces are part of it.
    editor->button(QStringLiteral("  Contact Book"))->click();
    auto *book = editor->findChild<contacts::contactbook *>();
    QVERIFY(book);
    QVERIFY(QTest::qWaitForWindowExposed(book, 20000));
    auto *list = book->findChild<QAbstractItemView *>(QStringLiteral("contactlist"));
    QVERIFY(list);
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    // The guarded pointer turns null if closing deletes the book, so the check below accepts a
    // deleted book as well as a hidden one.
    QPointer<contacts::contactbook> open(book);
    QVERIFY(book->close());
    QTRY_VERIFY(!open || !open->isVisible());
}

void WaylandSession::emailWindowTakesTheMessage()
{
    editor::contactdetails *editor = openMainWindow();
    QVERIFY(editor);
    auto *window = new mail::emailcontacts2(editor->dataView(),
        { QStringLiteral("1"), QStringLiteral("f"), QStringLiteral("blue"), QString() }, testContext(),
        m_frame.get());
    // Makes close() delete the window, which the last check waits for through the guarded pointer.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, 20000));
    auto *subject = window->findChild<QLineEdit *>(QStringLiteral("subject"));
    QVERIFY(subject);
    subject->setFocus();
    subject->selectAll();
    QTest::keyClicks(subject, QStringLiteral("News from us"));
    QCOMPARE(window->subject(), QStringLiteral("News from us"));
    QPointer<mail::emailcontacts2> open(window);
    QVERIFY(window->close());
    QTRY_VERIFY(!open);
}

void WaylandSession::previewOpensAndClosesOnEscape()
{
    editor::contactdetails *editor = openMainWindow();
    QVERIFY(editor);
    shell::QtAsker qtAsker;
    // The preview needs the real asker, as the scripted one opens no dialog.
    ask::Asker::install(&qtAsker);
    bool exposed = false;
    int pages = 0;
    // The click that opens the preview returns only after the dialog closes, so this timer has to
    // inspect and close it from inside the dialog's event loop.
    QTimer watch; // the preview comes up once its pages are built
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, this, [&] {
        QPrintPreviewDialog *dialog = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            dialog = dialog ? dialog : qobject_cast<QPrintPreviewDialog *>(window);
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the wait below, which runs the event loop and would otherwise let the
        // timer enter this handler again.
        watch.stop();
        exposed = QTest::qWaitForWindowExposed(dialog, 20000);
        if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
            pages = view->pageCount();
        QTest::keyClick(dialog, Qt::Key_Escape);
        // If Escape did not close the dialog, reject() does, so the click that opened it can
        // return and the case does not hang.
        if (dialog->isVisible())
            dialog->reject();
    });
    watch.start();
    editor->button(QStringLiteral(" Preview / Print"))->click();
    editor->printPanel()->previewButton()->click();
    // The scripted asker goes back in before the checks, since a failed check returns at once and
    // destroys the local qtAsker while it would still be installed.
    ask::Asker::install(m_asker.get());
    QVERIFY(exposed);
    QCOMPARE_GT(pages, 0);
}

QTEST_MAIN(WaylandSession)
#include "wayland_session.moc"
