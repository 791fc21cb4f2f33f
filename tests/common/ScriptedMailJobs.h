#pragma once

#include "MailJob.h"
#include "PasswordStore.h"
#include "SmtpAccount.h"

#include <QPointer>
#include <QString>

/// A send run a test holds in its hand: it starts at once (no password is read, nothing is planned or
/// sent), tells what the test has it tell and ends when the test says so, or when it is stopped.
class ScriptedMailJob : public mail::MailJob
{
public:
    explicit ScriptedMailJob(Kind kind)
        : MailJob(kind)
    {
    }

    void start() override
    {
        begin();
        emit started();
    }
    void stop() override
    {
        m_result.stopped = true;
        finish();
    }
    void finishWith(const Result &result)
    {
        m_result = result;
        m_result.kind = kind();
        finish();
    }
};

/// The mail windows' jobs as a window test scripts them: the real jobs, with the test's own password
/// store, pointed at the test's own server (its certificate authority) with short time-outs, so that
/// what the window sends reaches that server and a silent one is given up on soon. With holdRuns, a
/// send run is a ScriptedMailJob instead, held in `held`.
class ScriptedMailJobs : public mail::MailJobs
{
public:
    explicit ScriptedMailJobs(mail::PasswordStore &passwords)
        : m_passwords(passwords)
    {
    }

    QString caFile; ///< the test server's certificate authority; empty: the system's
    int connectTimeoutMs = 3000; ///< 0: as the program has it
    int transferTimeoutMs = 5000; ///< 0: as the program has it
    bool holdRuns = false;
    QPointer<ScriptedMailJob> held; ///< the last run held
    int made = 0; ///< jobs made so far

    mail::PasswordStore &passwords() override { return m_passwords; }

    std::unique_ptr<mail::MailJob> readPassword(store::DataView &view) override
    {
        ++made;
        return MailJobs::readPassword(view);
    }
    std::unique_ptr<mail::MailJob> testSettings(mail::SmtpAccount account) override
    {
        ++made;
        return MailJobs::testSettings(std::move(account));
    }
    std::unique_ptr<mail::MailJob> sendTest(
        store::DataView &view, mail::SendPlanner::Gathered gathered) override
    {
        ++made;
        return MailJobs::sendTest(view, std::move(gathered));
    }
    std::unique_ptr<mail::MailJob> sendRun(
        store::DataView &view, mail::MailJob::Planner planner, mail::MailJob::Confirm confirm) override
    {
        ++made;
        if (!holdRuns)
            return MailJobs::sendRun(view, std::move(planner), std::move(confirm));
        auto job = std::make_unique<ScriptedMailJob>(mail::MailJob::Kind::SendRun);
        held = job.get();
        return job;
    }

protected:
    void setUp(mail::SmtpAccount &account) override
    {
        if (!caFile.isEmpty())
            account.caFile = caFile;
        if (connectTimeoutMs > 0)
            account.connectTimeoutMs = connectTimeoutMs;
        if (transferTimeoutMs > 0)
            account.transferTimeoutMs = transferTimeoutMs;
    }

private:
    mail::PasswordStore &m_passwords;
};
