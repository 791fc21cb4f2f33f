/*
 * Keeps passwords in the desktop's keyring, with an encrypted copy in m_fallback when the keyring
 * does not take them. The ...Later methods build a PasswordTask and give it to run(), which turns
 * the task's answer into a Result through afterRead() or afterWrite() and then calls the caller's
 * callback. The blocking methods start the same tasks and sit in wait() until that callback comes.
 * The read and write callbacks hold a pointer to the store, so it has to outlive its running
 * tasks.
 */
#include "PasswordStore.h"

#include "PasswordTask.h"

#include <QEventLoop>
#include <QTimer>

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace mail {

namespace {

PasswordTask *readTask(const QString &key, int timeoutMs)
{
    // The lambda is called only when the task starts and the keyring is not stalled, so no keyring
    // job exists before that. The true makes a missing entry the answer NotFound instead of a
    // failure.
    return new PasswordTask(
        [key] {
            auto *job = new QKeychain::ReadPasswordJob(PasswordStore::service());
            job->setKey(key);
            return job;
        },
        true, timeoutMs);
}

PasswordTask *writeTask(const QString &key, const QString &password, int timeoutMs)
{
    return new PasswordTask(
        [key, password] {
            auto *job = new QKeychain::WritePasswordJob(PasswordStore::service());
            job->setKey(key);
            job->setTextData(password);
            return job;
        },
        false, timeoutMs);
}

} // namespace

PasswordStore::PasswordStore(int timeoutMs, const QString &fallbackFolder)
    : m_timeoutMs(timeoutMs)
    , m_fallback(fallbackFolder)
{
}

QString PasswordStore::service() { return QStringLiteral("fendry-newsletter"); }

QString PasswordStore::unreadableText(const QString &why)
{
    return QCoreApplication::translate(
        "mail", "The stored password could not be read (%1). Type it again in Email Settings.")
        .arg(why);
}

QString PasswordStore::key(const QString &server, const QString &userName)
{
    return QStringLiteral("smtp:%1@%2").arg(userName.trimmed(), server.trimmed().toLower());
}

QString PasswordStore::label(const QString &server, const QString &userName) const
{
    if (m_kind == u"smtp")
        return key(server, userName);
    return QStringLiteral("%1:%2@%3").arg(m_kind, userName.trimmed(), server.trimmed().toLower());
}

bool PasswordStore::keyringStalled() { return PasswordTask::stalled(); }

// Takes over the task: it belongs to the parent if there is one, and is deleted after its answer
// either way. If the parent is destroyed first, the task goes with it and the callback is not
// called.
PasswordTask *PasswordStore::run(
    PasswordTask *task, QObject *parent, std::function<Result(const PasswordTask &)> finish, Done done)
{
    task->setParent(parent);
    QObject::connect(task, &PasswordTask::finished, task, [task, finish, done] {
        Result result = finish(*task);
        // Deletion is deferred because this code runs inside the task's own finished() signal.
        task->deleteLater();
        if (done)
            done(result);
    });
    task->start();
    return task;
}

PasswordStore::Result PasswordStore::wait(const std::function<PasswordTask *(Done)> &start)
{
    QEventLoop loop;
    Result result;
    bool over = false;
    // The callback writes to this function's locals by reference.
    start([&](const Result &answer) {
        result = answer;
        over = true;
        loop.quit();
    });
    // quit() has no effect on a loop that is not running yet, so an answer that came during
    // start() must skip exec(), which would otherwise wait for a second one. Mouse and key events
    // are held back meanwhile, not discarded.
    if (!over)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

PasswordStore::Result PasswordStore::afterRead(const PasswordTask &task, const QString &label)
{
    Result result;
    if (task.answer() == PasswordTask::Answer::Done) {
        result.ok = true;
        result.password = task.text();
        return result;
    }
    // Also asked when the keyring works but has nothing: the password may have been stored while it
    // did not answer.
    result.problem = { task.problem(), QString() };
    // NotFound counts as the keyring having answered, so fellBack stays false even when the
    // password then comes from the fallback.
    result.fellBack = task.answer() != PasswordTask::Answer::NotFound;
    result.timedOut = task.answer() == PasswordTask::Answer::TimedOut;
    result.cancelled = task.answer() == PasswordTask::Answer::Cancelled;
    const FallbackSecrets::Read stored = m_fallback.read(label);
    result.ok = stored.secret.has_value();
    result.password = stored.secret.value_or(QString());
    // A damaged copy is reported apart from a missing one: ok is false in both cases, but only
    // here is unreadable filled in.
    if (stored.failure.failed())
        result.unreadable
            = { unreadableText(stored.failure.sentence), stored.failure.file, stored.failure.kind };
    return result;
}

PasswordStore::Result PasswordStore::afterWrite(
    const PasswordTask &task, const QString &label, const QString &password)
{
    Result result;
    if (task.answer() == PasswordTask::Answer::Done) {
        // afterRead() looks in the fallback whenever the keyring has no entry, so an old copy left
        // here could come back later as the current password.
        m_fallback.remove(label); // no older sealed copy left behind
        result.ok = true;
        result.where = QCoreApplication::translate("mail", "The password is kept in your desktop's keyring.");
        return result;
    }
    // Stays set even when the fallback then succeeds, so ok, not problem, tells whether the
    // password was kept.
    result.problem = { task.problem(), QString() };
    result.fellBack = true;
    result.timedOut = task.answer() == PasswordTask::Answer::TimedOut;
    result.cancelled = task.answer() == PasswordTask::Answer::Cancelled;
    const store::Failure failed = m_fallback.write(label, password);
    result.ok = !failed.failed();
    // Both places failed: the keyring's sentence comes first, then the fallback's, with the
    // fallback's file and kind.
    if (failed.failed())
        result.problem = { result.problem.sentence + u' ' + failed.sentence, failed.file, failed.kind };
    result.where = result.ok
        ? QCoreApplication::translate(
            "mail", "The password is kept encrypted in your own settings folder (%1).")
              .arg(m_fallback.folder())
        : QCoreApplication::translate("mail", "The password could not be stored anywhere.");
    return result;
}

PasswordTask *PasswordStore::readLater(
    const QString &server, const QString &userName, QObject *parent, Done done)
{
    // Worked out now and captured by value, so a setKind() call while the task runs does not
    // change which entry is read.
    const QString label = this->label(server, userName);
    return run(
        readTask(label, m_timeoutMs), parent,
        [this, label](const PasswordTask &task) { return afterRead(task, label); }, std::move(done));
}

PasswordTask *PasswordStore::writeLater(
    const QString &server, const QString &userName, const QString &password, QObject *parent, Done done)
{
    const QString label = this->label(server, userName);
    if (password.isEmpty()) {
        // The removal's own Result is ignored because it is a default one with ok false; the
        // caller gets ok true, with no text in where.
        return removeLater(server, userName, parent, [done](const Result &) {
            Result result;
            result.ok = true;
            if (done)
                done(result);
        });
    }
    return run(
        writeTask(label, password, m_timeoutMs), parent,
        [this, label, password](const PasswordTask &task) { return afterWrite(task, label, password); },
        std::move(done));
}

PasswordStore::Result PasswordStore::read(const QString &server, const QString &userName)
{
    return wait([&](Done done) { return readLater(server, userName, nullptr, std::move(done)); });
}

PasswordStore::Result PasswordStore::write(
    const QString &server, const QString &userName, const QString &password)
{
    return wait([&](Done done) { return writeLater(server, userName, password, nullptr, std::move(done)); });
}

PasswordTask *PasswordStore::removeLater(
    const QString &server, const QString &userName, QObject *parent, Done done)
{
    const QString label = this->label(server, userName);
    // Nobody is told how the keyring's part went: the sealed copy goes as well.
    m_fallback.remove(label);
    auto *task = new PasswordTask(
        [label] {
            auto *job = new QKeychain::DeletePasswordJob(service());
            job->setKey(label);
            return job;
        },
        true, m_timeoutMs);
    // The callback only marks the end of the attempt: its Result is empty whether or not the
    // keyring deleted anything.
    return run(
        task, parent, [](const PasswordTask &) { return Result(); }, std::move(done));
}

void PasswordStore::remove(const QString &server, const QString &userName)
{
    // Blocks until the keyring's part is over or given up; the outcome is dropped.
    wait([&](Done done) { return removeLater(server, userName, nullptr, std::move(done)); });
}

} // namespace mail
