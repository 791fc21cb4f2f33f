#include "starter.h"
#include "Application.h"
#include "DataFolder.h"
#include "DataView.h"
#include "FailureNotifier.h"
#include "Folders.h"
#include "MainWindow.h"
#include "Notice.h"
#include "QtAsker.h"
#include "StoreError.h"
#include "it.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QIcon>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

namespace shell {

namespace {

const char *const title = "Fendry Photo Newsletter Creator";

void sayGoodbye()
{
    // The notice does not wait for the person; the program lingers just long enough for it to be seen.
    store::asker().notice(QStringLiteral("See you next time"));
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// A store failure met where it could not be handed up (a list, a model, a page being drawn) is told
// from the event loop, after that code has returned. A text already waiting or on screen is not added
// again, so a list that meets the same damaged file row after row shows one message.
QMetaObject::Connection tellStoreFailures()
{
    static QStringList waiting;
    return QObject::connect(&store::FailureNotifier::instance(), &store::FailureNotifier::failed, qApp,
                            [](const QString &message, const QString &) {
                                if (waiting.contains(message))
                                    return;
                                waiting << message;
                                if (waiting.size() > 1)
                                    return; // the loop below is running or about to
                                QTimer::singleShot(0, qApp, [] {
                                    while (!waiting.isEmpty()) {
                                        store::asker().message(QString::fromLatin1(title), waiting.first(),
                                                               store::Asker::Buttons::Ok,
                                                               store::Asker::Icon::Critical);
                                        waiting.removeFirst();
                                    }
                                });
                            });
}

} // namespace

int starter(Application &app, const EditorFactory &makeEditor)
{
    static QtAsker asker;
    if (!store::Asker::isInstalled())
        store::Asker::install(&asker);

    // The folders follow from the launch folder (which holds the help file); the data folder gets its
    // tables on the first start, and a table file lost since then is named once. The working folder
    // becomes current only after that, so relative names given at launch still resolve.
    store::Folders::setUp(QDir::currentPath());
    std::unique_ptr<store::DataView> mainView;
    try {
        const QStringList created = store::ensureDataFolder(store::Folders::data());
        if (const QString notice = store::remadeTablesNotice(store::Folders::data(), created); !notice.isEmpty())
            store::asker().message(QString::fromLatin1(title), notice, store::Asker::Buttons::Ok,
                                   store::Asker::Icon::Exclamation);
        mainView = std::make_unique<store::DataView>(store::Folders::data(), store::DataSettings::full());
    } catch (const store::StoreError &error) {
        store::asker().message(QString::fromLatin1(title), error.message(), store::Asker::Buttons::Ok,
                      store::Asker::Icon::Critical);
        return 1;
    }
    QDir::setCurrent(store::Folders::working());
    const QMetaObject::Connection told = tellStoreFailures();
    const auto untell = qScopeGuard([&told] { QObject::disconnect(told); });

    // The main window in its normal state; from here on a failure no code handles reaches the error
    // handler. Its close box ends the program at once (MainWindow), without the farewell.
    auto *window = new MainWindow;
    window->setWindowState(Qt::WindowNoState);
    Application::setHandlerEnabled(true);

    // The main menu, the fixed-pitch frame font at 9 points, the title and the icon.
    it::install(window);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    window->setFont(font);
    window->setWindowTitle(QString::fromLatin1(title));
    const QString icon = store::Folders::image(QStringLiteral("icon.png"));
    if (!icon.isEmpty())
        app.setWindowIcon(QIcon(icon));

    // The editor lives inside the main window for the whole run.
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
    window->resize(1280, 800);
    window->show();

    // The event loop runs until "Exit" or the close box.
    const int code = app.exec();

    // The orderly end: the windows close, the tables close with the main view, and after "Exit" (not
    // after the close box) the farewell notice shows.
    window->announceEnd();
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
