#include "EndSignals.h"

#include <QDebug>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace shell {

namespace {

// The signal pipe: a signal handler may only write to a file, so the ends are process-wide. Written by
// the one EndSignals before it installs the handlers and after it removes them; the handler only
// writes to the write end.
int pipeEnds[2] = { -1, -1 };
constexpr std::array<int, 3> watched { SIGTERM, SIGHUP, SIGINT };
struct sigaction previous[watched.size()];

extern "C" void onEndSignal(int number)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals(QObject *parent)
    : QObject(parent)
{
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "The program cannot watch for the end of the session; unsaved typing may be lost then.";
        return;
    }
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < watched.size(); ++i)
        sigaction(watched[i], &action, &previous[i]);
}

EndSignals::~EndSignals()
{
    // An object that never got the pipe leaves the other one's handlers alone.
    if (!m_notifier)
        return;
    // The handlers go back before the pipe is closed, so none writes to a closed end.
    for (std::size_t i = 0; i < watched.size(); ++i)
        sigaction(watched[i], &previous[i], nullptr);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void EndSignals::readPipe()
{
    unsigned char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1)
        emit endRequested(byte);
}

} // namespace shell
