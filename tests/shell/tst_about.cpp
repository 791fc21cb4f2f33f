// The About window: its texts, its two buttons, and that it is a modeless window centred on the screen.

#include "Asker.h"
#include "Folders.h"
#include "TestFolders.h"
#include "WebLinks.h"
#include "about.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Drives the About window through its entry point and the object names of its widgets. Before each
// test init() sets up a folder tree, a scripted asker that records what is opened, and a window;
// cleanup() closes the window a test leaves behind and flushes its deletion. The window sits in a
// guarded pointer, so a test may close it or put another in its place. Deletion has to be flushed
// by hand because a second display() returns the window that is still open.
class tst_about : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void texts();
    void textsArePlain();
    void checkForUpdatesOpensTheUpdatesPage();
    void closeClosesAndDeletesTheWindow();
    void modelessAndCentred();
    void showingAgainRaisesTheOpenWindow();
    void programIconWhenTheImagesFolderHasOne();
    void noIconWhenTheImagesFolderHasNone();

private:
    void useFolders(bool withIcon);
    QStringList labelTexts() const;

    QTemporaryDir m_root;
    ask::ScriptedAsker *m_asker = nullptr;
    QPointer<shell::about> m_window;
};

void tst_about::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("FendryTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_about"));
    // The path counts only for QSettings objects made after this call, so it is set before the
    // first test runs.
    QSettings::setPath(
        QSettings::NativeFormat, QSettings::UserScope, m_root.filePath(QStringLiteral("settings")));
}

// Builds one of two trees side by side under m_root, "with" or "without", each holding bin,
// sources/images and data. The trees differ only in sources/images/icon.png. Calling it again is
// harmless: mkpath() accepts existing folders and the icon is overwritten.
void tst_about::useFolders(bool withIcon)
{
    const QString name = withIcon ? QStringLiteral("with") : QStringLiteral("without");
    QDir root(m_root.path());
    root.mkpath(name + QStringLiteral("/bin"));
    root.mkpath(name + QStringLiteral("/sources/images"));
    root.mkpath(name + QStringLiteral("/data"));
    if (withIcon) {
        QImage icon(48, 48, QImage::Format_ARGB32);
        icon.fill(QColor(30, 90, 160));
        QVERIFY(icon.save(root.filePath(name + QStringLiteral("/sources/images/icon.png"))));
    }
    // Assigns through the returned reference, so later testFolders() calls give the new tree.
    testFolders() = store::Folders(root.filePath(name + QStringLiteral("/bin")),
        root.filePath(name + QStringLiteral("/sources")), root.filePath(name + QStringLiteral("/data")));
}

void tst_about::init()
{
    useFolders(true);
    m_asker = new ask::ScriptedAsker;
    m_window = shell::about::display(testFolders());
}

void tst_about::cleanup()
{
    if (m_window)
        m_window->close();
    // close() only queues the deletion. Naming the DeferredDelete type delivers it here, without
    // returning to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_asker;
    m_asker = nullptr;
}

// Skips labels without text. The icon label holds a pixmap, so the same five texts are expected
// with and without an icon.
QStringList tst_about::labelTexts() const
{
    QStringList texts;
    for (QLabel *label : m_window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

void tst_about::texts()
{
    QVERIFY(m_window);
    QCOMPARE(m_window->objectName(), QStringLiteral("about"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("About"));
    QCOMPARE(labelTexts(),
        QStringList({ "Fendry Photo Newsletter Creator", "Version:", "4.25.05", "Language:", "English" }));
    QStringList buttons;
    for (QPushButton *button : m_window->findChildren<QPushButton *>())
        buttons << button->text();
    QCOMPARE(buttons, QStringList({ "Check for Updates", "Close" }));
    auto *version = m_window->findChild<QLabel *>(QStringLiteral("version"));
    QVERIFY(version);
    // This loop would pass if no label matched, but the comparison of labelTexts() above has
    // already shown that "Version:" is there.
    for (QLabel *label : m_window->findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Version:"))
            QCOMPARE(label->buddy(), version);
    }
}

// A QLabel's default, AutoText, would render text that looks like markup; PlainText shows it as
// written.
void tst_about::textsArePlain()
{
    for (QLabel *label : m_window->findChildren<QLabel *>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void tst_about::checkForUpdatesOpensTheUpdatesPage()
{
    shell::WebLinks::setSiteAddress(QStringLiteral("https://updates.example.net/"));
    m_window->findChild<QPushButton *>(QStringLiteral("checkForUpdates"))->click();
    // Reset before the comparisons, because a failing QCOMPARE leaves the function at once and the
    // address would stay set.
    shell::WebLinks::setSiteAddress({});
    QCOMPARE(m_asker->texts(QStringLiteral("web")),
        QStringList("https://updates.example.net/fendrynewsletter.htm"));
    QVERIFY(m_window->isVisible()); // the window stays while the browser shows the page
}

void tst_about::closeClosesAndDeletesTheWindow()
{
    m_window->findChild<QPushButton *>(QStringLiteral("close"))->click();
    // Closing hides the window at once; the object lives until the flush below, which turns the
    // guarded pointer null.
    QVERIFY(!m_window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

void tst_about::modelessAndCentred()
{
    QVERIFY(!m_window->isModal());
    QCOMPARE(m_window->windowModality(), Qt::NonModal);
    const QPoint screenCentre = m_window->screen()->availableGeometry().center();
    const QPoint offset = m_window->frameGeometry().center() - screenCentre;
    // The tolerance absorbs rounding in center(). The length is |x| + |y|, so an offset of 1,1
    // passes and 2,1 fails.
    QVERIFY2(offset.manhattanLength() <= 2,
        qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
}

void tst_about::showingAgainRaisesTheOpenWindow()
{
    QCOMPARE(shell::about::display(testFolders()), m_window.data());
    m_window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<shell::about> again = shell::about::display(testFolders());
    QVERIFY(again);
    QVERIFY(again->isVisible());
    // Handed over so that cleanup() closes the new window too.
    m_window = again;
}

void tst_about::programIconWhenTheImagesFolderHasOne()
{
    auto *icon = m_window->findChild<QLabel *>(QStringLiteral("icon"));
    QVERIFY(icon);
    QVERIFY(!icon->pixmap().isNull());
    QVERIFY(!icon->accessibleName().isEmpty());
    QVERIFY(!m_window->windowIcon().isNull());
}

void tst_about::noIconWhenTheImagesFolderHasNone()
{
    // The window from init() was built with the icon tree and must be gone first, or display()
    // would return it again.
    m_window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    useFolders(false);
    m_window = shell::about::display(testFolders());
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->findChild<QLabel *>(QStringLiteral("icon")));
    QCOMPARE(labelTexts(),
        QStringList({ "Fendry Photo Newsletter Creator", "Version:", "4.25.05", "Language:", "English" }));
}

QTEST_MAIN(tst_about)
#include "tst_about.moc"
