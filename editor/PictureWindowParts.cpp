/*
 * Builds widget groups for windows in which pictures are chosen: a heading flanked by two
 * pictures, and a slot of frame and button. Everything is parented to the widget returned or to
 * its box, so deleting that one frees the rest. No signals are connected and no slot picture is
 * loaded here; both are left to the caller.
 */
#include "PictureWindowParts.h"

#include "Folders.h"
#include "PictureFrame.h"
#include "PlainLabel.h"
#include "RenderContext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor::PictureWindowParts {

namespace {

PictureFrame *decoration(const std::shared_ptr<output::RenderContext> &context, QWidget *parent)
{
    auto *picture = new PictureFrame(context, parent);
    picture->setKeepProportions(true);
    picture->setFrameShape(QFrame::NoFrame);
    // If the image is not found and the path comes back empty, the frame stays blank but keeps its
    // fixed size, so the heading's layout does not shift.
    picture->setPath(context->folders().image(QStringLiteral("image.gif")));
    picture->setFixedSize(56, 56);
    picture->setAccessibleName(QObject::tr("Picture placeholder"));
    return picture;
}

} // namespace

QWidget *decoratedHeading(
    const QString &text, const std::shared_ptr<output::RenderContext> &context, QWidget *parent)
{
    auto *heading = new QWidget(parent);
    QLabel *title = shell::headingLabel(text, heading, 1.6);
    title->setObjectName(QStringLiteral("heading"));
    auto *row = new QHBoxLayout(heading);
    row->addWidget(decoration(context, heading));
    // Equal stretches on both sides keep the title centred and push the pictures to the outer
    // edges.
    row->addStretch(1);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(decoration(context, heading));
    return heading;
}

Slot pictureSlot(int slot, const QString &what, int minimumWidth,
    const std::shared_ptr<output::RenderContext> &context, QWidget *parent)
{
    Slot parts;
    parts.box = new QWidget(parent);
    parts.frame = new PictureFrame(context, parts.box);
    // Numbered names such as "frame3" and "browse3" let findChild() tell the slots of one window
    // apart.
    parts.frame->setObjectName(QStringLiteral("frame%1").arg(slot));
    parts.frame->setAccessibleName(QStringLiteral("%1 %2").arg(what).arg(slot));
    parts.frame->setMinimumSize(minimumWidth, 100);
    parts.browse = new QPushButton(
        QIcon(context->folders().image(QStringLiteral("browse.gif"))), QObject::tr(" Browse"), parts.box);
    parts.browse->setObjectName(QStringLiteral("browse%1").arg(slot));
    parts.browse->setAccessibleName(QObject::tr("Browse for %1 %2").arg(what.toLower()).arg(slot));
    parts.column = new QVBoxLayout(parts.box);
    parts.column->setContentsMargins(0, 0, 0, 0);
    // The frame takes the spare height, while the button keeps its own.
    parts.column->addWidget(parts.frame, 1);
    parts.column->addWidget(parts.browse, 0, Qt::AlignLeft);
    return parts;
}

} // namespace editor::PictureWindowParts
