/*
 * Runs the program's start-up, shell::starter, inside the test process and checks how a run
 * begins, fails and ends. The start-up tests share a pattern: a ScriptedAsker records what the
 * person is told, makeTree prepares folders and makes one of them current, and a factory passed to
 * starter receives the main window. Because starter returns when the run is over, what the person
 * does next is queued with zero timers from inside that factory. The exit code, the recorded texts
 * and the files are then compared after it returns. Window placement, failing event handlers and
 * the notice are tested without a run.
 */
#include "Application.h"
#include "Asker.h"
#include "DataFolder.h"
#include "FailureNotifier.h"
#include "MainWindow.h"
#include "Notice.h"
#include "StoreError.h"
#include "starter.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include <functional>

namespace {

// A widget whose mouse handler fails, as a window's handler may when a table cannot be written.
class FailingWidget : public QWidget
{
protected:
    // The exception leaves through Qt's event delivery, so it has to be caught between the event
    // loop and this handler; a click on the widget is enough to cause it.
    void mousePressEvent(QMouseEvent *) override
    {
        throw store::StoreError(QStringLiteral("The table file contacts.db cannot be written."));
    }
};

// Searches all actions below the window, at any depth, by visible label. Returns the first match,
// or null if there is none.
QAction *action(QWidget *window, const QString &text)
{
    for (QAction *a : window->findChildren<QAction *>()) {
        // Ampersands mark mnemonics and a tab separates a shortcut written into the text, so both
        // are taken out first: "E&xit\tCtrl+Q" is found as "Exit".
        if (a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == text)
            return a;
    }
    return nullptr;
}

} // namespace

class TestStarter : public QObject
{
    Q_OBJECT

private:
    // Each start-up test takes its own named subfolder here, so tables made by one test are not
    // found by another.
    QTemporaryDir m_root;
    // Read when the test object is made, before a test has changed the folder.
    QString m_previousFolder = QDir::currentPath();

    // Makes bin and sources under a new root and returns the root. The data folder is left to the
    // start-up, except where a test makes it beforehand to plant a prepared table file.
    QString makeTree(const QString &name)
    {
        const QString root = m_root.filePath(name);
        QDir().mkpath(root + QStringLiteral("/bin"));
        QDir().mkpath(root + QStringLiteral("/sources"));
        // starter is given no path; the current folder is what leads it to this tree, so this call
        // must come before the run.
        QDir::setCurrent(root + QStringLiteral("/bin"));
        return root;
    }

private slots:
    // The window's remembered place and the chooser's folder go to the test's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each test and each data row, also after a failed one. A run leaves sources as the
    // current folder, which lies inside the temporary root.
    void cleanup() { QDir::setCurrent(m_previousFolder); }

    void exitEndsInOrderWithTheFarewell()
    {
        // Not handed to starter: existing during the run is enough for it to receive the texts, so
        // it is made first and outlives the run.
        ask::ScriptedAsker asker;
        const QString root = makeTree(QStringLiteral("exit"));
        // A QPointer turns null when the window is deleted, which a plain pointer could not show
        // after the run.
        QPointer<shell::MainWindow> seen;
        bool ended = false;
        QString currentDuringRun;
        const int code = shell::starter(*static_cast<shell::Application *>(qApp),
            [&](shell::MainWindow *window, std::shared_ptr<output::RenderContext>) {
                seen = window;
                QObject::connect(window, &shell::MainWindow::endingRun, [&] { ended = true; });
                // The factory is still part of the start-up, so Exit waits for the first turn of
                // the event loop. The window is captured by value because the factory's parameter
                // is gone by then; the captured locals live on, as starter has not yet returned.
                QTimer::singleShot(0, [&, window] {
                    currentDuringRun = QDir::currentPath();
                    QCOMPARE(window->windowTitle(), QStringLiteral("Fendry Photo Newsletter Creator"));
                    QCOMPARE(window->menuBar()->actions().size(), 4);
                    QAction *exit = action(window, QStringLiteral("Exit"));
                    QVERIFY(exit);
                    exit->trigger();
                });
                return new QWidget;
            });
        QCOMPARE(code, 0);
        QVERIFY(ended);
        QVERIFY(seen.isNull()); // every window is closed
        // Both sides are made canonical because the temporary folder may itself be reached through
        // a symbolic link, which would make equal folders differ as text.
        QCOMPARE(
            QDir(currentDuringRun).canonicalPath(), QDir(root + QStringLiteral("/sources")).canonicalPath());
        QVERIFY(QFile::exists(root + QStringLiteral("/data/newsletter.db")));
        QCOMPARE(asker.texts(QStringLiteral("notice")), QStringList { QStringLiteral("See you next time") });
    }

    void closeBoxEndsAtOnceWithoutFarewell()
    {
        ask::ScriptedAsker asker;
        makeTree(QStringLiteral("close"));
        bool ended = false;
        shell::starter(*static_cast<shell::Application *>(qApp),
            [&](shell::MainWindow *window, std::shared_ptr<output::RenderContext>) {
                QObject::connect(window, &shell::MainWindow::endingRun, [&] { ended = true; });
                // Closes the window directly, without the Exit action; this is the difference that
                // leaves out the farewell. With the window as receiver, the timer does nothing if
                // the window is gone first.
                QTimer::singleShot(0, window, &QWidget::close);
                return new QWidget;
            });
        QVERIFY(ended); // the editor is told, so it can store what is pending
        QVERIFY(asker.texts(QStringLiteral("notice")).isEmpty());
    }

    // The disk is full at "Exit": the person is told and chooses. "No" keeps the run going with nothing
    // lost, and a later "Exit" stores again; "Yes" ends the run without the store.
    void exitWhenStoringFails_data()
    {
        QTest::addColumn<bool>("quitWithout");
        QTest::newRow("go back, make room, Exit again") << false;
        QTest::newRow("quit without storing") << true;
    }
    void exitWhenStoringFails()
    {
        QFETCH(bool, quitWithout);
        ask::ScriptedAsker asker;
        // One answer is enough for both rows, since storing fails once at most.
        asker.answer(quitWithout ? ask::Asker::Button::Yes : ask::Asker::Button::No);
        makeTree(QStringLiteral("full"));
        // Counts the calls of the store function below, of which just the first throws. After "No"
        // the second Exit makes try 2, which succeeds; after "Yes" the run ends at try 1. This
        // gives the 2 and 1 compared at the end.
        int tries = 0;
        bool ended = false;
        bool runningAfterRefusal = false;
        const int code = shell::starter(*static_cast<shell::Application *>(qApp),
            [&](shell::MainWindow *window, std::shared_ptr<output::RenderContext>) {
                window->setPendingStore([&] {
                    if (++tries == 1)
                        throw store::StoreError(QStringLiteral(
                            "The table file newsletter.db cannot be written: the disk is full."));
                    return true;
                });
                QObject::connect(window, &shell::MainWindow::endingRun, [&] { ended = true; });
                QTimer::singleShot(0, [&, window] {
                    // The action's handler, including the question and its scripted answer, has
                    // finished when trigger() returns, so the next line already sees what the
                    // answer led to.
                    action(window, QStringLiteral("Exit"))->trigger();
                    runningAfterRefusal = !ended && !window->hasEnded();
                    // After "Yes" the run has ended already; a second Exit belongs to the "No" row
                    // alone.
                    if (!ended)
                        action(window, QStringLiteral("Exit"))->trigger();
                });
                return new QWidget;
            });
        QCOMPARE(code, 0);
        QVERIFY(ended);
        QCOMPARE(asker.texts(QStringLiteral("message")).size(), 1);
        QVERIFY(asker.texts(QStringLiteral("message")).first().contains(QStringLiteral("newsletter.db")));
        // "No" is the default, so pressing Enter without reading keeps the run and its unsaved
        // work.
        QCOMPARE(asker.shown.first().defaultButton, ask::Asker::Button::No);
        QCOMPARE(runningAfterRefusal, !quitWithout);
        QCOMPARE(tries, quitWithout ? 1 : 2);
    }

    // The main window opens within the screen's available area, where the person last left it if that
    // still fits (a smaller screen, a monitor unplugged: it is fitted again).
    void mainWindowPlacement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("remembered");
        QTest::addColumn<QRect>("expected"); // empty: any place within the available area
        // Exact centring would give 320, 125; the expected place lies 6 further left and 20
        // higher.
        QTest::newRow("first run, large screen")
            << QRect(0, 0, 1920, 1050) << QRect() << QRect(314, 105, 1280, 800);
        // The area starts at 24, not 0, so a place computed without the area's own origin would
        // stick out at the top. With 744 available, the window may be at most 714 high.
        QTest::newRow("first run, 1024x768") << QRect(0, 24, 1024, 744) << QRect() << QRect();
        QTest::newRow("remembered, still fits")
            << QRect(0, 0, 1920, 1050) << QRect(40, 60, 1000, 700) << QRect(40, 60, 1000, 700);
        // The size would fit, but the left edge at 2000 lies beyond the area's width of 1280, so
        // the position has to change.
        QTest::newRow("remembered on a monitor now gone")
            << QRect(0, 0, 1280, 800) << QRect(2000, 100, 900, 600) << QRect();
        QTest::newRow("remembered larger than this screen")
            << QRect(0, 0, 1024, 768) << QRect(0, 0, 1600, 1000) << QRect();
    }
    void mainWindowPlacement()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, remembered);
        QFETCH(QRect, expected);
        const QRect place = shell::MainWindow::placement(available, remembered);
        if (!expected.isEmpty())
            QCOMPARE(place, expected);
        QVERIFY(available.contains(place));
        QVERIFY(place.height() + 30 <= available.height()); // room for the title bar
        // boundedTo takes the smaller width and height, so equality means that the place is no
        // larger than the remembered size in either direction: 1600x1000 may shrink to fit, but
        // 900x600 may not grow. On a first run there is no valid size to compare.
        if (remembered.isValid())
            QCOMPARE(place.size(), remembered.size().boundedTo(place.size()));
    }

    void damagedTableAtStartIsReportedAndKept()
    {
        ask::ScriptedAsker asker;
        const QString root = makeTree(QStringLiteral("damaged"));
        QDir().mkpath(root + QStringLiteral("/data"));
        QFile junk(root + QStringLiteral("/data/newsletter.db"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // Content that cannot be read as a table, so the start fails with code 1 before an editor
        // is made.
        junk.write(QByteArray(4096, 'x'));
        // Closing writes the buffered bytes out before starter opens the same file.
        junk.close();
        bool editorMade = false;
        const int code = shell::starter(*static_cast<shell::Application *>(qApp),
            [&](shell::MainWindow *, std::shared_ptr<output::RenderContext>) {
                editorMade = true;
                return new QWidget;
            });
        QCOMPARE(code, 1);
        QVERIFY(!editorMade);
        QCOMPARE(asker.shown.size(), 1);
        QVERIFY(asker.shown[0].text.contains(QStringLiteral("newsletter.db")));
        QCOMPARE(asker.shown[0].icon, ask::Asker::Icon::Critical);
        // Compared byte for byte: a failed start must neither repair nor replace the file, so what
        // could still be rescued from it remains.
        QFile kept(root + QStringLiteral("/data/newsletter.db"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray(4096, 'x'));
    }

    // Runs the program until its first event, then chooses Exit.
    int runAndExit(const std::function<void()> &during = {})
    {
        // Although it stands among the slots, Qt Test does not run this function as a test,
        // because it returns an int.
        return shell::starter(*static_cast<shell::Application *>(qApp),
            [&](shell::MainWindow *window, std::shared_ptr<output::RenderContext>) {
                QTimer::singleShot(0, [&, window] {
                    // An empty std::function throws when called, and the default argument is an
                    // empty one.
                    if (during)
                        during();
                    // Exit goes into a further turn of the event loop, so that anything queued by
                    // during() is handled while the run is still going.
                    QTimer::singleShot(0, [window] { action(window, QStringLiteral("Exit"))->trigger(); });
                });
                return new QWidget;
            });
    }

    void aTableFileLostSinceTheLastRunIsNamedOnce()
    {
        ask::ScriptedAsker asker;
        const QString root = makeTree(QStringLiteral("lost"));
        QCOMPARE(runAndExit(), 0);
        QCOMPARE(asker.texts(QStringLiteral("message")), QStringList()); // the first start says nothing
        // The table's companion files go too, so nothing of the old table is left beside the
        // missing one.
        for (const QString &suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") })
            QFile::remove(root + QStringLiteral("/data/contacts.db") + suffix);
        QCOMPARE(runAndExit(), 0);
        const QStringList told = asker.texts(QStringLiteral("message"));
        // The asker spans both runs and had recorded no message after the first, so this one comes
        // from the second start.
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QDir::toNativeSeparators(root + QStringLiteral("/data/contacts.db"))),
            qPrintable(told[0]));
    }

    // A kill while a page or a table was being written leaves its hidden temporary file; the next start
    // removes those, and nothing else of the folders (nor one that another copy may be writing now).
    void leftoversOfAKilledRunGoAtTheNextStart()
    {
        ask::ScriptedAsker asker;
        const QString root = makeTree(QStringLiteral("leftovers"));
        QCOMPARE(runAndExit(), 0);
        const QString working = root + QStringLiteral("/sources/");
        const QString data = root + QStringLiteral("/data/");
        // Names in the forms a killed run leaves behind: the program's own file names with a
        // temporary suffix, and the probe file of a write test.
        const QStringList stale { working + QStringLiteral(".newsletter3.jpg.Ab12Cd"),
            working + QStringLiteral(".additionalimages.jpg.x9Y8z7"),
            data + QStringLiteral("contacts.db.part-4242"), data + QStringLiteral(".write-test-q1W2e3") };
        // Each guards one limit of the removal: a finished page, a temporary file too recent to be
        // abandoned, a hidden file whose name is not one of the program's, and a real table.
        const QStringList kept { working + QStringLiteral("newsletter3.jpg"),
            working + QStringLiteral(".newsletter4.jpg.Fresh1"),
            working + QStringLiteral(".mypicture.jpg.Ab12Cd"), data + QStringLiteral("contacts.db") };
        // Ten minutes back, which the start must count as old enough to remove.
        const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-600);
        for (const QString &path : stale + kept) {
            QFile file(path);
            // Append creates the missing files but keeps the content of contacts.db, which the
            // first run has already made.
            QVERIFY(file.open(QIODevice::Append));
            file.write("x");
            // The byte must reach the file before its time is set; a buffered write at closing
            // would make the file look new again.
            file.flush();
            if (!path.contains(QStringLiteral("Fresh")))
                QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        QCOMPARE(runAndExit(), 0);
        for (const QString &path : stale)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        for (const QString &path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
    }

    // A table file that is a symbolic link is refused at start, named; nothing is written through it.
    void aLinkedTableFileIsRefusedAtStart()
    {
        ask::ScriptedAsker asker;
        const QString root = makeTree(QStringLiteral("linked"));
        QDir().mkpath(root + QStringLiteral("/data"));
        const QString outside = root + QStringLiteral("/elsewhere.db");
        // The target does not exist. If the start followed the link, it would create elsewhere.db,
        // and its absence at the end proves that it did not.
        QVERIFY(QFile::link(outside, root + QStringLiteral("/data/contacts.db")));
        bool editorMade = false;
        const int code = shell::starter(*static_cast<shell::Application *>(qApp),
            [&](shell::MainWindow *, std::shared_ptr<output::RenderContext>) {
                editorMade = true;
                return new QWidget;
            });
        QCOMPARE(code, 1);
        QVERIFY(!editorMade);
        QCOMPARE(asker.shown.size(), 1);
        QVERIFY2(asker.shown[0].text.contains(
                     QDir::toNativeSeparators(root + QStringLiteral("/data/contacts.db"))),
            qPrintable(asker.shown[0].text));
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(QFileInfo(root + QStringLiteral("/data/contacts.db")).isSymLink());
    }

    void aFailureMetInAListIsToldOnceAfterIt()
    {
        // A model or a page cannot hand a failure up; the start-up tells it after that code returned.
        ask::ScriptedAsker asker;
        makeTree(QStringLiteral("list"));
        // Starts at -1, so the later comparison with 0 also proves that the function was run.
        int shownDuring = -1;
        QCOMPARE(runAndExit([&] {
            const store::StoreError damaged(QStringLiteral("The table file contacts.db is damaged."));
            // The same failure twice, as when a list meets it for one row after another; a single
            // message must come of it.
            store::FailureNotifier::instance().notify(damaged);
            store::FailureNotifier::instance().notify(damaged);
            shownDuring = int(asker.texts(QStringLiteral("message")).size());
        }),
            0);
        QCOMPARE(shownDuring, 0); // not inside the code that met it
        QCOMPARE(asker.texts(QStringLiteral("message")),
            QStringList { QStringLiteral("The table file contacts.db is damaged.") });
    }

    void errorInAnEventHandlerIsShownAndTheProgramGoesOn()
    {
        ask::ScriptedAsker asker;
        // Switched on just around the two clicks, so the remaining tests run with the setting off.
        shell::Application::setHandlerEnabled(true);
        FailingWidget widget;
        widget.resize(50, 50);
        widget.show();
        QTest::mouseClick(&widget, Qt::LeftButton);
        QTest::mouseClick(&widget, Qt::LeftButton);
        shell::Application::setHandlerEnabled(false);
        // One message per click: the first failure neither stops event delivery nor silences the
        // second, unlike the repeats given to FailureNotifier.
        QCOMPARE(asker.texts(QStringLiteral("message")).size(), 2);
        QCOMPARE(asker.texts(QStringLiteral("message")).first(),
            QStringLiteral("The table file contacts.db cannot be written."));
        QCOMPARE(asker.shown.first().icon, ask::Asker::Icon::Critical);
    }

    void noticeVanishesByItselfAndTakesNoInput()
    {
        // The notice deletes itself, so the test watches it through a QPointer instead of owning
        // it.
        QPointer<shell::Notice> notice = shell::Notice::show(QStringLiteral("No Delete"), 200);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("No Delete"));
        QVERIFY(notice->windowFlags().testFlag(Qt::FramelessWindowHint));
        // Clicks go to whatever lies beneath, and without a focus policy the notice takes no
        // typing away from the editor.
        QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        // The 3000 is a limit for slow machines, not a delay: the check ends as soon as the notice
        // is gone.
        QTRY_VERIFY_WITH_TIMEOUT(notice.isNull(), 3000);
    }
};

// Written out instead of using QTEST_MAIN because the application object must be a
// shell::Application: the tests cast qApp to that type unchecked. It is declared before the test
// object and so is destroyed after it.
int main(int argc, char **argv)
{
    shell::Application app(argc, argv);
    TestStarter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_starter.moc"
