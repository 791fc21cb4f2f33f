/*
 * Carries out one mail task, from reading the password to a whole send run, and reports the result
 * through finished(). A settings test goes straight to its thread; the other kinds first ask for
 * the password, and passwordRead() then ends the job or goes on to the test message or the run.
 * Work happens on a QThread or in a SendRun, while m_result is touched only by the job's own
 * methods and handlers. stop() merely asks: the end still arrives through finish(). MailJobs makes
 * the jobs and lends them one password store.
 */
#include "MailJob.h"

#include "PasswordStore.h"
#include "PasswordTask.h"
#include "SmtpSender.h"

#include <QThread>
#include <QTimer>

namespace mail {

MailJob::MailJob(Kind kind, QObject *parent)
    : QObject(parent)
{
    m_result.kind = kind;
}

MailJob::~MailJob()
{
    m_running = false; // nothing is told from here on
    disconnect(this, nullptr, nullptr, nullptr);
    if (m_keyring) {
        QPointer<PasswordTask> task = m_keyring;
        m_keyring = nullptr;
        // Disconnected before the cancel, whose answer would otherwise call into a job that is
        // half destroyed.
        task->disconnect(this);
        task->cancel();
    }
    stopThread();
    // The run must be over before m_run is destroyed with the other members, so this blocks until
    // it is.
    if (m_run) {
        m_run->disconnect(this);
        m_run->stop();
        m_run->wait();
    }
}

std::unique_ptr<MailJob> MailJob::readPassword(store::DataView &view, PasswordStore &passwords)
{
    std::unique_ptr<MailJob> job(new MailJob(Kind::ReadPassword));
    // Only the addresses are kept: view and password store must outlive the job.
    job->m_view = &view;
    job->m_passwords = &passwords;
    return job;
}

std::unique_ptr<MailJob> MailJob::testSettings(SmtpAccount account)
{
    std::unique_ptr<MailJob> job(new MailJob(Kind::TestSettings));
    job->m_account = std::move(account);
    job->m_result.server = job->m_account.server;
    return job;
}

std::unique_ptr<MailJob> MailJob::sendTest(
    store::DataView &view, PasswordStore &passwords, SendPlanner::Gathered gathered, AccountSetup setup)
{
    std::unique_ptr<MailJob> job(new MailJob(Kind::SendTest));
    job->m_view = &view;
    job->m_passwords = &passwords;
    job->m_gathered = std::move(gathered);
    job->m_setup = std::move(setup);
    return job;
}

std::unique_ptr<MailJob> MailJob::sendRun(
    store::DataView &view, PasswordStore &passwords, Planner planner, Confirm confirm, AccountSetup setup)
{
    std::unique_ptr<MailJob> job(new MailJob(Kind::SendRun));
    job->m_view = &view;
    job->m_passwords = &passwords;
    job->m_planner = std::move(planner);
    job->m_confirm = std::move(confirm);
    job->m_setup = std::move(setup);
    return job;
}

PasswordTask *MailJob::keyringQuestion() const
{
    return m_keyring && m_keyring->isRunning() ? m_keyring.data() : nullptr;
}

void MailJob::start()
{
    if (m_running)
        return;
    m_running = true;
    // This kind has no view or password store, so it must branch off before both are dereferenced
    // below.
    if (kind() == Kind::TestSettings) {
        startCheck();
        return;
    }
    // The keyring may take a while to answer (or ask the person): the window stays usable meanwhile.
    PasswordTask *task = MailSettings::readLater(
        *m_view, *m_passwords, this, [this](const MailSettings &settings) { passwordRead(settings); });
    // Should the answer arrive during the call itself, passwordRead() has already moved on, and
    // the task must not be kept as an open question.
    if (m_running && !m_working && task && task->isRunning())
        m_keyring = task;
}

void MailJob::stop()
{
    if (!m_running)
        return;
    // m_running stays true until finished() goes out, so a stop that lands just before the signal
    // still marks the result.
    m_result.stopped = true;
    if (PasswordTask *task = keyringQuestion()) {
        task->cancel(); // the answer comes at once, with passwordCancelled
        return;
    }
    m_stop->store(true);
    if (m_sender)
        m_sender->abort(); // a wait for a silent server ends now
    if (m_run)
        m_run->stop();
}

void MailJob::finish()
{
    m_keyring = nullptr;
    // Put off to the event loop, so finished() is never emitted from inside start() or stop().
    // Being bound to this, the call is dropped if the job is destroyed first; a second pending
    // call finds m_running false and tells nothing.
    QTimer::singleShot(0, this, [this] {
        if (!m_running)
            return;
        m_running = false;
        emit finished(m_result);
    });
}

void MailJob::passwordRead(const MailSettings &settings)
{
    m_keyring = nullptr;
    if (!m_running)
        return;
    m_result.settings = settings;
    if (kind() == Kind::ReadPassword || settings.passwordCancelled) {
        finish();
        return;
    }
    if (kind() == Kind::SendTest)
        startTest();
    else
        startRun();
}

void MailJob::runThread(std::function<void()> work, std::function<void()> collect)
{
    m_working = true;
    m_thread = QThread::create(std::move(work));
    // The job is the context object, so this runs on the job's thread, after the work has
    // returned. The thread object is still delivering its signal, hence deleteLater.
    connect(m_thread, &QThread::finished, this, [this, collect = std::move(collect)] {
        m_thread->deleteLater();
        m_thread = nullptr;
        m_sender.reset();
        collect(); // what the thread left, read once it is over
        finish();
    });
    emit started();
    m_thread->start();
}

// Waited for without telling anything: moments, libcurl looks at the stop flag often.
void MailJob::stopThread()
{
    if (!m_thread)
        return;
    // With the handler cut off, nobody else deletes the thread, so it is done by hand after the
    // wait.
    m_thread->disconnect(this);
    m_stop->store(true);
    if (m_sender)
        m_sender->abort();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void MailJob::startCheck()
{
    const SmtpAccount account = m_account;
    // The thread gets its own copies and shared pointers and never reads the job's members; the
    // result is copied into m_result afterwards.
    auto stop = m_stop;
    auto check = std::make_shared<ServerCheck::Result>();
    runThread([account, stop, check] { *check = ServerCheck::run(account, stop.get()); },
        [this, check] { m_result.check = *check; });
}

// The test's pages are written here and its message sent on the thread: the window takes input meanwhile.
void MailJob::startTest()
{
    auto stop = m_stop;
    auto result = std::make_shared<TestSend::Result>();
    TestSend::Prepared prepared = TestSend::prepare(m_gathered, m_result.settings, m_setup);
    if (!prepared.ready) {
        m_result.test = prepared.result;
        finish();
        return;
    }
    // Made before prepared is moved away, and shared, so stop() can abort it while the thread is
    // sending.
    m_sender = std::make_shared<SmtpSender>(prepared.account);
    auto sender = m_sender;
    runThread([prepared = std::move(prepared), sender, stop,
                  result] { *result = TestSend::send(prepared, *sender, stop.get()); },
        [this, result] { m_result.test = *result; });
}

void MailJob::startRun()
{
    SendPlan plan = m_planner(m_result.settings);
    // Counted before any way out: a plan of 40 jobs that is declined still reports 40 contacts.
    m_result.outcome.contacts = int(plan.jobs.size());
    m_result.refusal = plan.refusal.sentence;
    if (plan.refusal.failed()) {
        finish();
        return;
    }
    if (m_confirm && !m_confirm(plan)) { // it also tells when nobody is left to mail
        m_result.declined = true;
        finish();
        return;
    }
    if (plan.jobs.isEmpty()) {
        finish();
        return;
    }
    // Last chance to change the account, as the plan moves into the run next.
    if (m_setup)
        m_setup(plan.account);
    m_run = std::make_unique<SendRun>(std::move(plan));
    connect(m_run.get(), &SendRun::sending, this, &MailJob::sending);
    connect(m_run.get(), &SendRun::progress, this, &MailJob::progress);
    connect(m_run.get(), &SendRun::waiting, this, &MailJob::waiting);
    // Queued, because the handler destroys the SendRun, which must not happen while it is still
    // emitting.
    connect(
        m_run.get(), &SendRun::finished, this,
        [this] {
            m_run->wait();
            m_result.outcome = m_run->outcome();
            m_result.runStarted = true;
            m_run.reset();
            finish();
        },
        Qt::QueuedConnection);
    m_working = true;
    emit started();
    m_run->start();
}

MailJobs::~MailJobs() = default;

PasswordStore &MailJobs::passwords()
{
    if (!m_passwords)
        m_passwords = std::make_unique<PasswordStore>();
    return *m_passwords;
}

// Leaves the account as it is. testSettings() calls it directly; the two sends carry it as a
// callback, since their account is known only after the password is read.
void MailJobs::setUp(SmtpAccount &) { }

std::unique_ptr<MailJob> MailJobs::readPassword(store::DataView &view)
{
    return MailJob::readPassword(view, passwords());
}

std::unique_ptr<MailJob> MailJobs::testSettings(SmtpAccount account)
{
    setUp(account);
    return MailJob::testSettings(std::move(account));
}

std::unique_ptr<MailJob> MailJobs::sendTest(store::DataView &view, SendPlanner::Gathered gathered)
{
    // The callback holds this, so the MailJobs must outlive the job.
    return MailJob::sendTest(
        view, passwords(), std::move(gathered), [this](SmtpAccount &account) { setUp(account); });
}

std::unique_ptr<MailJob> MailJobs::sendRun(
    store::DataView &view, MailJob::Planner planner, MailJob::Confirm confirm)
{
    return MailJob::sendRun(view, passwords(), std::move(planner), std::move(confirm),
        [this](SmtpAccount &account) { setUp(account); });
}

} // namespace mail
