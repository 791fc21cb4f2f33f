#include "ServerCheck.h"

#include "HeaderText.h"
#include "SmtpSender.h"

#include <QUrl>

#include <curl/curl.h>

namespace mail {

namespace {

struct Trace
{
    QList<QByteArray> sent;    ///< commands, as the debug stream shows them
    QList<QByteArray> replies; ///< the server's reply lines
    QByteArray refusal;        ///< its first 4xx or 5xx reply
};

int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *self)
{
    auto *trace = static_cast<Trace *>(self);
    QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    if (line.isEmpty())
        return 0;
    if (type == CURLINFO_HEADER_OUT)
        trace->sent.append(line.startsWith("AUTH") ? QByteArray("AUTH") : line.left(40)); // no credentials kept
    if (type == CURLINFO_HEADER_IN) {
        trace->replies.append(line.left(300));
        if (trace->refusal.isEmpty() && (line.startsWith('4') || line.startsWith('5')))
            trace->refusal = line.left(300);
    }
    return 0;
}

size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

bool sentCommand(const Trace &trace, const QByteArray &command)
{
    for (const QByteArray &line : trace.sent) {
        if (line.startsWith(command))
            return true;
    }
    return false;
}

QString hostOf(const SmtpAccount &account)
{
    return QUrl(SmtpSender::url(account.server)).host();
}

} // namespace

QString ServerCheck::Result::text() const
{
    QStringList lines = worked;
    if (!failed.isEmpty())
        lines.append(failed);
    else if (ok)
        lines.append(QStringLiteral("These settings work: nothing was sent."));
    return lines.join(u'\n');
}

ServerCheck::Failure ServerCheck::classify(int curlCode, const QByteArray &reply)
{
    switch (CURLcode(curlCode)) {
    case CURLE_OK:
        return Failure::None;
    case CURLE_URL_MALFORMAT:
        return Failure::Setting;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        return Failure::Connect;
    case CURLE_PEER_FAILED_VERIFICATION:
        return Failure::Certificate;
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return Failure::CertificateChanged;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
        return Failure::Tls;
    case CURLE_LOGIN_DENIED:
        return Failure::Login;
    default:
        break;
    }
    if (reply.startsWith("535") || reply.startsWith("534") || reply.startsWith("530"))
        return Failure::Login;
    return Failure::Other;
}

// The words the person reads when a step fails; one place, so that the send results can say the same.
QString ServerCheck::failureSentence(int curlCode, const QByteArray &reply, const SmtpAccount &account)
{
    const QString host = hostOf(account);
    const QString server = reply.isEmpty() ? QString()
                                           : QStringLiteral(" The server said: %1").arg(QString::fromUtf8(reply));
    switch (classify(curlCode, reply)) {
    case Failure::None:
        return {};
    case Failure::Setting:
        return QStringLiteral("The mail server \"%1\" is not a server name. Type it as smtp.example.com, "
                              "smtp.example.com:465 or smtp.example.com:25.")
            .arg(HeaderText::stripLineBreaks(account.server).trimmed());
    case Failure::Connect:
        return QStringLiteral("The mail server %1 could not be reached. Check the server name and port, and "
                              "that this computer is online.")
            .arg(host);
    case Failure::Certificate:
        return QStringLiteral("The mail server %1 sent a certificate that cannot be verified, so the "
                              "connection was stopped before the password was sent.")
            .arg(host);
    case Failure::CertificateChanged:
        return QStringLiteral("The mail server %1 sent a different certificate from the one you chose to "
                              "trust, so the connection was stopped before the password was sent.")
            .arg(host);
    case Failure::Tls:
        return QStringLiteral("A secure connection to %1 could not be started, so the password was not sent. "
                              "The server may need another port (465 or 587).")
                   .arg(host)
            + server;
    case Failure::Login:
        return QStringLiteral("The server refused the user name or password.") + server;
    case Failure::Other:
        break;
    }
    return QStringLiteral("The mail server %1 did not accept the connection (%2).")
               .arg(host, QString::fromUtf8(curl_easy_strerror(CURLcode(curlCode))))
        + server;
}

ServerCheck::Result ServerCheck::run(const SmtpAccount &account)
{
    Result result;
    const QByteArray url = SmtpSender::url(account.server).toUtf8();
    if (url.isEmpty()) {
        result.failure = Failure::Setting;
        result.failed = failureSentence(CURLE_URL_MALFORMAT, {}, account);
        return result;
    }
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
    const bool login = !account.userName.trimmed().isEmpty();
    Trace trace;
    CURL *curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(account.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(account.connectTimeoutMs));
    TlsTrust::apply(curl, account);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, login ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    if (login) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, account.userName.trimmed().toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.toUtf8().constData());
    }
    // Without recipients or a message libcurl sends this one command after the login: nothing is mailed.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &onDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &trace);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl); // says QUIT on a live connection

    const QString host = hostOf(account);
    const bool implicitTls = url.startsWith("smtps:");
    if (!trace.replies.isEmpty() || code == CURLE_OK)
        result.worked.append(QStringLiteral("Reached the mail server %1.").arg(host));
    const bool tls = implicitTls || (sentCommand(trace, "STARTTLS") && code != CURLE_USE_SSL_FAILED
                                     && code != CURLE_PEER_FAILED_VERIFICATION && code != CURLE_SSL_CONNECT_ERROR
                                     && code != CURLE_SSL_PINNEDPUBKEYNOTMATCH);
    if (tls && (code == CURLE_OK || code == CURLE_LOGIN_DENIED || classify(code, trace.refusal) == Failure::Login))
        result.worked.append(QStringLiteral("The connection is encrypted (TLS)."));
    result.failure = classify(code, trace.refusal);
    if (code == CURLE_OK) {
        if (!tls)
            result.worked.append(QStringLiteral("The connection is not encrypted: the server offers no TLS."));
        result.worked.append(login ? QStringLiteral("Logged in as %1.").arg(account.userName.trimmed())
                                   : QStringLiteral("No user name is set, so no login was tried."));
        result.ok = true;
        return result;
    }
    result.failed = failureSentence(code, trace.refusal, account);
    if (account.password.size() >= 4)
        result.failed.replace(account.password, QStringLiteral("********"));
    if (result.failure == Failure::Certificate || result.failure == Failure::CertificateChanged) {
        SmtpAccount look = account;
        look.userName.clear();
        look.password.clear();
        result.certificate = TlsTrust::fetch(look).value_or(TlsTrust::Certificate());
    }
    return result;
}

} // namespace mail
