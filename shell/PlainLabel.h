#pragma once

class QLabel;
class QString;
class QWidget;

namespace shell {

/// A label that shows its text as plain text, never as rich text: the way every window shows words,
/// names and the person's own data.
QLabel *plainLabel(const QString &text, QWidget *parent);

/// A plain-text label in bold, its type `scale` times the size of the window's own.
QLabel *headingLabel(const QString &text, QWidget *parent, double scale);

} // namespace shell
