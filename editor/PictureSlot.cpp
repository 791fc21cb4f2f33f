#include "PictureSlot.h"

#include "EditorState.h"
#include "Folders.h"
#include "LayoutCatalogue.h"
#include "PictureFrame.h"
#include "RenderContext.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

PictureSlot::PictureSlot(EditorState &state, const std::shared_ptr<output::RenderContext> &context, int slot,
    bool keepProportions, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_slot(slot)
    , m_frame(new PictureFrame(context, this))
    , m_browse(new QPushButton(tr(" Browse"), this))
{
    // As the page draws it: cut around the faces, or for the single frame of some layouts scaled to fit.
    m_frame->setFit(keepProportions ? PictureFrame::Fit::Keep : PictureFrame::Fit::Cover);
    m_frame->setAccessibleName(tr("Picture %1").arg(slot));
    m_frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_browse->setAccessibleName(tr("Browse for picture %1").arg(slot));
    const QString icon = context->folders().image(QStringLiteral("browse.gif"));
    if (!icon.isEmpty())
        m_browse->setIcon(QIcon(icon));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_frame, 1);
    layout->addWidget(m_browse, 0, Qt::AlignHCenter);
    reload();
    connect(m_browse, &QPushButton::clicked, this, &PictureSlot::browse);
    connect(&m_state, &EditorState::fieldChanged, this, &PictureSlot::follow);
}

void PictureSlot::reload() { m_frame->setPath(m_state.field(LayoutCatalogue::slotField(m_slot))); }

// Asks for the picture, then shows what the path field holds: the new picture, or after a cancel the
// one that was there.
void PictureSlot::browse()
{
    m_state.browse(m_slot);
    reload();
    update();
}

// The signal comes for other fields too. Without this test a change to any of them would make the
// frame drop its picture and decode it again.
void PictureSlot::follow(const QString &field)
{
    if (field == LayoutCatalogue::slotField(m_slot))
        reload();
}

} // namespace editor
