#pragma once

#include "SendFailure.h"
#include "SmtpAccount.h"
#include "TlsTrust.h"

#include <QString>
#include <QStringList>

#include <atomic>

namespace mail {

/// "Test Settings": connects to the server, starts TLS, logs in and quits without sending anything,
/// and says in plain words what worked and what did not. Blocking; the window runs it on a thread.
class ServerCheck
{
public:
    struct Result
    {
        bool ok = false;
        SendFailure failure; ///< what failed, in the words the send results use
        bool certificateChanged = false; ///< a trusted certificate was replaced by another one
        QStringList worked; ///< one sentence per step that worked, in order
        QString failed; ///< the sentence for the step that failed
        TlsTrust::Certificate certificate; ///< the server's certificate when it could not be verified
        QString text() const; ///< the whole report for the person
    };

    /// Another thread may set stop: the check then ends within moments (its failure kind is Stopped).
    static Result run(const SmtpAccount &account, const std::atomic<bool> *stop = nullptr);
};

} // namespace mail
