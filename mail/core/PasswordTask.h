#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

namespace QKeychain {
class Job;
}

namespace mail {

/// One question to the desktop's keyring that does not hold up the event loop: the window stays usable
/// while it runs, can say that it waits, and can give up (cancel()). QtKeychain has no time-out of its
/// own, so this one decides: a keyring that shows no sign of life within the time-out is given up;
/// while the keyring is visibly asking the person (its prompt is on the session bus), it is waited for
/// up to the longer prompt wait.
class PasswordTask : public QObject
{
    Q_OBJECT

public:
    enum class Answer { Done, NotFound, Failed, TimedOut, Cancelled };

    /// `makeJob` makes the keyring job; `missingIsAnswer`: "no such entry" is an answer, not a failure.
    PasswordTask(std::function<QKeychain::Job *()> makeJob, bool missingIsAnswer, int timeoutMs,
        QObject *parent = nullptr);
    ~PasswordTask() override;

    void start();
    void cancel(); ///< stop waiting now; finished() follows at once
    bool isRunning() const { return m_running; }

    Answer answer() const { return m_answer; }
    QString problem() const { return m_problem; } ///< why the keyring was not used
    QString text() const { return m_text; } ///< the password read

    /// Whether the keyring is asking the person something right now (its prompter is on the bus).
    static bool keyringIsAsking();
    /// After a job was given up on (timed out or cancelled), the keyring is not asked again until that
    /// job is answered after all: its jobs are queued one after another, so every later one would wait
    /// behind it.
    static bool stalled();

signals:
    void waitingForPerson(); ///< the keyring is asking the person; the window says so
    void finished();

private:
    void jobFinished();
    void checkTime();
    void end(Answer answer, const QString &problem);

    std::function<QKeychain::Job *()> m_makeJob;
    bool m_missingIsAnswer;
    int m_timeoutMs;
    QPointer<QKeychain::Job> m_job;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_running = false;
    bool m_toldWaiting = false;
    Answer m_answer = Answer::Failed;
    QString m_problem;
    QString m_text;
};

} // namespace mail
