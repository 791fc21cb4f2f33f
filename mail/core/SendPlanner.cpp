#include "SendPlanner.h"

#include "MailSettings.h"
#include "Outbox.h"
#include "PasswordStore.h"

#include "Asker.h"
#include "DataView.h"
#include "EditionGatherer.h"
#include "EditionPages.h"
#include "PageDocument.h"
#include "PageSequence.h"
#include "ReportEngine.h"
#include "StoreError.h"

#include <QDir>

#include <QCoreApplication>
#include <exception>

namespace mail {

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

SendPlanner::SendPlanner(store::DataView &view, Design design, std::shared_ptr<output::RenderContext> context)
    : m_view(view)
    , m_design(std::move(design))
    , m_context(std::move(context))
{
}

QString SendPlanner::reportName() const
{
    return output::newsletterReport(m_design.whichpage, m_design.tborder, true);
}

SendPlanner::Gathered SendPlanner::withPages(output::Edition edition) const
{
    Gathered gathered;
    try {
        gathered.pages = std::make_shared<const output::EditionPages>(edition, m_context);
    } catch (const store::StoreError &error) {
        gathered.failure = store::Failure::of(error);
    }
    gathered.edition = std::move(edition);
    return gathered;
}

// Ticks shown in the list are stored before the selection is built; setting the newsletter record again
// stores the editor's pending edits, which the pages then read.
SendPlanner::Gathered SendPlanner::gather(const QString &subject, const QString &body)
{
    return withPages(output::EditionGatherer(m_view).forMail(m_design, subject, body));
}

// The settings as stored now, the picture folder, the limit and the policy: what every run shares.
SendPlan SendPlanner::basePlan(const MailSettings &settings, const QString &pictureFolder)
{
    SendPlan plan;
    plan.dataFolder = m_view.dataFolder();
    plan.note = settings.passwordNote;
    plan.account = settings.account();
    if (m_tuning)
        m_tuning(plan.account);
    plan.senderAddress = settings.senderAddress;
    plan.senderName = settings.senderName;
    plan.perMinute = settings.perMinute;
    plan.retry = m_retry;
    plan.outboxSync = m_outboxSync;
    plan.pictureFolder = QDir(pictureFolder).absolutePath() + u'/';
    plan.additionalPage = m_design.extraimages == u"t";
    return plan;
}

// Every contact's address (trimmed) by record; deleted contacts are not in it.
QHash<qint64, QString> SendPlanner::bookAddresses(const QString &dataFolder)
{
    store::DataView reader(dataFolder);
    store::Table &contacts = reader.open(QStringLiteral("contacts"));
    QHash<qint64, QString> addresses;
    for (bool more = contacts.first(); more; more = contacts.next())
        addresses.insert(contacts.recno(), contacts.text(QStringLiteral("email")).trimmed());
    contacts.throwIfStoreFailed();
    return addresses;
}

QString SendPlanner::skipReason(const QHash<qint64, QString> &book, qint64 recno, const QString &address)
{
    if (recno <= 0 || !book.contains(recno))
        return QCoreApplication::translate("mail", "Skipped: no longer in the contact book.");
    const QString now = book.value(recno);
    if (now.compare(address.trimmed(), Qt::CaseInsensitive) == 0)
        return {};
    return now.isEmpty()
        ? QCoreApplication::translate("mail", "Skipped: the contact has no e-mail address now.")
        : QCoreApplication::translate("mail", "Skipped: the contact's e-mail address is now %1.").arg(now);
}

bool SendPlanner::confirmResume(const QString &title, const SendPlan &plan)
{
    auto line = [](const QString &name, const QString &address) {
        return QStringLiteral("\n%1 (%2)")
            .arg(name.isEmpty() ? QCoreApplication::translate("mail", "(no name)") : name, address);
    };
    constexpr int shownAtMost = 15;
    QString skippedText;
    for (const ContactResult &result : plan.skipped)
        skippedText += line(result.name, result.address) + QStringLiteral(": ") + result.error;
    if (!skippedText.isEmpty())
        skippedText = QCoreApplication::translate("mail", "\n\nNot sent to:") + skippedText;
    if (plan.jobs.isEmpty()) {
        ask::asker().message(title,
            QCoreApplication::translate("mail",
                "Nothing was sent: none of those contacts is in the contact book as the run "
                "recorded them.")
                + skippedText,
            ask::Asker::Buttons::Ok, ask::Asker::Icon::Exclamation);
        return false;
    }
    QString text = plan.jobs.size() == 1
        ? QCoreApplication::translate("mail", "Send the newsletter \"%1\" to this contact?").arg(plan.subject)
        : QCoreApplication::translate("mail", "Send the newsletter \"%1\" to these %2 contacts?")
              .arg(plan.subject)
              .arg(plan.jobs.size());
    text += u'\n';
    for (qsizetype i = 0; i < plan.jobs.size() && i < shownAtMost; ++i)
        text += line(plan.jobs[i].name, plan.jobs[i].address);
    if (plan.jobs.size() > shownAtMost)
        text += QCoreApplication::translate("mail", "\n\u2026 and %1 more")
                    .arg(plan.jobs.size() - shownAtMost);
    return ask::asker().message(title, text + skippedText, ask::Asker::Buttons::YesNo,
               ask::Asker::Icon::Question, ask::Asker::Button::No)
        == ask::Asker::Button::Yes;
}

// Why nothing can be sent at all. A stored password that cannot be read stops the run before any login:
// sent empty, it would only be refused, and the refusal blamed on the server.
store::Failure SendPlanner::refusal(const MailSettings &settings, const Gathered &gathered)
{
    if (!settings.passwordUnreadable.isEmpty())
        return { settings.passwordUnreadable, QString() };
    return gathered.failure;
}

MailSettings SendPlanner::readSettings()
{
    if (m_passwords)
        return MailSettings::read(m_view, *m_passwords);
    PasswordStore defaultPasswords;
    return MailSettings::read(m_view, defaultPasswords);
}

SendPlan SendPlanner::plan(const QString &subject, const QString &body, const QString &pictureFolder)
{
    return plan(readSettings(), subject, body, pictureFolder);
}

SendPlan SendPlanner::plan(
    const MailSettings &settings, const QString &subject, const QString &body, const QString &pictureFolder)
{
    return plan(settings, gather(subject, body), pictureFolder);
}

SendPlan SendPlanner::plan(
    const MailSettings &settings, const Gathered &gathered, const QString &pictureFolder)
{
    const output::Edition &edition = gathered.edition;
    SendPlan plan = basePlan(settings, pictureFolder);
    plan.subject = edition.subject;
    plan.body = edition.message;
    plan.pages = gathered.pages;
    plan.jobs = edition.recipients; // the pages' recipients, one for one
    plan.refusal = refusal(settings, gathered);
    if (plan.jobs.isEmpty() || plan.refusal.failed())
        return plan;
    QList<Outbox::Entry> entries;
    for (const SendJob &job : plan.jobs)
        entries.append(
            { job.row, job.recno, job.name, job.address, SendState::Waiting, {}, {}, {}, job.record });
    Outbox outbox(plan.dataFolder);
    output::Edition shared = edition; // the recipients are kept one a row, with their states
    shared.recipients.clear();
    plan.runId = outbox
                     .startRun({ 0, {}, edition.subject, edition.message, m_design.whichpage,
                                   m_design.extraimages, m_design.swhatbackcolor, m_design.tborder, false,
                                   false, 0, 0, 0, 0, shared.toJson() },
                         entries)
                     .id;
    if (plan.runId == 0)
        plan.note += (plan.note.isEmpty() ? QString() : QStringLiteral("\n"))
            + QCoreApplication::translate("mail",
                "The run could not be recorded in \"%1\", so it cannot be resumed if it is cut short.")
                  .arg(QDir::toNativeSeparators(Outbox::fileName(plan.dataFolder)));
    return plan;
}

SendPlan SendPlanner::resumePlan(qint64 runId, const QList<SendState> &states, const QString &pictureFolder)
{
    return resumePlan(readSettings(), runId, states, pictureFolder);
}

// The run's own edition, read back from the outbox: the pages are those of the run that was cut short.
// A run recorded before editions were kept takes what the pages share from the view.
SendPlan SendPlanner::resumePlan(
    const MailSettings &settings, qint64 runId, const QList<SendState> &states, const QString &pictureFolder)
{
    Outbox outbox(m_view.dataFolder());
    const Outbox::Run recorded = outbox.run(runId);
    m_design = { recorded.whichpage, recorded.extraimages, recorded.swhatbackcolor, recorded.tborder };
    output::Edition edition = recorded.edition.isEmpty()
        ? output::EditionGatherer(m_view).forNewsletter(m_design)
        : output::Edition::fromJson(recorded.edition);
    edition.design = m_design;
    edition.subject = recorded.subject;
    edition.message = recorded.body;
    edition.recipients.clear();
    // Only contacts still in the book with the address the run recorded: an outbox planted in the data
    // folder, or carried over with a copied one, mails nobody the person did not choose.
    const QHash<qint64, QString> book = bookAddresses(m_view.dataFolder());
    QList<ContactResult> skipped;
    for (const Outbox::Entry &entry : outbox.entries(runId, states)) {
        const QString why = skipReason(book, entry.recno, entry.address);
        if (why.isEmpty())
            edition.recipients.append({ entry.row, entry.recno, entry.name, entry.address, entry.record });
        else
            skipped.append({ entry.row, entry.recno, entry.name, entry.address, SendState::Failed,
                SendFailure::make(SendFailure::Kind::Local), why, false });
    }
    for (ContactResult &result : skipped)
        result.failure.reason = result.error;
    const Gathered gathered = withPages(std::move(edition));
    SendPlan plan = basePlan(settings, pictureFolder);
    plan.subject = recorded.subject;
    plan.body = recorded.body;
    plan.runId = recorded.id;
    plan.pages = gathered.pages;
    plan.jobs = gathered.edition.recipients;
    plan.skipped = skipped;
    plan.refusal = refusal(settings, gathered);
    // An outbox that cannot take the run back cannot record what the resume sends: nothing is sent then.
    if (plan.runId > 0 && !plan.refusal.failed())
        plan.refusal = outbox.reopen(plan.runId);
    return plan;
}

SendPlanner::Outcome SendPlanner::run(SendPlan plan)
{
    if (plan.refusal.failed()) {
        const QString problem = plan.refusal.sentence;
        Outcome outcome;
        outcome.contacts = int(plan.jobs.size());
        outcome.stopReason = problem;
        for (const SendJob &job : plan.jobs) {
            ContactResult result { job.row, job.recno, job.name, job.address, SendState::Failed, {}, problem,
                false };
            result.failure = SendFailure::make(SendFailure::Kind::Local);
            result.failure.reason = problem;
            outcome.results.append(result);
        }
        return outcome;
    }
    SendRun run(std::move(plan));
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

SendPlanner::Outcome SendPlanner::send(
    const QString &subject, const QString &body, const QString &pictureFolder)
{
    return run(plan(subject, body, pictureFolder));
}

SendPlanner::Outcome SendPlanner::resume(
    qint64 runId, const QList<SendState> &states, const QString &pictureFolder)
{
    SendPlan sending = resumePlan(runId, states, pictureFolder);
    if (!sending.refusal.failed()
        && !confirmResume(QCoreApplication::translate("mail", "Email Newsletter"), sending)) {
        Outcome declined; // nothing sent, nothing changed in the outbox
        declined.runId = runId;
        declined.stopped = true;
        return declined;
    }
    return run(std::move(sending));
}

int SendPlanner::preview()
{
    const Gathered gathered = gather({}, {});
    if (!gathered.pages) {
        if (gathered.edition.report(true).isEmpty())
            return 0; // a layout code outside the twelve previews nothing
        throw store::StoreError(gathered.failure.sentence, gathered.failure.file, gathered.failure.kind);
    }
    if (gathered.pages->count() == 0)
        return 0;
    // One window for all: each contact's page, then that contact's additional page, named by contact.
    const std::unique_ptr<output::PageSequence> pages = gathered.pages->contactSequence();
    ask::asker().preview(*pages);
    return pages->pageCount();
}

QString SendPlanner::summary(const Outcome &outcome)
{
    if (outcome.contacts == 0)
        return QCoreApplication::translate("mail", "No contact is ticked, so no newsletter was sent.");
    QString text = outcome.contacts == 1
        ? (outcome.sent == 1 ? QCoreApplication::translate("mail", "The newsletter was sent.")
                             : QCoreApplication::translate("mail", "The newsletter was not sent."))
        : QCoreApplication::translate("mail", "%1 of %2 newsletters were sent.")
              .arg(outcome.sent)
              .arg(outcome.contacts);
    const QList<ContactResult> failed = outcome.failures();
    if (!failed.isEmpty()) {
        text += QCoreApplication::translate("mail", "\n\nNot sent:");
        for (const ContactResult &result : failed) {
            QString who
                = result.name.isEmpty() ? QCoreApplication::translate("mail", "(no name)") : result.name;
            QString where = result.address.isEmpty()
                ? QCoreApplication::translate("mail", "no e-mail address")
                : result.address;
            text += QStringLiteral("\n%1 (%2): %3").arg(who, where, result.error);
        }
    }
    if (!outcome.note.isEmpty())
        text += QStringLiteral("\n\n") + outcome.note;
    return text;
}

} // namespace mail
