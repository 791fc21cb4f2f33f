/*
 * Prepares a newsletter run from the data view and carries it out through SendRun. send and resume
 * both build a SendPlan first and then pass it to run together with a problem text; an empty text
 * means go ahead, any other makes run report every job as failed without starting. A new plan
 * takes its jobs from the ticked contacts and records them in the Outbox, while a resumed one
 * takes jobs and design from that record. The selection has to be built before its rows are read,
 * because they are reached through the table's current position. preview walks the same selection
 * but only shows the pages.
 */
#include "SendLoop.h"

#include "MailSettings.h"
#include "Outbox.h"
#include "PageMaker.h"
#include "PasswordStore.h"
#include "Personalisation.h"

#include "DataView.h"
#include "PageDocument.h"
#include "ReportEngine.h"
#include "Scratch.h"

#include <QDir>

#include <exception>

namespace mail {

namespace {

const QString additionalReport = QStringLiteral("additionalimages");

// The outer trim removes the joining space when one of the names is empty, so a contact with only
// a first name gives "Ann" and one with neither gives an empty text.
QString contactName(const QVariantHash &row)
{
    return (row.value(QStringLiteral("fname")).toString().trimmed() + u' '
        + row.value(QStringLiteral("lname")).toString().trimmed())
        .trimmed();
}

// Copies the fields of the current record, so that a job keeps its contact's values after the
// table has moved to the next row.
QVariantHash rowOf(const store::Table &table)
{
    QVariantHash record;
    for (const QString &field : table.def().fieldNames())
        record.insert(field, table.value(field));
    return record;
}

} // namespace

QList<ContactResult> SendOutcome::failures() const
{
    QList<ContactResult> failed;
    for (const ContactResult &result : results) {
        if (!result.ok)
            failed.append(result);
    }
    return failed;
}

int SendOutcome::count(SendState state) const
{
    int n = 0;
    for (const ContactResult &result : results)
        n += result.state == state ? 1 : 0;
    return n;
}

SendLoop::SendLoop(store::DataView &view, Design design)
    : m_view(view)
    , m_design(std::move(design))
{
}

// An empty result means that there is no layout for this design; finishPlan turns it into a
// problem and preview then shows nothing.
QString SendLoop::reportName() const
{
    return output::newsletterReport(m_design.whichpage, m_design.tborder, true);
}

// Ticks shown in the list are stored by buildScratch before it reads them; setting the newsletter record
// again stores the editor's pending edits, which the reports then read.
int SendLoop::buildSelection()
{
    store::Table &newsletter = m_view[QStringLiteral("newsletter")];
    const QString mainText = newsletter.text(QStringLiteral("memo1"));
    int rows = output::buildScratch(m_view, QStringLiteral("tcontacts2"), mainText, true);
    // A false result alone does not end the run; throwIfStoreFailed decides whether there was a
    // failed store to throw for.
    if (!newsletter.setAgain())
        newsletter.throwIfStoreFailed(); // a refused store ends the run before anything is sent
    return rows;
}

// Rows count from 1. Row 1 goes to the start and every other number simply moves one record on, so
// the calls must come as 1, 2, 3 with nothing else moving tcontacts2 in between.
bool SendLoop::nextRow(int row)
{
    store::Table &selection = m_view[QStringLiteral("tcontacts2")];
    return row == 1 ? selection.first() : selection.next();
}

// The settings as stored now, the picture folder, the limit and the policy: what every run shares.
SendPlan SendLoop::basePlan(const MailSettings &settings, const QString &pictureFolder)
{
    SendPlan plan;
    plan.dataFolder = m_view.dataFolder();
    plan.note = settings.passwordNote;
    plan.account = settings.account();
    // The hook runs after the account has been filled from the settings, so what it changes is
    // what the run uses.
    if (m_tuning)
        m_tuning(plan.account);
    plan.senderAddress = settings.senderAddress;
    plan.senderName = settings.senderName;
    plan.perMinute = settings.perMinute;
    plan.retry = m_retry;
    // The path is made absolute and ends in a slash, so a file name can be put straight behind it
    // whatever the current folder is.
    plan.pictureFolder = QDir(pictureFolder).absolutePath() + u'/';
    plan.additionalPage = m_design.extraimages == u"t";
    return plan;
}

// A stored password that cannot be read stops the run before any login: sent empty, it would only be
// refused, and the refusal blamed on the server.
void SendLoop::refuseUnreadablePassword(const MailSettings &settings, QString *problem)
{
    // Only an empty problem is filled, so the first one found is the one the person reads. A
    // readable password leaves passwordUnreadable empty, and the problem then stays empty too.
    if (problem && problem->isEmpty())
        *problem = settings.passwordUnreadable;
}

// The layouts and the pages' data, gathered once for the whole run.
void SendLoop::finishPlan(SendPlan &plan, QString *problem)
{
    // After an earlier problem the run will not start, so the pages are not prepared and
    // plan.pages stays unset.
    if (problem && !problem->isEmpty())
        return;
    const QString report = reportName();
    try {
        // Thrown inside the try on purpose: a missing layout reaches the problem text by the same
        // way as an error from PageMaker.
        if (report.isEmpty())
            throw std::runtime_error(
                QStringLiteral("There is no page layout \"%1\".").arg(m_design.whichpage).toStdString());
        // The page maker is held by a shared pointer, so copies of the plan use the same one and
        // the data is not gathered again.
        plan.pages
            = std::make_shared<PageMaker>(m_view, report, plan.additionalPage, m_design.swhatbackcolor);
    } catch (const std::exception &e) {
        if (problem)
            *problem = QString::fromUtf8(e.what());
    }
}

// Uses the password store that was set, or else a default one that lives just long enough for the
// settings to be read.
MailSettings SendLoop::readSettings()
{
    if (m_passwords)
        return MailSettings::read(m_view, *m_passwords);
    PasswordStore defaultPasswords;
    return MailSettings::read(m_view, defaultPasswords);
}

SendPlan SendLoop::plan(
    const QString &subject, const QString &body, const QString &pictureFolder, QString *problem)
{
    return plan(readSettings(), subject, body, pictureFolder, problem);
}

SendPlan SendLoop::plan(const MailSettings &settings, const QString &subject, const QString &body,
    const QString &pictureFolder, QString *problem)
{
    // Comes before the query and the loop, as both depend on the ticks and edits it stores.
    const int rows = buildSelection();
    SendPlan plan = basePlan(settings, pictureFolder);
    plan.subject = subject;
    plan.body = body;
    // The contacts' records in the same order as the selection (ticked, visible, by record number).
    const QList<QVariantMap> ticked
        = store::queryList(m_view, QStringLiteral("contacts"), QStringLiteral("newsletter"));
    QList<Outbox::Entry> entries;
    for (int row = 1; row <= rows && nextRow(row); ++row) {
        store::Table &selection = m_view[QStringLiteral("tcontacts2")];
        SendJob job;
        job.row = row;
        job.record = rowOf(selection);
        // The record number is matched by position, which is right only when both lists have the
        // same length. With 3 rows and 3 ticked records, row 2 takes ticked[1]; with 4 ticked
        // records, every job gets 0 and not a number that may belong to someone else.
        job.recno = ticked.size() == rows ? ticked[row - 1].value(QStringLiteral("recno")).toLongLong() : 0;
        job.name = contactName(job.record);
        job.address = selection.text(QStringLiteral("email")).trimmed();
        plan.jobs.append(job);
        // The entry repeats the job's row, names and record, because resumePlan later rebuilds the
        // job from the entry alone.
        entries.append(
            { job.row, job.recno, job.name, job.address, SendState::Waiting, {}, {}, {}, job.record });
    }
    if (rows > 0) // tcontacts holds the last contact's row, as after a run that refilled it per page
        store::refillOneRecord(m_view, QStringLiteral("tcontacts"), QStringLiteral("tcontacts2"));
    // The password is checked before finishPlan, which returns at once when a problem is already
    // set.
    refuseUnreadablePassword(settings, problem);
    finishPlan(plan, problem);
    // Nothing is recorded for an empty selection or a run that will not start, so the Outbox holds
    // no new run without messages to send.
    if (!plan.jobs.isEmpty() && (!problem || problem->isEmpty())) {
        Outbox outbox(plan.dataFolder);
        plan.runId = outbox.startRun({ 0, {}, subject, body, m_design.whichpage, m_design.extraimages,
                                         m_design.swhatbackcolor, m_design.tborder },
            entries);
        // An id of 0 means the recording failed. That does not hold up the sending; the person is
        // told through the note, set on a new line after any note from the settings.
        if (plan.runId == 0)
            plan.note += (plan.note.isEmpty() ? QString() : QStringLiteral("\n"))
                + QStringLiteral(
                    "The run could not be recorded in \"%1\", so it cannot be resumed if it is cut short.")
                      .arg(QDir::toNativeSeparators(Outbox::fileName(plan.dataFolder)));
    }
    return plan;
}

SendPlan SendLoop::resumePlan(
    qint64 runId, const QList<SendState> &states, const QString &pictureFolder, QString *problem)
{
    return resumePlan(readSettings(), runId, states, pictureFolder, problem);
}

// Does not call buildSelection: the recipients, subject and text come from the recorded run, so
// ticks changed since then do not alter who gets the newsletter.
SendPlan SendLoop::resumePlan(const MailSettings &settings, qint64 runId, const QList<SendState> &states,
    const QString &pictureFolder, QString *problem)
{
    Outbox outbox(m_view.dataFolder());
    const Outbox::Run recorded = outbox.run(runId);
    // The recorded design replaces the current one and stays in this object afterwards. It has to
    // be set before basePlan, which reads extraimages, and before finishPlan, which picks the
    // layout from it.
    m_design = { recorded.whichpage, recorded.extraimages, recorded.swhatbackcolor, recorded.tborder };
    m_view[QStringLiteral("newsletter")].setAgain();
    SendPlan plan = basePlan(settings, pictureFolder);
    plan.subject = recorded.subject;
    plan.body = recorded.body;
    plan.runId = recorded.id;
    for (const Outbox::Entry &entry : outbox.entries(runId, states))
        plan.jobs.append({ entry.row, entry.recno, entry.name, entry.address, entry.record });
    refuseUnreadablePassword(settings, problem);
    finishPlan(plan, problem);
    // The run is reopened only if it was found and nothing stands in the way, so a failed attempt
    // to resume leaves its record as it was.
    if (plan.runId > 0 && (!problem || problem->isEmpty()))
        outbox.reopen(plan.runId);
    return plan;
}

SendLoop::Outcome SendLoop::run(SendPlan plan, const QString &problem)
{
    // Each job gets its own failed result with the problem as its error, so the summary can still
    // name every contact. No SendRun is made, and nothing is sent.
    if (!problem.isEmpty()) {
        Outcome outcome;
        outcome.contacts = int(plan.jobs.size());
        outcome.stopReason = problem;
        for (const SendJob &job : plan.jobs) {
            ContactResult result { job.row, job.recno, job.name, job.address, SendState::Failed, {}, problem,
                false };
            result.failure = SendFailure::make(SendFailure::Kind::Local);
            // make has put in the general sentence for Local; the actual problem says more and
            // replaces it.
            result.failure.reason = problem;
            outcome.results.append(result);
        }
        return outcome;
    }
    // The plan is moved from here on and must not be read again in this function.
    SendRun run(std::move(plan));
    // The lambdas hold this object and its callbacks, some of which may be unset. The connections
    // end with the local run, so they cannot be called after this function returns.
    QObject::connect(&run, &SendRun::progress, [this](int done, int total) {
        if (m_progress)
            m_progress(done, total);
        if (m_keepPainting)
            m_keepPainting();
    });
    QObject::connect(&run, &SendRun::sending, [this](int, int, const QString &, const QString &address) {
        if (m_sending)
            m_sending(address);
    });
    run.execute();
    return run.outcome();
}

SendLoop::Outcome SendLoop::send(const QString &subject, const QString &body, const QString &pictureFolder)
{
    QString problem;
    SendPlan sending = plan(subject, body, pictureFolder, &problem);
    return run(std::move(sending), problem);
}

SendLoop::Outcome SendLoop::resume(qint64 runId, const QList<SendState> &states, const QString &pictureFolder)
{
    QString problem;
    SendPlan sending = resumePlan(runId, states, pictureFolder, &problem);
    return run(std::move(sending), problem);
}

// Returns the number of documents shown, not of contacts: 2 ticked contacts with the additional
// page give 4.
int SendLoop::preview()
{
    int rows = buildSelection();
    int shown = 0;
    const QString report = reportName();
    for (int row = 1; row <= rows && nextRow(row) && !report.isEmpty(); ++row) {
        QStringList reports { report };
        if (m_design.extraimages == u"t")
            reports.append(additionalReport);
        for (const QString &name : reports) {
            // tcontacts is filled again from the current selection row before each report, so both
            // reports of a contact start from the same single record.
            store::refillOneRecord(m_view, QStringLiteral("tcontacts"), QStringLiteral("tcontacts2"));
            std::unique_ptr<output::PageDocument> page
                = output::runReport(m_view, name, m_design.swhatbackcolor, 1, 1);
            ask::asker().preview(*page);
            ++shown;
        }
    }
    return shown;
}

// One contact gets a plain sentence, several get a count such as "2 of 3 newsletters were sent.",
// and below it stands one line for each result that is not ok. The note comes last, and also when
// everything was sent.
QString SendLoop::summary(const Outcome &outcome)
{
    if (outcome.contacts == 0)
        return QStringLiteral("No contact is ticked, so no newsletter was sent.");
    QString text = outcome.contacts == 1
        ? (outcome.sent == 1 ? QStringLiteral("The newsletter was sent.")
                             : QStringLiteral("The newsletter was not sent."))
        : QStringLiteral("%1 of %2 newsletters were sent.").arg(outcome.sent).arg(outcome.contacts);
    const QList<ContactResult> failed = outcome.failures();
    if (!failed.isEmpty()) {
        text += QStringLiteral("\n\nNot sent:");
        for (const ContactResult &result : failed) {
            QString who = result.name.isEmpty() ? QStringLiteral("(no name)") : result.name;
            QString where = result.address.isEmpty() ? QStringLiteral("no e-mail address") : result.address;
            // The three texts go into one call of arg, which replaces them in a single pass; in
            // chained calls a "%2" inside a name would be taken for a place marker.
            text += QStringLiteral("\n%1 (%2): %3").arg(who, where, result.error);
        }
    }
    if (!outcome.note.isEmpty())
        text += QStringLiteral("\n\n") + outcome.note;
    return text;
}

} // namespace mail
