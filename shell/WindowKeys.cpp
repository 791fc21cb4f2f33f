/*
 * Lets Escape close a window and Enter press its default button, through an event filter the
 * window owns; Qt passes a key press up to the window only when the focused child ignored it.
 */
#include "WindowKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace shell {

WindowKeys::WindowKeys(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void WindowKeys::install(QWidget *window) { new WindowKeys(window); }

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the number pad carries KeypadModifier, so it counts as plain.
    const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
    if (plain && key->key() == Qt::Key_Escape) {
        m_window->close();
        return true;
    }
    if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
        return pressDefaultButton();
    return QObject::eventFilter(watched, event);
}

bool WindowKeys::pressDefaultButton()
{
    // The search also finds buttons in child dialogs, hence the window() comparison. Without a
    // match the key goes on to the window.
    for (QPushButton *button : m_window->findChildren<QPushButton *>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()
            && button->window() == m_window) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace shell
