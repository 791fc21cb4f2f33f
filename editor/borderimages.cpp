/*
 * Lets the person choose the pictures of the border theme and writes each choice straight to the
 * newsletter table of the dialog's own data view. Browsing sets the slot's field and then loads
 * the frame from that field, so the frame shows what the record holds. Nothing is left to write on
 * closing, so there is no step for it here, unlike in the window for additional images.
 */
#include "borderimages.h"

#include "Asker.h"
#include "CentreOnScreen.h"
#include "Folders.h"
#include "PictureFrame.h"
#include "PictureWindowParts.h"
#include "PlainLabel.h"
#include "WebLinks.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace editor {

namespace {

QString pictureField(int slot) { return QStringLiteral("themepic%1").arg(slot); }

} // namespace

// m_newsletter refers to a table inside m_view, so m_view has to stay declared before it: members
// are initialised in declaration order and destroyed in reverse.
borderimages::borderimages(QWidget *parent)
    : QDialog(parent)
    , m_view(store::Folders::data(), store::DataSettings::brief())
    , m_newsletter(m_view.open(QStringLiteral("newsletter"), store::Buffering::None))
{
    setObjectName(QStringLiteral("borderimages"));
    setWindowTitle(tr("Border Clipart"));
    setWindowIcon(QIcon(store::Folders::image(QStringLiteral("icon.ico"))));
    setModal(true);

    auto *pictures = new QGridLayout;
    pictures->setHorizontalSpacing(14);
    pictures->setVerticalSpacing(14);
    // Four pictures to a row: slot 7 gives row 6 / 4 = 1 and column 6 % 4 = 2, so the second row
    // holds three.
    for (int slot = 1; slot <= pictureCount; ++slot)
        pictures->addWidget(makePicture(slot), (slot - 1) / 4, (slot - 1) % 4);

    auto *clipart = shell::plainLabel(tr("Royalty Free Clipart available in the clipart folder"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PictureWindowParts::decoratedHeading(tr("Border Clipart"), this));
    layout->addLayout(pictures, 1);
    layout->addWidget(clipart);
    layout->addLayout(makeButtons());
}

QWidget *borderimages::makePicture(int slot)
{
    const auto parts = PictureWindowParts::pictureSlot(slot, tr("Border picture"), 120, this);
    // The frame must be in the list before loadPicture() runs, which looks it up at slot - 1.
    // Calling this out of slot order would pair frames with the wrong fields.
    m_frames.append(parts.frame);
    connect(parts.browse, &QPushButton::clicked, this, [this, slot] { browse(slot); });
    loadPicture(slot);
    return parts.box;
}

// The row is returned without a parent and the constructor's addLayout() takes it over. The
// buttons belong to the dialog from the start.
QLayout *borderimages::makeButtons()
{
    auto *more = new QPushButton(tr("More Clipart on the web"), this);
    more->setObjectName(QStringLiteral("moreclipart"));
    connect(more, &QPushButton::clicked, this,
        [] { shell::WebLinks::open(QStringLiteral("newsletteraccessories.htm")); });
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *row = new QHBoxLayout;
    row->addWidget(more);
    row->addStretch(1);
    row->addWidget(close);
    return row;
}

// Gives themepic1 to themepic7, in slot order.
QStringList borderimages::fields()
{
    QStringList names;
    for (int slot = 1; slot <= pictureCount; ++slot)
        names.append(pictureField(slot));
    return names;
}

void borderimages::browse(int slot)
{
    // The clipart is in the working folder, or with the installed content of a system install.
    const QString clipart = store::Folders::resolve(QStringLiteral("clipart"));
    // When resolve() gives an empty path, the picker is pointed at "clipart" under the working
    // folder instead.
    const QString chosen = ask::asker().choosePicture(
        clipart.isEmpty() ? store::Folders::working() + QStringLiteral("/clipart") : clipart);
    if (!chosen.trimmed().isEmpty())
        m_newsletter.setValue(pictureField(slot), chosen); // no buffering: stored at once
    // Runs after a blank answer too; the field is then unchanged and the same picture is loaded
    // again.
    loadPicture(slot);
}

void borderimages::loadPicture(int slot)
{
    m_frames.at(slot - 1)->setPath(m_newsletter.text(pictureField(slot)));
}

void borderimages::showEvent(QShowEvent *event)
{
    // Centres only when the program shows the window, not when the window system brings it back.
    if (!event->spontaneous())
        centreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace editor
