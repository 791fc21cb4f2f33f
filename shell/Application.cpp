#include "Application.h"
#include "Asker.h"
#include "StoreError.h"

#include <QDebug>

#include <QCoreApplication>
#include <exception>

namespace shell {

namespace {
// The run's last-resort error handler: whether it is on, and whether its message is up. Process-wide
// as the application is (and set by windows' tests that run without this application object). The
// windows' thread only.
bool enabled = false;
bool reporting = false;
} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Fendry"));
    setApplicationName(QStringLiteral("fendry-newsletter"));
    setApplicationDisplayName(QStringLiteral("Fendry Photo Newsletter Creator"));
    setApplicationVersion(QStringLiteral(FENDRY_VERSION));
    // The desktop entry (and icon) the desktop shows this program's windows under.
    setDesktopFileName(QStringLiteral(FENDRY_DESKTOP_ID));
}

void Application::setHandlerEnabled(bool on) { enabled = on; }

bool Application::handlerEnabled() { return enabled; }

void Application::reportError(const QString &what, const QString &where)
{
    // Logged before the check below, so that errors which get no message box still leave a trace.
    qWarning().noquote() << "Error:" << what << where;
    if (reporting)
        return; // an error while the message is up is logged, not stacked
    reporting = true;
    QString text = what;
    if (!where.isEmpty())
        text += QStringLiteral("\n\n(%1)").arg(where);
    // Nothing may escape here: the flag below would stay set and later errors would never be
    // shown, and the exception would leave notify() from inside its own handler.
    try {
        ask::asker().message(QStringLiteral("Fendry Photo Newsletter Creator"), text, ask::Asker::Buttons::Ok,
            ask::Asker::Icon::Critical, ask::Asker::Button::Ok);
    } catch (...) {
    }
    reporting = false;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (!enabled)
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const store::StoreError &error) {
        reportError(error.message());
    } catch (const std::exception &error) {
        reportError(QCoreApplication::translate("shell", "Something went wrong: %1")
                        .arg(QString::fromLocal8Bit(error.what())),
            receiver ? QString::fromLatin1(receiver->metaObject()->className()) : QString());
    } catch (...) {
        reportError(
            QCoreApplication::translate("shell", "Something went wrong that the program did not expect."));
    }
    return false;
}

} // namespace shell
