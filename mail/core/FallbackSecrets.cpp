/*
 * Keeps mail passwords in files of their own, each sealed with libsodium's secretbox under one
 * random key that lies in the same folder. write() obtains or makes the key, seals and replaces
 * the file; read() finds the file by its label, opens it and moves an older format to the current
 * one. The label is sealed in with the password, so a file renamed to another label's name does
 * not open. Files are replaced by writing a neighbour and renaming it, which leaves either the old
 * or the new content in place.
 */
#include "FallbackSecrets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QStandardPaths>
#include <QtEndian>

#include <sodium.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mail {

namespace {

// The first four bytes tell the formats apart; changing them makes existing files unreadable.
const QByteArray magic = "FNS2";
constexpr int keySize = crypto_secretbox_KEYBYTES;
static_assert(crypto_secretbox_KEYBYTES == 32, "the key file holds 32 bytes");

// The static runs sodium_init() once per process. It returns 1 when the library was already
// started, so only a negative value is a failure.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    randombytes_buf(bytes.data(), size_t(size));
    return bytes;
}

// Reads errno, so it must be called before another system call can overwrite it.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The older form, kept for reading only: HMAC-SHA256 keystream, encrypt-then-MAC with a 32-byte tag.
namespace older {

// Hides the outer constant of the same name inside this namespace.
const QByteArray magic = "FNS1";
constexpr int nonceSize = 16;
constexpr int tagSize = 32;

QByteArray hmac(const QByteArray &key, const QByteArray &data)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

// XOR is its own inverse, so the same routine would encrypt or decrypt. Each 32-byte block of
// keystream is the HMAC of the nonce and a big-endian block counter: bytes 0 to 31 use counter 0,
// byte 32 starts counter 1.
QByteArray keystreamXor(const QByteArray &key, const QByteArray &nonce, const QByteArray &data)
{
    QByteArray out = data;
    QByteArray block;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (i % 32 == 0) {
            QByteArray counter(8, '\0');
            qToBigEndian<quint64>(quint64(i / 32), counter.data());
            block = hmac(key, nonce + counter);
        }
        out[i] = char(out[i] ^ block[i % 32]);
    }
    return out;
}

std::optional<QByteArray> open(const QByteArray &masterKey, const QByteArray &label, const QByteArray &sealed)
{
    // At least 4 + 16 + 32 = 52 bytes, which would be an empty password; the slicing below relies
    // on it.
    if (sealed.size() < magic.size() + nonceSize + tagSize || !sealed.startsWith(magic))
        return std::nullopt;
    QByteArray nonce = sealed.mid(magic.size(), nonceSize);
    QByteArray cipher
        = sealed.mid(magic.size() + nonceSize, sealed.size() - magic.size() - nonceSize - tagSize);
    // The tag is checked before anything is decrypted. It covers the label, so a file sealed for
    // other settings is refused, and it uses a key derived separately from the encryption key.
    QByteArray tag = hmac(hmac(masterKey, "mac"), label + '\0' + nonce + cipher);
    // Compares in constant time, so timing does not show how many bytes matched.
    if (sodium_memcmp(tag.constData(), sealed.right(tagSize).constData(), size_t(tagSize)) != 0)
        return std::nullopt;
    return keystreamXor(hmac(masterKey, "enc"), nonce, cipher);
}

} // namespace older

// An empty Failure means success. The chmod also applies to a folder that already existed.
store::Failure ownerOnlyFolder(const QString &folder)
{
    if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return { QCoreApplication::translate("mail", "Cannot make the folder %1 private: %2")
                     .arg(folder, systemError()),
            folder };
    return {};
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // write() may take only part of the data or be interrupted by a signal; the loop carries
        // on from the first byte not yet written.
        ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A new file, owner-only from its first byte, on disk (fsync) before it is renamed over the old one;
// then the folder itself is synced so that the rename survives a power cut.
store::Failure writeOwnerOnly(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (store::Failure failed = ownerOnlyFolder(folder); failed.failed())
        return failed;
    // A leftover from an interrupted write would make O_EXCL fail, so it is removed first. The
    // file sits in the target's folder because rename() does not work across file systems.
    const QByteArray fresh = QFile::encodeName(path + QStringLiteral(".new"));
    ::unlink(fresh.constData());
    int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Taken before close() can change errno; it is used only if a step has failed.
    QString reason = systemError();
    // A failing close() counts only when nothing failed earlier, so the first reason is the one
    // reported.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        reason = systemError();
    }
    if (ok && ::rename(fresh.constData(), QFile::encodeName(path).constData()) != 0) {
        ok = false;
        reason = systemError();
    }
    if (!ok) {
        ::unlink(fresh.constData());
        return { QCoreApplication::translate("mail", "Cannot write %1: %2").arg(path, reason), path };
    }
    // From here the new file is already in place, so a folder that cannot be synced does not turn
    // the result into a failure.
    int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace

FallbackSecrets::FallbackSecrets(const QString &folder)
    : m_folder(folder)
{
}

QString FallbackSecrets::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString FallbackSecrets::protectionNote()
{
    return QCoreApplication::translate("mail",
        "Without a desktop keyring the password is kept encrypted in your own settings "
        "folder. That protects it from someone who copies the newsletter's data folder, "
        "but not from someone who can read your own files on this computer.");
}

QString FallbackSecrets::keyFile() const { return QDir(m_folder).filePath(QStringLiteral("mailkey")); }

QString FallbackSecrets::fileFor(const QString &label) const
{
    // Hashing gives every label a valid file name of fixed length and keeps its text out of the
    // folder listing. 24 hex digits are 96 bits of the digest.
    QByteArray digest = QCryptographicHash::hash(label.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QDir(m_folder).filePath(QStringLiteral("mailpassword-%1").arg(QString::fromLatin1(digest)));
}

FallbackSecrets::Key FallbackSecrets::readKey() const
{
    const QString shown = QDir::toNativeSeparators(keyFile());
    QFile file(keyFile());
    if (!file.exists())
        return { {},
            { QCoreApplication::translate("mail", "the key file %1 is missing").arg(shown), keyFile() } };
    if (!file.open(QIODevice::ReadOnly))
        return { {},
            { QCoreApplication::translate("mail", "the key file %1 cannot be opened: %2")
                    .arg(shown, file.errorString()),
                keyFile() } };
    QByteArray key = file.readAll();
    if (key.size() != keySize) {
        // Wipes the bytes even when the length is wrong, since they may be part of a real key.
        sodium_memzero(key.data(), size_t(key.size()));
        return { {},
            { QCoreApplication::translate("mail", "the key file %1 is damaged").arg(shown), keyFile(),
                store::StoreError::Kind::Damaged } };
    }
    return { key, {} };
}

// Used for writing only. read() calls readKey() instead, so a missing key is reported there rather
// than replaced by a fresh one that could open nothing.
FallbackSecrets::Key FallbackSecrets::masterKey() const
{
    Key key = readKey();
    if (!key.failure
             .failed()) { // every write tightens folder and key again, should someone have widened them
        ownerOnlyFolder(m_folder);
        ::chmod(QFile::encodeName(keyFile()).constData(), 0600);
        return key;
    }
    const QByteArray fresh = randomBytes(keySize);
    if (store::Failure failed = writeOwnerOnly(keyFile(), fresh); failed.failed())
        return { {}, failed };
    return { fresh, {} };
}

store::Failure FallbackSecrets::write(const QString &label, const QString &secret)
{
    if (!sodiumReady())
        return { QCoreApplication::translate("mail", "The encryption library could not be started."),
            QString() };
    Key key = masterKey();
    if (key.failure.failed())
        return key.failure;
    // seal() returns nothing if the library is not ready or the key has the wrong length; both are
    // ruled out by now.
    QByteArray sealed = seal(key.bytes, label.toUtf8(), secret.toUtf8());
    sodium_memzero(key.bytes.data(), size_t(key.bytes.size()));
    return writeOwnerOnly(fileFor(label), sealed);
}

// Has three outcomes: an empty Read when nothing is stored, a secret, or a failure with its
// reason. Callers must tell the first from the last, as neither holds a secret.
FallbackSecrets::Read FallbackSecrets::read(const QString &label)
{
    const QString path = fileFor(label);
    const QString shown = QDir::toNativeSeparators(path);
    auto unreadable
        = [&path](const QString &why, store::StoreError::Kind kind = store::StoreError::Kind::Other) {
              return Read { std::nullopt, { why, path, kind } };
          };
    QFile file(path);
    // exists() follows links and is false for a dangling one. The second test sends that case on
    // to the open error instead of reporting that nothing is stored.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return {}; // nothing stored for these settings
    if (!sodiumReady())
        return unreadable(QCoreApplication::translate("mail", "the encryption library could not be started"));
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(
            QCoreApplication::translate("mail", "%1 cannot be opened: %2").arg(shown, file.errorString()));
    const QByteArray sealed = file.readAll();
    file.close();
    if (sealed.isEmpty())
        return unreadable(
            QCoreApplication::translate("mail", "%1 is empty").arg(shown), store::StoreError::Kind::Damaged);
    Key key = readKey();
    if (key.failure.failed())
        return { std::nullopt, key.failure };
    std::optional<QByteArray> plain = open(key.bytes, label.toUtf8(), sealed);
    // The key is wiped before the result is looked at, so the failure path is covered too.
    sodium_memzero(key.bytes.data(), size_t(key.bytes.size()));
    if (!plain)
        return unreadable(QCoreApplication::translate("mail",
                              "%1 is damaged, or was sealed for other mail settings or with "
                              "another key")
                              .arg(shown),
            store::StoreError::Kind::Damaged);
    QString secret = QString::fromUtf8(*plain);
    // The secret is sealed again in the current format, so after a successful rewrite later reads
    // no longer take the older path.
    if (isOlderForm(sealed))
        write(label, secret); // should the rewrite fail, the older file still holds it
    return { secret, {} };
}

// The key file stays, as other labels' passwords depend on it.
void FallbackSecrets::remove(const QString &label) { QFile::remove(fileFor(label)); }

bool FallbackSecrets::isOlderForm(const QByteArray &sealed) { return sealed.startsWith(older::magic); }

// magic || nonce || secretbox(label || NUL || plain)
QByteArray FallbackSecrets::seal(
    const QByteArray &masterKey, const QByteArray &label, const QByteArray &plain)
{
    if (!sodiumReady() || masterKey.size() != keySize)
        return {};
    QByteArray message = label + '\0' + plain;
    // A fresh random nonce for each call, needed because one key seals many messages. It is no
    // secret and is stored in the clear.
    QByteArray nonce = randomBytes(crypto_secretbox_NONCEBYTES);
    // The cipher is 16 bytes longer than the message, for the tag. A 10-byte label and an 8-byte
    // password give a message of 19, a cipher of 35 and a file of 4 + 24 + 35 = 63 bytes.
    QByteArray cipher(message.size() + qsizetype(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    crypto_secretbox_easy(reinterpret_cast<unsigned char *>(cipher.data()),
        reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
        reinterpret_cast<const unsigned char *>(nonce.constData()),
        reinterpret_cast<const unsigned char *>(masterKey.constData()));
    sodium_memzero(message.data(), size_t(message.size()));
    return magic + nonce + cipher;
}

// Every refusal gives nullopt without saying why; an empty password is a value, not nullopt.
std::optional<QByteArray> FallbackSecrets::open(
    const QByteArray &masterKey, const QByteArray &label, const QByteArray &sealed)
{
    if (!sodiumReady() || masterKey.size() != keySize)
        return std::nullopt;
    if (isOlderForm(sealed))
        return older::open(masterKey, label, sealed);
    const qsizetype head = magic.size() + qsizetype(crypto_secretbox_NONCEBYTES);
    // The minimum is 28 + 16 = 44 bytes, which keeps the message size below from going negative.
    if (!sealed.startsWith(magic) || sealed.size() < head + qsizetype(crypto_secretbox_MACBYTES))
        return std::nullopt;
    const qsizetype cipherSize = sealed.size() - head;
    QByteArray message(cipherSize - qsizetype(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    // Checks the tag first and returns non-zero if the key, nonce or cipher does not fit.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()),
            reinterpret_cast<const unsigned char *>(sealed.constData() + head), quint64(cipherSize),
            reinterpret_cast<const unsigned char *>(sealed.constData() + magic.size()),
            reinterpret_cast<const unsigned char *>(masterKey.constData()))
        != 0)
        return std::nullopt;
    // The NUL ends the label, so that label "a" does not match a message sealed for "ab".
    const QByteArray prefix = label + '\0';
    if (!message.startsWith(prefix))
        return std::nullopt; // sealed for other settings
    return message.mid(prefix.size());
}

} // namespace mail
