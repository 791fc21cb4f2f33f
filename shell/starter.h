#pragma once

#include <functional>

class QWidget;

namespace shell {

class Application;
class MainWindow;

/// Makes the editor that becomes the main window's central widget.
using EditorFactory = std::function<QWidget *(MainWindow *mainWindow)>;

/// The program's start-up: settings, folders, error handler, menu, title, editor, event loop, and the
/// orderly end after "Exit". Returns the exit code.
int starter(Application &app, const EditorFactory &makeEditor);

} // namespace shell
