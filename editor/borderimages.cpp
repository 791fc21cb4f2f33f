/*
 * Runs a modal dialog for the newsletter's border pictures, chosen one at a time by browsing or
 * together from a theme's folder. Both ways write paths to the themepic fields through the
 * dialog's own unbuffered view, then set the frames again from the record. Frames are appended in
 * slot order, so slot n is found at n - 1. The folder of the pictures chosen so far decides which
 * theme is marked at first and where browsing starts.
 */
#include "borderimages.h"

#include "Asker.h"
#include "CentreOnScreen.h"
#include "Folders.h"
#include "PictureFrame.h"
#include "PictureWindowParts.h"
#include "PlainLabel.h"
#include "RenderContext.h"
#include "WebLinks.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace editor {

namespace {

QString themePictureField(int slot) { return QStringLiteral("themepic%1").arg(slot); }

} // namespace

// Members are initialised in the order the class declares them: m_context, then the view, then the
// table opened from it. The folder is read through m_context because the parameter is empty once
// moved from, so the declarations must keep this order.
borderimages::borderimages(std::shared_ptr<output::RenderContext> context, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_view(m_context->folders().data(), store::DataSettings::brief())
    , m_newsletter(m_view.open(QStringLiteral("newsletter"), store::Buffering::None))
{
    setObjectName(QStringLiteral("borderimages"));
    setWindowTitle(tr("Border Clipart"));
    setWindowIcon(QIcon(m_context->folders().image(QStringLiteral("icon.ico"))));
    setModal(true);

    QLayout *themeRow = makeThemeRow(); // made first: Tab reaches it first, as it stands above the pictures
    auto *pictures = new QGridLayout;
    pictures->setHorizontalSpacing(14);
    pictures->setVerticalSpacing(14);
    for (int slot = 1; slot <= pictureCount; ++slot)
        pictures->addWidget(makePicture(slot), (slot - 1) / 4, (slot - 1) % 4);

    auto *clipart = shell::plainLabel(tr("Royalty Free Clipart available in the clipart folder"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PictureWindowParts::decoratedHeading(tr("Border Clipart"), m_context, this));
    layout->addLayout(themeRow);
    layout->addLayout(pictures, 1);
    layout->addWidget(clipart);
    layout->addLayout(makeButtons());
}

QWidget *borderimages::makePicture(int slot)
{
    const auto parts = PictureWindowParts::pictureSlot(slot, tr("Border picture"), 120, m_context, this);
    m_frames.append(parts.frame);
    connect(parts.browse, &QPushButton::clicked, this, [this, slot] { browse(slot); });
    loadPicture(slot);
    return parts.box;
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
        names.append(themePictureField(slot));
    return names;
}

QString borderimages::clipartFolder(const store::Folders &folders)
{
    // The clipart is in the working folder, or with the installed content of a system install.
    const QString clipart = folders.resolve(QStringLiteral("clipart"));
    // When resolve gives nothing, the path returned here need not exist. The theme list is then
    // empty and "Use This Set" is disabled.
    return clipart.isEmpty() ? folders.working() + QStringLiteral("/clipart") : clipart;
}

// "Theme:" with every theme of the clipart folder and "Use This Set", which takes all seven of its
// pictures at once.
QLayout *borderimages::makeThemeRow()
{
    m_themes = new QComboBox(this);
    m_themes->setObjectName(QStringLiteral("themes"));
    const QStringList themes = QDir(clipartFolder(m_context->folders()))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
    // The list shows a capitalised name, but the item's data keeps the folder's real one: "leaves"
    // is shown as "Leaves". useSet needs the real name for the folder and for the file names in
    // it.
    for (const QString &theme : themes)
        m_themes->addItem(theme.left(1).toUpper() + theme.mid(1), theme);
    // Only the last part of the path is compared, so pictures from a folder clipart/leaves mark
    // "leaves". Without a match the combo box stays on its first theme.
    const int current = m_themes->findData(QDir(currentThemeFolder()).dirName());
    if (current >= 0)
        m_themes->setCurrentIndex(current);
    auto *label = shell::plainLabel(tr("&Theme:"), this);
    label->setBuddy(m_themes);
    auto *use = new QPushButton(tr("Use This Set"), this);
    use->setObjectName(QStringLiteral("usethisset"));
    // A push button in a dialog is auto-default unless told otherwise, and Return could then press
    // this one and replace the pictures at once.
    use->setAutoDefault(false);
    use->setEnabled(m_themes->count() > 0);
    connect(use, &QPushButton::clicked, this, [this] { useSet(m_themes->currentData().toString()); });
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_themes);
    row->addWidget(use);
    row->addStretch(1);
    return row;
}

// The theme's pictures are named after it and numbered: snowflakes1.png ... snowflakes7.png.
void borderimages::useSet(const QString &theme)
{
    // The current data is empty when the list has no theme; going on would search the clipart
    // folder itself.
    if (theme.isEmpty())
        return;
    const QDir folder(QDir(clipartFolder(m_context->folders())).filePath(theme));
    for (int slot = 1; slot <= pictureCount; ++slot) {
        // The extension is left open: for theme "leaves" and slot 3 the pattern is "leaves3.*",
        // and if both leaves3.jpg and leaves3.png exist, the first by name, the jpg, is taken. The
        // dot after the number keeps "leaves1.*" from matching leaves10.png.
        const QStringList found = folder.entryList(
            { theme + QString::number(slot) + QStringLiteral(".*") }, QDir::Files, QDir::Name);
        // A slot with no matching file keeps the picture it had, so an incomplete theme leaves a
        // mixture.
        if (!found.isEmpty())
            m_newsletter.setValue(themePictureField(slot), folder.filePath(found.first())); // stored at once
        loadPicture(slot);
    }
}

// The folder the border pictures chosen so far come from; the clipart folder while none is chosen.
QString borderimages::currentThemeFolder() const
{
    for (int slot = 1; slot <= pictureCount; ++slot) {
        const QFileInfo picture(m_newsletter.text(themePictureField(slot)).trimmed());
        // The first slot with a path in an existing folder decides; the picture file itself may be
        // gone. The empty path is ruled out first, because its folder would count as the current
        // directory, which exists.
        if (!picture.filePath().isEmpty() && picture.dir().exists())
            return picture.absolutePath();
    }
    return clipartFolder(m_context->folders());
}

void borderimages::browse(int slot)
{
    // Browsing starts in the folder of the first slot that has a usable one, which need not be the
    // folder of this slot's own picture.
    const QString chosen = ask::asker().choosePicture(currentThemeFolder());
    if (!chosen.trimmed().isEmpty())
        m_newsletter.setValue(themePictureField(slot), chosen); // no buffering: stored at once
    loadPicture(slot);
}

void borderimages::loadPicture(int slot)
{
    m_frames.at(slot - 1)->setPath(m_newsletter.text(themePictureField(slot)));
}

void borderimages::showEvent(QShowEvent *event)
{
    // Centred only when the program shows the window, not when the window system restores it, so a
    // place the person chose is kept.
    if (!event->spontaneous())
        centreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace editor
