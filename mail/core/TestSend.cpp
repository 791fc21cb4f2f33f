#include "TestSend.h"

#include "HeaderText.h"
#include "MailSettings.h"
#include "PasswordStore.h"
#include "SmtpSender.h"
#include "TrialMessage.h"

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
    const Prepared prepared = prepare(view, design, subject, body, settings, tuning);
    if (!prepared.ready)
        return prepared.result;
    SmtpSender sender(prepared.account);
    return send(prepared, sender);
}

TestSend::Prepared TestSend::prepare(store::DataView &view, const SendLoop::Design &design,
    const QString &subject, const QString &body, const MailSettings &settings,
    const std::function<void(SmtpAccount &)> &tuning)
{
    Prepared prepared;
    Result &result = prepared.result;
    if (!settings.passwordUnreadable.isEmpty()) { // never logged in to with an empty password
        result.text = QStringLiteral("No test was sent: %1").arg(settings.passwordUnreadable);
        return prepared;
    }
    prepared.folder = std::make_shared<QTemporaryDir>();
    TrialMessage::Made made = TrialMessage::make(view, design, subject, body, prepared.folder->path());
    if (!made.error.isEmpty()) {
        result.text = QStringLiteral("No test was sent: %1").arg(made.error);
        return prepared;
    }
    result.recipient = settings.senderAddress;
    result.contact = made.contacts.first().name;
    if (!HeaderText::isSafeAddress(settings.senderAddress)) {
        result.text = QStringLiteral("No test was sent: the sender address in Email Settings is not a usable "
                                     "e-mail address, and the test goes to it.");
        return prepared;
    }
    prepared.message = made.message;
    prepared.message.senderAddress = settings.senderAddress;
    prepared.message.senderName = settings.senderName;
    prepared.message.recipient = settings.senderAddress;
    prepared.message.subject = testSubject(subject);
    prepared.account = settings.account();
    if (tuning)
        tuning(prepared.account);
    prepared.passwordNote = settings.passwordNote;
    prepared.ready = true;
    return prepared;
}

TestSend::Result TestSend::send(const Prepared &prepared, SmtpSender &sender, const std::atomic<bool> *stop)
{
    Result result = prepared.result;
    sender.setStopFlag(stop);
    const SmtpSender::Result sent = sender.send(prepared.message);
    // The connection is closed here, on the sending thread: after a stop without a goodbye the server
    // might never answer.
    if (stop && stop->load())
        sender.close();
    else
        sender.closePolitely();
    result.ok = sent.ok;
    const QString whose
        = result.contact.isEmpty() ? QStringLiteral("the first ticked contact") : result.contact;
    if (sent.ok)
        result.text
            = QStringLiteral("A test of the message for %1 was sent to %2.").arg(whose, result.recipient);
    else if (stop && stop->load())
        result.text = QStringLiteral("The test to %1 was stopped and not sent.").arg(result.recipient);
    else
        result.text = QStringLiteral("The test to %1 was not sent: %2").arg(result.recipient, sent.error);
    if (!prepared.passwordNote.isEmpty())
        result.text += QStringLiteral("\n\n") + prepared.passwordNote;
    return result;
}

} // namespace mail
