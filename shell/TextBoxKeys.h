#pragma once

class QWidget;

namespace shell {

/// Lets the keyboard leave a multi-line box: Ctrl+Tab moves to the next control and Ctrl+Shift+Tab to
/// the one before, also in a box where Tab itself types a tab character (the newsletter's main text).
void leaveOnCtrlTab(QWidget *box);

/// The control that Tab (forwards) or Shift+Tab (backwards) reaches from `from` in its window: the
/// next visible, enabled control that takes the keyboard, or nullptr when there is none.
QWidget *nextInTabOrder(QWidget *from, bool forwards);

} // namespace shell
