#include "SendRun.h"

#include "Outbox.h"
#include "OutboxWriter.h"
#include "PagePipeline.h"
#include "SmtpSender.h"

#include "EditionPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <exception>

namespace mail {

namespace {

QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

} // namespace

SendRun::SendRun(SendPlan plan, QObject *parent)
    : QObject(parent)
    , m_plan(std::move(plan))
    , m_throttle(m_plan.perMinute)
{
}

// The thread works on this object's members, so it has to be over before they go.
SendRun::~SendRun()
{
    stop();
    wait();
}

void SendRun::start()
{
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->start();
}

void SendRun::execute() { run(); }

void SendRun::stop()
{
    // Set before anything is woken or aborted, so that whoever comes back from a wait already sees
    // it.
    m_stop = true;
    {
        std::lock_guard<std::mutex> lock(m_senderLock);
        if (m_sender)
            m_sender->abort(); // a wait for a silent server ends now, not at libcurl's next look at the flag
    }
    // Taking the lock keeps the wake-up from falling between pause() testing the flag and going to
    // sleep, where it would be lost and the whole delay waited out.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wake.notify_all();
}

bool SendRun::wait(int ms)
{
    if (!m_thread)
        return true;
    return ms < 0 ? m_thread->wait() : m_thread->wait(QDeadlineTimer(ms));
}

MailMessage SendRun::message(const SendJob &job) const
{
    QStringList attachments { PagePipeline::pageFile(m_plan, job) };
    QStringList words { m_pageWords };
    if (m_plan.additionalPage) {
        attachments.append(m_plan.pictureFolder + QStringLiteral("additionalimages.jpg"));
        words.append(m_additionalWords);
    }
    return { m_plan.senderAddress, m_plan.senderName, job.address, {}, {}, m_plan.subject, m_plan.body,
        attachments, words };
}

bool SendRun::pause(int ms, const QString &text)
{
    emit waiting(text);
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The flag is tested before sleeping and after each wake-up, so a Stop pressed earlier
        // ends the pause at once and a chance wake-up does not.
        m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop.load(); });
    }
    emit waiting(QString());
    return !m_stop;
}

// A contact's result goes to the outbox's own thread, and the run goes on with the next message while
// it is written. A result that the outbox cannot keep (a full disk) ends the run: going on would mail
// people whom no record remembers, and a later "send to the rest" would mail them again.
void SendRun::record(OutboxWriter *outbox, const ContactResult &result, const QByteArray &messageId)
{
    if (!outbox)
        return;
    const qint64 runId = m_plan.runId;
    outbox->post(
        [runId, result, messageId](
            Outbox &box) { return box.mark(runId, result.row, result.state, result.error, messageId); },
        result);
}

bool SendRun::outboxFailed(OutboxWriter *outbox)
{
    if (!outbox)
        return false;
    const OutboxWriter::LostWrite failed = outbox->failure();
    if (!failed.failed())
        return false;
    // The store's sentence names the file, what happened and what to do.
    QString why = failed.failure.sentence;
    if (failed.about.ok) {
        const QString who = failed.about.name.isEmpty() ? failed.about.address : failed.about.name;
        why += QCoreApplication::translate("mail",
            " The newsletter to %1 was sent, but the outbox does not know it. Make room on that "
            "disk before sending to the contacts not reached: at most %1 may receive it again.")
                   .arg(who);
    }
    if (!m_stopBecause.contains(why))
        m_stopBecause = m_stopBecause.isEmpty() ? why : m_stopBecause + u' ' + why;
    return true;
}

void SendRun::run()
{
    std::unique_ptr<OutboxWriter> outbox;
    if (m_plan.runId > 0) {
        outbox = std::make_unique<OutboxWriter>(m_plan.dataFolder, m_plan.outboxSync);
        // Recorded a moment ago: nobody is mailed without that record.
        if (const store::Failure refused = outbox->openFailure(); refused.failed())
            m_stopBecause = QCoreApplication::translate("mail",
                                "The outbox that records the run could not be opened, so nobody was mailed.")
                + QStringLiteral("\n\n") + refused.sentence;
    }
    const QList<SendJob> &jobs = m_plan.jobs;
    m_outcome.contacts = int(jobs.size());
    m_outcome.runId = m_plan.runId;
    m_outcome.note = m_plan.note;
    emit progress(0, m_outcome.contacts);
    m_clock.start();
    {
        auto sender = std::make_unique<SmtpSender>(m_plan.account); // one connection for the whole run
        sender->setStopFlag(&m_stop);
        // Each message's end waits until every result before it is on disk (see sendOne).
        if (OutboxWriter *writer = outbox.get())
            sender->setBeforeEnd([this, writer] { return writer->waitFor(writer->posted(), &m_stop); });
        std::lock_guard<std::mutex> lock(m_senderLock);
        m_sender = std::move(sender);
    }
    QString additional;
    if (m_plan.additionalPage && !jobs.isEmpty()) {
        // the same for every contact: made once
        additional
            = m_plan.pages
                  ->writeAdditionalPage(
                      0, m_plan.pictureFolder + QStringLiteral("additionalimages.jpg"), &m_additionalWords)
                  .sentence;
    }
    {
        PagePipeline pages(m_plan);
        for (int i = 0; i < jobs.size(); ++i) {
            outboxFailed(outbox.get());
            if (m_stop || !m_stopBecause.isEmpty()) {
                markRest(i, outbox.get());
                break;
            }
            const PagePipeline::Made page = pages.take(i);
            m_pageWords = page.words;
            ContactResult result
                = sendOne(jobs[i], page.failure.isEmpty() ? additional : page.failure, outbox.get());
            if (result.state == SendState::NotSent && m_stop && m_stopBecause.isEmpty()) {
                markRest(i, outbox.get()); // this contact and the rest in one commit: the Stop ends sooner
                break;
            }
            m_outcome.sent += result.ok ? 1 : 0;
            m_outcome.results.append(result);
            emit progress(i + 1, m_outcome.contacts);
        }
    }
    std::unique_ptr<SmtpSender> sender;
    {
        std::lock_guard<std::mutex> lock(m_senderLock);
        sender.swap(m_sender);
    }
    if (m_stop)
        sender->close(); // after a Stop no QUIT: a server that stalls would hold the run's end for minutes
    sender.reset();
    if (outbox) { // the last results are on disk before the run says it is over
        outbox->waitForAll();
        outboxFailed(outbox.get());
    }
    m_outcome.stopped = m_stop;
    m_outcome.stopReason = m_stopBecause;
    for (const ContactResult &skipped : m_plan.skipped) {
        if (outbox) {
            const qint64 runId = m_plan.runId;
            outbox->post([runId, skipped](Outbox &box) {
                return box.mark(runId, skipped.row, skipped.state, skipped.error);
            });
        }
        m_outcome.results.append(skipped);
    }
    m_outcome.contacts += int(m_plan.skipped.size());
    if (outbox) {
        const qint64 runId = m_plan.runId;
        outbox->post([runId](Outbox &box) { return box.finish(runId); });
        outbox->waitForAll();
    }
    emit finished();
}

void SendRun::markRest(int from, OutboxWriter *outbox)
{
    const QString why = m_stopBecause.isEmpty()
        ? QCoreApplication::translate("mail", "Not sent: the run was stopped.")
        : QCoreApplication::translate("mail", "Not sent: the run stopped because ")
            + lowerFirst(m_stopBecause);
    QList<int> rows;
    for (int i = from; i < m_plan.jobs.size(); ++i) {
        const SendJob &job = m_plan.jobs[i];
        ContactResult result { job.row, job.recno, job.name, job.address, SendState::NotSent, {}, why,
            false };
        result.failure = SendFailure::make(SendFailure::Kind::Stopped);
        result.failure.reason = why;
        m_outcome.results.append(result);
        rows.append(job.row);
    }
    if (outbox) {
        const qint64 runId = m_plan.runId;
        outbox->post(
            [runId, rows, why](Outbox &box) { return box.markMany(runId, rows, SendState::NotSent, why); });
    }
    emit progress(m_outcome.contacts, m_outcome.contacts);
}

ContactResult SendRun::sendOne(const SendJob &job, const QString &pageProblem, OutboxWriter *outbox)
{
    ContactResult result { job.row, job.recno, job.name, job.address, SendState::Failed, {}, {}, false };
    if (!pageProblem.isEmpty()) {
        result.failure = SendFailure::make(SendFailure::Kind::Local);
        result.failure.reason = pageProblem;
        result.error = pageProblem;
        record(outbox, result);
        return result;
    }
    const int number = int(m_outcome.results.size()) + 1;
    for (int attempt = 0;; ++attempt) {
        const int wait = m_throttle.waitMs(m_clock.elapsed());
        if (wait > 0 && !pause(wait, m_throttle.waitText(wait)))
            break;
        if (m_stop)
            break;
        emit sending(number, m_outcome.contacts, job.name, job.address);
        // Not recorded as in flight: one synchronous commit per contact (its result) is what a run can
        // afford, and a contact still waiting after a kill is the one that may have gone out.
        //
        // That commit is not waited for here. The last contact's result is written on the outbox's
        // thread while this message's envelope and text travel; the sender holds back this message's
        // end (the closing dot, after which the server may accept it) until that write is on disk. So
        // at any moment at most one message is accepted by the server, or may be, without its "sent"
        // on disk: a kill or a power cut costs at most that one message, sent again by the resume. A
        // result the outbox could not write abandons this message unsent and ends the run.
        m_throttle.started(m_clock.elapsed());
        const SmtpSender::Result sent = m_sender->send(message(job));
        if (!sent.ok && outboxFailed(outbox)) {
            result.state = SendState::NotSent;
            result.failure = SendFailure::make(SendFailure::Kind::Stopped);
            result.failure.reason = QCoreApplication::translate("mail", "Not sent: the run stopped because ")
                + lowerFirst(m_stopBecause);
            result.error = result.failure.reason;
            record(outbox, result);
            return result;
        }
        if (sent.ok) {
            result.state = SendState::Sent;
            result.ok = true;
            result.error.clear();
            m_timeOutsInRow = 0;
            m_throttle.accepted();
            record(outbox, result, sent.messageId);
            return result;
        }
        result.failure = sent.failure;
        result.error = sent.error;
        if (sent.failure.kind == SendFailure::Kind::Stopped)
            break;
        m_timeOutsInRow = sent.failure.kind == SendFailure::Kind::TimedOut ? m_timeOutsInRow + 1 : 0;
        if (sent.failure.stopsRun() || m_timeOutsInRow >= m_plan.retry.timeOutsToStop) {
            m_stopBecause = sent.failure.reason; // the rest would fail alike: nobody else is tried
            break;
        }
        if (sent.failure.kind == SendFailure::Kind::RateLimit)
            m_throttle.slowDown();
        if (!sent.failure.isTemporary() || attempt >= m_plan.retry.delaysMs.size())
            break;
        const int delay = m_plan.retry.delaysMs[attempt];
        const QString who = job.name.isEmpty() ? job.address : job.name;
        if (!pause(delay,
                QCoreApplication::translate("mail", "waiting %1 before trying %2 again")
                    .arg(pauseText(delay), who)))
            break;
    }
    if (m_stop && !result.ok) {
        result.state = SendState::NotSent;
        result.failure = SendFailure::make(SendFailure::Kind::Stopped);
        result.error = result.failure.reason;
        if (m_stopBecause.isEmpty())
            return result; // recorded by markRest() together with the contacts after it
    } else {
        result.state = SendState::Failed;
    }
    record(outbox, result);
    return result;
}

} // namespace mail
