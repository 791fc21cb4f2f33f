// E-mail delivery against a loopback aiosmtpd server started here:
//   smtp_send_ratio: messages per second of the mail-sending component (200 messages, two 200 KB JPEG
//     attachments each, one connection) divided by those of one curl command-line run sending the same
//     200 messages over one connection (a config file of per-message blocks joined by "next").
//   email_run_per_contact_ms: a whole Send Emails (selection, one page per contact rendered and written,
//     the additional-images page, the send) over 200 ticked contacts, per contact.

#include "Bench.h"

#include "../tests/mail/MailTestFiles.h"
#include "../tests/mail/SmtpTestServer.h"
#include "../tests/output/ReportFixture.h"

#include "PasswordStore.h"
#include "SendLoop.h"
#include "SmtpSender.h"

#include "DataFolder.h"
#include "DataView.h"
#include "Folders.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int messages = 200;

// A JPEG of at least `bytes`, grown until it is that large.
QString attachment(const QString &path, qint64 bytes, int seed)
{
    for (int side = 300;; side += 40) {
        MailTestFiles::writeJpeg(path, side * 4 / 3, side, seed);
        if (QFileInfo(path).size() >= bytes)
            return path;
    }
}

mail::MailMessage message(int n, const QStringList &files)
{
    mail::MailMessage m;
    m.senderAddress = QStringLiteral("family@example.com");
    m.senderName = QStringLiteral("The Fendrys");
    m.recipient = QStringLiteral("contact%1@example.org").arg(n);
    m.subject = QStringLiteral("Our summer news");
    m.text = QStringLiteral("Hello,\nhere is our newsletter.\n");
    m.attachments = files;
    return m;
}

double componentSeconds(const SmtpTestServer &server, const QStringList &files)
{
    mail::SmtpAccount account;
    account.server = server.server();
    mail::SmtpSender sender(account);
    QElapsedTimer timer;
    timer.start();
    for (int n = 1; n <= messages; ++n) {
        if (!sender.send(message(n, files)).ok)
            return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

QString curlConfig(const SmtpTestServer &server, const QStringList &files)
{
    QStringList blocks;
    for (int n = 1; n <= messages; ++n) {
        mail::MailMessage m = message(n, files);
        QStringList lines{QStringLiteral("url = \"smtp://%1\"").arg(server.server()),
                          QStringLiteral("mail-from = \"%1\"").arg(m.senderAddress),
                          QStringLiteral("mail-rcpt = \"%1\"").arg(m.recipient),
                          QStringLiteral("header = \"From: \\\"%1\\\" <%2>\"").arg(m.senderName, m.senderAddress),
                          QStringLiteral("header = \"To: <%1>\"").arg(m.recipient),
                          QStringLiteral("header = \"Subject: %1\"").arg(m.subject),
                          QStringLiteral("form = \"=Hello, here is our newsletter.;type=text/plain\"")};
        for (const QString &file : files)
            lines << QStringLiteral("form = \"=@%1;type=image/jpeg;encoder=base64\"").arg(file);
        blocks << lines.join(u'\n');
    }
    return blocks.join(QStringLiteral("\nnext\n")) + u'\n';
}

double curlSeconds(const SmtpTestServer &server, const QStringList &files, const QString &folder)
{
    QString configFile = folder + QStringLiteral("/curl.config");
    QFile config(configFile);
    if (!config.open(QIODevice::WriteOnly))
        return -1;
    config.write(curlConfig(server, files).toUtf8());
    config.close();
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("curl"), {QStringLiteral("--silent"), QStringLiteral("--show-error"),
                                        QStringLiteral("--config"), configFile});
    if (!curl.waitForFinished(600000) || curl.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

void sendRatio()
{
    QTemporaryDir folder;
    QStringList files{attachment(folder.filePath(QStringLiteral("newsletter1.jpg")), 200 * 1024, 1),
                      attachment(folder.filePath(QStringLiteral("additionalimages.jpg")), 200 * 1024, 2)};
    SmtpTestServer::Options options;
    options.rawOnly = true; // the server's own parsing out of the measurement
    SmtpTestServer server(options);
    if (!server.isRunning())
        return;
    double curl = curlSeconds(server, files, folder.path());
    double ours = componentSeconds(server, files);
    if (curl <= 0 || ours <= 0)
        return;
    bench::report(QStringLiteral("smtp_send_messages_per_s"), messages / ours);
    bench::report(QStringLiteral("smtp_curl_messages_per_s"), messages / curl);
    bench::report(QStringLiteral("smtp_send_ratio"), (messages / ours) / (messages / curl));
}

void wholeRun()
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("data"));
    QDir(root.path()).mkpath(QStringLiteral("pages"));
    store::Folders::setUp(root.path(), QStringLiteral(FENDRY_SOURCE_DIR), root.filePath(QStringLiteral("data")));
    store::ensureDataFolder(store::Folders::data());
    {
        store::DataView setUp(store::Folders::data());
        fixture::fillNewsletter(setUp, root.filePath(QStringLiteral("photos")), QSize(1600, 1200));
        fixture::addContacts(setUp, messages, root.filePath(QStringLiteral("faces")));
    }
    SmtpTestServer::Options options;
    options.rawOnly = true;
    SmtpTestServer server(options);
    if (!server.isRunning())
        return;
    {
        store::DataView settings(store::Folders::data());
        store::Table &packrat = settings.open(QStringLiteral("packrat"));
        packrat.setValue(QStringLiteral("mailserver"), server.server());
        packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
    }
    store::DataView editor(store::Folders::data());
    editor.open(QStringLiteral("newsletter"), store::Buffering::Record);
    editor.open(QStringLiteral("contacts"), store::Buffering::Record);
    mail::SendLoop loop(editor, {QStringLiteral("1"), QStringLiteral("t"), QStringLiteral("blue"), QStringLiteral("t")});
    mail::PasswordStore passwords(5000, root.filePath(QStringLiteral("config")));
    loop.setPasswordStore(&passwords);
    QElapsedTimer timer;
    timer.start();
    mail::SendLoop::Outcome outcome = loop.send(QStringLiteral("News"), QStringLiteral("Hello"),
                                                root.filePath(QStringLiteral("pages")));
    double ms = timer.nsecsElapsed() / 1e6;
    if (outcome.sent != messages)
        return;
    bench::report(QStringLiteral("email_run_per_contact_ms"), ms / messages);
}

void run()
{
    sendRatio();
    wholeRun();
}

static bench::Registrar registrar("mail", run);

} // namespace
