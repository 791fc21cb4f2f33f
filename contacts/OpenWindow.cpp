/*
 * Looks by object name among the owner's direct children and raises the first that is a visible
 * window; a null owner counts as none open.
 */
#include "OpenWindow.h"

#include <QWidget>

namespace contacts {

bool raiseOpenWindow(QWidget *owner, const QString &objectName)
{
    if (!owner)
        return false;
    for (QWidget *child : owner->findChildren<QWidget *>(objectName, Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible() && !child->testAttribute(Qt::WA_WState_Hidden)) {
            // showNormal also brings back a minimised window.
            child->showNormal();
            child->raise();
            child->activateWindow();
            return true;
        }
    }
    return false;
}

} // namespace contacts
