#pragma once

#include "PasswordStore.h"
#include "SmtpAccount.h"

#include <QString>

#include <functional>

class QObject;

namespace store {
class DataView;
}

namespace mail {

class PasswordTask;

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
    QByteArray pinnedKey; ///< from `mcertpins`: the certificate key the person trusts for this server
    int perMinute = 0; ///< at most so many messages a minute (`mpermin`); 0: no limit
    QString passwordNote; ///< set when the keyring did not answer in time: where the password came from
    QString legacyPassword; ///< a clear-text `mpassword` of older data, used while protected storage has none
    bool passwordCancelled = false; ///< the person stopped waiting for the keyring: nothing is to be sent
    /// A password is stored but cannot be read: what the person is told; nothing is to be sent (an empty
    /// or older password would only be refused, and the refusal blamed on the server).
    QString passwordUnreadable;

    /// Reads `packrat` in the view (opening it unbuffered if needed, rereading what another window
    /// stored), all but the password; the view's current table stays current.
    static MailSettings readFields(store::DataView &view);
    /// The same with the password, waited for in a local event loop that takes no input: for runs
    /// without a window. Windows use readLater().
    static MailSettings read(store::DataView &view, PasswordStore &passwords);
    /// Reads the fields now and the password through the event loop, so the windows stay usable while
    /// the keyring thinks or asks the person; `done` follows (at once, when no login needs a password).
    /// The returned task (null when nothing is asked) can be cancelled: `done` then gets the settings
    /// with passwordCancelled set.
    static PasswordTask *readLater(store::DataView &view, PasswordStore &passwords, QObject *parent,
        std::function<void(const MailSettings &)> done);

    /// Whether the server is logged in to, so that a password is needed.
    bool needsPassword() const { return !userName.isEmpty(); }
    /// Takes protected storage's answer: its password, else the older clear text; notes a fallback.
    void takePassword(const PasswordStore::Result &stored);

    SmtpAccount account() const;
};

} // namespace mail
