/*
 * Catches Ctrl+Tab and Ctrl+Shift+Tab on a box before the box sees them and moves the focus along
 * Qt's focus chain instead. The filter is a child of its box, so it is deleted with it. The walk
 * along the chain works without a filter too.
 */
#include "TextBoxKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace shell {

namespace {

class CtrlTabLeaves : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || !(key->modifiers() & Qt::ControlModifier))
            return false;
        // Accepting the override makes Qt deliver the same keys again as a KeyPress, and that
        // second event moves the focus.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // Ctrl+Tab belongs to the box, not to a tab page around it
            return true;
        }
        // Shift+Tab usually arrives as Key_Backtab; Key_Tab with Shift held counts as backwards
        // too.
        const bool forwards = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        if (QWidget *next = nextInTabOrder(static_cast<QWidget *>(watched), forwards))
            next->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

bool takesTab(const QWidget *widget, const QWidget *window)
{
    return widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
        && widget->isVisibleTo(window) && !widget->focusProxy();
}

} // namespace

void leaveOnCtrlTab(QWidget *box) { box->installEventFilter(new CtrlTabLeaves(box)); }

QWidget *nextInTabOrder(QWidget *from, bool forwards)
{
    const QWidget *window = from->window();
    // The chain is a ring, so coming back to the start means nothing else qualified.
    for (QWidget *next = forwards ? from->nextInFocusChain() : from->previousInFocusChain(); next != from;
         next = forwards ? next->nextInFocusChain() : next->previousInFocusChain()) {
        if (takesTab(next, window))
            return next;
    }
    return nullptr;
}

} // namespace shell
