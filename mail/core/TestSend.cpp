/*
 * Builds one test message from the first contact of a gathered edition and mails it to the
 * sender's own address. Preparing checks the settings, the contact and the pages in turn, writes
 * the pictures and sets the ready flag only as its last step; sending hands the message to an
 * SmtpSender and words the outcome for the person. The run overloads join both halves and stop
 * after the first when nothing is ready. A Prepared has to live until sending is over, because its
 * message names picture files by path in the folder it holds.
 */
#include "TestSend.h"

#include "HeaderText.h"
#include "MailSettings.h"
#include "PasswordStore.h"
#include "SmtpSender.h"

#include "EditionPages.h"

#include <QCoreApplication>
#include <QDir>

namespace mail {

// Without a caller's store, a local PasswordStore serves for this one read of the settings.
TestSend::Result TestSend::run(store::DataView &view, const SendPlanner::Design &design,
    const std::shared_ptr<output::RenderContext> &context, const QString &subject, const QString &body,
    PasswordStore *passwords, const std::function<void(SmtpAccount &)> &tuning)
{
    PasswordStore defaultPasswords;
    return run(view, design, context, subject, body,
        MailSettings::read(view, passwords ? *passwords : defaultPasswords), tuning);
}

TestSend::Result TestSend::run(store::DataView &view, const SendPlanner::Design &design,
    const std::shared_ptr<output::RenderContext> &context, const QString &subject, const QString &body,
    const MailSettings &settings, const std::function<void(SmtpAccount &)> &tuning)
{
    const Prepared prepared
        = prepare(SendPlanner(view, design, context).gather(subject, body), settings, tuning);
    if (!prepared.ready)
        return prepared.result;
    // Declared after prepared, so it is destroyed first and the picture folder outlasts the
    // connection.
    SmtpSender sender(prepared.account);
    return send(prepared, sender);
}

namespace {

// The first contact's pages under the names a run gives them, in the test's own folder.
store::Failure writeFirstPages(
    const output::EditionPages &pages, const QString &folder, QStringList &files, QStringList &words)
{
    const QString dir = QDir(folder).absolutePath() + u'/';
    // Both lists stay parallel, one entry of words for each path in files: the page writer fills
    // words through the pointer it is given.
    files = { dir + QStringLiteral("newsletter1.jpg") };
    words = { QString() };
    if (const store::Failure failed = pages.writeContactPage(0, files.first(), &words.first());
        failed.failed())
        return failed;
    if (!pages.hasAdditionalPage())
        return {};
    // Append comes before last(), so that the path and the pointer passed on belong to the second
    // picture.
    files.append(dir + QStringLiteral("additionalimages.jpg"));
    words.append(QString());
    return pages.writeAdditionalPage(0, files.last(), &words.last());
}

} // namespace

// Each early return leaves ready false with the reason in result.text, so a caller needs to test
// only ready.
TestSend::Prepared TestSend::prepare(const SendPlanner::Gathered &gathered, const MailSettings &settings,
    const std::function<void(SmtpAccount &)> &tuning)
{
    Prepared prepared;
    Result &result = prepared.result;
    const output::Edition &edition = gathered.edition;
    if (!settings.passwordUnreadable.isEmpty()) { // never logged in to with an empty password
        result.text
            = QCoreApplication::translate("mail", "No test was sent: %1").arg(settings.passwordUnreadable);
        return prepared;
    }
    if (edition.recipients.isEmpty()) {
        result.text = QCoreApplication::translate("mail", "No test was sent: No contact is ticked.");
        return prepared;
    }
    if (!gathered.pages) {
        result.text
            = QCoreApplication::translate("mail", "No test was sent: %1").arg(gathered.failure.sentence);
        return prepared;
    }
    // Shared by copies of the Prepared; the directory and its pictures are deleted when the last
    // copy goes.
    prepared.folder = std::make_shared<QTemporaryDir>();
    QStringList files, words;
    if (const store::Failure failed = writeFirstPages(*gathered.pages, prepared.folder->path(), files, words);
        failed.failed()) {
        result.text = QCoreApplication::translate("mail", "No test was sent: %1").arg(failed.sentence);
        return prepared;
    }
    // Set only once the pages are written: a refusal further up leaves recipient and contact
    // empty.
    result.recipient = settings.senderAddress;
    result.contact = edition.recipients.first().name;
    if (!HeaderText::isSafeAddress(settings.senderAddress)) {
        result.text = QCoreApplication::translate("mail",
            "No test was sent: the sender address in Email Settings is not a usable "
            "e-mail address, and the test goes to it.");
        return prepared;
    }
    // The sender's address stands here twice, because the test goes back to the person who sends
    // it.
    prepared.message = { settings.senderAddress, settings.senderName, settings.senderAddress, {}, {},
        testSubject(edition.subject), edition.message, files, words };
    // Tuning runs after the account is taken from the settings, so its changes win.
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
    // The sender keeps this pointer after the return, so the flag must outlive its use; null means
    // that no flag can stop the test.
    sender.setStopFlag(stop);
    const SmtpSender::Result sent = sender.send(prepared.message);
    // The connection is closed here, on the sending thread: after a stop without a goodbye the server
    // might never answer.
    if (stop && stop->load())
        sender.close();
    else
        sender.closePolitely();
    result.ok = sent.ok;
    const QString whose = result.contact.isEmpty()
        ? QCoreApplication::translate("mail", "the first ticked contact")
        : result.contact;
    // Success is asked first: a stop that came after the server took the message is still reported
    // as sent.
    if (sent.ok)
        result.text = QCoreApplication::translate("mail", "A test of the message for %1 was sent to %2.")
                          .arg(whose, result.recipient);
    else if (stop && stop->load())
        result.text = QCoreApplication::translate("mail", "The test to %1 was stopped and not sent.")
                          .arg(result.recipient);
    else
        result.text = QCoreApplication::translate("mail", "The test to %1 was not sent: %2")
                          .arg(result.recipient, sent.error);
    // The note follows every outcome of a send, good or bad, after a blank line.
    if (!prepared.passwordNote.isEmpty())
        result.text += QStringLiteral("\n\n") + prepared.passwordNote;
    return result;
}

} // namespace mail
