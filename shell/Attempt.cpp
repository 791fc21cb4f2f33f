/*
 * Runs a piece of work and turns an exception into a message box and a false result. The overload
 * that takes a window only works out a title and hands on to the one that takes a title, where the
 * catching, logging and showing happen.
 */
#include "Attempt.h"

#include "Asker.h"
#include "StoreError.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QWidget>

#include <exception>

namespace shell {

QString messageTitle(const QWidget *window)
{
    if (window) {
        // window() climbs to the top-level ancestor, so a button or a nested panel gives its
        // dialog's title.
        const QString title = window->window()->windowTitle();
        if (!title.trimmed().isEmpty())
            return title;
    }
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Fendry Photo Newsletter Creator") : name;
}

bool attempt(const QWidget *window, const std::function<void()> &work)
{
    return attempt(messageTitle(window), work);
}

bool attempt(const QString &title, const std::function<void()> &work)
{
    QString text;
    ask::Asker::Icon icon = ask::Asker::Icon::Exclamation;
    try {
        work();
        return true;
    } catch (const store::StoreError &error) {
        text = error.message();
    } catch (const std::exception &error) {
        text = QCoreApplication::translate(
            "shell", "Something went wrong: %1\n\nWhat was stored before is kept; please try again.")
                   .arg(QString::fromLocal8Bit(error.what()));
        icon = ask::Asker::Icon::Critical;
    }
    // Logged before the message is asked for, so the text is on record whatever becomes of the
    // box.
    qWarning().noquote() << "Error:" << text;
    ask::asker().message(title, text, ask::Asker::Buttons::Ok, icon, ask::Asker::Button::Ok);
    return false;
}

} // namespace shell
