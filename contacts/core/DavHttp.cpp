/*
 * Sends HTTP requests to an address book server through one libcurl handle and gives back a status
 * with a body, or a failure ready to show. request() checks the starting address, then lets once()
 * do a single exchange and follows redirects itself, asking refusal() before each hop because the
 * user name and password go along with every request. Errors from libcurl pass through
 * transferFailure(), which opens a second connection to fetch the certificate when verification
 * failed. The handle, the receive buffer and the flag that a server has answered are shared
 * between requests, so one object serves one request at a time.
 */
#include "DavHttp.h"

#include <QObject>

#include <curl/curl.h>

#include <algorithm>

namespace contacts {

namespace {

// Owns a libcurl string list and frees it at the end of the scope. Append copies the text, so a
// temporary may be passed in.
struct SList
{
    curl_slist *list = nullptr;
    ~SList() { curl_slist_free_all(list); }
    void add(const QByteArray &line) { list = curl_slist_append(list, line.constData()); }
};

// Reports every byte as taken; a smaller count would make libcurl end the transfer with a write
// error.
size_t discard(char *, size_t size, size_t count, void *) { return size * count; }

// Leaves out 304 and the other 3xx codes, which request() hands back as ordinary answers.
bool isRedirect(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

DavHttp::DavHttp(DavAccount account, const std::atomic<bool> *cancel)
    : m_account(std::move(account))
    , m_cancel(cancel)
{
    // The account was moved from the parameter, so the member is read here. An address that cannot
    // be used leaves m_named unset, and refusal() then treats each server as another one, which
    // must be https and on the allowed list.
    const QUrl start = startUrl(m_account.server);
    if (start.isValid())
        m_named = hostKey(start);
    // The function-local static runs libcurl's global set-up once per process, however many
    // objects are made.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
}

DavHttp::~DavHttp()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
}

// Compares literal addresses and resolves nothing, so the name "localhost" does not count as this
// computer.
bool DavHttp::isLoopback(const QUrl &url)
{
    const QString host = url.host();
    return host == u"127.0.0.1" || host == u"::1";
}

QString DavHttp::hostKey(const QUrl &url)
{
    return QStringLiteral("%1:%2")
        .arg(url.host().toLower())
        .arg(url.port(url.scheme() == u"http" ? 80 : 443));
}

DavHttp::Start DavHttp::start(const QString &typed)
{
    QString text = typed.trimmed();
    if (!text.contains(QLatin1String("://")))
        text = QStringLiteral("https://") + text;
    QUrl url(text, QUrl::StrictMode);
    auto refuse = [&typed](const QString &why) { return Start { QUrl(), { why, typed.trimmed() } }; };
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return refuse(
            QObject::tr("\u201c%1\u201d is not the address of a server. Type its host name (such as "
                        "dav.example.com) or its full https:// address.")
                .arg(typed.trimmed()));
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" && !isLoopback(url))
        return refuse(QObject::tr("Plain http:// addresses are not used: the password and your contacts "
                                  "would cross the network unprotected. Use the server's https:// address."));
    if (scheme != u"http" && scheme != u"https")
        return refuse(QObject::tr("\u201c%1\u201d is not a web address (https://).").arg(typed.trimmed()));
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    url.setFragment(QString());
    return { url, {} };
}

// Decides whether a request may go on from one address to the next; a failure of kind None means
// yes. The scheme is tested before the allowed list, so the person is not asked to agree to
// another server over plain http.
DavFailure DavHttp::refusal(const QUrl &from, const QUrl &next) const
{
    const QString shown = from.host();
    const QString key = hostKey(next);
    if (key != m_named) {
        if (next.scheme() != u"https")
            return DavFailure::make(DavFailure::Kind::Address, shown,
                QObject::tr("The server %1 sends you on to %2, which is not a protected (https://) "
                            "address, so it was not followed.")
                    .arg(shown, next.toDisplayString()));
        if (!m_account.allowedHosts.contains(key)) {
            DavFailure f = DavFailure::make(DavFailure::Kind::Redirect, shown, next.toDisplayString());
            // Keeps the full address, so the caller can ask the person and add its host key to
            // allowedHosts before trying again.
            f.redirectTo = next;
            return f;
        }
        return {};
    }
    if (next.scheme() != u"https" && !(next.scheme() == u"http" && isLoopback(next)))
        return DavFailure::make(DavFailure::Kind::Address, shown,
            QObject::tr("The server %1 sends you on to %2, which is not a protected (https://) "
                        "address, so it was not followed.")
                .arg(shown, next.toDisplayString()));
    if (next.scheme() == u"http" && from.scheme() == u"https")
        return DavFailure::make(DavFailure::Kind::Address, shown,
            QObject::tr("The server %1 sends you on to an unprotected address (%2), so it was not "
                        "followed.")
                .arg(shown, next.toDisplayString()));
    return {};
}

DavReply DavHttp::request(const QByteArray &method, const QUrl &start, const QByteArray &body, int depth)
{
    // An address from an answer (a principal or a book on another server) is checked as a redirect is.
    const QUrl named = startUrl(m_account.server);
    // The starting address is judged as if the typed server had redirected to it. When the typed
    // address is unusable, the start stands in as its own origin.
    DavFailure refused = refusal(named.isValid() ? named : start, start);
    if (refused.isFailure())
        return { 0, {}, start, refused };
    QUrl url = start;
    for (int hop = 0;; ++hop) {
        // Method, body and depth stay the same at each hop, also after a 303, where a browser
        // would switch to GET.
        DavReply reply = once(method, url, body, depth);
        if (reply.failure.isFailure() || !isRedirect(reply.status))
            return reply;
        // For a redirect, once() puts the target address into the body instead of the page the
        // server sent.
        const QUrl next = url.resolved(QUrl(QString::fromUtf8(reply.body)));
        // hop counts from 0, so five redirects are followed and a sixth ends the request; this
        // also stops servers that redirect in a circle.
        if (hop >= 5 || !next.isValid())
            return { reply.status, {}, url, DavFailure::make(DavFailure::Kind::NotCardDav, url.host()) };
        refused = refusal(url, next);
        if (refused.isFailure())
            return { reply.status, {}, url, refused };
        url = next;
    }
}

// Does one exchange without following redirects. Options stay on the kept handle from one request
// to the next, so whatever differs between servers has to be set again on each call.
DavReply DavHttp::once(const QByteArray &method, const QUrl &url, const QByteArray &body, int depth)
{
    DavReply reply;
    reply.url = url;
    if (m_cancel && m_cancel->load()) {
        reply.failure = DavFailure::make(DavFailure::Kind::Cancelled, url.host());
        return reply;
    }
    // Made at the first request and then kept, which lets libcurl reuse an open connection for the
    // following ones.
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL *curl = m_curl;
    // Logged before sending, so failed attempts appear as well; host, query and login are left
    // out.
    m_log << method + ' ' + url.path(QUrl::FullyEncoded).toUtf8();
    const QByteArray address = url.toEncoded();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L); // each hop is checked above
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_account.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // libcurl counts whole seconds here, so the time is rounded up: 60000 ms gives 60 and 1500 ms
    // gives 2. The lower bound of 1 matters because 0 would switch the stall check off.
    curl_easy_setopt(
        curl, CURLOPT_LOW_SPEED_TIME, long(std::max(1, (m_account.stallTimeoutMs + 999) / 1000)));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    const QString server = hostKey(url);
    // A server without an entry in otherPins gives an empty pin and so gets the usual
    // verification.
    const QByteArray pin = server == m_named ? m_account.pinnedKey : m_account.otherPins.value(server);
    if (!pin.isEmpty()) {
        // The person has seen this certificate and trusts it although no authority vouches for it.
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        // libcurl compares the server's key with the pin even with the two checks above turned
        // off. Another key ends the transfer with the error that becomes CertificateChanged.
        curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, pin.constData());
    } else {
        // Undoes what an earlier request to a pinned server may have left on the handle; without
        // this, the next server would go unverified or be held to the wrong key.
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, nullptr);
        if (!m_account.caFile.isEmpty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, m_account.caFile.toLocal8Bit().constData());
    }
    const QByteArray user = m_account.userName.trimmed().toUtf8();
    const QByteArray password = m_account.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.constData());
    // libcurl keeps this pointer without copying the data, so the body has to stay alive until the
    // transfer is over.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    SList headers;
    headers.add("Content-Type: application/xml; charset=utf-8");
    // A negative depth leaves the header out.
    if (depth >= 0)
        headers.add("Depth: " + QByteArray::number(depth));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    // A redirect or a broken transfer may have left bytes here, which would otherwise end up in
    // front of this answer.
    m_received.clear();
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DavHttp::onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &DavHttp::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    const CURLcode code = curl_easy_perform(curl);
    // The list is freed when this function returns while the handle lives on, so the handle must
    // let go of it first.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    if (code != CURLE_OK) {
        reply.failure = transferFailure(code, url);
        return reply;
    }
    // Set by any HTTP answer, a 401 or a redirect included; transferFailure() reads it to tell
    // Dropped from Unreachable.
    m_contacted = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    if (isRedirect(reply.status)) {
        char *location = nullptr;
        // libcurl owns this string and has already made it absolute, so it is copied into the body
        // before the handle is used again.
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        reply.body = location ? QByteArray(location) : QByteArray();
        return reply;
    }
    reply.body = std::move(m_received);
    m_received.clear();
    // 401 is the one status turned into a failure here; others, such as 404, go back to the caller
    // to judge.
    if (reply.status == 401)
        reply.failure = DavFailure::make(DavFailure::Kind::Login, url.host());
    return reply;
}

// Sorts a libcurl error into a kind. It reads timing from the handle, so it has to run before the
// next transfer starts.
DavFailure DavHttp::transferFailure(int code, const QUrl &url)
{
    const QString server = url.host();
    // Comes first because a transfer stopped by onProgress() also arrives as an error, which would
    // otherwise be shown as a Server failure.
    if (m_cancel && m_cancel->load())
        return DavFailure::make(DavFailure::Kind::Cancelled, server);
    switch (code) {
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return DavFailure::make(DavFailure::Kind::CertificateChanged, server);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR: {
        DavFailure f = DavFailure::make(DavFailure::Kind::Certificate, server);
        // Connects once more on a handle of its own, which can take up to another
        // connectTimeoutMs.
        f.certificate = certificateOf(url, m_account);
        f.url = url;
        return f;
    }
    case CURLE_OPERATION_TIMEDOUT: {
        long connected = 0;
        // The time stays 0 until the TCP connection stands, which separates a server that never
        // answered from one that went quiet later.
        curl_easy_getinfo(m_curl, CURLINFO_CONNECT_TIME_T, &connected);
        return DavFailure::make(
            connected > 0 ? DavFailure::Kind::Stalled : DavFailure::Kind::ConnectTimeout, server);
    }
    case CURLE_COULDNT_RESOLVE_HOST:
        return DavFailure::make(DavFailure::Kind::Unreachable, server);
    case CURLE_COULDNT_CONNECT:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return DavFailure::make(
            m_contacted ? DavFailure::Kind::Dropped : DavFailure::Kind::Unreachable, server);
    default:
        return DavFailure::make(
            DavFailure::Kind::Server, server, QString::fromUtf8(curl_easy_strerror(CURLcode(code))));
    }
}

// Fetches the certificate a server presents, so that the person can look at it. If no connection
// comes about, the result is a default-made Certificate.
mail::TlsTrust::Certificate DavHttp::certificateOf(const QUrl &url, const DavAccount &account)
{
    mail::TlsTrust::Certificate found;
    CURL *curl = curl_easy_init();
    const QByteArray address = url.toEncoded();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(account.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(account.connectTimeoutMs));
    // Only looked at: no user name or password goes to a server that is not trusted yet.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(curl, CURLOPT_CERTINFO, 1L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
    // The result is not checked, since certificate details may be there even when the request
    // itself failed.
    curl_easy_perform(curl);
    curl_certinfo *info = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CERTINFO, &info) == CURLE_OK && info && info->num_of_certs > 0) {
        // Index 0 is the server's own certificate, and any after it belong to its chain. Each
        // entry reads "name:value", so cutting the 5 characters of "Cert:" leaves the PEM text.
        for (curl_slist *entry = info->certinfo[0]; entry; entry = entry->next) {
            const QByteArray line(entry->data);
            if (line.startsWith("Cert:"))
                found = mail::TlsTrust::fromPem(line.mid(5));
        }
    }
    // Also frees the memory info points to, so the certificate has to be read before this.
    curl_easy_cleanup(curl);
    return found;
}

// libcurl calls this again and again during a transfer, also while no data arrives, so a cancel
// takes effect while waiting. A result other than 0 ends the transfer.
int DavHttp::onProgress(void *self, long long, long long, long long, long long)
{
    auto *http = static_cast<DavHttp *>(self);
    return http->m_cancel && http->m_cancel->load() ? 1 : 0;
}

// One answer may come in many pieces, so each is appended; the data is not null-terminated and its
// length comes from the two counts.
size_t DavHttp::onData(char *data, size_t size, size_t count, void *self)
{
    auto *http = static_cast<DavHttp *>(self);
    http->m_received.append(data, qsizetype(size * count));
    return size * count;
}

} // namespace contacts
