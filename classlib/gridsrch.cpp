/*
 * Adds Escape to the search box: it goes back before closing the window, and returns false for
 * other keys.
 */
#include "gridsrch.h"

#include <QKeyEvent>

namespace classlib {

gridsrch::gridsrch(QWidget *parent)
    : SearchBox(false, parent)
{
    setObjectName(QStringLiteral("gridsrch"));
}

bool gridsrch::enterOrEscape(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    event->accept();
    searchState().goBack();
    window()->close();
    return true;
}

} // namespace classlib
