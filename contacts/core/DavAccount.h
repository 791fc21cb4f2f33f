#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace contacts {

/// Where and how to reach an online address book (CardDAV).
struct DavAccount
{
    QString server; ///< as the person typed it: a host name, or a full https:// address
    QString userName;
    QString password;
    /// Extra certificate authorities (a PEM file) to verify the server with; empty in the program, set by
    /// tests whose server has a certificate of their own making.
    QString caFile;
    /// The one key of the server typed above that the person chose to trust although its certificate
    /// cannot be verified ("sha256//" and the base64 SHA-256 of its public key); empty: the usual
    /// verification.
    QByteArray pinnedKey;
    /// Other servers ("host:port") the person agreed to be sent on to. The user name and password go to
    /// no server but the one typed above and these, and to these only over https://.
    QStringList allowedHosts;
    /// Keys trusted for those other servers, by "host:port" (as `pinnedKey` for the server typed above).
    QHash<QString, QByteArray> otherPins;
    int connectTimeoutMs = 15000;
    int stallTimeoutMs = 60000; ///< nothing arrives for this long: the server has stalled
};

} // namespace contacts
