#pragma once

#include "MailMessage.h"
#include "SendPlanner.h"
#include "SmtpAccount.h"

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>

namespace store {
class DataView;
}

namespace output {
class RenderContext;
}

namespace mail {

class PasswordStore;
class SmtpSender;
struct MailSettings;

/// "Send Test": the exact message of the first ticked contact (their personalised page, the same
/// pictures and text), with "[Test] " before the subject, to the sender's own address. Nothing is
/// recorded or counted; the pictures go to a folder of their own, so a run's files stay as they were.
class TestSend
{
public:
    struct Result
    {
        bool ok = false;
        QString recipient; ///< the sender's address
        QString contact; ///< whose message it was
        QString text; ///< the sentence for the person
    };

    /// The test made and ready to go: its message, the account it goes through and its pictures' folder.
    struct Prepared
    {
        bool ready = false; ///< false: nothing to send, and result says why
        Result result;
        MailMessage message;
        SmtpAccount account;
        QString passwordNote; ///< added to what the person is told
        std::shared_ptr<QTemporaryDir> folder; ///< holds the pictures until the test has gone
    };

    static QString testSubject(const QString &subject) { return QStringLiteral("[Test] ") + subject; }

    /// Makes the test message from a gathered edition: its first contact's pages are written into a
    /// folder of the test's own; no network. Any thread.
    static Prepared prepare(const SendPlanner::Gathered &gathered, const MailSettings &settings,
        const std::function<void(SmtpAccount &)> &tuning = {});
    /// Sends a prepared test through a sender made for prepared.account; any thread. Another thread may
    /// set stop (the sender's stop flag) and call sender.abort(): the test is then given up before the
    /// server has taken it, and the result says so. The sender's connection is closed on return.
    static Result send(const Prepared &prepared, SmtpSender &sender, const std::atomic<bool> *stop = nullptr);

    /// prepare() and send() in one, with the mail settings as the caller read them (password included).
    static Result run(store::DataView &view, const SendPlanner::Design &design,
        const std::shared_ptr<output::RenderContext> &context, const QString &subject, const QString &body,
        const MailSettings &settings, const std::function<void(SmtpAccount &)> &tuning = {});
    /// The same with the settings read here, the password waited for (see MailSettings::read).
    static Result run(store::DataView &view, const SendPlanner::Design &design,
        const std::shared_ptr<output::RenderContext> &context, const QString &subject, const QString &body,
        PasswordStore *passwords = nullptr, const std::function<void(SmtpAccount &)> &tuning = {});
};

} // namespace mail
