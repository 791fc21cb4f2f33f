#pragma once

#include <QCoreApplication>

class QMenuBar;
class QWidget;

namespace store {
class Folders;
}

namespace shell {

class MainWindow;

/// The main menu: File, Edit, Other and Help on the main window's menu bar for the whole run.
class it
{
    Q_DECLARE_TR_FUNCTIONS(shell::it)

public:
    /// Empties the window's menu bar and fills it with the four pads (the help and About of the given
    /// folders). Returns that menu bar.
    static QMenuBar *install(MainWindow *window, const store::Folders &folders);

    /// The standard edit commands of the Edit pad, carried out on the focused text box.
    enum class EditCommand { Undo, Redo, Cut, Copy, Paste, Clear, SelectAll };
    /// Carries `command` out on `box` (a line edit, text edit, plain text edit or editable combo box);
    /// returns false when the widget is no text box.
    static bool edit(QWidget *box, EditCommand command);
    /// A widget the Edit commands work on; the Edit bars are on only while one has the focus.
    static bool isTextBox(QWidget *widget);
};

} // namespace shell
