/*
 * Hands the parent to QToolBar and adds no actions of its own.
 */
#include "stoolbar.h"

namespace classlib {

stoolbar::stoolbar(QWidget *parent)
    : QToolBar(parent)
{
}

} // namespace classlib
