// fendry-drive: the program's own start-up and editor, driven without a person, for the package test.
// It is copied beside an unpacked package's programs and started from there, so it picks its folders
// as the installed program does.
//
//   fendry-drive type <headline>  types the headline into the editor and ends through File, Exit
//   fendry-drive read             prints the folders in use and the headline shown, and ends likewise

#include "Application.h"
#include "Folders.h"
#include "MainWindow.h"
#include "RenderContext.h"
#include "contactdetails.h"
#include "starter.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void exitFromTheMenu(QWidget *window)
{
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'))
            == QLatin1String("Exit")) {
            action->trigger();
            return;
        }
    }
    std::fprintf(stderr, "fendry-drive: the File menu has no Exit\n");
    QCoreApplication::exit(3);
}

} // namespace

int main(int argc, char **argv)
{
    shell::Application app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode != QLatin1String("type") && mode != QLatin1String("read")) {
        std::fprintf(stderr, "usage: fendry-drive type <headline> | read\n");
        return 2;
    }
    return shell::starter(
        app, [&](shell::MainWindow *window, std::shared_ptr<output::RenderContext> context) {
            const store::Folders folders = context->folders(); // the folders start-up chose
            QWidget *editor = editor::contactdetails::create(window, std::move(context));
            QTimer::singleShot(0, window, [window, mode, args, folders] {
                auto *headline = window->findChild<QLineEdit *>(QStringLiteral("headline"));
                if (!headline) {
                    std::fprintf(stderr, "fendry-drive: no headline box\n");
                    QCoreApplication::exit(3);
                    return;
                }
                if (mode == QLatin1String("type")) {
                    headline->setFocus();
                    headline->selectAll();
                    QTest::keyClicks(headline, args.value(2));
                } else {
                    std::printf("launch=%s\nworking=%s\ndata=%s\nheadline=%s\n", qPrintable(folders.launch()),
                        qPrintable(folders.working()), qPrintable(folders.data()),
                        qPrintable(headline->text()));
                    std::fflush(stdout);
                }
                exitFromTheMenu(window);
            });
            return editor;
        });
}
