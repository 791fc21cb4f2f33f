#pragma once

#include <QString>

class QWidget;

namespace contacts {

/// Brings an open window of the owner (a child window with that object name) to the front. Returns
/// false when none is open, so the caller opens one; a second click on a button thus never opens a
/// copy on top of the first.
bool raiseOpenWindow(QWidget *owner, const QString &objectName);

} // namespace contacts
