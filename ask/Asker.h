#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QPainter;

namespace ask {

/// Pages that can be previewed and printed: the report engine's page document implements it.
class PageSet
{
public:
    virtual ~PageSet() = default;
    virtual QString title() const = 0;
    virtual int pageCount() const = 0;
    virtual QSizeF pageSizePoints(int page) const = 0; ///< 1/72 inch
    /// Paints page `page` (0-based) scaled into `target` (device coordinates).
    virtual void paintPage(QPainter *painter, int page, const QRectF &target) const = 0;
    /// What page `page` is, for the preview's status line ("Ann Smith"); empty when the title says it.
    virtual QString pageName(int page) const
    {
        (void)page;
        return {};
    }
};

/// Everything a window asks of the person goes through here: message boxes, transient notices, the
/// picture chooser, web pages, the help and report previews. The program installs the Qt implementation;
/// tests install a scripted one.
class Asker
{
public:
    enum class Icon { None, Information, Exclamation, Question, Critical };
    enum class Button { Ok, Yes, No };
    enum class Buttons { Ok, YesNo };

    virtual ~Asker() = default;

    virtual Button message(const QString &title, const QString &text, Buttons buttons = Buttons::Ok,
        Icon icon = Icon::Information, Button defaultButton = Button::Ok)
        = 0;
    /// A question whose two buttons say what they do ("Send Anyway", "Cancel"): Yes for the first,
    /// No for the second (and for Escape). The plain form falls back to Yes and No.
    virtual Button choose(const QString &title, const QString &text, const QString &yesText,
        const QString &noText, Icon icon = Icon::Question, Button defaultButton = Button::No);
    /// A short notice that vanishes by itself and takes no input.
    virtual void notice(const QString &text) = 0;
    /// A picture file's full path, or an empty text when the person cancels.
    virtual QString choosePicture(const QString &startFolder = {}) = 0;
    /// A file to read (forSaving false) or to write, chosen by the person with the filter given in the
    /// file-dialog form ("vCard files (*.vcf);;CSV files (*.csv)"); an empty text when the person cancels.
    virtual QString chooseFile(
        const QString &title, const QString &filter, bool forSaving, const QString &suggested = {});
    /// Hands the address to the desktop's browser; false when no browser could be started (the caller
    /// says so). A browser that fails later is told by the implementation itself.
    virtual bool openWebPage(const QUrl &url) = 0;
    virtual void openHelp(const QString &helpFile) = 0;
    /// Shows the pages until the person closes the preview; printing from it asks for the printer first.
    virtual void preview(const PageSet &pages) = 0;

    static Asker &instance(); ///< throws when none is installed
    static void install(Asker *asker); ///< not owned
    static bool isInstalled();
};

inline Asker &asker() { return Asker::instance(); }

/// The scripted Asker for tests: records what was shown and answers from queues.
class ScriptedAsker : public Asker
{
public:
    struct Shown
    {
        QString kind; ///< "message", "choice", "notice", "picture", "file", "web", "help", "preview"
        QString title;
        QString text;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        Button defaultButton = Button::Ok;
        int pages = 0;
        QStringList buttonTexts; ///< "choice": the words on its two buttons
        QStringList pageNames; ///< "preview": each page's name, in order
    };

    ScriptedAsker(); ///< installs itself
    ~ScriptedAsker() override; ///< uninstalls itself

    void answer(Button button) { m_answers.append(button); }
    void answerPicture(const QString &path) { m_pictures.append(path); }
    void answerFile(const QString &path) { m_files.append(path); }
    QList<Shown> shown;
    bool browserOpens = true; ///< what openWebPage() answers
    QList<const PageSet *> previewed; ///< valid only during the preview call
    std::function<void(const PageSet &)> onPreview; ///< lets a test inspect the pages while shown

    QStringList texts(const QString &kind) const;
    void clear() { shown.clear(); }

    Button message(
        const QString &title, const QString &text, Buttons buttons, Icon icon, Button defaultButton) override;
    Button choose(const QString &title, const QString &text, const QString &yesText, const QString &noText,
        Icon icon, Button defaultButton) override;
    void notice(const QString &text) override;
    QString choosePicture(const QString &startFolder) override;
    QString chooseFile(
        const QString &title, const QString &filter, bool forSaving, const QString &suggested) override;
    bool openWebPage(const QUrl &url) override;
    void openHelp(const QString &helpFile) override;
    void preview(const PageSet &pages) override;

private:
    QList<Button> m_answers;
    QStringList m_pictures;
    QStringList m_files;
    Asker *m_previous = nullptr;
};

} // namespace ask
