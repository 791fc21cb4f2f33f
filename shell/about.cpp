/*
 * Builds the program's modeless About window and sees that one at most is open. The entry point is
 * display(), which reuses the window held in openWindow or constructs a new one. The constructor
 * joins the icon, the texts and the buttons into one layout whose size hint fixes the window's
 * size, and centring relies on that size.
 */
#include "about.h"

#include "Folders.h"
#include "Language.h"
#include "PlainLabel.h"
#include "WebLinks.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace shell {

namespace {
// The run's one About window, raised when it is asked for again. The windows' thread only.
QPointer<about> openWindow;

} // namespace

about::about(const store::Folders &folders, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(tr("About"));
    // Closing deletes the object, which turns the QPointer openWindow null; display() relies on
    // that to know that a new window is needed.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto *top = new QHBoxLayout;
    top->setSpacing(18);
    const QString iconFile = folders.image(QStringLiteral("icon.png"));
    // With no icon path the row holds the texts alone, and the window icon is left as it was.
    if (!iconFile.isEmpty()) {
        const QPixmap icon(iconFile);
        setWindowIcon(icon);
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("icon"));
        picture->setTextFormat(Qt::PlainText);
        picture->setAccessibleName(tr("Program icon"));
        // The longer side becomes 64 and the shape is kept: a 256 x 128 picture is shown at 64 x
        // 32.
        picture->setPixmap(icon.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        picture->setAlignment(Qt::AlignTop);
        top->addWidget(picture);
    }
    top->addLayout(makeTexts(), 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(20);
    layout->addLayout(top);
    layout->addLayout(makeButtons());
    // The window keeps to the layout's size hint, so it grows with longer translated texts and
    // cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    centreOnScreen();
}

QLayout *about::makeTexts()
{
    auto *texts = new QGridLayout;
    texts->setHorizontalSpacing(8);
    texts->setVerticalSpacing(10);
    QLabel *product = plainLabel(tr("Fendry Photo Newsletter Creator"), this);
    product->setObjectName(QStringLiteral("product"));
    QFont big = product->font();
    // Relative to the desktop's own font size: 10 points become 14.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    product->setFont(big);
    QLabel *versionLabel = plainLabel(tr("Version:"), this);
    QLabel *versionText = plainLabel(version(), this);
    versionText->setObjectName(QStringLiteral("version"));
    versionLabel->setBuddy(versionText);
    texts->addWidget(product, 0, 0, 1, 2);
    texts->addWidget(versionLabel, 1, 0);
    texts->addWidget(versionText, 1, 1);
    QLabel *languageLabel = plainLabel(tr("Language:"), this);
    const QString name = Language::activeName();
    // For any language but English the name is followed by a remark, so "Deutsch" reads "Deutsch
    // (the help is in English)".
    QLabel *languageText = plainLabel(
        Language::active() == QLatin1String("en") ? name : tr("%1 (the help is in English)").arg(name), this);
    languageText->setObjectName(QStringLiteral("language"));
    languageLabel->setBuddy(languageText);
    texts->addWidget(languageLabel, 2, 0);
    texts->addWidget(languageText, 2, 1);
    texts->setColumnStretch(1, 1);
    return texts;
}

QLayout *about::makeButtons()
{
    auto *updates = new QPushButton(tr("Check for Updates"), this);
    updates->setObjectName(QStringLiteral("checkForUpdates"));
    // A dialog's button otherwise becomes the default while it has the focus; with this off, Enter
    // goes to Close even then.
    updates->setAutoDefault(false);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    connect(
        updates, &QPushButton::clicked, this, [] { WebLinks::open(QStringLiteral("fendrynewsletter.htm")); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(updates);
    buttons->addStretch(1);
    buttons->addWidget(close);
    return buttons;
}

// Works on the frame, title bar included, within the screen area that panels leave free. A 400 x
// 200 frame in a free area of 1920 x 1040 at the origin goes to 760, 420. With no screen the
// window stays where it is.
void about::centreOnScreen()
{
    // The size must be settled before the frame is measured, as the window may not have been shown
    // yet.
    adjustSize();
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

about *about::display(const store::Folders &folders, QWidget *parent)
{
    // Noted before openWindow is assigned, since the test is needed again after show(). A window
    // already open keeps the place it was moved to, and the folders and parent passed in are then
    // not used.
    const bool fresh = !openWindow;
    if (fresh)
        openWindow = new about(folders, parent);
    openWindow->show();
    if (fresh)
        openWindow->centreOnScreen(); // again, now that the style has settled the window's size
    openWindow->raise();
    openWindow->activateWindow();
    return openWindow;
}

QString about::version() { return QStringLiteral("4.25.05"); }

} // namespace shell
