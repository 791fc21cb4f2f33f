#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace output {
class RenderContext;
}

namespace shell {

class Application;
class MainWindow;

/// Makes the editor that becomes the main window's central widget, handing it the run's render context
/// (over the run's folders), which it hands on to the windows it opens.
using EditorFactory
    = std::function<QWidget *(MainWindow *mainWindow, std::shared_ptr<output::RenderContext> context)>;

/// The program's start-up: settings, folders, error handler, menu, title, editor, event loop, and the
/// orderly end after "Exit". Returns the exit code.
int starter(Application &app, const EditorFactory &makeEditor);

} // namespace shell
