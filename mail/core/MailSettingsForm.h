#pragma once

#include "PasswordStore.h"
#include "PasswordTask.h"
#include "SmtpAccount.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace store {
class DataView;
}

namespace mail {

class PasswordStore;
class PasswordTask;

/// What the mail settings window edits, without the window: the five mail fields of `packrat` in a
/// private view with per-record buffering, the two later ones (the page inside the message, trusted
/// certificates), and the password, which lives in protected storage.
///
/// The stored password is never handed to the window: the box stays empty, a typed password replaces the
/// stored one, an empty box keeps it. finish() stores everything; the window calls finishLater() on "OK"
/// and on the title-bar close, which leaves the event loop running while the keyring answers.
class MailSettingsForm
{
public:
    static constexpr int maxLength = 60;

    struct Finished
    {
        bool ok = true; ///< settings stored and, when changed, the password kept protected
        bool fellBack = false; ///< the keyring did not answer: the password went to the encrypted file
        bool passwordWritten = false; ///< the password was (re)stored in this finish
        /// What the person is told: why the settings or the password could not all be stored (with ok
        /// false), or why the keyring was not used (with fellBack).
        store::Failure problem;
        QString where; ///< where the password went, when it was written
    };

    explicit MailSettingsForm(const QString &dataFolder, PasswordStore *passwords = nullptr);
    ~MailSettingsForm();

    /// The four plain fields: mailserver, msenderem, msenderna, musername.
    static QStringList fields();
    QString value(const QString &field) const;
    void setValue(const QString &field, const QString &text); ///< cut to 60 characters

    /// Asks protected storage whether a password is kept, without holding up the event loop; `done`
    /// follows. The returned task can be cancelled (null when nothing needs asking).
    PasswordTask *loadLater(QObject *parent, std::function<void()> done);
    /// A password is kept (in protected storage, or as older clear text): the box says so.
    bool passwordStored() const { return !m_loadedPassword.isEmpty(); }

    /// The password a send would use: the typed one, else the stored one (read now if not yet loaded).
    QString password();
    /// What was typed in the box; empty keeps the stored password.
    void setPassword(const QString &typed) { m_password = typed.left(maxLength); }
    bool hasLegacyPassword() const { return !m_legacy.isEmpty(); } ///< `mpassword` holds clear text
    /// A password is stored but cannot be read, and none was typed: what the window shows beside the
    /// password box, and why "Test Settings" does not log in. Empty otherwise.
    QString passwordProblem() const { return m_password.isEmpty() ? m_unreadable : QString(); }

    /// "Show the newsletter inside the message": on unless `minline` is "f".
    bool inlinePages() const;
    void setInlinePages(bool on);
    /// Trusts exactly this key for the server as it stands in the box (see TlsTrust).
    void trustCertificate(const QByteArray &pin);
    QByteArray trustedKey() const;

    /// The keyring question now under way (loading or storing), if any; cancelling it falls back.
    PasswordTask *pendingTask() const;

    /// The settings as typed so far, for "Test Settings".
    SmtpAccount account();

    /// Stores the buffered fields, moves the password into protected storage (emptying a clear-text
    /// `mpassword`) when it was typed, moved to other settings, or came from older data.
    Finished finish();
    /// The same, with the keyring's part run through the event loop; `done` follows. The returned task
    /// (null when the password needs no storing) can be cancelled, which stores it in the fallback.
    PasswordTask *finishLater(QObject *parent, std::function<void(const Finished &)> done);

private:
    struct PasswordPlan
    {
        bool needed = false;
        QString server;
        QString user;
        QString password;
        bool moved = false;
    };
    PasswordPlan plan();
    void takeStored(const PasswordStore::Result &stored);
    Finished complete(const PasswordPlan &plan, bool written, bool ok, bool fellBack,
        const store::Failure &problem, const QString &where);

    std::unique_ptr<store::DataView> m_view;
    std::unique_ptr<PasswordStore> m_ownPasswords;
    PasswordStore *m_passwords;
    QString m_loadedServer;
    QString m_loadedUser;
    QString m_loadedPassword;
    QString m_legacy;
    QString m_unreadable; ///< the stored password cannot be read: what the person is told
    QString m_password;
    bool m_loaded = false;
    QPointer<PasswordTask> m_pending;
    QPointer<PasswordTask> m_loading; ///< the load under way, which later askers wait for
    std::vector<std::function<void()>> m_afterLoad; ///< told when it answers
};

} // namespace mail
