#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace editor {

/// Places a top-level window in the middle of the screen it is on (the primary one before it is shown).
inline void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace editor
