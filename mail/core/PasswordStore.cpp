#include "PasswordStore.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace mail {

namespace {

bool s_stalled = false;

// QtKeychain has no time-out of its own: a locked keyring with a display can wait forever on a prompt.
bool runWithTimeout(QKeychain::Job *job, int timeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->start();
    timer.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        s_stalled = true;
    return finished;
}

const QString stalledText = QStringLiteral("The desktop's keyring did not answer in time.");

} // namespace

PasswordStore::PasswordStore(int timeoutMs, const QString &fallbackFolder)
    : m_timeoutMs(timeoutMs)
    , m_fallback(fallbackFolder)
{
}

QString PasswordStore::service()
{
    return QStringLiteral("fendry-newsletter");
}

QString PasswordStore::key(const QString &server, const QString &userName)
{
    return QStringLiteral("smtp:%1@%2").arg(userName.trimmed(), server.trimmed().toLower());
}

bool PasswordStore::keyringStalled()
{
    return s_stalled;
}

PasswordStore::Answer PasswordStore::keyringRun(
    const std::function<QKeychain::Job *()> &makeJob, QString *problem, Missing missing)
{
    if (s_stalled) {
        *problem = stalledText;
        return Answer::TimedOut;
    }
    QKeychain::Job *job = makeJob();
    if (!runWithTimeout(job, m_timeoutMs)) {
        *problem = stalledText;
        return Answer::TimedOut;
    }
    if (job->error() == QKeychain::EntryNotFound && missing == Missing::IsAnAnswer)
        return Answer::NotFound;
    if (job->error() != QKeychain::NoError) {
        *problem = QStringLiteral("The desktop's keyring cannot be used: %1").arg(job->errorString());
        return Answer::Failed;
    }
    return Answer::Done;
}

PasswordStore::Answer PasswordStore::keyringRead(const QString &key, QString *password, QString *problem)
{
    QKeychain::ReadPasswordJob *job = nullptr;
    const Answer answer = keyringRun(
        [&] {
            job = new QKeychain::ReadPasswordJob(service());
            job->setKey(key);
            return job;
        },
        problem, Missing::IsAnAnswer);
    if (answer == Answer::Done)
        *password = job->textData();
    return answer;
}

PasswordStore::Answer PasswordStore::keyringWrite(const QString &key, const QString &password, QString *problem)
{
    return keyringRun(
        [&] {
            auto *job = new QKeychain::WritePasswordJob(service());
            job->setKey(key);
            job->setTextData(password);
            return job;
        },
        problem, Missing::IsAFailure);
}

void PasswordStore::keyringDelete(const QString &key)
{
    QString problem; // nobody is told: the sealed copy goes as well
    keyringRun(
        [&] {
            auto *job = new QKeychain::DeletePasswordJob(service());
            job->setKey(key);
            return job;
        },
        &problem, Missing::IsAnAnswer);
}

PasswordStore::Result PasswordStore::read(const QString &server, const QString &userName)
{
    Result result;
    QString label = key(server, userName);
    Answer answer = keyringRead(label, &result.password, &result.problem);
    if (answer == Answer::Done) {
        result.ok = true;
        return result;
    }
    // Also asked when the keyring works but has nothing: the password may have been stored while it
    // did not answer.
    result.fellBack = answer != Answer::NotFound;
    result.timedOut = answer == Answer::TimedOut;
    QString error;
    std::optional<QString> stored = m_fallback.read(label, &error);
    result.ok = stored.has_value();
    result.password = stored.value_or(QString());
    if (!error.isEmpty())
        result.problem = result.problem.isEmpty() ? error : result.problem + u' ' + error;
    return result;
}

PasswordStore::Result PasswordStore::write(const QString &server, const QString &userName, const QString &password)
{
    Result result;
    if (password.isEmpty()) {
        remove(server, userName);
        result.ok = true;
        return result;
    }
    QString label = key(server, userName);
    Answer answer = keyringWrite(label, password, &result.problem);
    if (answer == Answer::Done) {
        m_fallback.remove(label); // no older sealed copy left behind
        result.ok = true;
        return result;
    }
    result.fellBack = true;
    result.timedOut = answer == Answer::TimedOut;
    QString error;
    result.ok = m_fallback.write(label, password, &error);
    if (!error.isEmpty())
        result.problem += u' ' + error;
    return result;
}

void PasswordStore::remove(const QString &server, const QString &userName)
{
    QString label = key(server, userName);
    keyringDelete(label);
    m_fallback.remove(label);
}

} // namespace mail
