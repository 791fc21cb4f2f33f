#include "borderimages.h"

#include "Asker.h"
#include "CentreOnScreen.h"
#include "Folders.h"
#include "PictureFrame.h"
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

PictureFrame *decoration(QWidget *parent)
{
    auto *picture = new PictureFrame(parent);
    picture->setKeepProportions(true);
    picture->setFrameShape(QFrame::NoFrame);
    picture->setPath(store::Folders::image(QStringLiteral("image.gif")));
    picture->setFixedSize(56, 56);
    picture->setAccessibleName(QObject::tr("Picture placeholder"));
    return picture;
}

} // namespace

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
    for (int slot = 1; slot <= pictureCount; ++slot)
        pictures->addWidget(makePicture(slot), (slot - 1) / 4, (slot - 1) % 4);

    auto *clipart = new QLabel(tr("Royalty Free Clipart available in the clipart folder"), this);
    clipart->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading());
    layout->addLayout(pictures, 1);
    layout->addWidget(clipart);
    layout->addLayout(makeButtons());
}

QWidget *borderimages::makeHeading()
{
    auto *heading = new QWidget(this);
    auto *title = new QLabel(tr("Border Clipart"), heading);
    title->setObjectName(QStringLiteral("heading"));
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    title->setFont(font);
    auto *row = new QHBoxLayout(heading);
    row->addWidget(decoration(heading));
    row->addStretch(1);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(decoration(heading));
    return heading;
}

QWidget *borderimages::makePicture(int slot)
{
    auto *box = new QWidget(this);
    auto *frame = new PictureFrame(box);
    frame->setObjectName(QStringLiteral("frame%1").arg(slot));
    frame->setAccessibleName(tr("Border picture %1").arg(slot));
    frame->setMinimumSize(120, 100);
    m_frames.append(frame);
    auto *button = new QPushButton(QIcon(store::Folders::image(QStringLiteral("browse.gif"))), tr(" Browse"));
    button->setObjectName(QStringLiteral("browse%1").arg(slot));
    button->setAccessibleName(tr("Browse for border picture %1").arg(slot));
    connect(button, &QPushButton::clicked, this, [this, slot] { browse(slot); });
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame, 1);
    column->addWidget(button, 0, Qt::AlignLeft);
    loadPicture(slot);
    return box;
}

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

QStringList borderimages::fields()
{
    QStringList names;
    for (int slot = 1; slot <= pictureCount; ++slot)
        names.append(pictureField(slot));
    return names;
}

void borderimages::browse(int slot)
{
    const QString chosen
        = store::asker().choosePicture(store::Folders::working() + QStringLiteral("/clipart"));
    if (!chosen.trimmed().isEmpty())
        m_newsletter.setValue(pictureField(slot), chosen); // no buffering: stored at once
    loadPicture(slot);
}

void borderimages::loadPicture(int slot)
{
    m_frames.at(slot - 1)->setPath(m_newsletter.text(pictureField(slot)));
}

void borderimages::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        centreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace editor
