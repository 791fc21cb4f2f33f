// The help window: the help file's name leads to the HTML pages shipped under the same base name, one
// window shows them at the contents page, and every link of the shipped pages leads somewhere.

#include "Asker.h"
#include "Folders.h"
#include "HelpWindow.h"
#include "TestFolders.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {
const QString shippedHelp = QStringLiteral(FENDRY_SOURCE_DIR "/shell/help/fendryfamilynewsletter");

// Gives an empty string when the file can't be opened, so localLinks() finds no links in a missing
// page.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Local links of one page (no web addresses, no anchors within the page).
QStringList localLinks(const QString &page)
{
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    QStringList links;
    for (const QRegularExpressionMatch &m : href.globalMatch(readAll(page))) {
        // Cuts the anchor off: "email.html#send" becomes "email.html", while "#top" becomes empty
        // and is dropped below. A colon marks a scheme such as https: or mailto:, which drops
        // those targets as well.
        const QString target = m.captured(1).section(QLatin1Char('#'), 0, 0);
        if (!target.isEmpty() && !target.contains(QLatin1Char(':')))
            links << target;
    }
    return links;
}
} // namespace

// Runs the help window against the shipped pages. One folder set serves the whole run, with the
// pages linked into its launch folder, while each test gets a new asker and starts without a
// window from the test before. The last three tests look at the page files themselves: their
// links, whether they can be reached, and how they render in a plain QTextBrowser.
class tst_help : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultPage_data();
    void defaultPage();
    void showHelpOpensTheContentsPage();
    void askingAgainRaisesTheSameWindowAtTheContents();
    void missingHelpTellsThePerson();
    void linksStayInTheHelpOrGoToTheBrowser();
    void everyLinkOfTheShippedPagesLeadsToAPage();
    void everyPageIsReachableFromTheContents();
    void everyPageRendersWithATitleAndNoRawMarkup();

private:
    // The tests here create no .chm file; the name only has to lead to the folder with the same
    // base name beside it.
    QString helpFile() const
    {
        return QDir(testFolders().launch()).filePath(QStringLiteral("fendryfamilynewsletter.chm"));
    }

    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
};

void tst_help::initTestCase()
{
    m_folders = std::make_unique<TestFolders>();
    // A link rather than a copy: the pages are the shipped ones, but their paths lie in the launch
    // folder, as showHelpOpensTheContentsPage() expects.
    QVERIFY(QFile::link(
        shippedHelp, QDir(testFolders().launch()).filePath(QStringLiteral("fendryfamilynewsletter"))));
}

void tst_help::init() { m_asker = std::make_unique<ask::ScriptedAsker>(); }

void tst_help::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    // Without this flush a closed window could still exist when the next test calls showHelp().
    // The asker goes after the windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_asker.reset();
}

// Each row lists the files to create and the page that must be chosen for "guide.chm". A single
// page beats a folder, and a folder counts only if it holds index.html.
void tst_help::defaultPage_data()
{
    QTest::addColumn<QStringList>("files"); ///< made in an empty folder
    QTest::addColumn<QString>("expected"); ///< relative to that folder; empty for none
    QTest::newRow("folder with index page") << QStringList("guide/index.html") << "guide/index.html";
    QTest::newRow("single page") << QStringList("guide.html") << "guide.html";
    QTest::newRow("single page wins over folder")
        << QStringList({ "guide/index.html", "guide.html" }) << "guide.html";
    QTest::newRow("older .htm page") << QStringList("guide.htm") << "guide.htm";
    QTest::newRow("folder without index page") << QStringList("guide/other.html") << "";
    QTest::newRow("nothing there") << QStringList() << "";
}

void tst_help::defaultPage()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    for (const QString &name : files) {
        // For "guide/index.html" the path is "guide"; for "guide.html" it is ".", which mkpath()
        // accepts as already there.
        QDir(folder.path()).mkpath(QFileInfo(name).path());
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body>help</body></html>");
    }
    const QString page = shell::HelpWindow::defaultPage(folder.filePath(QStringLiteral("guide.chm")));
    // The empty case is kept apart because filePath("") would give the folder's own path instead
    // of an empty string.
    QCOMPARE(page, expected.isEmpty() ? QString() : folder.filePath(expected));
}

void tst_help::showHelpOpensTheContentsPage()
{
    QPointer<shell::HelpWindow> window = shell::HelpWindow::showHelp(helpFile());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->windowTitle().isEmpty());
    const QString index
        = QDir(testFolders().launch()).filePath(QStringLiteral("fendryfamilynewsletter/index.html"));
    QCOMPARE(window->browser()->source(), QUrl::fromLocalFile(index));
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Fendry Photo Newsletter Creator Help"));
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Composing a newsletter")));
    // An empty list means that nothing went through the asker: no message and no web page.
    QVERIFY(m_asker->shown.isEmpty());
}

void tst_help::askingAgainRaisesTheSameWindowAtTheContents()
{
    QPointer<shell::HelpWindow> first = shell::HelpWindow::showHelp(helpFile());
    QVERIFY(first);
    // Emitting the signal stands in for a click, with the relative address a link in the page
    // would carry. It moves the window off the contents page, so the return to home() below proves
    // something.
    emit first->browser()->anchorClicked(QUrl(QStringLiteral("email.html")));
    QVERIFY(first->browser()->source().path().endsWith(QLatin1String("/email.html")));
    QCOMPARE(shell::HelpWindow::showHelp(helpFile()), first.data());
    QCOMPARE(first->browser()->source(), first->home());
    // Each matching widget adds 1 through the bool, so a second help window would make the count
    // 2.
    int helpWindows = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<shell::HelpWindow *>(widget) != nullptr;
    QCOMPARE(helpWindows, 1);
}

void tst_help::missingHelpTellsThePerson()
{
    QTemporaryDir empty;
    QCOMPARE(
        shell::HelpWindow::showHelp(empty.filePath(QStringLiteral("fendryfamilynewsletter.chm"))), nullptr);
    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(m_asker->shown.size(), 1);
    QCOMPARE(m_asker->shown.first().kind, QStringLiteral("message"));
    QVERIFY(m_asker->shown.first().text.contains(QDir::toNativeSeparators(empty.path())));
}

void tst_help::linksStayInTheHelpOrGoToTheBrowser()
{
    shell::HelpWindow *window = shell::HelpWindow::showHelp(helpFile());
    QVERIFY(window);
    emit window->browser()->anchorClicked(QUrl(QStringLiteral("contacts.html")));
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Delete? Are you sure?")));
    emit window->browser()->anchorClicked(
        QUrl(QStringLiteral("https://www.fendry.example/fendrysupport.htm")));
    QCOMPARE(
        m_asker->texts(QStringLiteral("web")), QStringList("https://www.fendry.example/fendrysupport.htm"));
    // The web link went to the asker, and the help window still shows the page from which it was
    // followed.
    QVERIFY(window->browser()->source().path().endsWith(QLatin1String("/contacts.html")));
}

void tst_help::everyLinkOfTheShippedPagesLeadsToAPage()
{
    // No subfolder flag is given, so only pages directly in the help folder are visited.
    QDirIterator pages(shippedHelp, { QStringLiteral("*.html") });
    int checked = 0;
    while (pages.hasNext()) {
        const QString page = pages.next();
        for (const QString &link : localLinks(page)) {
            ++checked;
            QVERIFY2(QFileInfo::exists(QFileInfo(page).dir().filePath(link)),
                qPrintable(QFileInfo(page).fileName() + QStringLiteral(" links to missing ") + link));
        }
    }
    // Without this, a wrong folder or pages without links would let the test pass with nothing
    // checked.
    QVERIFY(checked > 0);
}

// Walks the links breadth first from index.html, then compares the pages reached with those in the
// folder. Names are compared as written in the links, so a page counts only under its plain file
// name.
void tst_help::everyPageIsReachableFromTheContents()
{
    QSet<QString> reached { QStringLiteral("index.html") };
    QStringList queue { QStringLiteral("index.html") };
    while (!queue.isEmpty()) {
        for (const QString &link : localLinks(QDir(shippedHelp).filePath(queue.takeFirst()))) {
            if (link.endsWith(QLatin1String(".html")) && !reached.contains(link)) {
                // Marked when queued, not when read, so pages that link to each other enter the
                // queue once and the loop ends.
                reached.insert(link);
                queue << link;
            }
        }
    }
    const QStringList all = QDir(shippedHelp).entryList({ QStringLiteral("*.html") });
    for (const QString &page : all)
        QVERIFY2(
            reached.contains(page), qPrintable(page + QStringLiteral(" is not reachable from the contents")));
}

void tst_help::everyPageRendersWithATitleAndNoRawMarkup()
{
    // A character name the help browser does not know shows as "&name;" in the middle of the text.
    static const QRegularExpression rawEntity(QStringLiteral("&[A-Za-z0-9#]+;"));
    QTextBrowser browser;
    // Lets the browser find files that the pages name relatively in the help folder.
    browser.setSearchPaths({ shippedHelp });
    for (const QString &page : QDir(shippedHelp).entryList({ QStringLiteral("*.html") })) {
        browser.setSource(QUrl::fromLocalFile(QDir(shippedHelp).filePath(page)));
        QVERIFY2(!browser.documentTitle().isEmpty(), qPrintable(page + QStringLiteral(" has no title")));
        const QString text = browser.toPlainText();
        // The text without markup is measured, so a page made of tags alone doesn't pass.
        QVERIFY2(text.size() > 300, qPrintable(page + QStringLiteral(" is nearly empty")));
        const QRegularExpressionMatch raw = rawEntity.match(text);
        QVERIFY2(!raw.hasMatch(), qPrintable(page + QStringLiteral(" shows ") + raw.captured()));
    }
}

QTEST_MAIN(tst_help)
#include "tst_help.moc"
