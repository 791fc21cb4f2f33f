#pragma once

#include "TlsTrust.h"

#include <QString>
#include <QUrl>

namespace contacts {

/// Why talking to an online address book failed, with the sentence the person is shown.
struct DavFailure
{
    enum class Kind {
        None,
        Address, ///< not a usable address, or plain http:// to another computer
        Login, ///< 401: user name or password refused
        NotCardDav, ///< no address book found there
        Unreachable,
        ConnectTimeout,
        Stalled, ///< nothing arrived for the stall time
        Dropped, ///< the server went away in the middle
        Certificate, ///< not verifiable; `certificate` is what the person may choose to trust
        CertificateChanged, ///< another key than the one the person trusts
        Redirect, ///< sent on to another host: `redirectTo` says where; the person decides
        Cancelled,
        Server, ///< any other answer the server should not give
    };
    Kind kind = Kind::None;
    QString text;
    QUrl redirectTo;
    QUrl url; ///< the address that failed, when a server did (a certificate: whose it is)
    mail::TlsTrust::Certificate certificate;

    bool isFailure() const { return kind != Kind::None; }
    static DavFailure make(Kind kind, const QString &server, const QString &detail = {});
};

} // namespace contacts
