#pragma once

#include "SendFailure.h"

#include <QList>
#include <QString>

namespace mail {

/// Where one contact of a run stands; kept in the outbox as it changes.
enum class SendState {
    Waiting, ///< not tried yet
    Sending, ///< handed to the server; a kill now leaves it in doubt
    Sent, ///< the server accepted the text
    Failed, ///< the server or the page said no
    NotSent ///< the run stopped before this contact
};

/// One ticked contact after a run.
struct ContactResult
{
    int row = 0; ///< N of "newsletter" N ".jpg"
    qint64 recno = 0; ///< the contact's record in `contacts` (0 when unknown)
    QString name; ///< first and last name
    QString address; ///< the e-mail address as stored, trimmed
    SendState state = SendState::Waiting;
    SendFailure failure;
    QString error; ///< why it was not sent, as the person reads it (failure.text() or the run's stop)
    bool ok = false; ///< state == Sent
};

/// A whole run: every contact's result, in row order.
struct SendOutcome
{
    int contacts = 0; ///< contacts in the run
    int sent = 0;
    QList<ContactResult> results;
    QString note; ///< something the person should know besides (the keyring did not answer)
    QString stopReason; ///< why the run ended early; empty when it went through
    bool stopped = false; ///< the person pressed Stop
    qint64 runId = 0; ///< the run in the outbox

    QList<ContactResult> failures() const; ///< every contact not sent
    int count(SendState state) const;
};

} // namespace mail
