#include "PasswordTask.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace mail {

namespace {

// The keyring answers one question after another for the whole session, so a question given up on
// holds up every later one, whichever window asks: this is the process's, not a task's. The windows'
// thread only.
bool s_stalled = false;
constexpr int promptWaitMs = 120000; ///< how long a visible prompt is waited for

QString stalledText()
{
    return QCoreApplication::translate("mail", "The desktop's keyring did not answer in time.");
}

} // namespace

PasswordTask::PasswordTask(
    std::function<QKeychain::Job *()> makeJob, bool missingIsAnswer, int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_makeJob(std::move(makeJob))
    , m_missingIsAnswer(missingIsAnswer)
    , m_timeoutMs(timeoutMs)
{
    m_timer.setInterval(qMin(250, qMax(10, timeoutMs / 4)));
    connect(&m_timer, &QTimer::timeout, this, &PasswordTask::checkTime);
}

PasswordTask::~PasswordTask()
{
    if (m_job) // a job the keyring never answered deletes itself should it ever finish
        disconnect(m_job, nullptr, this, nullptr);
}

bool PasswordTask::stalled() { return s_stalled; }

bool PasswordTask::keyringIsAsking()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    for (const char *prompter : { "org.gnome.keyring.SystemPrompter", "org.gnome.keyring.PrivatePrompter" }) {
        if (bus->isServiceRegistered(QString::fromLatin1(prompter)).value())
            return true;
    }
    return false;
}

void PasswordTask::start()
{
    if (m_running)
        return;
    m_running = true;
    if (s_stalled) {
        // Told through the event loop, as an answer from the keyring would be.
        QTimer::singleShot(0, this, [this] { end(Answer::TimedOut, stalledText()); });
        return;
    }
    QKeychain::Job *job = m_makeJob();
    m_job = job;
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    connect(job, &QKeychain::Job::finished, this, &PasswordTask::jobFinished);
    m_clock.start();
    m_timer.start();
    job->start();
}

void PasswordTask::cancel()
{
    if (!m_running)
        return;
    s_stalled = s_stalled
        || !m_job.isNull(); // its job stays queued in the keyring: later ones would wait behind it
    end(Answer::Cancelled,
        QCoreApplication::translate("mail", "You stopped waiting for the desktop's keyring."));
}

void PasswordTask::jobFinished()
{
    QKeychain::Job *job = m_job;
    if (!m_running || !job)
        return;
    if (job->error() == QKeychain::EntryNotFound && m_missingIsAnswer) {
        end(Answer::NotFound, {});
    } else if (job->error() != QKeychain::NoError) {
        // What the keyring service says ("Object does not exist at path ...") means nothing to the
        // person; the sentence after this one says where the password went instead.
        end(Answer::Failed,
            QCoreApplication::translate(
                "mail", "Your desktop's keyring could not be used: it is not set up or not running."));
    } else {
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(job))
            m_text = read->textData();
        end(Answer::Done, {});
    }
}

void PasswordTask::checkTime()
{
    if (!m_running || m_clock.elapsed() < m_timeoutMs)
        return;
    if (keyringIsAsking() && m_clock.elapsed() < promptWaitMs) {
        if (!m_toldWaiting) {
            m_toldWaiting = true;
            emit waitingForPerson();
        }
        return;
    }
    s_stalled = true;
    end(Answer::TimedOut, stalledText());
}

void PasswordTask::end(Answer answer, const QString &problem)
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    if (m_job) {
        disconnect(m_job, nullptr, this, nullptr);
        // A job given up on stays queued in the keyring; once it is answered after all, the queue is
        // clear and the keyring is asked again next time.
        if (answer == Answer::TimedOut || answer == Answer::Cancelled)
            connect(m_job, &QKeychain::Job::finished, m_job, [] { s_stalled = false; });
    }
    m_job = nullptr;
    m_answer = answer;
    m_problem = problem;
    emit finished();
}

} // namespace mail
