/*
 * Tracks which text box has the focus and announces when that changes. Focus changes arrive in
 * follow(), which moves an event filter from the old box to the new one; the filter notes a line
 * edit's selection when the menu bar takes the focus. The selection is put back either when the
 * focus returns or when box() is called, whichever comes first.
 */
#include "EditTarget.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace shell {

EditTarget::EditTarget(QObject *parent)
    : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    // A box may have had the focus before this object existed, and no signal would tell of it.
    follow(QApplication::focusWidget());
}

bool EditTarget::isTextBox(QWidget *widget)
{
    // A combo box counts only when it can be typed in.
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->isEditable();
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
        || qobject_cast<QPlainTextEdit *>(widget);
}

QWidget *EditTarget::box()
{
    restoreSelection();
    return m_box;
}

void EditTarget::follow(QWidget *now)
{
    if (qobject_cast<QMenuBar *>(now) || qobject_cast<QMenu *>(now))
        return;
    QWidget *target = isTextBox(now) ? now : nullptr;
    // Coming back from a menu to the same box ends here, which keeps the noted selection and sends
    // no signal.
    if (target == m_box)
        return;
    if (m_box)
        m_box->removeEventFilter(this);
    m_box = target;
    // A noted selection belongs to the old box and must not be applied to the new one.
    m_keptStart = -1;
    if (m_box)
        m_box->installEventFilter(this);
    emit availableChanged(m_box != nullptr);
}

QLineEdit *EditTarget::lineEdit() const
{
    if (auto *combo = qobject_cast<QComboBox *>(m_box.data()))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(m_box.data());
}

bool EditTarget::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the line edit's own handler, which drops the selection on this kind of focus loss.
    if (watched == m_box && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason) {
        if (QLineEdit *line = lineEdit(); line && line->hasSelectedText()) {
            m_keptStart = line->selectionStart();
            m_keptLength = line->selectionLength();
        }
    } else if (watched == m_box && event->type() == QEvent::FocusIn) {
        // Queued so that the box has finished its own focus handling before the selection is set.
        QMetaObject::invokeMethod(this, &EditTarget::restoreSelection, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void EditTarget::restoreSelection()
{
    QLineEdit *line = lineEdit();
    // A selection made in the meantime wins over the noted one. Boxes without a line edit, such as
    // a QTextEdit, are left alone.
    if (line && m_keptStart >= 0 && !line->hasSelectedText())
        line->setSelection(m_keptStart, m_keptLength);
    // -1 means nothing is noted, so a selection is given back at most once.
    m_keptStart = -1;
}

} // namespace shell
