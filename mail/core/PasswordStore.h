#pragma once

#include "FallbackSecrets.h"

#include <QString>

#include <functional>

namespace QKeychain {
class Job;
}

namespace mail {

/// The mail password in protected storage for the current user: the desktop's keyring (Secret Service
/// through QtKeychain) or, where no keyring answers within the time-out, per-user encryption
/// (FallbackSecrets). Never the settings table, never a log.
class PasswordStore
{
public:
    struct Result
    {
        bool ok = false;       ///< read: a password was found; write: it was stored somewhere protected
        QString password;      ///< read only
        bool fellBack = false; ///< the keyring did not answer (or failed) and the fallback was used
        bool timedOut = false; ///< the keyring is there but did not answer in time (locked, prompting)
        QString problem;       ///< why the keyring or the fallback failed, for telling the person
    };

    explicit PasswordStore(int timeoutMs = 5000, const QString &fallbackFolder = FallbackSecrets::defaultFolder());

    Result read(const QString &server, const QString &userName);
    /// Stores the password for the server and user name; an empty password removes the entry.
    Result write(const QString &server, const QString &userName, const QString &password);
    void remove(const QString &server, const QString &userName);

    static QString service(); ///< "fendry-newsletter"
    static QString key(const QString &server, const QString &userName);

    /// After one keyring job has run into its time-out, the keyring is not asked again in this run: its
    /// jobs are queued one after another, so every later one would wait as long.
    static bool keyringStalled();

private:
    enum class Answer { Done, NotFound, Failed, TimedOut };
    Answer keyringRead(const QString &key, QString *password, QString *problem);
    Answer keyringWrite(const QString &key, const QString &password, QString *problem);
    void keyringDelete(const QString &key);
    enum class Missing { IsAnAnswer, IsAFailure };
    /// Runs the job `makeJob` makes, unless the keyring has stalled before; `problem` gets the reason
    /// for a failure.
    Answer keyringRun(const std::function<QKeychain::Job *()> &makeJob, QString *problem, Missing missing);

    int m_timeoutMs;
    FallbackSecrets m_fallback;
};

} // namespace mail
