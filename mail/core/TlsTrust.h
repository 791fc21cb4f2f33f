#pragma once

#include "SmtpAccount.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

typedef void CURL;

namespace mail {

/// How a connection decides to trust the server: the system's certificate authorities (or a test's own
/// file), or, for a server whose certificate cannot be verified, exactly the one key the person chose to
/// trust. A pinned key relaxes the usual check only for that key: any other certificate is refused.
namespace TlsTrust {

/// What the person is shown before trusting a certificate.
struct Certificate
{
    QString fingerprint; ///< SHA-256 of the certificate, "AB:CD:..." as certificate viewers show it
    QString issuedTo; ///< the subject's common name, else the whole subject
    QString issuedBy;
    QDateTime validUntil;
    QByteArray pin; ///< "sha256//" + base64 of the SHA-256 of the public key, for CURLOPT_PINNEDPUBLICKEY
    bool isValid() const { return !pin.isEmpty(); }
};

/// Sets the verification options of the handle for the account.
void apply(CURL *curl, const SmtpAccount &account);

/// The certificate described from its PEM text; invalid when it does not parse.
Certificate fromPem(const QByteArray &pem);

/// Connects without verifying and without logging in (nothing secret is sent), takes the server's
/// certificate and quits. Empty when the server offers no TLS, sends no certificate or cannot be
/// reached (the Test Settings run that asks tells those apart itself).
std::optional<Certificate> fetch(const SmtpAccount &account);

/// The pin stored for the server in the settings' list ("server pin" a line); empty when none.
QByteArray pinFor(const QString &pins, const QString &server);
/// The list with the server's pin replaced (or added); an empty pin removes the server's line.
QString withPin(const QString &pins, const QString &server, const QByteArray &pin);

} // namespace TlsTrust

} // namespace mail
