/*
 * Recolours the tab captions when the current page changes, keeping the page last shown in
 * m_previous.
 */
#include "hvpagef2.h"

#include <QTabBar>

namespace classlib {

hvpagef2::hvpagef2(QWidget *parent)
    : QTabWidget(parent)
{
    addTab(new QWidget(this), QStringLiteral("Page1"));
    addTab(new QWidget(this), QStringLiteral("Page2"));
    connect(this, &QTabWidget::currentChanged, this, &hvpagef2::pageChanged);
}

void hvpagef2::pageChanged(int page)
{
    // The range check covers a page removed in the meantime; page is -1 when no page is left.
    if (m_previous >= 0 && m_previous < count() && m_previous != page)
        tabBar()->setTabTextColor(m_previous, leftCaption());
    if (page >= 0)
        tabBar()->setTabTextColor(page, activeCaption());
    m_previous = page;
    window()->update();
}

} // namespace classlib
