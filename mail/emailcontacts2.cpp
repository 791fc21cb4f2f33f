/*
 * Runs a newsletter mailing from one window: contacts are ticked, a subject and text typed, and
 * the result sent, tested, previewed or taken up again after a broken run. A send or test first
 * gathers its content inside the click, with m_busy set, and then hands it to a job kept in m_job.
 * The job's signals lead through startJob() and showProgress() to jobEnded(), which lets go of the
 * job before it reports. While m_busy or m_job is set, busy() turns new requests away, so two jobs
 * never overlap. A resumed run takes the same path but plans from a run id instead of gathering.
 */
#include "emailcontacts2.h"

#include "KeyringWaitRow.h"
#include "MailSettings.h"
#include "PasswordStore.h"
#include "PlainLabel.h"
#include "PreSendCheck.h"
#include "RenderContext.h"
#include "ResumeBar.h"
#include "SendPlanner.h"
#include "SendRun.h"
#include "WindowKeys.h"
#include "emailsettings.h"
#include "sendprogress.h"
#include "sendresults.h"

#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "editcontact.h"

#include "Asker.h"
#include "Attempt.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "SpellCheck.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

namespace mail {

namespace {

// The decorative picture; a picture that cannot be read leaves an empty frame.
QLabel *decoration(const store::Folders &folders, QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAccessibleName(emailcontacts2::tr("Newsletter picture"));
    picture->setFixedSize(120, 90);
    picture->setFrameShape(QFrame::StyledPanel);
    QImageReader reader(folders.image(QStringLiteral("newsletter.jpg")));
    reader.setAutoTransform(true);
    // The size is asked for before decoding, so the picture is decoded at the size it is shown. It
    // must fit into 120 by 90 with its proportions kept: a picture of 400 by 200 becomes 120 by
    // 60.
    QSize size
        = reader.size().isValid() ? reader.size().scaled(picture->size(), Qt::KeepAspectRatio) : QSize();
    if (size.isValid()) {
        reader.setScaledSize(size);
        QImage image = reader.read();
        if (!image.isNull())
            picture->setPixmap(QPixmap::fromImage(image));
    }
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

} // namespace

// The data view is held by reference and must outlive the window, while the render context is
// shared. The parts are built in the order they depend on each other: the contacts table is opened
// first, then the list on it, then the controls that setRunning() switches.
emailcontacts2::emailcontacts2(store::DataView &editorView, const output::DesignSettings &design,
    std::shared_ptr<output::RenderContext> context, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(editorView)
    , m_context(std::move(context))
    , m_whichpage(design.whichpage)
    , m_extraimages(design.extraimages)
    , m_swhatbackcolor(design.swhatbackcolor)
    , m_tborder(design.tborder)
    , m_jobs(std::make_shared<MailJobs>())
{
    setObjectName(QStringLiteral("emailcontacts2"));
    shell::WindowKeys::install(this); // Escape closes, Enter presses the default button
    setWindowTitle(emailcontacts2::tr("Email Newsletter"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_view.apply(store::DataSettings::full());
    // The table is opened only when the view does not have it yet. The current table's name is
    // taken beforehand, so that the editor finds the same table selected afterwards; with none
    // selected there is nothing to put back.
    if (!m_view.isOpen(QStringLiteral("contacts"))) {
        const QString current = m_view.currentName();
        m_view.open(QStringLiteral("contacts"), store::Buffering::Record); // as the editor holds it
        if (!current.isEmpty())
            m_view.select(current);
    }

    auto *top = new QHBoxLayout;
    // The member is used here because the constructor's parameter was moved from in the
    // initialiser list and is empty by now.
    top->addWidget(decoration(m_context->folders(), this), 0, Qt::AlignTop);
    top->addWidget(buildList(), 1);
    auto *layout = new QVBoxLayout(this);
    // Tells what the last run left undone and offers to go on.
    m_resumeBar = new ResumeBar(m_view.dataFolder(), this);
    connect(m_resumeBar, &ResumeBar::resumeNotSent, this,
        [this] { shell::attempt(this, [this] { resumeNotSent(); }); });
    connect(m_resumeBar, &ResumeBar::resumeFailed, this,
        [this] { shell::attempt(this, [this] { resumeFailed(); }); });
    layout->addWidget(m_resumeBar);
    layout->addLayout(top, 1);
    layout->addWidget(buildTexts());
    // The row is given a function rather than a job, because m_job changes with each send or test
    // and is null between them.
    m_waiting = new KeyringWaitRow([this] { return m_job ? m_job->keyringQuestion() : nullptr; }, this);
    layout->addWidget(m_waiting);
    layout->addWidget(buildButtons());
    resize(620, 560);
    // This has to come after the three build functions, which make these widgets. The buttons are
    // found by the object names given to addButton(), so a renamed button would drop out as a null
    // entry. "close" is left out on purpose of staying usable: the window can be closed during a
    // run.
    m_runControls = { m_list, m_subject, m_body };
    for (const char *name : { "selectall", "deselectall", "sendemails", "sendtest", "preview", "configure" })
        m_runControls.append(findChild<QPushButton *>(QLatin1String(name)));
    // isHidden() is asked rather than isVisible(), because nothing is visible until the window
    // itself is shown.
    if (!m_resumeBar->isHidden()) // the list keeps its room below the offers
        resize(width(), height() + m_resumeBar->sizeHint().height());
}

emailcontacts2::~emailcontacts2() = default; // a job still on its way is stopped and waited for

// Takes effect with the next job or settings window; a job already in m_job is left alone.
void emailcontacts2::setJobs(std::shared_ptr<MailJobs> jobs) { m_jobs = std::move(jobs); }

QWidget *emailcontacts2::buildList()
{
    auto *area = new QWidget(this);
    using Column = contacts::ContactChoiceModel::Column;
    // The model reads the contacts table of the view, so the constructor must have opened it
    // before this runs. The tick box has to stay the first column, as tickOnly() sets its ticks in
    // column 0.
    m_model = new contacts::ContactChoiceModel(m_view[QStringLiteral("contacts")],
        { Column::tickBox(),
            Column::textField(
                QStringLiteral("fname"), tr(" First Name"), true, QStringLiteral("NEWSLETTER"), true),
            Column::textField(QStringLiteral("email"), tr(" Email:"), true) },
        this);
    m_list = new contacts::ContactChoiceView(m_model, area);
    m_list->setObjectName(QStringLiteral("contactlist"));
    connect(m_list, &contacts::ContactChoiceView::contactActivated, this,
        [this](qint64 recno) { shell::attempt(this, [this, recno] { openContact(recno); }); });
    QLabel *label = shell::plainLabel(emailcontacts2::tr("Select Contacts to Email Newsletter to:"), area);
    label->setBuddy(m_list);
    m_list->setAccessibleName(label->text()); // a list is spoken as the label over it reads
    auto *all = addButton(area, emailcontacts2::tr("Select All"), QStringLiteral("selectall"));
    auto *none = addButton(area, emailcontacts2::tr("Deselect All"), QStringLiteral("deselectall"));
    connect(all, &QPushButton::clicked, m_model, [this] { m_model->setAllTicked(true); });
    connect(none, &QPushButton::clicked, m_model, [this] { m_model->setAllTicked(false); });
    auto *ticks = new QHBoxLayout;
    ticks->addWidget(all);
    ticks->addWidget(none);
    ticks->addStretch();
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addLayout(ticks);
    return area;
}

QWidget *emailcontacts2::buildTexts()
{
    auto *area = new QWidget(this);
    m_subject = new QLineEdit(area);
    m_subject->setObjectName(QStringLiteral("subject"));
    m_body = new QPlainTextEdit(area);
    m_body->setObjectName(QStringLiteral("body"));
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the box.
    m_body->setTabChangesFocus(true);
    QLabel *subject = shell::plainLabel(emailcontacts2::tr("Subject:"), area);
    subject->setBuddy(m_subject);
    QLabel *message = shell::plainLabel(emailcontacts2::tr("Message:"), area);
    message->setBuddy(m_body);
    m_subject->setAccessibleName(emailcontacts2::tr("Subject"));
    m_body->setAccessibleName(emailcontacts2::tr("Message"));
    spell::checkSpelling(m_subject, spell::family::mail);
    spell::checkSpelling(m_body, spell::family::mail);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(subject);
    layout->addWidget(m_subject);
    layout->addWidget(message);
    layout->addWidget(m_body);
    return area;
}

QWidget *emailcontacts2::buildButtons()
{
    auto *area = new QWidget(this);
    auto *layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton *send = addButton(area, emailcontacts2::tr("Send Emails"), QStringLiteral("sendemails"));
    QPushButton *test = addButton(area, emailcontacts2::tr("Send Test"), QStringLiteral("sendtest"));
    // Kept in a member because its text changes while a test is on its way.
    m_testButton = test;
    test->setToolTip(emailcontacts2::tr("Sends the first ticked contact's message to your own address"));
    connect(test, &QPushButton::clicked, this, [this] { shell::attempt(this, [this] { sendTest(); }); });
    QPushButton *show = addButton(area, emailcontacts2::tr("Preview"), QStringLiteral("preview"));
    QPushButton *settings
        = addButton(area, emailcontacts2::tr("Configure Email Settings"), QStringLiteral("configure"));
    QPushButton *close = addButton(area, emailcontacts2::tr("Close"), QStringLiteral("close"));
    connect(send, &QPushButton::clicked, this, [this] { shell::attempt(this, [this] { sendEmails(); }); });
    connect(show, &QPushButton::clicked, this, [this] { shell::attempt(this, [this] { preview(); }); });
    connect(settings, &QPushButton::clicked, this,
        [this] { shell::attempt(this, [this] { configureSettings(); }); });
    // This goes through closeEvent() just as the title bar does, so a running send is asked about
    // here too.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *button : { send, test, show, settings })
        layout->addWidget(button);
    layout->addStretch();
    layout->addWidget(close);
    return area;
}

QPushButton *emailcontacts2::addButton(QWidget *parent, const QString &text, const QString &name)
{
    auto *button = new QPushButton(text, parent);
    // The constructor looks buttons up by this name when it fills m_runControls.
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QString emailcontacts2::subject() const { return m_subject->text(); }

QString emailcontacts2::body() const { return m_body->toPlainText(); }

// A planner is made afresh for each use, from the window's design values as they are at that
// moment; they are also properties and may have been changed. The four values go in by position,
// so their order matters.
SendPlanner emailcontacts2::makePlanner()
{
    return SendPlanner(m_view, { m_whichpage, m_extraimages, m_swhatbackcolor, m_tborder }, m_context);
}

bool emailcontacts2::isWaitingForKeyring() const { return m_job && m_job->keyringQuestion(); }

// Having a job is not enough: it must be a run, and it must be working. closeEvent() relies on
// this to ask its question for a run but not for a test.
bool emailcontacts2::isSending() const
{
    return m_job && m_job->kind() == MailJob::Kind::SendRun && m_job->isWorking();
}

bool emailcontacts2::isTesting() const
{
    return m_job && m_job->kind() == MailJob::Kind::SendTest && m_job->isWorking();
}

// One click, one edition: the selection is built and the newsletter stored once, and the check, the
// run and its pages all read that edition. The job asks the keyring for the password (the window takes
// input meanwhile, and its waiting row can stop it), then plans the run and sends on a thread of its
// own; Stop ends it within a second. Edits made meanwhile do not change what it sends.
void emailcontacts2::sendEmails()
{
    // The buttons are not disabled until startJob(), so this check also covers a second call that
    // arrives while the first is still gathering or asking.
    if (busy())
        return;
    // Declared outside the block because it is needed after m_busy has been put back. The guard
    // restores m_busy on the early return and on an exception too; from startJob() on, m_job marks
    // the window as busy.
    SendPlanner::Gathered gathered;
    {
        // Before the run: what would go wrong, with "Send Anyway" and "Cancel"; nothing when all is well.
        QScopedValueRollback<bool> busy(m_busy, true);
        gathered = makePlanner().gather(subject(), body());
        // Gathering works on the same data view as the list, so the list is read again before any
        // question is put.
        m_model->reload();
        if (!PreSendCheck::confirm(
                PreSendCheck::problems(PreSendCheck::gather(gathered, MailSettings::readFields(m_view)))))
            return;
    }
    // The content is captured by copy, because this function may have returned before the job asks
    // for its plan.
    startJob(m_jobs->sendRun(m_view, [this, gathered](const MailSettings &settings) {
        return makePlanner().plan(settings, gathered, QDir::currentPath());
    }));
}

// The run's controls rest while a job is on its way, so what is sent is what was there when asked.
void emailcontacts2::startJob(std::unique_ptr<MailJob> job)
{
    // Assigning would destroy an earlier job, so m_job must be empty here. The three callers see
    // to that by checking busy() first.
    m_job = std::move(job);
    // The signals are connected before start(), so one sent during start() is not lost.
    connect(m_job.get(), &MailJob::started, this, [this] {
        if (m_job->kind() == MailJob::Kind::SendRun)
            showProgress();
        else
            m_testButton->setText(emailcontacts2::tr("Sending Test\u2026"));
    });
    // Remembers the address being sent to, which the emailto property gives out.
    connect(m_job.get(), &MailJob::sending, this,
        [this](int, int, const QString &, const QString &address) { m_emailto = address; });
    connect(m_job.get(), &MailJob::finished, this, &emailcontacts2::jobEnded);
    // The controls are switched off before start(). The other way round, a job that ended inside
    // start() would have them switched on by jobEnded() and then off again for good.
    setRunning(true);
    m_job->start();
    // Asked after start(), since the row looks for a keyring question in the job and there is none
    // to find before.
    m_waiting->watch();
}

void emailcontacts2::showProgress()
{
    // The results of an earlier run make way for the new progress window. The pointer clears
    // itself when that window is deleted, so a closed one is not touched.
    if (m_results)
        m_results->close();
    m_progress = new sendprogress(this);
    connect(m_job.get(), &MailJob::sending, m_progress, &sendprogress::setSending);
    connect(m_job.get(), &MailJob::progress, m_progress, &sendprogress::setProgress);
    connect(m_job.get(), &MailJob::waiting, m_progress, &sendprogress::setWaiting);
    // Stop only passes the request on to the job. The progress window stays until runEnded() or
    // closeEvent() removes it.
    connect(m_progress, &sendprogress::stopRequested, m_job.get(), &MailJob::stop);
    // The size must be settled before the centring, which works from it. With the frame's centre
    // at (500, 400) and a progress window of 300 by 100, whose own centre is (149, 49), the top
    // left corner lands on (351, 351).
    m_progress->adjustSize();
    m_progress->move(frameGeometry().center() - m_progress->rect().center());
    m_progress->show();
}

void emailcontacts2::jobEnded(const MailJob::Result &result)
{
    // From here m_job is null, so busy() is already false while the messages below are open. The
    // deletion waits for the event loop, because the job is still in the middle of its own signal.
    m_job.release()->deleteLater(); // it is the one telling
    m_waiting->watch();
    setRunning(false);
    // Done for either kind of job; after a run the text was never changed and stays the same.
    m_testButton->setText(emailcontacts2::tr("Send Test"));
    // A stopped keyring wait is looked at first because it can end a test and a run alike. After
    // it come the test, then a run that got under way, and last a run that did not.
    if (result.settings.passwordCancelled) {
        ask::asker().notice(
            emailcontacts2::tr("Nothing was sent: you stopped waiting for the desktop's keyring."));
    } else if (result.kind == MailJob::Kind::SendTest) {
        ask::asker().message(windowTitle(), result.test.text, ask::Asker::Buttons::Ok,
            result.test.ok ? ask::Asker::Icon::Information : ask::Asker::Icon::Exclamation);
    } else if (result.runStarted) {
        runEnded(result.outcome);
    } else if (!result.declined) {
        // No run was started: a refusal is told with its reason, and without one the totals are
        // shown. Someone who declined the question about resuming gets no message.
        ask::asker().message(windowTitle(),
            result.refusal.isEmpty() ? sendresults::totalLine(result.outcome)
                                     : emailcontacts2::tr("Nothing was sent: ") + result.refusal,
            ask::Asker::Buttons::Ok,
            result.refusal.isEmpty() ? ask::Asker::Icon::Information : ask::Asker::Icon::Exclamation);
    }
}

void emailcontacts2::runEnded(const SendOutcome &outcome)
{
    // The copy lets lastOutcome() go on answering after the job and its result are gone.
    m_outcome = outcome;
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    // The list and the resume bar are read anew before the results open, so both show how things
    // stand after the run.
    m_model->reload();
    m_resumeBar->refresh();
    m_results = new sendresults(m_outcome, this);
    connect(m_results, &sendresults::tickOnly, this,
        [this](const QList<qint64> &recnos) { shell::attempt(this, [this, recnos] { tickOnly(recnos); }); });
    m_results->showOver(this);
    emit runFinished();
}

// Switches the list, both text boxes and six buttons together, and the resume bar with them. A
// null entry, left by a button that was not found, is skipped.
void emailcontacts2::setRunning(bool running)
{
    for (QWidget *control : m_runControls) {
        if (control)
            control->setEnabled(!running);
    }
    m_resumeBar->setEnabled(!running);
}

// "Tick only the failed ones": the contacts the run did not reach are ticked, every other is not.
void emailcontacts2::tickOnly(const QList<qint64> &recnos)
{
    // All ticks are cleared first, so the given records alone end up ticked: with 2, 5 and 7
    // ticked and 5 and 9 given, the result is 5 and 9.
    m_model->setAllTicked(false);
    for (qint64 recno : recnos) {
        const int row = m_model->rowOf(recno);
        // A record that the list does not hold has a negative row and is passed over.
        if (row >= 0)
            m_model->setData(m_model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    m_model->reload();
}

QString emailcontacts2::resumeText() const { return m_resumeBar->text(); }

void emailcontacts2::resume(const QList<SendState> &states)
{
    // A run id of 0 means the bar has no run to offer.
    if (busy() || m_resumeBar->runId() == 0)
        return;
    // The run id is captured as it is at the click, so a later change in the bar cannot switch the
    // job to another run. The second function puts a question with the finished plan at hand;
    // sendEmails() passes none, as its question comes before the job.
    startJob(m_jobs->sendRun(
        m_view,
        [this, states, runId = m_resumeBar->runId()](const MailSettings &settings) {
            return makePlanner().resumePlan(settings, runId, states, QDir::currentPath());
        },
        [this](const SendPlan &plan) { return SendPlanner::confirmResume(windowTitle(), plan); }));
}

void emailcontacts2::resumeNotSent()
{
    // Sending is included, so a contact left in that state when a run broke off is taken up again.
    // Failed ones are left to resumeFailed().
    resume({ SendState::Waiting, SendState::Sending, SendState::NotSent });
}

void emailcontacts2::resumeFailed() { resume({ SendState::Failed }); }

// The test is made from this click's edition and sent from a thread of its own: the window takes
// input meanwhile, and closing it stops the test.
void emailcontacts2::sendTest()
{
    if (busy())
        return;
    SendPlanner::Gathered gathered;
    {
        // Guards the gathering as in sendEmails(), but there is no check with questions before a
        // test.
        QScopedValueRollback<bool> busy(m_busy, true);
        gathered = makePlanner().gather(subject(), body());
        m_model->reload();
    }
    startJob(m_jobs->sendTest(m_view, std::move(gathered)));
}

void emailcontacts2::preview()
{
    if (busy())
        return;
    // A preview has no job, so m_busy covers the whole call: further clicks are refused and
    // closing is ignored until it returns.
    QScopedValueRollback<bool> busy(m_busy, true);
    makePlanner().preview();
    m_model->reload();
}

// During a run the window asks before it closes; a Yes stops the run (within a second) first. A test
// on its way, or a wait for the keyring, is given up at once: nothing more is sent.
void emailcontacts2::closeEvent(QCloseEvent *event)
{
    // A handler further up the call stack is still using the window, and accepting the close would
    // delete it. The request is dropped without a message.
    if (m_busy) {
        event->ignore();
        return;
    }
    if (isSending()) {
        const auto answer = ask::asker().message(windowTitle(),
            emailcontacts2::tr("The newsletter is still being sent. Stop sending and close the window?"),
            ask::Asker::Buttons::YesNo, ask::Asker::Icon::Question, ask::Asker::Button::No);
        // The run goes on while the question is open. If it ended by itself meanwhile, m_job is
        // null and the window stays even after a Yes, with the run's results to be seen.
        if (answer != ask::Asker::Button::Yes || !m_job) {
            event->ignore();
            return;
        }
    }
    m_job.reset(); // stopped and waited for, without a word
    if (m_progress)
        m_progress->deleteLater();
    event->accept();
}

void emailcontacts2::configureSettings()
{
    // The settings window has no parent and may outlive this one. It gets a plain pointer to the
    // password store, and setJobs() gives it a share of the jobs object that the pointer came
    // from.
    auto *settings = new emailsettings(m_view.dataFolder(), nullptr, &m_jobs->passwords());
    settings->setJobs(m_jobs);
    settings->show();
}

void emailcontacts2::openContact(qint64 recno)
{
    // A record number of 0 or less stands for no contact, so nothing is opened.
    if (recno <= 0)
        return;
    auto *contact = new contacts::editcontact(m_context, recno);
    contact->show();
}

} // namespace mail
