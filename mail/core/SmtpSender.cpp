#include "SmtpSender.h"

#include "HeaderText.h"
#include "MimeBuilder.h"
#include "TlsTrust.h"

#include <QFileInfo>

#include <curl/curl.h>

namespace mail {

namespace {

struct SList
{
    curl_slist *list = nullptr;
    ~SList() { curl_slist_free_all(list); }
    void add(const QByteArray &line) { list = curl_slist_append(list, line.constData()); }
};

bool isHostName(const QString &host)
{
    if (host.isEmpty())
        return false;
    for (QChar c : host) {
        if (!c.isLetterOrNumber() && c != u'-' && c != u'.' && c != u'_')
            return false;
    }
    return true;
}

QString checkMessage(const MailMessage &message)
{
    if (!HeaderText::isSafeAddress(message.senderAddress.trimmed()))
        return QStringLiteral("The sender address \"%1\" is not a usable e-mail address.")
            .arg(HeaderText::stripLineBreaks(message.senderAddress).trimmed());
    for (const QString &address : message.copies + message.blindCopies + QStringList{message.recipient}) {
        if (!HeaderText::isSafeAddress(address.trimmed()))
            return QStringLiteral("\"%1\" is not a usable e-mail address.")
                .arg(HeaderText::stripLineBreaks(address).trimmed());
    }
    for (const QString &file : message.attachments) {
        if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable())
            return QStringLiteral("The attachment \"%1\" cannot be read.").arg(file);
    }
    return {};
}

} // namespace

struct SmtpSender::Attempt
{
    QByteArray lastReply;   ///< the server's last reply line
    QByteArray refusal;     ///< the server's first refusing reply (4xx or 5xx), its reason for the person
    bool replied = false;   ///< the server answered anything in this attempt
    bool dataGoAhead = false; ///< the server asked for the message text (354)
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

SmtpSender::SmtpSender(SmtpAccount account)
    : m_account(std::move(account))
    , m_url(url(m_account.server).toUtf8())
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
}

SmtpSender::~SmtpSender()
{
    close();
}

void SmtpSender::close()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
    m_curl = nullptr;
}

QString SmtpSender::url(const QString &server)
{
    QString text = server.trimmed();
    QString host = text;
    int port = 587;
    int colon = text.lastIndexOf(u':');
    if (colon >= 0 && text.indexOf(u':') == colon) {
        bool ok = false;
        host = text.left(colon);
        port = text.mid(colon + 1).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return {};
    }
    if (!isHostName(host))
        return {};
    QString scheme = port == 465 ? QStringLiteral("smtps") : QStringLiteral("smtp");
    return QStringLiteral("%1://%2:%3").arg(scheme, host).arg(port);
}

SmtpSender::Result SmtpSender::send(const MailMessage &message)
{
    if (m_url.isEmpty())
        return {false, QStringLiteral("The mail server \"%1\" is not a host name (with \":port\" if needed).")
                           .arg(HeaderText::stripLineBreaks(m_account.server).trimmed()), false};
    QString problem = checkMessage(message);
    if (!problem.isEmpty())
        return {false, problem, false};
    bool retryable = false;
    Result result = attempt(message, false, &retryable);
    if (!result.ok && retryable)
        result = attempt(message, true, &retryable);
    return result;
}

void SmtpSender::setUpHandle()
{
    if (m_curl)
        return;
    m_curl = curl_easy_init();
    curl_easy_setopt(m_curl, CURLOPT_URL, m_url.constData());
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024L); // fewer, larger writes for the pictures
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_account.connectTimeoutMs));
    curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, long(m_account.transferTimeoutMs));
    TlsTrust::apply(m_curl, m_account);
    // With a user name the password must never cross in clear: TLS first or no login at all.
    bool login = !m_account.userName.trimmed().isEmpty();
    curl_easy_setopt(m_curl, CURLOPT_USE_SSL, login ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    if (login) {
        curl_easy_setopt(m_curl, CURLOPT_USERNAME, m_account.userName.trimmed().toUtf8().constData());
        curl_easy_setopt(m_curl, CURLOPT_PASSWORD, m_account.password.toUtf8().constData());
    }
    // The debug stream is read only for the server's replies; nothing of it is written anywhere.
    curl_easy_setopt(m_curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGFUNCTION, &SmtpSender::onDebug);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &SmtpSender::onProgress);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
}

static void addHeaders(SList &headers, const MailMessage &message)
{
    headers.add("Date: " + HeaderText::dateNow());
    headers.add("From: " + HeaderText::mailbox(message.senderName, message.senderAddress));
    headers.add("To: " + HeaderText::mailbox({}, message.recipient));
    if (!message.copies.isEmpty()) {
        QByteArrayList copies;
        for (const QString &address : message.copies)
            copies.append(HeaderText::mailbox({}, address));
        headers.add("Cc: " + copies.join(", "));
    }
    headers.add("Subject: " + HeaderText::encodeValue(message.subject));
    headers.add("Message-ID: " + HeaderText::messageId(message.senderAddress));
}

SmtpSender::Result SmtpSender::attempt(const MailMessage &message, bool freshConnection, bool *retryable)
{
    setUpHandle();
    Attempt current;
    m_current = &current;
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, current.errorBuffer);
    curl_easy_setopt(m_curl, CURLOPT_FRESH_CONNECT, freshConnection ? 1L : 0L);

    QByteArray from = "<" + message.senderAddress.trimmed().toUtf8() + ">";
    curl_easy_setopt(m_curl, CURLOPT_MAIL_FROM, from.constData());
    SList recipients;
    for (const QString &address : QStringList{message.recipient} + message.copies + message.blindCopies)
        recipients.add("<" + address.trimmed().toUtf8() + ">");
    curl_easy_setopt(m_curl, CURLOPT_MAIL_RCPT, recipients.list);
    SList headers;
    addHeaders(headers, message);
    curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, headers.list);
    MimeBuilder body(message, m_account.inlinePages);
    curl_easy_setopt(m_curl, CURLOPT_MIMEPOST, body.build(m_curl));

    CURLcode code = curl_easy_perform(m_curl);
    long newConnections = 0;
    curl_easy_getinfo(m_curl, CURLINFO_NUM_CONNECTS, &newConnections);
    curl_easy_setopt(m_curl, CURLOPT_MIMEPOST, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, nullptr);
    m_current = nullptr;

    // Tried again only when an old connection had died before the server took the text: then the
    // server cannot have the message, so it is never sent twice.
    bool deadConnection = !current.replied || current.lastReply.startsWith("421");
    *retryable = code != CURLE_OK && newConnections == 0 && !freshConnection && !current.dataGoAhead
        && deadConnection;
    if (code == CURLE_OK)
        return {true, {}, true};
    Result failed{false, describe(code, current), current.replied};
    // A connection left after a failure may still owe a late reply (a time-out in DATA): never reused.
    close();
    return failed;
}

QString SmtpSender::describe(int code, const Attempt &attempt) const
{
    QString text = QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
    QString detail = QString::fromUtf8(attempt.errorBuffer).trimmed();
    if (!detail.isEmpty() && detail != text)
        text += QStringLiteral(": ") + detail;
    QByteArray reply = attempt.refusal.isEmpty() ? attempt.lastReply : attempt.refusal;
    if (!reply.isEmpty())
        text += QStringLiteral(" (server: %1)").arg(QString::fromUtf8(reply));
    if (m_account.password.size() >= 4)
        text.replace(m_account.password, QStringLiteral("********"));
    return text;
}

int SmtpSender::onDebug(CURL *, int type, char *data, size_t size, void *self)
{
    auto *sender = static_cast<SmtpSender *>(self);
    if (type != CURLINFO_HEADER_IN || !sender->m_current)
        return 0;
    QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    if (line.isEmpty())
        return 0;
    sender->m_current->replied = true;
    sender->m_current->lastReply = line.left(300);
    if (sender->m_current->refusal.isEmpty() && (line.startsWith('4') || line.startsWith('5')))
        sender->m_current->refusal = line.left(300);
    if (line.startsWith("354"))
        sender->m_current->dataGoAhead = true;
    return 0;
}

int SmtpSender::onProgress(void *self, long long, long long, long long, long long)
{
    auto *sender = static_cast<SmtpSender *>(self);
    if (sender->m_keepAlive)
        sender->m_keepAlive();
    return 0;
}

} // namespace mail
