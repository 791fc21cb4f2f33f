#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace shell {

/// The program's help: HTML pages shown in a browser window of our own. There is one help window;
/// asking for help again raises it at the contents page.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    /// Opens the help for `helpFile` ("…/fendryfamilynewsletter.chm") at its default page: the HTML
    /// pages shipped under the same base name beside it. Tells the person when none are there and
    /// returns null then.
    static HelpWindow *showHelp(const QString &helpFile);

    /// The default page for `helpFile`: base name + ".html" or ".htm", or the folder of that base name
    /// with its "index.html", looked for beside the help file and then beside the program. Empty when
    /// no such page exists.
    static QString defaultPage(const QString &helpFile);

    explicit HelpWindow(QWidget *parent = nullptr);

    void showPage(const QString &page);
    QTextBrowser *browser() const { return m_browser; }
    QUrl home() const { return m_home; }

private:
    QWidget *makeToolBar();
    void followLink(const QUrl &url);

    QTextBrowser *m_browser = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    QUrl m_home;
};

} // namespace shell
