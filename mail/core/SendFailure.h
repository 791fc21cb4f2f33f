#pragma once

#include <QByteArray>
#include <QString>

namespace mail {

/// Why a message did not go out, in a sentence a person can act on, with the server's own words as
/// detail. Made from libcurl's result and the server's replies in one place, so that the send run, its
/// results window and the settings test all say the same thing. No libcurl wording ever reaches a text.
struct SendFailure
{
    enum class Kind {
        None, ///< sent
        Login, ///< the server refused the user name or password
        LoginNeeded, ///< the server wants a login and none is set
        Certificate, ///< the server's certificate cannot be verified
        NoEncryption, ///< STARTTLS not offered, so the password was not sent
        Encryption, ///< the encrypted connection could not be set up (wrong port, old server)
        Unreachable, ///< connection refused: nothing listens at that address and port
        HostNotFound, ///< the server's name does not resolve
        TimedOut, ///< connect or no-progress time-out
        Recipient, ///< the server refused this recipient (5xx)
        TooLarge, ///< the message is over the server's size limit
        RateLimit, ///< too many messages for now (421/450/451/452 or 4.7.0)
        Temporary, ///< any other 4xx: try again later
        Permanent, ///< any other 5xx for this message
        Dropped, ///< the connection went before the server accepted the text
        Address, ///< the address is not usable (checked before any network)
        Local, ///< the page or an attachment could not be made or read
        ServerSetting, ///< the server setting is not a host name
        Stopped, ///< the person pressed Stop before the server accepted the text
        Other ///< some other network or server problem
    };

    Kind kind = Kind::None;
    QString reason; ///< the sentence for the person
    QString detail; ///< the server's own reply (one line), or a file name; may be empty

    bool isFailure() const { return kind != Kind::None; }
    /// reason, then the detail as "(The server said: ...)" when there is one. Always one line.
    QString text() const;

    /// Failures that would fail every further contact the same way (and would lock an account when the
    /// password is tried again): the run stops after the first.
    bool stopsRun() const;
    /// Failures worth trying again after a pause: a time-out, a dropped connection, a 4xx reply.
    bool isTemporary() const;

    static SendFailure make(Kind kind, const QString &detail = {});
    /// The sentence for a kind (the same one every window shows).
    static QString sentence(Kind kind);
    /// From a libcurl result code and the server's replies in that attempt: `refusal` is its first 4xx
    /// or 5xx reply line, `lastReply` its last line; both may be empty (the server said nothing).
    static SendFailure classify(int curlCode, const QByteArray &refusal, const QByteArray &lastReply);
    /// From a server reply line alone ("451 4.7.0 Try again later"); Kind::None for 2xx and 3xx.
    static SendFailure fromReply(const QByteArray &reply);
};

} // namespace mail
