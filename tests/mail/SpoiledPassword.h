#pragma once

// A mail password stored in the encrypted fallback and then spoiled one of the ways a file is found
// on a real computer: cut short, emptied, bytes flipped, copied over from other settings, its key lost
// or changed, or an older-form file with garbage in it.

#include "FallbackSecrets.h"
#include "PasswordStore.h"

#include <QFile>
#include <QStringList>
#include <QTest>

namespace SpoiledPassword {

inline QStringList kinds()
{
    return { QStringLiteral("cut short"), QStringLiteral("empty"), QStringLiteral("flipped bytes"),
        QStringLiteral("sealed for another server"), QStringLiteral("sealed for another user"),
        QStringLiteral("wrong key"), QStringLiteral("short key"), QStringLiteral("missing key"),
        QStringLiteral("older form with garbage") };
}

/// Adds a row per kind to the current test's table, in a column "kind".
inline void addRows()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

inline bool rewrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Stores a password for the server and user in the fallback folder, spoiled the named way. Returns the
/// spoiled file (its bytes are what a read must leave as they are); empty when it could not be made.
inline QString plant(const QString &folder, const QString &server, const QString &user, const QString &kind)
{
    mail::FallbackSecrets secrets(folder);
    const QString label = mail::PasswordStore::key(server, user);
    const QString file = secrets.fileFor(label);
    if (secrets.write(label, QStringLiteral("Stored-Pass-9")).failed())
        return {};
    const QByteArray sealed = bytesOf(file);
    bool ok = true;
    if (kind == u"cut short") {
        ok = rewrite(file, sealed.left(sealed.size() / 2));
    } else if (kind == u"empty") {
        ok = rewrite(file, {});
    } else if (kind == u"flipped bytes") {
        QByteArray flipped = sealed;
        flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5a);
        ok = rewrite(file, flipped);
    } else if (kind == u"sealed for another server" || kind == u"sealed for another user") {
        const QString other = kind == u"sealed for another server"
            ? mail::PasswordStore::key(QStringLiteral("smtp.elsewhere.example"), user)
            : mail::PasswordStore::key(server, QStringLiteral("someone-else"));
        ok = !secrets.write(other, QStringLiteral("Other-Pass-3")).failed()
            && rewrite(file, bytesOf(secrets.fileFor(other)));
    } else if (kind == u"wrong key") {
        ok = rewrite(secrets.keyFile(), QByteArray(32, 'k'));
    } else if (kind == u"short key") {
        ok = rewrite(secrets.keyFile(), bytesOf(secrets.keyFile()).left(16));
    } else if (kind == u"missing key") {
        ok = QFile::remove(secrets.keyFile());
    } else if (kind == u"older form with garbage") {
        ok = rewrite(file, QByteArray("FNS1") + QByteArray(64, '\x7f'));
    } else {
        ok = false;
    }
    return ok ? file : QString();
}

} // namespace SpoiledPassword
