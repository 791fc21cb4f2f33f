#pragma once

#include "FallbackSecrets.h"

#include <QString>

#include <functional>

class QObject;

namespace mail {

class PasswordTask;

/// The mail password in protected storage for the current user: the desktop's keyring (Secret Service
/// through QtKeychain) or, where no keyring answers within the time-out, per-user encryption
/// (FallbackSecrets). Never the settings table, never a log.
///
/// Windows use the ...Later forms, which leave the event loop running while the keyring thinks or asks
/// the person; the blocking forms wait in a local event loop that takes no input.
class PasswordStore
{
public:
    struct Result
    {
        bool ok = false; ///< read: a password was found; write: it was stored somewhere protected
        QString password; ///< read only
        bool fellBack = false; ///< the keyring did not answer (or failed) and the fallback was used
        bool timedOut = false; ///< the keyring is there but did not answer in time (locked, prompting)
        bool cancelled = false; ///< the person stopped waiting for the keyring
        /// Why the keyring (and, on a write that kept nothing, the fallback too) failed, for telling the
        /// person; none when the keyring answered.
        store::Failure problem;
        /// read: a password is stored but cannot be read back (its encrypted file is damaged, or sealed
        /// with another key): what the person is told (unreadableText). Nothing is to be sent with an
        /// empty password.
        store::Failure unreadable;
        QString where; ///< write: the sentence that says where the password went
    };
    using Done = std::function<void(const Result &)>;

    explicit PasswordStore(
        int timeoutMs = 5000, const QString &fallbackFolder = FallbackSecrets::defaultFolder());

    /// Which password this store keeps: "smtp" (the mail server's, the default) or "carddav" (the online
    /// address book's); each has entries of its own in the keyring and in the fallback.
    void setKind(const QString &kind) { m_kind = kind; }

    Result read(const QString &server, const QString &userName);
    /// Stores the password for the server and user name; an empty password removes the entry.
    Result write(const QString &server, const QString &userName, const QString &password);
    void remove(const QString &server, const QString &userName);

    /// Starts the read or write and returns at once; `done` follows through the event loop. The task
    /// (a child of `parent`, deleted after `done`) can be cancelled, which falls back at once.
    PasswordTask *readLater(const QString &server, const QString &userName, QObject *parent, Done done);
    PasswordTask *writeLater(
        const QString &server, const QString &userName, const QString &password, QObject *parent, Done done);
    /// Removes the entry: the encrypted copy at once, the keyring's through the event loop.
    PasswordTask *removeLater(
        const QString &server, const QString &userName, QObject *parent, Done done = {});

    static QString service(); ///< "fendry-newsletter"
    /// What the person is told when the stored password cannot be read: the run stops before any login.
    static QString unreadableText(const QString &why);
    static QString key(const QString &server, const QString &userName);

    /// After a keyring job was given up on, the keyring is not asked again until that job is answered
    /// after all: its jobs are queued one after another, so every later one would wait behind it.
    static bool keyringStalled();

    FallbackSecrets &fallback() { return m_fallback; }

private:
    Result afterRead(const PasswordTask &task, const QString &label);
    Result afterWrite(const PasswordTask &task, const QString &label, const QString &password);
    PasswordTask *run(
        PasswordTask *task, QObject *parent, std::function<Result(const PasswordTask &)> finish, Done done);
    static Result wait(const std::function<PasswordTask *(Done)> &start);

    QString label(const QString &server, const QString &userName) const;

    int m_timeoutMs;
    FallbackSecrets m_fallback;
    QString m_kind = QStringLiteral("smtp");
};

} // namespace mail
