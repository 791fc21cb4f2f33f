#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace shell {

/// Runs work the person started from a window (a button, a menu entry, a chosen row) and tells the
/// person when it fails: a store::StoreError (whose text names the file, what happened and what to do)
/// or, as a last resort, any other std::exception is shown through ask::asker().message() with the
/// window's title, and nothing escapes into Qt's signal and event code. Returns whether the work ran to
/// its end. Slots connected to signals call their commands through this; Application::notify stays the
/// handler of last resort for anything else.
bool attempt(const QWidget *window, const std::function<void()> &work);

/// The same, with the title of the message given.
bool attempt(const QString &title, const std::function<void()> &work);

/// The title a message about `window` carries: the title of its top-level window, or the program's name.
QString messageTitle(const QWidget *window);

} // namespace shell
