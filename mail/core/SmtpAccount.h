#pragma once

#include <QString>

namespace mail {

/// Where and how to reach the outgoing mail server.
struct SmtpAccount
{
    QString server; ///< "host" or "host:port"; 587 (STARTTLS) when no port is given, 465 implicit TLS
    QString userName; ///< empty: send without logging in
    QString password;
    /// Extra certificate authorities (a PEM file) to verify the server with instead of the system's
    /// store; empty in the program, set by tests whose server has a certificate of their own making.
    QString caFile;
    /// The one server key the person chose to trust although its certificate cannot be verified
    /// ("sha256//" and the base64 SHA-256 of its public key); empty: the usual verification.
    QByteArray pinnedKey;
    /// Whether messages carry the newsletter page inside them (an HTML part) besides the attachment form.
    bool inlinePages = true;
    int connectTimeoutMs = 15000;
    int stallTimeoutMs = 60000; ///< no byte moves either way for this long: the server has stalled
    int transferTimeoutMs = 0; ///< for one whole message, upload included; 0: no limit but the stall
};

} // namespace mail
