#pragma once

#include <QString>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace editor {

class PictureFrame;

/// The pieces the picture-choosing windows (border pictures, additional images) are built from.
namespace PictureWindowParts {

/// A bold heading between two placeholder pictures.
QWidget *decoratedHeading(const QString &text, QWidget *parent);

/// One picture slot: a stretched frame with its " Browse" button below, in a column the caller may
/// add to. `what` names the picture for screen readers ("Border picture 3").
struct Slot
{
    QWidget *box = nullptr;
    PictureFrame *frame = nullptr;
    QPushButton *browse = nullptr;
    QVBoxLayout *column = nullptr;
};
Slot pictureSlot(int slot, const QString &what, int minimumWidth, QWidget *parent);

} // namespace PictureWindowParts

} // namespace editor
