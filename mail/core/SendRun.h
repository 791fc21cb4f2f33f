#pragma once

#include "Edition.h"
#include "Failure.h"
#include "MailMessage.h"
#include "Outbox.h"
#include "SendPolicy.h"
#include "SendResult.h"
#include "SmtpAccount.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThread>
#include <QVariantHash>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace output {
class EditionPages;
}

namespace mail {

class OutboxWriter;
class SmtpSender;

/// One contact of a run: its row (N of "newsletter" N ".jpg"), record, name, address, and its row as
/// the page is made from it.
using SendJob = output::EditionRecipient;

/// Everything a run needs, gathered on the window's thread before the run starts.
struct SendPlan
{
    QString dataFolder; ///< where the outbox is
    qint64 runId = 0; ///< the run in the outbox (0: not recorded)
    SmtpAccount account;
    QString senderAddress;
    QString senderName;
    QString subject;
    QString body;
    QString pictureFolder; ///< ends in "/"
    bool additionalPage = false;
    std::shared_ptr<const output::EditionPages> pages; ///< the edition's pages
    QList<SendJob> jobs; ///< the pages' recipients, in the same order
    /// A resume's contacts that are no longer in the contact book as the run recorded them: not mailed,
    /// recorded as failed with the reason when the run starts, and listed among the results.
    QList<ContactResult> skipped;
    int perMinute = 0; ///< 0: no limit
    RetryPolicy retry;
    Outbox::Sync outboxSync = Outbox::Sync::Full; ///< Off only for the benchmark of the pipeline alone
    int workers = 0; ///< pages made ahead at once; 0: from the number of cores, at most four
    QString note;
    /// Why nothing can be sent at all (a missing layout, a password that cannot be read); the run then
    /// sends nothing and every contact fails with this.
    store::Failure refusal;
};

/// A send run on a thread of its own: makes the pages ahead on worker threads while the current message
/// travels, sends over one connection, retries what is temporary, stops at once on what would fail every
/// contact (the password is never tried twice), keeps to the message limit, and records each contact in
/// the outbox while the next message travels; that message is not let end before the record is on disk.
/// The signals come from the run's thread.
class SendRun : public QObject
{
    Q_OBJECT

public:
    explicit SendRun(SendPlan plan, QObject *parent = nullptr);
    ~SendRun() override; ///< stops the run and waits for it

    void start(); ///< on a thread of its own
    void execute(); ///< here, until the run is over
    /// From any thread: the run ends within a second; a message the server has not accepted is not sent.
    void stop();
    bool isRunning() const { return m_thread && m_thread->isRunning(); }
    bool wait(int ms = -1); ///< for the thread to end
    /// Complete once finished() has been emitted.
    const SendOutcome &outcome() const { return m_outcome; }

signals:
    /// Before each message: "12 of 200 — sending to Élodie Roux".
    void sending(int number, int total, const QString &name, const QString &address);
    void progress(int done, int total);
    /// "waiting 30 s before trying Bob Ray again", "waiting 2 s: limit of 30 a minute"; empty when over.
    void waiting(const QString &text);
    void finished();

private:
    void run();
    ContactResult sendOne(const SendJob &job, const QString &pageProblem, OutboxWriter *outbox);
    bool pause(int ms, const QString &text); ///< false when stopped meanwhile
    void record(OutboxWriter *outbox, const ContactResult &result, const QByteArray &messageId = {});
    /// Ends the run when a result could not be recorded; true when one could not.
    bool outboxFailed(OutboxWriter *outbox);
    void markRest(int from, OutboxWriter *outbox);
    MailMessage message(const SendJob &job) const;

    SendPlan m_plan;
    SendOutcome m_outcome;
    Throttle m_throttle;
    std::unique_ptr<SmtpSender> m_sender; ///< set and cleared under m_senderLock (stop() reaches it)
    std::mutex m_senderLock;
    std::atomic<bool> m_stop { false };
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::unique_ptr<QThread> m_thread;
    QElapsedTimer m_clock; ///< for the message limit
    int m_timeOutsInRow = 0;
    QString m_stopBecause; ///< the failure that ends the run early
    QString m_pageWords; ///< what the current contact's page reads (the run's thread only)
    QString m_additionalWords; ///< what the additional page reads
};

} // namespace mail
