/*
 * Finds the HTML page that goes with a help file name and shows it in a single window with a small
 * tool bar. showHelp() looks the page up first and creates or reuses the window only when there is
 * one; showPage() then makes that page the home that Contents returns to. Clicked links pass
 * through followLink(), which keeps help pages in the window and sends web and mail addresses out.
 */
#include "HelpWindow.h"

#include "Asker.h"
#include "WebLinks.h"
#include "WindowKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

namespace {
// The run's one help window, raised when help is asked for again. The windows' thread only.
QPointer<HelpWindow> openWindow;

// The order decides between several matches: a single page wins over a folder of the same name,
// and .html over .htm. For the base "guide" it tries guide.html, guide.htm, guide/index.html and
// guide/index.htm.
QString pageIn(const QDir &folder, const QString &base)
{
    const QStringList candidates { base + QStringLiteral(".html"), base + QStringLiteral(".htm"),
        base + QStringLiteral("/index.html"), base + QStringLiteral("/index.htm") };
    for (const QString &candidate : candidates) {
        const QFileInfo page(folder.filePath(candidate));
        if (page.isFile() && page.isReadable())
            return page.absoluteFilePath();
    }
    return {};
}
} // namespace

QString HelpWindow::defaultPage(const QString &helpFile)
{
    const QFileInfo file(helpFile);
    const QString suffix = file.suffix().toLower();
    // An existing HTML page is taken as it is. Any other name only lends its folder and base name:
    // /x/guide.chm leads to a search for guide.html and its variants in /x.
    if ((suffix == QLatin1String("html") || suffix == QLatin1String("htm")) && file.isFile())
        return file.absoluteFilePath();
    const QString base = file.completeBaseName();
    QString page = pageIn(file.absoluteDir(), base);
    // applicationDirPath() needs the application object, so without one only the help file's own
    // folder is searched.
    if (page.isEmpty() && QCoreApplication::instance())
        page = pageIn(QDir(QCoreApplication::applicationDirPath()), base);
    return page;
}

HelpWindow *HelpWindow::showHelp(const QString &helpFile)
{
    const QString page = defaultPage(helpFile);
    if (page.isEmpty()) {
        ask::asker().message(QCoreApplication::translate("shell", "Help"),
            QCoreApplication::translate("shell",
                "The help pages could not be found. They belong in the "
                "program's folder:\n%1")
                .arg(QDir::toNativeSeparators(QFileInfo(helpFile).absolutePath())),
            ask::Asker::Buttons::Ok, ask::Asker::Icon::Exclamation);
        return nullptr;
    }
    // The window deletes itself on closing, which sets this QPointer to null, so the next request
    // builds a new one.
    if (!openWindow)
        openWindow = new HelpWindow;
    openWindow->showPage(page);
    openWindow->show();
    openWindow->raise();
    openWindow->activateWindow();
    return openWindow;
}

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("help"));
    shell::WindowKeys::install(this); // Escape closes, Enter presses the default button
    setWindowTitle(QCoreApplication::translate("shell", "Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window shows the program's icon, which start-up gives the application
    // (QGuiApplication::windowIcon).

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpText"));
    m_browser->setAccessibleName(QCoreApplication::translate("shell", "Help text"));
    // Off, so that a click only emits anchorClicked and followLink() decides what to load.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // The tool bar connects its buttons to m_browser, so the browser has to be created before this
    // call.
    layout->addWidget(makeToolBar());
    layout->addWidget(m_browser, 1);

    const QRect screen = QGuiApplication::primaryScreen()
        ? QGuiApplication::primaryScreen()->availableGeometry()
        : QRect(0, 0, 1024, 768);
    // Keeps at least 40 pixels of the screen free each way: an available area of 800 x 600 gives
    // 760 x 560.
    resize(qMin(760, screen.width() - 40), qMin(640, screen.height() - 40));
    move(screen.center() - rect().center());
}

QWidget *HelpWindow::makeToolBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto *contents = new QToolButton(bar);
    contents->setText(QCoreApplication::translate("shell", "&Contents"));
    m_back = new QToolButton(bar);
    m_back->setText(QCoreApplication::translate("shell", "< &Back"));
    m_back->setEnabled(false);
    m_forward = new QToolButton(bar);
    m_forward->setText(QCoreApplication::translate("shell", "&Forward >"));
    m_forward->setEnabled(false);
    connect(contents, &QToolButton::clicked, this, [this] { m_browser->setSource(m_home); });
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    row->addWidget(contents);
    row->addWidget(m_back);
    row->addWidget(m_forward);
    row->addStretch(1);
    return bar;
}

void HelpWindow::showPage(const QString &page)
{
    m_home = QUrl::fromLocalFile(page);
    m_browser->setSearchPaths({ QFileInfo(page).absolutePath() });
    m_browser->setSource(m_home);
}

void HelpWindow::followLink(const QUrl &url)
{
    // Pages of the help itself open here; anything on the web goes to the person's browser.
    const QString scheme = url.scheme().toLower();
    // A relative link is resolved against the page on show, not the home page: intro.html clicked
    // in /x/guide/index.html opens /x/guide/intro.html.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto"))
        WebLinks::openAddress(url);
    else
        m_browser->setSource(m_browser->source().resolved(url));
}

} // namespace shell
