/*
 * Closes the window holding the search box on a key passed to enterOrEscape, except Escape, for
 * which it returns false.
 */
#include "txtgridbase.h"

#include <QKeyEvent>

namespace classlib {

txtgridbase::txtgridbase(QWidget *parent)
    : SearchBox(true, parent)
{
    setObjectName(QStringLiteral("txtgridbase"));
}

bool txtgridbase::enterOrEscape(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return false;
    event->accept();
    window()->close();
    return true;
}

} // namespace classlib
