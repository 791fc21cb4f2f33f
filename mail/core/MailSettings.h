#pragma once

#include "SmtpAccount.h"

#include <QString>

namespace store {
class DataView;
}

namespace mail {

class PasswordStore;

/// The mail settings as a send uses them: the one record of `packrat`, trimmed, with the password
/// from protected storage (or, while that holds none, a clear-text `mpassword` of older data).
struct MailSettings
{
    QString server;
    QString senderAddress;
    QString senderName;
    QString userName;
    QString password;
    bool inlinePages = true; ///< `minline` is not "f": the page is shown inside the message
    QByteArray pinnedKey;    ///< from `mcertpins`: the certificate key the person trusts for this server
    int perMinute = 0;    ///< at most so many messages a minute (`mpermin`); 0: no limit
    QString passwordNote; ///< set when the keyring did not answer in time and the encrypted copy was used

    /// Reads `packrat` in the view (opening it unbuffered if needed, rereading what another window
    /// stored); the view's current table stays current.
    static MailSettings read(store::DataView &view, PasswordStore &passwords);

    SmtpAccount account() const;
};

} // namespace mail
