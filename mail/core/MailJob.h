#pragma once

#include "MailSettings.h"
#include "SendPlanner.h"
#include "SendResult.h"
#include "SendRun.h"
#include "ServerCheck.h"
#include "TestSend.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace store {
class DataView;
}

namespace mail {

class PasswordStore;
class PasswordTask;
class SmtpSender;

/// One mail action of a window, from the click to its end: reading the password, "Test Settings",
/// "Send Test" or a send run (Send Emails, or a resumed run). The password is asked of the keyring
/// through the event loop (keyringQuestion() while it is asked); the network part runs on a thread of
/// its own. The window holds at most one job, reacts to its signals and shows what came of it.
/// finished() always comes through the event loop, never from inside start().
class MailJob : public QObject
{
    Q_OBJECT

public:
    enum class Kind { ReadPassword, TestSettings, SendTest, SendRun };

    /// What came of a job; the parts of the other kinds stay empty.
    struct Result
    {
        Kind kind = Kind::ReadPassword;
        /// The mail settings read (password included); passwordCancelled: the person stopped waiting for
        /// the keyring, and nothing was sent. Not read for TestSettings.
        MailSettings settings;
        bool stopped = false; ///< stop() ended it before it was over
        ServerCheck::Result check; ///< TestSettings
        QString server; ///< TestSettings: the server tried
        TestSend::Result test; ///< SendTest
        /// SendRun: the run's outcome. When the run never started, its contacts are counted here and
        /// refusal says why nothing could be sent (empty: nobody to send to).
        SendOutcome outcome;
        bool runStarted = false; ///< SendRun: messages were handed to the run
        bool declined = false; ///< SendRun: the person said No when asked before it began
        QString refusal;
    };

    /// Makes the run from the settings read; on the window's thread (it reads the data view).
    using Planner = std::function<SendPlan(const MailSettings &)>;
    /// Asked before a run begins (a resume asks the person); false sends nothing.
    using Confirm = std::function<bool(const SendPlan &)>;
    /// Sets up the account a job connects with (tests: their server's certificate, short time-outs).
    using AccountSetup = std::function<void(SmtpAccount &)>;

    static std::unique_ptr<MailJob> readPassword(store::DataView &view, PasswordStore &passwords);
    static std::unique_ptr<MailJob> testSettings(SmtpAccount account);
    /// The first contact's message of a gathered edition to the sender's own address.
    static std::unique_ptr<MailJob> sendTest(store::DataView &view, PasswordStore &passwords,
        SendPlanner::Gathered gathered, AccountSetup setup = {});
    static std::unique_ptr<MailJob> sendRun(store::DataView &view, PasswordStore &passwords, Planner planner,
        Confirm confirm = {}, AccountSetup setup = {});

    ~MailJob() override; ///< stops what is still going on and waits for it; no signal follows

    Kind kind() const { return m_result.kind; }
    virtual void start();
    /// Stops waiting for the keyring, or gives the network part up (a run within a second; a message
    /// the server has not taken is not sent). finished() follows.
    virtual void stop();
    bool isRunning() const { return m_running; }
    /// The keyring question the job waits for; null when it is not waiting.
    PasswordTask *keyringQuestion() const;
    /// Past the password: the test is on its way or the run goes on.
    bool isWorking() const { return m_running && m_working; }

signals:
    /// The password is there and the work begins (the run's progress window may show).
    void started();
    /// Before each message of a run: "12 of 200 — sending to Élodie Roux".
    void sending(int number, int total, const QString &name, const QString &address);
    void progress(int done, int total);
    /// What the run waits for ("waiting 30 s before trying Bob Ray again"); empty when over.
    void waiting(const QString &text);
    void finished(const mail::MailJob::Result &result);

protected:
    explicit MailJob(Kind kind, QObject *parent = nullptr);
    /// Running and past the password (for jobs of other making, as tests script them).
    void begin() { m_running = m_working = true; }
    /// Ends the job with its result: finished() follows through the event loop.
    void finish();
    Result m_result;

private:
    void passwordRead(const MailSettings &settings);
    void startCheck();
    void startTest();
    void startRun();
    void runThread(std::function<void()> work, std::function<void()> collect);
    void stopThread();

    store::DataView *m_view = nullptr;
    PasswordStore *m_passwords = nullptr;
    SmtpAccount m_account; ///< TestSettings
    SendPlanner::Gathered m_gathered; ///< SendTest
    Planner m_planner;
    Confirm m_confirm;
    AccountSetup m_setup;
    bool m_running = false;
    bool m_working = false;
    QPointer<PasswordTask> m_keyring;
    std::unique_ptr<SendRun> m_run;
    /// The test's or the check's thread, and what it shares with the job.
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<SmtpSender> m_sender; ///< the test's: abort() reaches it from here
};

/// Makes the jobs of the mail windows, with where the password is kept and how accounts are set up.
/// A window given none makes its own, with the person's own storage; window tests give a scripted one.
class MailJobs
{
public:
    virtual ~MailJobs();

    virtual PasswordStore &passwords(); ///< the person's own storage unless told otherwise
    virtual std::unique_ptr<MailJob> readPassword(store::DataView &view);
    virtual std::unique_ptr<MailJob> testSettings(SmtpAccount account);
    virtual std::unique_ptr<MailJob> sendTest(store::DataView &view, SendPlanner::Gathered gathered);
    virtual std::unique_ptr<MailJob> sendRun(
        store::DataView &view, MailJob::Planner planner, MailJob::Confirm confirm = {});

protected:
    /// How the jobs made here connect; nothing changed by default.
    virtual void setUp(SmtpAccount &account);

private:
    std::unique_ptr<PasswordStore> m_passwords;
};

} // namespace mail

Q_DECLARE_METATYPE(mail::MailJob::Result)
