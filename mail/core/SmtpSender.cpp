#include "SmtpSender.h"

#include "HeaderText.h"
#include "MimeBuilder.h"
#include "TlsTrust.h"

#include <QFileInfo>

#include <curl/curl.h>

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>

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

SendFailure checkMessage(const MailMessage &message)
{
    SendFailure failure;
    if (!HeaderText::isSafeAddress(message.senderAddress.trimmed())) {
        failure = SendFailure::make(SendFailure::Kind::Address);
        failure.reason = QCoreApplication::translate("mail",
            "The sender address \"%1\" is not a usable e-mail address. Check it in "
            "Email Settings.")
                             .arg(HeaderText::stripLineBreaks(message.senderAddress).trimmed());
        return failure;
    }
    for (const QString &address : message.copies + message.blindCopies + QStringList { message.recipient }) {
        if (!HeaderText::isSafeAddress(address.trimmed())) {
            failure = SendFailure::make(SendFailure::Kind::Address);
            failure.reason = address.trimmed().isEmpty()
                ? QCoreApplication::translate(
                    "mail", "There is no e-mail address. Add one in the contact book.")
                : QCoreApplication::translate(
                    "mail", "\"%1\" is not a usable e-mail address. Check it in the contact book.")
                      .arg(HeaderText::stripLineBreaks(address).trimmed());
            return failure;
        }
    }
    for (const QString &file : message.attachments) {
        if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable()) {
            failure = SendFailure::make(SendFailure::Kind::Local, file);
            failure.reason
                = QCoreApplication::translate("mail", "The attachment \"%1\" cannot be read.").arg(file);
            failure.detail.clear();
            return failure;
        }
    }
    return failure;
}

} // namespace

struct SmtpSender::Attempt
{
    QByteArray lastReply; ///< the server's last reply line
    QByteArray refusal; ///< the server's first refusing reply (4xx or 5xx), its reason for the person
    bool replied = false; ///< the server answered anything in this attempt
    bool dataGoAhead = false; ///< the server asked for the message text (354)
    bool accepted = false; ///< the server accepted the text (250 after the 354)
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

SmtpSender::SmtpSender(SmtpAccount account)
    : m_account(std::move(account))
    , m_url(url(m_account.server).toUtf8())
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
}

SmtpSender::~SmtpSender() { closePolitely(); }

void SmtpSender::close()
{
    {
        std::lock_guard<std::mutex> lock(m_socketLock);
        if (m_socket >= 0)
            ::shutdown(m_socket, SHUT_RDWR); // the server need not hear a QUIT it may never answer
    }
    closePolitely();
}

// libcurl looks at the stop flag only about once a second while it waits for the server's reply to the
// end of the text, and not at all while it closes a connection; cutting the socket wakes every one of
// those waits at once. The socket is only shut down here, never closed: its number cannot be reused
// by something else while the lock is held.
void SmtpSender::abort()
{
    std::lock_guard<std::mutex> lock(m_socketLock);
    if (m_socket >= 0 && !m_textAccepted)
        ::shutdown(m_socket, SHUT_RDWR);
}

void SmtpSender::closePolitely()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
    m_curl = nullptr;
    if (m_multi)
        curl_multi_cleanup(m_multi); // closes the connection it keeps
    m_multi = nullptr;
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
    if (m_url.isEmpty()) {
        SendFailure failure = SendFailure::make(SendFailure::Kind::ServerSetting);
        failure.reason = QCoreApplication::translate("mail",
            "The mail server \"%1\" is not a host name (with \":port\" if needed). "
            "Check it in Email Settings.")
                             .arg(HeaderText::stripLineBreaks(m_account.server).trimmed());
        return failed(failure, false);
    }
    SendFailure problem = checkMessage(message);
    if (problem.isFailure())
        return failed(problem, false);
    bool retryable = false;
    Result result = attempt(message, false, &retryable);
    if (!result.ok && retryable && !stopRequested())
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
    curl_easy_setopt(
        m_curl, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024L); // fewer, larger writes for the pictures
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_account.connectTimeoutMs));
    curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, long(m_account.transferTimeoutMs));
    // A server that stops answering: less than a byte a second for the stall time is a time-out.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(
        m_curl, CURLOPT_LOW_SPEED_TIME, long(std::max(1, (m_account.stallTimeoutMs + 999) / 1000)));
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
    curl_easy_setopt(m_curl, CURLOPT_OPENSOCKETFUNCTION, &SmtpSender::onOpenSocket);
    curl_easy_setopt(m_curl, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_CLOSESOCKETFUNCTION, &SmtpSender::onCloseSocket);
    curl_easy_setopt(m_curl, CURLOPT_CLOSESOCKETDATA, this);
}

// The socket is known so that a connection given up on (a Stop, a time-out) can be cut at once instead
// of waiting for the server to answer libcurl's QUIT.
int SmtpSender::onOpenSocket(void *self, int, void *address)
{
    auto *about = static_cast<curl_sockaddr *>(address);
    auto *sender = static_cast<SmtpSender *>(self);
    std::lock_guard<std::mutex> lock(sender->m_socketLock);
    int socket = ::socket(about->family, about->socktype, about->protocol);
    sender->m_socket = socket;
    return socket;
}

int SmtpSender::onCloseSocket(void *self, int socket)
{
    auto *sender = static_cast<SmtpSender *>(self);
    std::lock_guard<std::mutex> lock(sender->m_socketLock);
    if (sender->m_socket == socket)
        sender->m_socket = -1;
    return ::close(socket);
}

static void addHeaders(SList &headers, const MailMessage &message, const QByteArray &messageId)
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
    headers.add("Message-ID: " + messageId);
}

SmtpSender::Result SmtpSender::attempt(const MailMessage &message, bool freshConnection, bool *retryable)
{
    setUpHandle();
    m_textAccepted = false;
    if (stopRequested()) { // a Stop that came before this message's transfer: nothing goes out
        *retryable = false;
        SendFailure stopped = SendFailure::classify(CURLE_ABORTED_BY_CALLBACK, {}, {});
        return failed(stopped, false);
    }
    Attempt current;
    m_current = &current;
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, current.errorBuffer);
    curl_easy_setopt(m_curl, CURLOPT_FRESH_CONNECT, freshConnection ? 1L : 0L);

    QByteArray from = "<" + message.senderAddress.trimmed().toUtf8() + ">";
    curl_easy_setopt(m_curl, CURLOPT_MAIL_FROM, from.constData());
    SList recipients;
    for (const QString &address : QStringList { message.recipient } + message.copies + message.blindCopies)
        recipients.add("<" + address.trimmed().toUtf8() + ">");
    curl_easy_setopt(m_curl, CURLOPT_MAIL_RCPT, recipients.list);
    SList headers;
    const QByteArray messageId = HeaderText::messageId(message.senderAddress);
    addHeaders(headers, message, messageId);
    curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, headers.list);
    MimeBuilder body(message, m_account.inlinePages);
    body.setBeforeEnd(m_beforeEnd);
    curl_easy_setopt(m_curl, CURLOPT_MIMEPOST, body.build(m_curl));

    CURLcode code = CURLcode(perform());
    if (code != CURLE_OK && current.accepted)
        code = CURLE_OK; // the server had accepted the text before a Stop or a late drop: it is sent
    else if (code != CURLE_OK && stopRequested())
        code = CURLE_ABORTED_BY_CALLBACK; // a connection cut by abort() fails as a Stop, not as a drop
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
    if (code == CURLE_OK) {
        Result sent { true, {}, true, {}, messageId };
        return sent;
    }
    Result result = failed(SendFailure::classify(code, current.refusal, current.lastReply), current.replied);
    result.messageId = messageId;
    // A connection left after a failure may still owe a late reply (a time-out in DATA): never reused.
    close();
    return result;
}

// Drives the transfer through a multi handle, which keeps the connection for the next message. A Stop
// ends the transfer through the progress callback, never by pulling the handle away: libcurl would then
// finish the message as if it were complete, and the server would keep a cut-off newsletter.
int SmtpSender::perform()
{
    if (!m_multi)
        m_multi = curl_multi_init();
    curl_multi_add_handle(m_multi, m_curl);
    CURLcode result = CURLE_OK;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(m_multi, &running) != CURLM_OK) {
            result = CURLE_SEND_ERROR;
            break;
        }
        int left = 0;
        bool done = false;
        while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg == CURLMSG_DONE) {
                result = message->data.result;
                done = true;
            }
        }
        if (done || running == 0)
            break;
        curl_multi_poll(m_multi, nullptr, 0, stopRequested() ? 10 : 100, nullptr);
    }
    curl_multi_remove_handle(m_multi, m_curl);
    return int(result);
}

SmtpSender::Result SmtpSender::failed(const SendFailure &failure, bool contacted) const
{
    SendFailure safe = failure;
    if (m_account.password.size() >= 4) {
        safe.reason.replace(m_account.password, QStringLiteral("********"));
        safe.detail.replace(m_account.password, QStringLiteral("********"));
    }
    return { false, safe.text(), contacted, safe, {} };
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
    else if (sender->m_current->dataGoAhead && line.startsWith("250")) {
        sender->m_current->accepted = true;
        sender->m_textAccepted = true;
    }
    return 0;
}

int SmtpSender::onProgress(void *self, long long, long long, long long, long long)
{
    auto *sender = static_cast<SmtpSender *>(self);
    if (sender->m_keepAlive)
        sender->m_keepAlive();
    // An accepted message has ended the transfer before this can stop it, so it counts as sent.
    return sender->stopRequested() ? 1 : 0;
}

} // namespace mail
