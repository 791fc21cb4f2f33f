// The program as it starts (app/main.cpp, linked the same way), saying "shown" as soon as its first window
// has been shown and the event loop has run once: what fendry-bench's start_ratio times.
#include "Application.h"
#include "MainWindow.h"
#include "contactdetails.h"
#include "starter.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    shell::Application app(argc, argv);
    return shell::starter(app, [](shell::MainWindow *window, std::shared_ptr<output::RenderContext> context) {
        auto *editor = editor::contactdetails::create(window, std::move(context));
        QTimer::singleShot(0, editor, [] {
            std::puts("shown");
            std::fflush(stdout);
        });
        return editor;
    });
}
