#pragma once

#include <QObject>

class QSocketNotifier;

namespace shell {

/// Turns SIGTERM, SIGHUP and SIGINT (the system shutting down, the person logging off, Ctrl+C in a
/// terminal) into a Qt signal delivered by the event loop, so the program can store what is pending and
/// close its tables as "Exit" does. The C handler only writes a byte into a pipe (self-pipe); everything
/// else runs on the user-interface thread.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override; ///< puts the previous handlers back

signals:
    void endRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace shell
