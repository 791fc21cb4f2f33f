#include "starter.h"
#include "Application.h"
#include "DataFolder.h"
#include "DataView.h"
#include "EndSignals.h"
#include "FailureNotifier.h"
#include "Folders.h"
#include "Language.h"
#include "Leftovers.h"
#include "MainWindow.h"
#include "Notice.h"
#include "QtAsker.h"
#include "RenderContext.h"
#include "StoreError.h"
#include "it.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontDatabase>
#include <QIcon>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QSessionManager>
#include <QSet>
#include <QTimer>

#include <memory>

namespace shell {

namespace {

const char *const title = "Fendry Photo Newsletter Creator";

void sayGoodbye()
{
    // The notice does not wait for the person; the program lingers just long enough for it to be seen.
    ask::asker().notice(QCoreApplication::translate("shell", "See you next time"));
    // The main loop has been told to quit, so no new loop would run: wait for events (the notice's
    // painting, the timer) without spinning until the time is up.
    bool shownLongEnough = false;
    QTimer::singleShot(1500, [&shownLongEnough] { shownLongEnough = true; });
    while (!shownLongEnough)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The system asks the program to end (shutdown, log-off, kill): what is typed is stored and the run ends
// as after the close box, so the tables are closed cleanly.
void watchForTheEnd(MainWindow *window, EndSignals &endSignals)
{
    QObject::connect(&endSignals, &EndSignals::endRequested, window, [window](int) {
        window->markOutside();
        window->announceEnd(MainWindow::OnFailure::Quit);
        QCoreApplication::exit(0);
    });
    // The desktop session is about to end: store now; the person may still cancel the log-off when the
    // store failed. The run itself ends when the session manager says so.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, window, [window](QSessionManager &manager) {
        bool asked = false;
        const bool goOn = window->storeForSessionEnd([&] { return asked = manager.allowsInteraction(); });
        if (asked)
            manager.release();
        if (!goOn)
            manager.cancel();
    });
}

// A store failure met where it could not be handed up (a list, a model, a page being drawn) is told
// from the event loop, after that code has returned. A text already waiting or on screen is not added
// again, so a list that meets the same damaged file row after row shows one message.
QMetaObject::Connection tellStoreFailures()
{
    auto waitingList = std::make_shared<QStringList>(); // the run's messages not yet shown
    return QObject::connect(&store::FailureNotifier::instance(), &store::FailureNotifier::failed, qApp,
        [waitingList](const QString &message, const QString &) {
            QStringList &waiting = *waitingList;
            if (waiting.contains(message))
                return;
            waiting << message;
            if (waiting.size() > 1)
                return; // the loop below is running or about to
            QTimer::singleShot(0, qApp, [waitingList] {
                QStringList &waiting = *waitingList;
                while (!waiting.isEmpty()) {
                    ask::asker().message(QString::fromLatin1(title), waiting.first(), ask::Asker::Buttons::Ok,
                        ask::Asker::Icon::Critical);
                    waiting.removeFirst();
                }
            });
        });
}

} // namespace

int starter(Application &app, const EditorFactory &makeEditor)
{
    // The program's one asker, installed for the whole run (see ask::Asker::install).
    static QtAsker asker;
    if (!ask::Asker::isInstalled())
        ask::Asker::install(&asker);
    Language::use(Language::installedFolder(), Language::wanted());

    // The folders: beside the launch folder (which holds the help file) in the portable layout, or the
    // person's own folders when the program is installed for the whole computer. The data folder gets its
    // tables on the first start, and a table file lost since then is named once. The working folder
    // becomes current only after that, so relative names given at launch still resolve.
    const store::Folders folders
        = store::Folders::chosen(QDir::currentPath(), QCoreApplication::applicationDirPath());
    asker.setFolders(folders);
    QDir().mkpath(folders.working());
    // What a kill left half-written last time: hidden pages in the working folder, tables being built.
    store::removeLeftovers(folders.working());
    store::removeLeftovers(folders.data());
    std::unique_ptr<store::DataView> mainView;
    // The tables just checked stay open until the editor has opened its own on the same connections.
    std::vector<std::shared_ptr<void>> checked;
    try {
        const QStringList created = store::ensureDataFolder(folders.data(), &checked);
        if (const QString notice = store::remadeTablesNotice(folders.data(), created); !notice.isEmpty())
            ask::asker().message(
                QString::fromLatin1(title), notice, ask::Asker::Buttons::Ok, ask::Asker::Icon::Exclamation);
        mainView = std::make_unique<store::DataView>(folders.data(), store::DataSettings::full());
    } catch (const store::StoreError &error) {
        ask::asker().message(
            QString::fromLatin1(title), error.message(), ask::Asker::Buttons::Ok, ask::Asker::Icon::Critical);
        return 1;
    }
    QDir::setCurrent(folders.working());
    const QMetaObject::Connection told = tellStoreFailures();
    const auto untell = qScopeGuard([&told] { QObject::disconnect(told); });

    // The main window in its normal state; from here on a failure no code handles reaches the error
    // handler. Its close box ends the program at once (MainWindow), without the farewell.
    auto *window = new MainWindow;
    window->setWindowState(Qt::WindowNoState);
    Application::setHandlerEnabled(true);

    // The main menu, the fixed-pitch frame font at 9 points, the title and the icon.
    it::install(window, folders);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    window->setFont(font);
    window->setWindowTitle(QString::fromLatin1(title));
    // The desktop's icon theme has the installed icon under the desktop entry's name.
    const QString icon = folders.image(QStringLiteral("icon.png"));
    app.setWindowIcon(
        QIcon::fromTheme(QGuiApplication::desktopFileName(), icon.isEmpty() ? QIcon() : QIcon(icon)));

    // The editor lives inside the main window for the whole run. The run's one render context (the
    // pictures, layouts and paragraphs the pages keep) goes to it, and from it to every window it opens.
    QWidget *editor = nullptr;
    try {
        editor = makeEditor(window, std::make_shared<output::RenderContext>(folders));
    } catch (const store::StoreError &error) {
        ask::asker().message(
            QString::fromLatin1(title), error.message(), ask::Asker::Buttons::Ok, ask::Asker::Icon::Critical);
        delete window;
        return 1;
    }
    checked.clear();
    // The fixed-pitch font is the frame's own; the menu keeps the desktop's font.
    window->menuBar()->setFont(QApplication::font(window->menuBar()));
    window->setCentralWidget(editor);
    window->restorePlacement();
    window->show();
    EndSignals endSignals;
    watchForTheEnd(window, endSignals);

    // The event loop runs until "Exit" or the close box.
    const int code = app.exec();

    // The orderly end: the windows close and the tables close with the main view. After the close box
    // the program ends at once, without the farewell.
    window->announceEnd(MainWindow::OnFailure::Quit);
    const bool outside = window->closedFromOutside();
    mainView.reset();
    QApplication::closeAllWindows();
    delete window;
    Application::setHandlerEnabled(false);
    if (!outside)
        sayGoodbye();
    return code;
}

} // namespace shell
