/*
 * Turns libcurl result codes and SMTP reply lines into one Kind, and each Kind into a sentence for
 * the person. classify judges a whole attempt and fromReply a single line; both sort the reply
 * with kindOfReply and build the result through make. stopsRun and isTemporary answer from the
 * kind alone, so a change in the sorting also changes which failures end a run and which are worth
 * another try. The order of the tests in kindOfReply matters, because the first match wins.
 */
#include "SendFailure.h"

#include <QRegularExpression>

#include <QCoreApplication>
#include <curl/curl.h>

namespace mail {

namespace {

using Kind = SendFailure::Kind;

// Control characters become spaces first, so that simplified can then fold them with their
// neighbours; "550 No\r\nuser" becomes "550 No user". The cut to 240 characters comes last and so
// applies to the tidied text.
QString oneLine(const QByteArray &reply)
{
    QString text = QString::fromUtf8(reply);
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text.simplified().left(240);
}

// Reads the first three characters as a number and returns 0 for anything that is not a code from
// 200 to 599. Callers trim the reply beforehand: with a space in front, " 550" would be read as 55
// and give 0.
int replyCode(const QByteArray &reply)
{
    if (reply.size() < 3)
        return 0;
    bool ok = false;
    int code = reply.left(3).toInt(&ok);
    return ok && code >= 200 && code < 600 ? code : 0;
}

// The enhanced status code of RFC 3463 after the reply code ("5.7.8"), or empty.
QString enhanced(const QByteArray &reply)
{
    // The separator may be a hyphen, which SMTP uses in all but the last line of a longer reply.
    // Only the classes 2, 4 and 5 are accepted.
    static const QRegularExpression pattern(QStringLiteral("^\\d{3}[ -]([245]\\.\\d{1,3}\\.\\d{1,3})\\b"));
    QRegularExpressionMatch match = pattern.match(QString::fromUtf8(reply));
    return match.hasMatch() ? match.captured(1) : QString();
}

// The words match in any case and also as part of longer ones, so "throttl" covers both throttled
// and throttling. kindOfReply asks this only for the codes 421, 450, 451 and 452.
bool mentionsRate(const QByteArray &reply)
{
    static const QRegularExpression words(
        QStringLiteral("too many|rate|limit|throttl|slow down|quota|exceeded"),
        QRegularExpression::CaseInsensitiveOption);
    return words.match(QString::fromUtf8(reply)).hasMatch();
}

// Tests run from the particular to the general. Codes below 400 end here as None, and so does a
// line without a readable code, because replyCode gives 0 for it.
Kind kindOfReply(const QByteArray &reply)
{
    const int code = replyCode(reply);
    const QString status = enhanced(reply);
    if (code < 400)
        return Kind::None;
    if (code == 535 || code == 534 || status == u"5.7.8" || status == u"5.7.9")
        return Kind::Login;
    // This has to come before the test for recipients: "550 5.7.1" is a refusal by policy and
    // becomes Permanent here, while further down its code 550 would blame the contact's address.
    if (code == 530 || status == u"5.7.0" || status == u"5.7.1")
        return code == 530 ? Kind::LoginNeeded : Kind::Permanent;
    // "552 5.2.2" means a full mailbox, not a large message, so it is let through to the recipient
    // test below.
    if (code == 552 && status != u"5.2.2")
        return Kind::TooLarge;
    if (status == u"5.3.4")
        return Kind::TooLarge;
    // The first letter is left out so that "Authentication" and "authentication" both match. Code
    // 454 is not among the rate limit codes, so without this test the reply would end as Temporary
    // and be tried again.
    if (code == 454 && (status == u"4.7.0" || reply.contains("uthentication")))
        return Kind::Login; // "temporary authentication failure" is still a refused login to the person
    // "451 4.7.1 Try later" is a rate limit by its status and "450 Too many messages" by its
    // words, while "451 4.3.0 Local error" falls through to Temporary.
    if ((code == 421 || code == 450 || code == 451 || code == 452)
        && (status.startsWith(QStringLiteral("4.7.")) || mentionsRate(reply)))
        return Kind::RateLimit;
    if (code >= 400 && code < 500)
        return Kind::Temporary;
    // Only 5xx codes get this far. A status of 5.1.x names the address as the cause even when the
    // code is a general one such as 554.
    if (code == 550 || code == 551 || code == 553 || status.startsWith(QStringLiteral("5.1."))
        || status == u"5.2.2" || status == u"5.2.1")
        return Kind::Recipient;
    return Kind::Permanent;
}

// Sorts by what the person can do about it, so several libcurl codes share a kind. Codes not
// listed become Other, which neither stops the run nor counts as temporary.
Kind kindOfCurl(int code)
{
    switch (code) {
    case CURLE_OK:
        return Kind::None;
    case CURLE_LOGIN_DENIED:
        return Kind::Login;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return Kind::Certificate;
    case CURLE_USE_SSL_FAILED:
        return Kind::NoEncryption;
    case CURLE_SSL_CONNECT_ERROR:
        return Kind::Encryption;
    case CURLE_COULDNT_CONNECT:
        return Kind::Unreachable;
    case CURLE_COULDNT_RESOLVE_HOST:
        return Kind::HostNotFound;
    case CURLE_OPERATION_TIMEDOUT:
        return Kind::TimedOut;
    // In these cases a connection existed and broke or gave nonsense, so they count as Dropped,
    // which isTemporary accepts, unlike Unreachable.
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_PARTIAL_FILE:
        return Kind::Dropped;
    case CURLE_ABORTED_BY_CALLBACK:
        return Kind::Stopped;
    case CURLE_READ_ERROR:
    case CURLE_FILE_COULDNT_READ_FILE:
        return Kind::Local;
    case CURLE_URL_MALFORMAT:
        return Kind::ServerSetting;
    default:
        return Kind::Other;
    }
}

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators points out a new
// Kind without a sentence. The return after it serves values outside the enumeration.
QString SendFailure::sentence(Kind kind)
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Login:
        return QCoreApplication::translate("mail",
            "The server refused the user name or password. If your provider uses two-step "
            "sign-in, create an app password for this program.");
    case Kind::LoginNeeded:
        return QCoreApplication::translate("mail",
            "The server wants a user name and password before it sends. Fill them in under "
            "\"Configure Email Settings\".");
    case Kind::Certificate:
        return QCoreApplication::translate("mail",
            "The server's certificate could not be verified, so nothing was sent. Check the "
            "server name in Email Settings; it must be the name your provider gives.");
    case Kind::NoEncryption:
        return QCoreApplication::translate("mail",
            "The server does not offer an encrypted connection (STARTTLS), so the password "
            "was not sent. Ask your provider for the server and port for encrypted sending.");
    case Kind::Encryption:
        return QCoreApplication::translate("mail",
            "An encrypted connection to the server could not be set up. Check the port in "
            "Email Settings: usually 587, or 465 for providers that ask for it.");
    case Kind::Unreachable:
        return QCoreApplication::translate("mail",
            "The program could not connect to the mail server: nothing answers at that "
            "address and port. Check the server name and port in Email Settings.");
    case Kind::HostNotFound:
        return QCoreApplication::translate("mail",
            "The mail server was not found. Check its name in Email Settings and that the "
            "computer is connected to the internet.");
    case Kind::TimedOut:
        return QCoreApplication::translate("mail",
            "The mail server stopped answering (timed out). Check the internet connection, "
            "or try again later.");
    case Kind::Recipient:
        return QCoreApplication::translate(
            "mail", "The server refused this address. Check the contact's e-mail address.");
    case Kind::TooLarge:
        return QCoreApplication::translate("mail",
            "The message is too large for this server. Use fewer or smaller pictures, or "
            "leave out the additional page.");
    case Kind::RateLimit:
        return QCoreApplication::translate("mail",
            "The server is limiting how many messages may be sent. Set a lower limit in "
            "Email Settings, or send the rest later.");
    case Kind::Temporary:
        return QCoreApplication::translate(
            "mail", "The server could not take the message just now. Try again later.");
    case Kind::Permanent:
        return QCoreApplication::translate("mail", "The server refused the message.");
    case Kind::Dropped:
        return QCoreApplication::translate(
            "mail", "The connection to the server was lost before it accepted the message.");
    case Kind::Address:
        return QCoreApplication::translate(
            "mail", "The e-mail address is not usable. Check it in the contact book.");
    case Kind::Local:
        return QCoreApplication::translate("mail", "The newsletter page could not be made or read.");
    case Kind::ServerSetting:
        return QCoreApplication::translate("mail",
            "The mail server setting is not a server name (with \":port\" if needed). "
            "Check it in Email Settings.");
    case Kind::Stopped:
        return QCoreApplication::translate("mail", "Not sent: the run was stopped.");
    case Kind::Other:
        return QCoreApplication::translate("mail",
            "The message could not be sent because of a network or server problem. Try "
            "again later.");
    }
    return {};
}

// Passing the detail through oneLine here keeps line breaks in a server's reply out of text(),
// whichever way the failure was made.
SendFailure SendFailure::make(Kind kind, const QString &detail)
{
    SendFailure failure;
    failure.kind = kind;
    failure.reason = sentence(kind);
    failure.detail = oneLine(detail.toUtf8());
    return failure;
}

QString SendFailure::text() const
{
    if (detail.isEmpty())
        return reason;
    // For these kinds the detail is a local matter, such as a file name, and must not be presented
    // as the server's words.
    if (kind == Kind::Address || kind == Kind::Local || kind == Kind::ServerSetting)
        return reason + QStringLiteral(" (") + detail + u')';
    return reason + QCoreApplication::translate("mail", " (The server said: ") + detail + u')';
}

// These kinds come from the settings or the connection, not from one contact, so the next contact
// would meet them too. None of them is accepted by isTemporary, so a failure is not both final for
// the run and worth repeating.
bool SendFailure::stopsRun() const
{
    switch (kind) {
    case Kind::Login:
    case Kind::LoginNeeded:
    case Kind::Certificate:
    case Kind::NoEncryption:
    case Kind::Encryption:
    case Kind::Unreachable:
    case Kind::HostNotFound:
    case Kind::ServerSetting:
        return true;
    default:
        return false;
    }
}

bool SendFailure::isTemporary() const
{
    return kind == Kind::TimedOut || kind == Kind::Dropped || kind == Kind::RateLimit
        || kind == Kind::Temporary;
}

// The reply is trimmed for sorting, since the code must stand at the very start; make tidies the
// text that is shown.
SendFailure SendFailure::fromReply(const QByteArray &reply)
{
    Kind kind = kindOfReply(reply.trimmed());
    return kind == Kind::None ? SendFailure() : make(kind, QString::fromUtf8(reply));
}

// libcurl's result decides first whether there was a failure at all, then the server's refusal is
// preferred as the more exact reason. A send error with the refusal "550 5.1.1 No such user"
// becomes Recipient instead of Dropped.
SendFailure SendFailure::classify(int curlCode, const QByteArray &refusal, const QByteArray &lastReply)
{
    if (curlCode == CURLE_OK)
        return {};
    const Kind byCurl = kindOfCurl(curlCode);
    // A time-out, a refused connection, a certificate or a Stop says more than a reply seen earlier.
    if (!refusal.isEmpty() && byCurl != Kind::Stopped && byCurl != Kind::TimedOut
        && byCurl != Kind::Certificate) {
        Kind kind = kindOfReply(refusal.trimmed());
        // Applies only to a 421 sorted as plain Temporary; "421 4.7.0 Too many connections" is
        // already a RateLimit and stays one.
        if (kind == Kind::Temporary && refusal.startsWith("421") && byCurl == Kind::Dropped)
            kind = Kind::Dropped; // a server closing down: the connection is gone, try again
        // A refusal that cannot be sorted falls through to the kind from libcurl.
        if (kind != Kind::None)
            return make(kind, QString::fromUtf8(refusal));
    }
    // libcurl's own words stay out; the server's last line is shown when it said something.
    const QByteArray said = refusal.isEmpty()
        ? (byCurl == Kind::TimedOut || byCurl == Kind::Dropped ? QByteArray() : lastReply)
        : refusal;
    // Only a reply of 400 or above is shown as detail. If the last line was "250 OK", the detail
    // stays empty, as text() would otherwise quote a success as the reason for the failure.
    return make(byCurl, replyCode(said.trimmed()) >= 400 ? QString::fromUtf8(said) : QString());
}

} // namespace mail
