#pragma once

class QHBoxLayout;
class QWidget;

namespace shell {

/// The bottom row of a small window: a Close button (object name "close") at the right that closes
/// `window`.
QHBoxLayout *closeButtonRow(QWidget *window);

} // namespace shell
