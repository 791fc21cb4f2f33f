#pragma once

#include "SmtpAccount.h"
#include "TlsTrust.h"

#include <QString>
#include <QStringList>

namespace mail {

/// "Test Settings": connects to the server, starts TLS, logs in and quits without sending anything,
/// and says in plain words what worked and what did not. Blocking; the window runs it on a thread.
class ServerCheck
{
public:
    enum class Failure { None, Setting, Connect, Tls, Certificate, CertificateChanged, Login, Other };

    struct Result
    {
        bool ok = false;
        Failure failure = Failure::None;
        QStringList worked;           ///< one sentence per step that worked, in order
        QString failed;               ///< the sentence for the step that failed
        TlsTrust::Certificate certificate; ///< the server's certificate when it could not be verified
        QString text() const;         ///< the whole report for the person
    };

    static Result run(const SmtpAccount &account);

    /// The person-facing sentence for a libcurl result and the server's refusing reply.
    static QString failureSentence(int curlCode, const QByteArray &reply, const SmtpAccount &account);
    static Failure classify(int curlCode, const QByteArray &reply);
};

} // namespace mail
