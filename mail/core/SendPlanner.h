#pragma once

#include "DesignSettings.h"
#include "Edition.h"
#include "Failure.h"
#include "SendPolicy.h"
#include "SendResult.h"
#include "SendRun.h"
#include "SmtpAccount.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace store {
class DataView;
}

namespace output {
class EditionPages;
class RenderContext;
} // namespace output

namespace mail {

class PasswordStore;
struct MailSettings;

/// The e-mail window's Send Emails and Preview, without the window: gathers one edition per click
/// (output::EditionGatherer: the selection of ticked contacts in `tcontacts2`, the newsletter as stored,
/// what the pages share), plans the run from it, records it in the outbox and hands it to a SendRun (on
/// a thread of its own for the window, here for send()); or shows the edition's pages. A resumed run
/// reads its edition back from the outbox. Works in the editor's data view.
class SendPlanner
{
public:
    /// The design settings the window was opened with.
    using Design = output::DesignSettings;

    using ContactResult = mail::ContactResult;
    using Outcome = SendOutcome;

    /// The pages are made through the given render context.
    SendPlanner(store::DataView &view, Design design, std::shared_ptr<output::RenderContext> context);

    void setProgress(std::function<void(int done, int total)> progress) { m_progress = std::move(progress); }
    /// Told each recipient address (trimmed) just before its message is handed to the server.
    void setSending(std::function<void(const QString &recipient)> sending) { m_sending = std::move(sending); }
    /// Called between contacts, so that windows stay painted during send().
    void setKeepPainting(std::function<void()> keepPainting) { m_keepPainting = std::move(keepPainting); }
    /// Lets tests point the run at a server with a certificate of their own and shorter time-outs.
    void setAccountTuning(std::function<void(SmtpAccount &)> tuning) { m_tuning = std::move(tuning); }
    void setPasswordStore(PasswordStore *passwords) { m_passwords = passwords; }
    /// Lets tests retry after milliseconds instead of minutes.
    void setRetryPolicy(RetryPolicy retry) { m_retry = std::move(retry); }
    /// Whether the runs' outbox waits for the disk at each change (see Outbox::Sync).
    void setOutboxSync(Outbox::Sync sync) { m_outboxSync = sync; }

    /// One click's edition and its pages; pages is null when the layout cannot be loaded, and failure
    /// says why.
    struct Gathered
    {
        output::Edition edition;
        std::shared_ptr<const output::EditionPages> pages;
        store::Failure failure;
    };

    /// Gathers the edition of a Send Emails, Send Test or Preview click (see output::EditionGatherer)
    /// and loads its layouts. Throws store::StoreError when the view cannot be read or stored.
    Gathered gather(const QString &subject, const QString &body);
    /// The run of a gathered edition with these settings (password included, as the caller read them),
    /// recorded in the outbox; its refusal says why when nothing can be sent at all (a missing layout).
    SendPlan plan(const MailSettings &settings, const Gathered &gathered, const QString &pictureFolder);

    /// Everything a Send Emails run needs: builds the selection, stores the editor's pending newsletter
    /// edits, takes the mail settings (password included, as the caller read them), gathers the pages'
    /// data and records the run in the outbox. The pages go as "newsletter" N ".jpg" (and
    /// "additionalimages.jpg") into the picture folder. Its refusal says why when nothing can be sent at
    /// all (a missing layout).
    SendPlan plan(const MailSettings &settings, const QString &subject, const QString &body,
        const QString &pictureFolder);
    /// The same with the settings read here, the password waited for (see MailSettings::read).
    SendPlan plan(const QString &subject, const QString &body, const QString &pictureFolder);
    /// A run that goes on with a recorded run's contacts in the given states (those not sent yet, or those
    /// that failed), with its subject, text and design, under the same run in the outbox.
    SendPlan resumePlan(const MailSettings &settings, qint64 runId, const QList<SendState> &states,
        const QString &pictureFolder);
    SendPlan resumePlan(qint64 runId, const QList<SendState> &states, const QString &pictureFolder);
    /// The mail settings as stored now, the password waited for.
    MailSettings readSettings();

    /// Send Emails here, until it is over: one message per ticked contact with the subject and text as typed.
    Outcome send(const QString &subject, const QString &body, const QString &pictureFolder);
    /// A resumed run, here, until it is over.
    Outcome resume(qint64 runId, const QList<SendState> &states, const QString &pictureFolder);
    /// Runs a plan here (the callbacks above are told as it goes); a refused plan sends nothing.
    Outcome run(SendPlan plan);

    /// Preview: each contact's page, each followed (flag "t") by that contact's additional-images page,
    /// in row order, in one preview through the Asker, each page named by its contact. No file is
    /// written and nothing is sent. Returns the pages shown (0, and no preview, when nobody is ticked).
    int preview();

    /// Before a resume mails anyone: "Send the newsletter "…" to these 3 contacts?" with their names and
    /// those skipped with why, through the Asker, No by default. False when the person says No, or when
    /// nobody is left to mail (the person is told so).
    static bool confirmResume(const QString &title, const SendPlan &plan);

    /// The one message at the end of a send: how many went out, and each contact that failed with why.
    static QString summary(const Outcome &outcome);

    QString reportName() const; ///< the single-contact report of the layout code and border flag

private:
    SendPlan basePlan(const MailSettings &settings, const QString &pictureFolder);
    Gathered withPages(output::Edition edition) const;
    static store::Failure refusal(const MailSettings &settings, const Gathered &gathered);
    static QHash<qint64, QString> bookAddresses(const QString &dataFolder);
    /// Why a recorded contact is not mailed again: gone from the book, or its address changed; empty
    /// when it is still there as recorded.
    static QString skipReason(const QHash<qint64, QString> &book, qint64 recno, const QString &address);

    store::DataView &m_view;
    Design m_design;
    std::shared_ptr<output::RenderContext> m_context;
    std::function<void(int, int)> m_progress;
    std::function<void()> m_keepPainting;
    std::function<void(const QString &)> m_sending;
    std::function<void(SmtpAccount &)> m_tuning;
    PasswordStore *m_passwords = nullptr;
    RetryPolicy m_retry;
    Outbox::Sync m_outboxSync = Outbox::Sync::Full;
};

} // namespace mail
