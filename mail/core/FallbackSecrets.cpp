#include "FallbackSecrets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtEndian>

namespace mail {

namespace {

const QByteArray magic = "FNS1";
constexpr int keySize = 32;
constexpr int nonceSize = 16;
constexpr int tagSize = 32;
const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QByteArray hmac(const QByteArray &key, const QByteArray &data)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data() + size));
    return bytes;
}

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

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= uchar(a[i] ^ b[i]);
    return difference == 0;
}

// Written to a new file that is made owner-only before a byte goes in, then renamed into place.
bool writeOwnerOnly(const QString &path, const QByteArray &bytes, QString *error)
{
    QString fresh = path + QStringLiteral(".new");
    QFile::remove(fresh);
    QFile file(fresh);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.setPermissions(ownerOnly)
        && file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (ok) {
        QFile::remove(path);
        ok = QFile::rename(fresh, path);
    }
    if (!ok) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        QFile::remove(fresh);
    }
    return ok;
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

QString FallbackSecrets::keyFile() const
{
    return QDir(m_folder).filePath(QStringLiteral("mailkey"));
}

QString FallbackSecrets::fileFor(const QString &label) const
{
    QByteArray digest = QCryptographicHash::hash(label.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QDir(m_folder).filePath(QStringLiteral("mailpassword-%1").arg(QString::fromLatin1(digest)));
}

QByteArray FallbackSecrets::masterKey(bool create, QString *error) const
{
    QFile file(keyFile());
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray key = file.readAll();
        if (key.size() == keySize) {
            file.setPermissions(ownerOnly); // tightened again should someone have widened it
            return key;
        }
    }
    if (!create)
        return {};
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("Cannot create the folder %1").arg(m_folder);
        return {};
    }
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QByteArray key = randomBytes(keySize);
    return writeOwnerOnly(keyFile(), key, error) ? key : QByteArray();
}

bool FallbackSecrets::write(const QString &label, const QString &secret, QString *error)
{
    QByteArray key = masterKey(true, error);
    if (key.isEmpty())
        return false;
    return writeOwnerOnly(fileFor(label), seal(key, label.toUtf8(), secret.toUtf8()), error);
}

std::optional<QString> FallbackSecrets::read(const QString &label, QString *error) const
{
    QFile file(fileFor(label));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray key = masterKey(false, error);
    std::optional<QByteArray> plain = key.isEmpty() ? std::nullopt : open(key, label.toUtf8(), file.readAll());
    if (!plain) {
        if (error)
            *error = QStringLiteral("The stored mail password cannot be read back.");
        return std::nullopt;
    }
    return QString::fromUtf8(*plain);
}

void FallbackSecrets::remove(const QString &label)
{
    QFile::remove(fileFor(label));
}

QByteArray FallbackSecrets::seal(const QByteArray &masterKey, const QByteArray &label, const QByteArray &plain)
{
    QByteArray nonce = randomBytes(nonceSize);
    QByteArray cipher = keystreamXor(hmac(masterKey, "enc"), nonce, plain);
    QByteArray tag = hmac(hmac(masterKey, "mac"), label + '\0' + nonce + cipher);
    return magic + nonce + cipher + tag;
}

std::optional<QByteArray> FallbackSecrets::open(const QByteArray &masterKey, const QByteArray &label,
                                                const QByteArray &sealed)
{
    if (sealed.size() < magic.size() + nonceSize + tagSize || !sealed.startsWith(magic))
        return std::nullopt;
    QByteArray nonce = sealed.mid(magic.size(), nonceSize);
    QByteArray cipher = sealed.mid(magic.size() + nonceSize, sealed.size() - magic.size() - nonceSize - tagSize);
    QByteArray tag = sealed.right(tagSize);
    if (!sameBytes(tag, hmac(hmac(masterKey, "mac"), label + '\0' + nonce + cipher)))
        return std::nullopt;
    return keystreamXor(hmac(masterKey, "enc"), nonce, cipher);
}

} // namespace mail
