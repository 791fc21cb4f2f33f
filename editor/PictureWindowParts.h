#pragma once

#include <QString>

#include <memory>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace output {
class RenderContext;
}

namespace editor {

class PictureFrame;

/// The pieces the picture-choosing windows (border pictures, additional images) are built from.
namespace PictureWindowParts {

/// A bold heading between two placeholder pictures.
QWidget *decoratedHeading(
    const QString &text, const std::shared_ptr<output::RenderContext> &context, QWidget *parent);

/// One picture slot: a stretched frame with its " Browse" button below, in a column the caller may
/// add to. `what` names the picture for screen readers ("Border picture 3").
struct Slot
{
    QWidget *box = nullptr;
    PictureFrame *frame = nullptr;
    QPushButton *browse = nullptr;
    QVBoxLayout *column = nullptr;
};
/// The frame draws through the context; the pictures of the window come along the context's folders.
Slot pictureSlot(int slot, const QString &what, int minimumWidth,
    const std::shared_ptr<output::RenderContext> &context, QWidget *parent);

} // namespace PictureWindowParts

} // namespace editor
