/*
 * Runs a modal dialog with a grid of picture slots, each a frame, a browse button and a caption
 * box over fields of the newsletter record. The constructor opens the table in the caller's view
 * and then makes the slots in ascending order, so slot n stands at n - 1 in both the frame list
 * and the caption list. Edits go to the table under record buffering, and nothing here writes the
 * buffered record out; that is left to the owner of the view.
 */
#include "additionalimages.h"

#include "Asker.h"
#include "CentreOnScreen.h"
#include "DataView.h"
#include "Folders.h"
#include "PictureFrame.h"
#include "PictureWindowParts.h"
#include "RenderContext.h"
#include "SpellCheck.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace editor {

namespace {

QString pictureField(int slot) { return QStringLiteral("bimage%1").arg(slot); }

QString captionField(int slot) { return QStringLiteral("caption%1").arg(slot); }

// The short settings go on the opener's view before this window's controls are made.
store::Table &openNewsletter(store::DataView &view)
{
    // This changes the settings of the caller's own view, and the window does not put them back
    // when it closes.
    view.apply(store::DataSettings::brief());
    return view.open(QStringLiteral("newsletter"), store::Buffering::Record);
}

} // namespace

additionalimages::additionalimages(
    store::DataView &view, std::shared_ptr<output::RenderContext> context, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_newsletter(openNewsletter(view))
{
    setObjectName(QStringLiteral("additionalimages"));
    setWindowTitle(tr("Additional Images"));
    setWindowIcon(QIcon(m_context->folders().image(QStringLiteral("icon.ico"))));
    setModal(true);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(14);
    // Four slots to a row: slot 6 gives row (6 - 1) / 4 = 1 and column (6 - 1) % 4 = 1. The slots
    // must be made in ascending order, because makeSlot appends to the lists that are later read
    // at slot - 1.
    for (int slot = 1; slot <= slotCount; ++slot)
        grid->addWidget(makeSlot(slot), (slot - 1) / 4, (slot - 1) % 4);

    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PictureWindowParts::decoratedHeading(tr("Additional Images"), m_context, this));
    layout->addLayout(grid, 1);
    layout->addLayout(bottom);
}

QStringList additionalimages::fields()
{
    QStringList names;
    for (int slot = 1; slot <= slotCount; ++slot)
        names << pictureField(slot) << captionField(slot);
    return names;
}

QWidget *additionalimages::makeSlot(int slot)
{
    const auto parts = PictureWindowParts::pictureSlot(slot, tr("Additional picture"), 140, m_context, this);
    parts.frame->setFit(PictureFrame::Fit::Cover); // the page cuts its pictures around the faces
    m_frames.append(parts.frame);
    connect(parts.browse, &QPushButton::clicked, this, [this, slot] { browse(slot); });

    auto *caption = new QLineEdit(m_newsletter.text(captionField(slot)));
    caption->setObjectName(captionField(slot));
    caption->setAccessibleName(tr("Caption of additional picture %1").arg(slot));
    // A caption field the table does not define counts as width 0, and the box then keeps its
    // default limit instead of being held to no characters at all.
    const int width = m_newsletter.def().fieldIndex(captionField(slot)) >= 0
        ? m_newsletter.def().field(captionField(slot)).width
        : 0;
    if (width > 0)
        caption->setMaxLength(width);
    caption->setCursorPosition(0);
    spell::checkSpelling(caption, spell::family::captions);
    connect(caption, &QLineEdit::editingFinished, this, [this, slot] { storeCaption(slot); });
    m_captions.append(caption);

    parts.column->addWidget(caption);
    // The frame must already be in m_frames, since loadPicture looks it up there by slot.
    loadPicture(slot);
    return parts.box;
}

void additionalimages::browse(int slot)
{
    const QString current = m_newsletter.text(pictureField(slot));
    const QString start = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen = ask::asker().choosePicture(start);
    // A blank answer leaves the stored picture as it was. The frame is set again from the record
    // either way, so it shows what is stored and not what was answered.
    if (!chosen.trimmed().isEmpty())
        m_newsletter.setValue(pictureField(slot), chosen);
    loadPicture(slot);
}

void additionalimages::storeCaption(int slot)
{
    const QString typed = m_captions.at(slot - 1)->text();
    // Only a changed caption is set, so leaving a box or closing the window without an edit does
    // not touch the record.
    if (typed != m_newsletter.text(captionField(slot)))
        m_newsletter.setValue(captionField(slot), typed);
}

void additionalimages::loadPicture(int slot)
{
    m_frames.at(slot - 1)->setPath(m_newsletter.text(pictureField(slot)));
}

// Closing by "Close", the close box or Escape: a caption still being typed is written too.
void additionalimages::done(int result)
{
    for (int slot = 1; slot <= slotCount; ++slot)
        storeCaption(slot);
    QDialog::done(result);
}

void additionalimages::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the window where the person moved it.
    if (!event->spontaneous())
        centreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace editor
