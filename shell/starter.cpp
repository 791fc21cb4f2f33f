#include "starter.h"
#include "Application.h"
#include "DataFolder.h"
#include "DataView.h"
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

} // namespace

int starter(Application &app, const EditorFactory &makeEditor)
{
    static QtAsker asker;
    if (!store::Asker::isInstalled())
        store::Asker::install(&asker);

    // 1–3: the launch folder holds the help file; the working folder becomes current.
    // Beside the launch folder (the portable layout), or the person's own folders when the program is
    // installed for the whole computer.
    store::Folders::choose(QDir::currentPath(), QCoreApplication::applicationDirPath());
    QDir().mkpath(store::Folders::data());
    QDir().mkpath(store::Folders::working());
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
    // The desktop's icon theme has the installed icon under the desktop entry's name.
    const QString icon = store::Folders::image(QStringLiteral("icon.png"));
    app.setWindowIcon(QIcon::fromTheme(QGuiApplication::desktopFileName(), icon.isEmpty() ? QIcon() : QIcon(icon)));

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
    window->resize(1280, 800);
    window->show();

    // 12: the event loop, until "Exit" or the close box.
    const int code = app.exec();

    // 13: the orderly end. After the close box the program ends at once, without a farewell.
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
