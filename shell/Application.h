#pragma once

#include <QApplication>

namespace shell {

/// The application object. Its notify() is the global error handler: an exception that escapes an event
/// handler is shown to the person in a message box and the program goes on.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    /// Reports an error the way the global handler does; used by code that catches errors itself.
    static void reportError(const QString &what, const QString &where = {});
    static void setHandlerEnabled(bool enabled);
    static bool handlerEnabled();
};

} // namespace shell
