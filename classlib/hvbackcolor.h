#pragma once

#include <QColor>

namespace classlib {

/// The application-wide colour in which a text or edit box keeps its own background while it has the
/// focus and shows cyan; it gets the colour back when it loses the focus.
QColor &hvbackcolor();

} // namespace classlib
