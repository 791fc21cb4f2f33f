#pragma once

#include <QByteArray>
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
    /// The one server key the person chose to trust although its certificate cannot be verified
    /// ("sha256//" and the base64 SHA-256 of its public key); empty: the usual verification.
    QByteArray pinnedKey;
    /// Hosts ("host:port") the person agreed to be sent on to by a redirect.
    QStringList allowedHosts;
    int connectTimeoutMs = 15000;
    int stallTimeoutMs = 60000; ///< nothing arrives for this long: the server has stalled
};

} // namespace contacts
