#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace mail {

/// Per-user encrypted storage for the mail password, used where no keyring answers.
///
/// A random 32-byte key lives in a file readable only by the user (0600, in a 0700 folder) in the user's
/// configuration folder, never in the data folder, so a copied data folder carries nothing usable. Each
/// password is sealed beside it. Qt has no block cipher, so the seal is built from HMAC-SHA256 alone:
/// two keys are derived from the master key (HMAC(master, "enc"), HMAC(master, "mac")); the text is
/// XORed with the keystream HMAC(enc, nonce || counter), counter = 0, 1, ... (HMAC as a pseudo-random
/// function in counter mode, a stream cipher), and encrypt-then-MAC adds HMAC(mac, label || nonce ||
/// ciphertext) as the tag, checked in constant time before anything is decrypted. A fresh 16-byte nonce
/// per seal keeps keystreams from repeating; the label ties a sealed file to its server and user.
class FallbackSecrets
{
public:
    explicit FallbackSecrets(const QString &folder = defaultFolder());

    static QString defaultFolder(); ///< QStandardPaths::AppConfigLocation

    bool write(const QString &label, const QString &secret, QString *error = nullptr);
    /// The secret stored for the label; nullopt when there is none or it does not pass its check.
    std::optional<QString> read(const QString &label, QString *error = nullptr) const;
    void remove(const QString &label);
    QString fileFor(const QString &label) const;
    QString keyFile() const;

    static QByteArray seal(const QByteArray &masterKey, const QByteArray &label, const QByteArray &plain);
    static std::optional<QByteArray> open(const QByteArray &masterKey, const QByteArray &label,
                                          const QByteArray &sealed);

private:
    QByteArray masterKey(bool create, QString *error) const;

    QString m_folder;
};

} // namespace mail
