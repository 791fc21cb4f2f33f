/*
 * Ties the application toolbar to an object's lifetime: the destructor removes it only after a
 * show() with a non-empty name.
 */
#include "AppToolbarClaim.h"

#include "hvmethods.h"

namespace classlib {

AppToolbarClaim::~AppToolbarClaim()
{
    if (m_shown)
        ohvmethods().removeapptoolbar();
}

void AppToolbarClaim::show(const QString &toolbarClass)
{
    if (toolbarClass.isEmpty())
        return;
    ohvmethods().showapptoolbar(toolbarClass);
    m_shown = true;
}

} // namespace classlib
