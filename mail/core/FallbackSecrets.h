#pragma once

#include "Failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace mail {

/// Per-user encrypted storage for the mail password, used where no keyring answers.
///
/// A random 32-byte key lives in a file readable only by the user (0600, in a 0700 folder) in the user's
/// configuration folder, never in the data folder, so a copied data folder carries nothing usable. Each
/// password is sealed beside it with libsodium's crypto_secretbox_easy (XSalsa20 and Poly1305) under a
/// fresh random nonce; the sealed text starts with its label (server and user), so a file moved to other
/// settings does not open. What this protects against: someone with a copy of the data folder. What it
/// cannot protect against: someone who can read the user's own files, key file included.
///
/// Files sealed by earlier versions (HMAC-SHA256 in counter mode, "FNS1") are still read, and rewritten
/// in the current form the first time they are read.
class FallbackSecrets
{
public:
    explicit FallbackSecrets(const QString &folder = defaultFolder());

    static QString defaultFolder(); ///< QStandardPaths::AppConfigLocation

    /// What read() found: the secret, or none; failure says why a file that is there could not be read.
    struct Read
    {
        std::optional<QString> secret;
        store::Failure failure;
    };

    /// Seals the secret for the label and writes it (owner-only, on disk before it replaces the old one).
    store::Failure write(const QString &label, const QString &secret);
    /// The secret stored for the label; none when there is none, or when a file is there but cannot be
    /// read back (cut short, damaged, sealed for other settings, its key missing or wrong): then the
    /// failure says why, in words that fit "The stored password could not be read (...)", and the file
    /// is left as it is. A file in the older form is rewritten in the current one.
    Read read(const QString &label);
    void remove(const QString &label);
    QString fileFor(const QString &label) const;
    QString keyFile() const;
    QString folder() const { return m_folder; }

    static QByteArray seal(const QByteArray &masterKey, const QByteArray &label, const QByteArray &plain);
    /// Opens what seal() made, and files of the older form.
    static std::optional<QByteArray> open(
        const QByteArray &masterKey, const QByteArray &label, const QByteArray &sealed);
    static bool isOlderForm(const QByteArray &sealed);

    /// The sentence the settings window shows about what this storage protects.
    static QString protectionNote();

private:
    /// The key, or why there is none.
    struct Key
    {
        QByteArray bytes;
        store::Failure failure;
    };
    Key readKey() const;
    Key masterKey() const; ///< the key, made when missing or damaged

    QString m_folder;
};

} // namespace mail
