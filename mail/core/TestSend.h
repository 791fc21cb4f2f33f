#pragma once

#include "SendLoop.h"
#include "SmtpAccount.h"

#include <QString>

#include <functional>

namespace store {
class DataView;
}

namespace mail {

class PasswordStore;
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

    static QString testSubject(const QString &subject) { return QStringLiteral("[Test] ") + subject; }

    /// With the mail settings as the caller read them (password included).
    static Result run(store::DataView &view, const SendLoop::Design &design, const QString &subject,
        const QString &body, const MailSettings &settings,
        const std::function<void(SmtpAccount &)> &tuning = {});
    /// The same with the settings read here, the password waited for (see MailSettings::read).
    static Result run(store::DataView &view, const SendLoop::Design &design, const QString &subject,
        const QString &body, PasswordStore *passwords = nullptr,
        const std::function<void(SmtpAccount &)> &tuning = {});
};

} // namespace mail
