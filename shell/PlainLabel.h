#pragma once

class QLabel;
class QString;
class QWidget;

namespace shell {

/// A label that shows its text as plain text, never as rich text: the way every window shows words,
/// names and the person's own data.
QLabel *plainLabel(const QString &text, QWidget *parent);

} // namespace shell
