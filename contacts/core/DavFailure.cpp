/*
 * Turns a failure kind into the value the rest of the program passes around, together with the
 * translated sentence shown to the person. Callers such as DavHttp pick the kind and pass the
 * server's host, plus a detail where the sentence needs one. What a sentence cannot carry, such as
 * the redirect address or the certificate, is put into the returned value by the caller
 * afterwards.
 */
#include "DavFailure.h"

#include <QObject>

namespace contacts {

// The texts go through QObject::tr because DavFailure is no QObject itself, so translations are
// looked up under the "QObject" context. A detail given with a kind that has no place for it is
// dropped silently.
DavFailure DavFailure::make(Kind kind, const QString &server, const QString &detail)
{
    DavFailure f;
    f.kind = kind;
    // There is no default branch, so a compiler can warn when a new Kind lacks its case; without
    // one its text would stay empty.
    switch (kind) {
    case Kind::None:
        break;
    case Kind::Address:
        // The detail is the whole sentence here, already translated by the caller, and the server
        // name is not added to it.
        f.text = detail;
        break;
    case Kind::Login:
        f.text = QObject::tr("The server %1 refused the user name or password. Check both; many providers "
                             "want an app password for other programs, which you make in your account's "
                             "security settings on their web site.")
                     .arg(server);
        break;
    case Kind::NotCardDav:
        f.text = QObject::tr("No address book was found at %1. The server answers, but not as an online "
                             "address book (CardDAV). Check the address: your provider may give a separate "
                             "one for contacts.")
                     .arg(server);
        break;
    case Kind::Unreachable:
        f.text = QObject::tr("The server %1 could not be reached. Check the address and that this computer "
                             "is online, then try again.")
                     .arg(server);
        break;
    case Kind::ConnectTimeout:
        f.text = QObject::tr("The server %1 did not answer within 15 seconds. Check the address, or try "
                             "again later.")
                     .arg(server);
        break;
    case Kind::Stalled:
        f.text = QObject::tr("The server %1 stopped sending for 60 seconds, so the fetch was given up. "
                             "Nothing was stored; try again later.")
                     .arg(server);
        break;
    case Kind::Dropped:
        // DavHttp picks this kind over Unreachable once an earlier request of the same object has
        // had an answer.
        f.text = QObject::tr("The server %1 stopped answering in the middle of the fetch. Nothing was "
                             "stored; try again later.")
                     .arg(server);
        break;
    case Kind::Certificate:
        f.text = QObject::tr("The certificate of %1 could not be verified, so the connection is not known "
                             "to be safe.")
                     .arg(server);
        break;
    case Kind::CertificateChanged:
        f.text = QObject::tr("The server %1 sent a different certificate from the one you chose to trust, "
                             "so nothing was fetched.")
                     .arg(server);
        break;
    case Kind::Redirect:
        // Both values go in with one arg() call, so a percent sign in the server text is not taken
        // for a place marker.
        f.text = QObject::tr("The server %1 sends you on to %2.").arg(server, detail);
        break;
    case Kind::Cancelled:
        f.text = QObject::tr("Cancelled. Nothing was stored.");
        break;
    case Kind::Server:
        f.text = QObject::tr("The server %1 gave an answer the program cannot use (%2). Nothing was "
                             "stored; try again later.")
                     .arg(server, detail);
        break;
    }
    return f;
}

} // namespace contacts
