/*
 * Holds the process-wide asker that instance() hands out, and a scripted one that records requests
 * and answers them from queues. A ScriptedAsker installs itself when constructed and puts its
 * predecessor back when destroyed, so nested ones should go in reverse order. Its requests append
 * a Shown record before answering. Those with a queue take the oldest entry, and an empty queue
 * gives the default button or an empty path.
 */
#include "Asker.h"

#include <stdexcept>

namespace ask {

namespace {
// Process-wide: every window of the run asks through the one asker start-up (or a test) installs. Set
// before the first window opens and cleared after the last closes; read on the windows' thread.
Asker *installed = nullptr;
} // namespace

Asker &Asker::instance()
{
    if (!installed)
        throw std::logic_error("No Asker is installed");
    return *installed;
}

void Asker::install(Asker *asker) { installed = asker; }

bool Asker::isInstalled() { return installed != nullptr; }

ScriptedAsker::ScriptedAsker()
    : m_previous(installed)
{
    install(this);
}

ScriptedAsker::~ScriptedAsker()
{
    // If another asker was installed meanwhile, it stays in force and the predecessor is not
    // restored.
    if (installed == this)
        install(m_previous);
}

QStringList ScriptedAsker::texts(const QString &kind) const
{
    QStringList all;
    for (const Shown &s : shown) {
        // An empty kind matches every record.
        if (kind.isEmpty() || s.kind == kind)
            all << s.text;
    }
    return all;
}

Asker::Button ScriptedAsker::message(
    const QString &title, const QString &text, Buttons buttons, Icon icon, Button defaultButton)
{
    shown.append({ QStringLiteral("message"), title, text, buttons, icon, defaultButton, 0, {}, {} });
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return defaultButton;
}

Asker::Button Asker::choose(const QString &title, const QString &text, const QString &, const QString &,
    Icon icon, Button defaultButton)
{
    // The button words are dropped here; the virtual message() then asks a plain yes/no question
    // in whichever implementation is installed.
    return message(title, text, Buttons::YesNo, icon, defaultButton);
}

Asker::Button ScriptedAsker::choose(const QString &title, const QString &text, const QString &yesText,
    const QString &noText, Icon icon, Button defaultButton)
{
    shown.append({ QStringLiteral("choice"), title, text, Buttons::YesNo, icon, defaultButton, 0,
        { yesText, noText }, {} });
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return defaultButton;
}

void ScriptedAsker::notice(const QString &text)
{
    shown.append({ QStringLiteral("notice"), {}, text, Buttons::Ok, Icon::None, Button::Ok, 0, {}, {} });
}

QString Asker::chooseFile(const QString &, const QString &, bool, const QString &) { return {}; }

QString ScriptedAsker::choosePicture(const QString &startFolder)
{
    shown.append(
        { QStringLiteral("picture"), {}, startFolder, Buttons::Ok, Icon::None, Button::Ok, 0, {}, {} });
    return m_pictures.isEmpty() ? QString() : m_pictures.takeFirst();
}

QString ScriptedAsker::chooseFile(const QString &title, const QString &filter, bool, const QString &suggested)
{
    // The text field joins filter and suggestion, as in "CSV files (*.csv)|book.csv"; the saving
    // flag is not recorded.
    shown.append({ QStringLiteral("file"), title, filter + QLatin1Char('|') + suggested, Buttons::Ok,
        Icon::None, Button::Ok, 0, {}, {} });
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

bool ScriptedAsker::openWebPage(const QUrl &url)
{
    shown.append(
        { QStringLiteral("web"), {}, url.toString(), Buttons::Ok, Icon::None, Button::Ok, 0, {}, {} });
    return browserOpens;
}

void ScriptedAsker::openHelp(const QString &helpFile)
{
    shown.append({ QStringLiteral("help"), {}, helpFile, Buttons::Ok, Icon::None, Button::Ok, 0, {}, {} });
}

void ScriptedAsker::preview(const PageSet &pages)
{
    QStringList names;
    for (int page = 0; page < pages.pageCount(); ++page)
        names << pages.pageName(page);
    shown.append({ QStringLiteral("preview"), pages.title(), {}, Buttons::Ok, Icon::None, Button::Ok,
        pages.pageCount(), {}, names });
    // The caller owns the pages, so the pointer is kept only while onPreview runs. A preview
    // opened inside that callback adds and removes its own entry first.
    previewed.append(&pages);
    if (onPreview)
        onPreview(pages);
    previewed.removeLast();
}

} // namespace ask
