/*
 * Tries a mail account's settings against its server and turns the outcome into sentences for the
 * person. run() makes a URL from the server setting, opens one libcurl connection whose debug
 * stream fills a Trace, and then judges from the returned code and that Trace whether TLS was on
 * and what failed. The caller is held until this ends; a stop flag set on another thread is seen
 * through libcurl's progress callback.
 */
#include "ServerCheck.h"

#include "HeaderText.h"
#include "SmtpSender.h"

#include <QUrl>

#include <QCoreApplication>
#include <curl/curl.h>

namespace mail {

namespace {

// Filled by onDebug() during the transfer and read afterwards, so it has to outlive the curl
// handle that points to it.
struct Trace
{
    QList<QByteArray> sent; ///< commands, as the debug stream shows them
    QList<QByteArray> replies; ///< the server's reply lines
    QByteArray refusal; ///< its first 4xx or 5xx reply
};

int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *self)
{
    auto *trace = static_cast<Trace *>(self);
    QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    if (line.isEmpty())
        return 0;
    if (type == CURLINFO_HEADER_OUT)
        trace->sent.append(
            line.startsWith("AUTH") ? QByteArray("AUTH") : line.left(40)); // no credentials kept
    // The first refusal is kept apart because later replies can bury the reason: after "535 no"
    // and "221 bye", refusal is still "535 no" while replies ends with "221 bye".
    if (type == CURLINFO_HEADER_IN) {
        trace->replies.append(line.left(300));
        if (trace->refusal.isEmpty() && (line.startsWith('4') || line.startsWith('5')))
            trace->refusal = line.left(300);
    }
    return 0;
}

// Claims the whole block as handled; a smaller count would make libcurl fail the transfer with a
// write error.
size_t discard(char *, size_t size, size_t count, void *) { return size * count; }

// libcurl asks this often while it connects and waits; a nonzero answer ends the check.
int stopWhenAsked(void *stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool> *>(stop)->load() ? 1 : 0;
}

bool sentCommand(const Trace &trace, const QByteArray &command)
{
    for (const QByteArray &line : trace.sent) {
        if (line.startsWith(command))
            return true;
    }
    return false;
}

QString hostOf(const SmtpAccount &account) { return QUrl(SmtpSender::url(account.server)).host(); }

} // namespace

QString ServerCheck::Result::text() const
{
    QStringList lines = worked;
    if (!failed.isEmpty())
        lines.append(failed);
    else if (ok)
        lines.append(QCoreApplication::translate("mail", "These settings work: nothing was sent."));
    return lines.join(u'\n');
}

namespace {

// One connection that starts TLS, logs in when a user name is set and says NOOP; the trace keeps what
// was said (never the credentials).
CURLcode connectAndLogIn(
    const SmtpAccount &account, const QByteArray &url, const std::atomic<bool> *stop, Trace &trace)
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
    // A user name of blanks alone counts as none, here and in tellSuccess().
    const bool login = !account.userName.trimmed().isEmpty();
    CURL *curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(account.connectTimeoutMs));
    // The same limit covers the whole exchange, so at the default 15000 ms a server that connects
    // and then falls silent cannot hold the check longer.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(account.connectTimeoutMs));
    TlsTrust::apply(curl, account);
    // With a login, TLS is demanded before the password may cross; without one, a plain connection
    // is accepted and tellSuccess() reports it.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, login ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    if (login) {
        // libcurl copies string options, so these temporary byte arrays may go at the end of the
        // statement.
        curl_easy_setopt(curl, CURLOPT_USERNAME, account.userName.trimmed().toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.toUtf8().constData());
    }
    // Without recipients or a message libcurl sends this one command after the login: nothing is mailed.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &onDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &trace);
    if (stop) {
        // Progress is off by default, and libcurl would then never call stopWhenAsked().
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &stopWhenAsked);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool> *>(stop));
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl); // says QUIT on a live connection
    return code;
}

// A STARTTLS command shows only that TLS was tried, so the codes of a failed handshake or
// certificate rule it out. An smtps URL answers true even then, which is why run() also looks at
// the outcome before it reports encryption.
bool encrypted(const QByteArray &url, const Trace &trace, CURLcode code)
{
    return url.startsWith("smtps:")
        || (sentCommand(trace, "STARTTLS") && code != CURLE_USE_SSL_FAILED
            && code != CURLE_PEER_FAILED_VERIFICATION && code != CURLE_SSL_CONNECT_ERROR
            && code != CURLE_SSL_PINNEDPUBKEYNOTMATCH);
}

void tellSuccess(const SmtpAccount &account, bool tls, ServerCheck::Result &result)
{
    if (!tls)
        result.worked.append(QCoreApplication::translate(
            "mail", "The connection is not encrypted: the server offers no TLS."));
    const QString user = account.userName.trimmed();
    result.worked.append(user.isEmpty()
            ? QCoreApplication::translate("mail", "No user name is set, so no login was tried.")
            : QCoreApplication::translate("mail", "Logged in as %1.").arg(user));
    result.ok = true;
}

// The failed step in words (the password never among them), and a certificate that could not be
// verified taken without logging in, for the person to look at.
void tellFailure(const SmtpAccount &account, CURLcode code, ServerCheck::Result &result)
{
    if (result.failure.kind == SendFailure::Kind::Stopped) {
        result.failed = QCoreApplication::translate("mail", "The test was stopped before it ended.");
        return;
    }
    result.certificateChanged = code == CURLE_SSL_PINNEDPUBKEYNOTMATCH;
    result.failed = result.certificateChanged ? QCoreApplication::translate("mail",
                        "The server sent a different certificate from the one you chose to trust, so the "
                        "connection was stopped before the password was sent.")
                                              : result.failure.text();
    // Replacing a very short password would garble ordinary words, and an empty one would match
    // between all characters.
    if (account.password.size() >= 4)
        result.failed.replace(account.password, QStringLiteral("********"));
    if (result.failure.kind == SendFailure::Kind::Certificate) {
        SmtpAccount look = account;
        look.userName.clear();
        look.password.clear();
        result.certificate = TlsTrust::fetch(look).value_or(TlsTrust::Certificate());
    }
}

} // namespace

ServerCheck::Result ServerCheck::run(const SmtpAccount &account, const std::atomic<bool> *stop)
{
    Result result;
    const QByteArray url = SmtpSender::url(account.server).toUtf8();
    if (url.isEmpty()) {
        result.failure = SendFailure::make(
            SendFailure::Kind::ServerSetting, HeaderText::stripLineBreaks(account.server).trimmed());
        result.failed = result.failure.text();
        return result;
    }
    Trace trace;
    const CURLcode code = connectAndLogIn(account, url, stop, trace);
    // One reply line, even a refusal, proves the server was reached.
    if (!trace.replies.isEmpty() || code == CURLE_OK)
        result.worked.append(
            QCoreApplication::translate("mail", "Reached the mail server %1.").arg(hostOf(account)));
    const bool tls = encrypted(url, trace, code);
    // With no replies the index is -1, for which value() gives an empty array where operator[]
    // would be out of range.
    result.failure
        = SendFailure::classify(code, trace.refusal, trace.replies.value(trace.replies.size() - 1));
    // A refused login comes after TLS, so a wrong password still reports the server reached and
    // the connection encrypted before the failed step.
    if (tls && (code == CURLE_OK || result.failure.kind == SendFailure::Kind::Login))
        result.worked.append(QCoreApplication::translate("mail", "The connection is encrypted (TLS)."));
    if (code == CURLE_OK)
        tellSuccess(account, tls, result);
    else
        tellFailure(account, code, result);
    return result;
}

} // namespace mail
