#pragma once

#include "DavAccount.h"
#include "DavFailure.h"
#include "Failure.h"

#include <QByteArray>
#include <QUrl>

#include <atomic>

typedef void CURL;

namespace contacts {

/// One answer of the server.
struct DavReply
{
    long status = 0;
    QByteArray body;
    QUrl url; ///< where it came from, after the redirects followed
    DavFailure failure; ///< set when no usable answer came (a 4xx or 5xx status is an answer)
};

/// HTTP for an online address book through libcurl: certificates verified (or exactly the pinned key),
/// 15 s to connect, 60 s without a byte, plain http:// only to this computer, and never from https://
/// to http://. The login goes only to the server the person typed, or to another server they agreed to
/// over https://: a redirect, or an address in an answer, that leads anywhere else is not followed but
/// told (DavFailure::Kind::Redirect with the address), so that the person can decide. Reads only: the
/// methods used are PROPFIND and REPORT. One handle, reused, so connections are kept.
class DavHttp
{
public:
    explicit DavHttp(DavAccount account, const std::atomic<bool> *cancel = nullptr);
    ~DavHttp();
    DavHttp(const DavHttp &) = delete;
    DavHttp &operator=(const DavHttp &) = delete;

    /// PROPFIND or REPORT with an XML body and a Depth header (-1: none).
    DavReply request(const QByteArray &method, const QUrl &url, const QByteArray &body, int depth);

    /// The address to start from, or why the text typed cannot be used (the address is invalid then).
    struct Start
    {
        QUrl url;
        store::Failure failure;
    };
    /// "host" becomes https://host/; plain http:// is refused unless to 127.0.0.1 or ::1.
    static Start start(const QString &typed);
    /// The address to start from; invalid when the text cannot be used (start() says why).
    static QUrl startUrl(const QString &typed) { return start(typed).url; }
    static bool isLoopback(const QUrl &url);
    static QString hostKey(const QUrl &url); ///< "host:port", for the allowed hosts and the pins

    /// The certificate the server shows, fetched without verifying it and without sending the login.
    static mail::TlsTrust::Certificate certificateOf(const QUrl &url, const DavAccount &account);

    const DavAccount &account() const { return m_account; }
    /// Whether any request got an answer (a failure later is then the server going away).
    bool contacted() const { return m_contacted; }
    QList<QByteArray> log() const { return m_log; } ///< "METHOD path" of each request, for tests

private:
    /// Why the request may not go to `next` (sent there by `from`), or no failure when it may.
    DavFailure refusal(const QUrl &from, const QUrl &next) const;
    DavReply once(const QByteArray &method, const QUrl &url, const QByteArray &body, int depth);
    DavFailure transferFailure(int code, const QUrl &url);
    static int onProgress(void *self, long long, long long, long long, long long);
    static size_t onData(char *data, size_t size, size_t count, void *self);

    DavAccount m_account;
    QString m_named; ///< "host:port" of the server the person typed
    const std::atomic<bool> *m_cancel;
    CURL *m_curl = nullptr;
    QByteArray m_received;
    bool m_contacted = false;
    QList<QByteArray> m_log;
};

} // namespace contacts
