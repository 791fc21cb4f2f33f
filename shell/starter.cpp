#include "starter.h"
#include "Application.h"
#include "DataFolder.h"
#include "DataView.h"
#include "EndSignals.h"
#include "Folders.h"
#include "MainWindow.h"
#include "Notice.h"
#include "QtAsker.h"
#include "StoreError.h"
#include "it.h"

#include <QDir>
#include <QEventLoop>
#include <QFontDatabase>
#include <QIcon>
#include <QMenuBar>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>

namespace shell {

namespace {

const char *const title = "Fendry Photo Newsletter Creator";

void sayGoodbye()
{
    // The notice does not wait for the person; the program lingers just long enough for it to be seen.
    store::asker().notice(QStringLiteral("See you next time"));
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

} // namespace

int starter(Application &app, const EditorFactory &makeEditor)
{
    static QtAsker asker;
    if (!store::Asker::isInstalled())
        store::Asker::install(&asker);

    // 1–3: the launch folder holds the help file; the working folder becomes current.
    store::Folders::setUp(QDir::currentPath());
    QDir().mkpath(store::Folders::data());
    std::unique_ptr<store::DataView> mainView;
    try {
        store::ensureDataFolder(store::Folders::data());
        mainView = std::make_unique<store::DataView>(store::Folders::data(), store::DataSettings::full());
    } catch (const store::StoreError &error) {
        store::asker().message(QString::fromLatin1(title), error.message(), store::Asker::Buttons::Ok,
                      store::Asker::Icon::Critical);
        return 1;
    }
    QDir::setCurrent(store::Folders::working());

    // 4–7: the window in its normal state, the error handler, and the end from outside (close box).
    auto *window = new MainWindow;
    window->setWindowState(Qt::WindowNoState);
    Application::setHandlerEnabled(true);

    // 9–10: menu, font, title.
    it::install(window);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    window->setFont(font);
    window->setWindowTitle(QString::fromLatin1(title));
    const QString icon = store::Folders::image(QStringLiteral("icon.png"));
    if (!icon.isEmpty())
        app.setWindowIcon(QIcon(icon));

    // 11: the editor lives inside the main window for the whole run.
    QWidget *editor = nullptr;
    try {
        editor = makeEditor(window);
    } catch (const store::StoreError &error) {
        store::asker().message(QString::fromLatin1(title), error.message(), store::Asker::Buttons::Ok,
                      store::Asker::Icon::Critical);
        delete window;
        return 1;
    }
    // The fixed-pitch font is the frame's own; the menu keeps the desktop's font.
    window->menuBar()->setFont(QApplication::font(window->menuBar()));
    window->setCentralWidget(editor);
    window->restorePlacement();
    window->show();
    EndSignals endSignals;
    watchForTheEnd(window, endSignals);

    // 12: the event loop, until "Exit" or the close box.
    const int code = app.exec();

    // 13: the orderly end. After the close box the program ends at once, without a farewell.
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
