#include "TestSend.h"

#include "HeaderText.h"
#include "MailSettings.h"
#include "PasswordStore.h"
#include "SmtpSender.h"
#include "TrialMessage.h"

#include <QTemporaryDir>

namespace mail {

TestSend::Result TestSend::run(store::DataView &view, const SendLoop::Design &design, const QString &subject,
    const QString &body, PasswordStore *passwords, const std::function<void(SmtpAccount &)> &tuning)
{
    PasswordStore defaultPasswords;
    return run(view, design, subject, body,
        MailSettings::read(view, passwords ? *passwords : defaultPasswords), tuning);
}

TestSend::Result TestSend::run(store::DataView &view, const SendLoop::Design &design, const QString &subject,
    const QString &body, const MailSettings &settings, const std::function<void(SmtpAccount &)> &tuning)
{
    Result result;
    QTemporaryDir folder;
    TrialMessage::Made made = TrialMessage::make(view, design, subject, body, folder.path());
    if (!made.error.isEmpty()) {
        result.text = QStringLiteral("No test was sent: %1").arg(made.error);
        return result;
    }
    result.recipient = settings.senderAddress;
    result.contact = made.contacts.first().name;
    if (!HeaderText::isSafeAddress(settings.senderAddress)) {
        result.text = QStringLiteral("No test was sent: the sender address in Email Settings is not a usable "
                                     "e-mail address, and the test goes to it.");
        return result;
    }
    MailMessage message = made.message;
    message.senderAddress = settings.senderAddress;
    message.senderName = settings.senderName;
    message.recipient = settings.senderAddress;
    message.subject = testSubject(subject);
    SmtpAccount account = settings.account();
    if (tuning)
        tuning(account);
    SmtpSender::Result sent = SmtpSender(account).send(message);
    result.ok = sent.ok;
    const QString whose
        = result.contact.isEmpty() ? QStringLiteral("the first ticked contact") : result.contact;
    result.text = sent.ok
        ? QStringLiteral("A test of the message for %1 was sent to %2.").arg(whose, result.recipient)
        : QStringLiteral("The test to %1 was not sent: %2").arg(result.recipient, sent.error);
    if (!settings.passwordNote.isEmpty())
        result.text += QStringLiteral("\n\n") + settings.passwordNote;
    return result;
}

} // namespace mail
