/*
 * Gives a record window its data view, its place as the active window and its focused bound
 * control. The constructor settles which view is used; showing or activating the window registers
 * it through setActive, and the first showing also runs initialise(). Redrawing passes each bound
 * child to ControlSource, and refocus() pushes the focused control's value through
 * activeControl().
 */
#include "FormWidget.h"

#include "Bindable.h"
#include "ControlSource.h"
#include "DataView.h"
#include "Folders.h"
#include "soptgrp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

namespace classlib {

FormWidget::FormWidget(store::DataView *view, const QString &dataFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // A view passed in stays the caller's and must outlive this window; only m_ownView is deleted
    // with it.
    if (view) {
        m_view = view;
    } else {
        m_ownView = std::make_unique<store::DataView>(dataFolder);
        m_view = m_ownView.get();
    }
}

FormWidget::~FormWidget() = default;

Bindable *FormWidget::activeControl()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != this)
        return nullptr;
    if (auto *bound = dynamic_cast<Bindable *>(focus))
        return bound;
    // A button of an option group has no source of its own: the group stands for it.
    if (qobject_cast<QAbstractButton *>(focus)) {
        if (auto *group = qobject_cast<soptgrp *>(focus->parentWidget())) {
            // The same member is handed out on each call, so a later call can change the container
            // behind an earlier result.
            m_containedButton.setContainer(group);
            return &m_containedButton;
        }
    }
    return nullptr;
}

void FormWidget::redraw()
{
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (auto *bound = dynamic_cast<Bindable *>(child))
            ControlSource::refresh(*this, *bound);
    }
    update();
}

void FormWidget::refocus() { ControlSource::pushActive(*this); }

void FormWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setActive(this);
}

void FormWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setActive(this);
    if (!m_initialised) {
        // Set before the call, so a show event raised inside initialise() cannot run it twice.
        m_initialised = true;
        initialise();
    }
}

void FormWidget::revertCurrent()
{
    if (store::Table *table = dataView().current()) {
        table->revert();
        table->setAgain(); // reads the stored values afresh
    }
    redraw();
}

} // namespace classlib
