#pragma once

#include "MailMessage.h"
#include "SendFailure.h"
#include "SmtpAccount.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

typedef void CURL;
typedef void CURLM;

namespace mail {

/// Sends messages to one SMTP server over libcurl, keeping one connection open for all the messages
/// of a run. Texts are made safe for headers here; the password goes to libcurl only and never into
/// a result or a log.
class SmtpSender
{
public:
    struct Result
    {
        bool ok = false;
        QString error; ///< what went wrong, with the server's own reply when there was one
        bool contacted = false; ///< whether the server was reached at all
        SendFailure failure; ///< why, as a kind and a sentence (error is its text())
        QByteArray messageId; ///< the Message-ID header the message carried ("<...@domain>")
    };

    explicit SmtpSender(SmtpAccount account);
    ~SmtpSender();
    SmtpSender(const SmtpSender &) = delete;
    SmtpSender &operator=(const SmtpSender &) = delete;

    /// Blocks until the server has taken the message or refused it. A reused connection that turns out
    /// dead before the server took the message text is opened again and the message tried once more.
    Result send(const MailMessage &message);

    /// Called now and then while a message travels, so that the caller can keep its windows painted.
    void setKeepAlive(std::function<void()> keepAlive) { m_keepAlive = std::move(keepAlive); }

    /// Points the sender at a flag that another thread sets to stop: a message on its way is abandoned
    /// (also while the server is silent) before the server has accepted it, and never sent cut off.
    void setStopFlag(const std::atomic<bool> *stop) { m_stop = stop; }

    /// From any thread, after the stop flag is set: cuts the connection at once unless the server has
    /// accepted the message text, so that a wait for a silent server ends now instead of at libcurl's next
    /// look at the flag. The message on its way is then not sent (nor cut off: the end of the text never
    /// reached the server).
    void abort();

    /// Called on the sending thread when all of a message but its end has gone to the server (see
    /// MimeBuilder::setBeforeEnd): the server cannot accept the message before it returns true, and
    /// false abandons the message unsent. Held for every message until changed.
    void setBeforeEnd(std::function<bool()> beforeEnd) { m_beforeEnd = std::move(beforeEnd); }

    /// Closes the connection at once, without waiting for the server (after a failure or a Stop).
    void close();
    /// Closes the connection politely, with a QUIT (the end of a run; also done by the destructor).
    void closePolitely();

    /// "smtp://host:587" or "smtps://host:465" for a server setting; empty when the setting is unusable.
    static QString url(const QString &server);

private:
    struct Attempt;
    Result attempt(const MailMessage &message, bool freshConnection, bool *retryable);
    void setUpHandle();
    int perform();
    bool stopRequested() const { return m_stop && m_stop->load(); }
    Result failed(const SendFailure &failure, bool contacted) const;
    static int onDebug(CURL *, int type, char *data, size_t size, void *self);
    static int onProgress(void *self, long long, long long, long long, long long);
    static int onOpenSocket(void *self, int purpose, void *address);
    static int onCloseSocket(void *self, int socket);

    SmtpAccount m_account;
    QByteArray m_url;
    CURL *m_curl = nullptr;
    CURLM *m_multi = nullptr; ///< holds the connection between messages
    std::function<void()> m_keepAlive;
    std::function<bool()> m_beforeEnd;
    const std::atomic<bool> *m_stop = nullptr;
    std::mutex m_socketLock; ///< guards m_socket against abort() from another thread
    int m_socket = -1; ///< the connection's socket while one is open
    std::atomic<bool> m_textAccepted { false }; ///< the server has accepted the current message's text
    Attempt *m_current = nullptr;
};

} // namespace mail
