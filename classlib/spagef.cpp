/*
 * Fills the tab widget with empty pages, Page1 at index 0 to Page5 at index 4.
 */
#include "spagef.h"

namespace classlib {

spagef::spagef(QWidget *parent)
    : QTabWidget(parent)
{
    for (int i = 1; i <= 5; ++i)
        addTab(new QWidget(this), QStringLiteral("Page%1").arg(i));
}

} // namespace classlib
