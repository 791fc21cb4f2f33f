#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace store {
class DataView;
}

namespace mail {

class PasswordStore;

/// What the mail settings window edits, without the window: the five mail fields of `packrat` in a
/// private view with per-record buffering, and the password, which lives in protected storage.
/// finish() stores everything; the window calls it on "OK" and on the title-bar close.
class MailSettingsForm
{
public:
    static constexpr int maxLength = 60;

    struct Finished
    {
        bool ok = true;        ///< settings stored and, when changed, the password kept protected
        bool fellBack = false; ///< the keyring did not answer: the password went to the encrypted file
        QString problem;       ///< for telling the person
    };

    explicit MailSettingsForm(const QString &dataFolder, PasswordStore *passwords = nullptr);
    ~MailSettingsForm();

    /// The four plain fields: mailserver, msenderem, msenderna, musername.
    static QStringList fields();
    QString value(const QString &field) const;
    void setValue(const QString &field, const QString &text); ///< cut to 60 characters

    /// The password as the box shows it (masked): from protected storage, else an older clear-text
    /// `mpassword`.
    QString password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password.left(maxLength); }
    bool hasLegacyPassword() const { return !m_legacy.isEmpty(); } ///< `mpassword` holds clear text

    /// Stores the buffered fields, moves the password into protected storage (emptying a clear-text
    /// `mpassword`) when it changed, was moved to other settings, or came from older data.
    Finished finish();

private:
    std::unique_ptr<store::DataView> m_view;
    std::unique_ptr<PasswordStore> m_ownPasswords;
    PasswordStore *m_passwords;
    QString m_loadedServer;
    QString m_loadedUser;
    QString m_loadedPassword;
    QString m_legacy;
    QString m_password;
};

} // namespace mail
