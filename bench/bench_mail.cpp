// E-mail delivery against a loopback aiosmtpd server started here:
//   smtp_send_ratio: messages per second of the mail-sending component (200 messages, two 200 KB JPEG
//     attachments each, one connection) divided by those of one curl command-line run sending the same
//     200 messages over one connection (a config file of per-message blocks joined by "next").
//   email_run_per_contact_ms: a whole Send Emails (selection, one page per contact rendered and written,
//     the additional-images page, the send) over 200 ticked contacts, per contact.
//   email_pipeline_ratio: a whole run over 1,000 ticked contacts (pages rendered on the run's workers
//     while messages travel) per contact, against sending the same 1,000 finished pages alone over one
//     connection. Goal <= 1.15: the run waits for the server, not for the painting.
//     email_pipeline_ratio_outbox_unsynced: the same with the outbox's commits not waiting for the disk,
//     to tell the disk's share (one synchronous commit per contact) from the pipeline's.
//   email_stop_ms: from Stop to the run's end while the server sits silent on a message. Goal <= 1000.
//   email_rss_mb_100 / email_rss_mb_1000: the most memory the process held during runs of 100 and
//     1,000 contacts; flat when the run keeps only a few pages at a time.
//   email_resume_exact: 1 when a run in a child process killed at a random point and resumed reached
//     every contact, none twice but the one in flight at the kill; else 0.
// Group "soak" (minutes): the long run of tests/mail/soak_SendRun.cpp, 5,000 contacts against a server
// that drops, refuses for a while, stalls and refuses one recipient for good:
//   email_soak_fd_growth: the most files open at any contact from the 500th on, against those open at
//     the 500th, as a fraction. Goal <= 0.05.
//   email_soak_rss_growth: resident memory over the last 500 contacts against that over contacts 500 to
//     1,000, as a fraction. Goal <= 0.05.

#include "Bench.h"
#include "RenderContext.h"
#include "TestFolders.h"

#include "../tests/mail/MailTestFiles.h"
#include "../tests/mail/SmtpTestServer.h"
#include "../tests/output/ReportFixture.h"

#include "Outbox.h"
#include "PagePipeline.h"
#include "PasswordStore.h"
#include "SendPlanner.h"
#include "SendRun.h"
#include "SmtpSender.h"

#include "EditionPages.h"
#include "PageDocument.h"
#include "ReportBuilder.h"
#include "ReportEngine.h"

#include "DataFolder.h"
#include "DataView.h"
#include "Folders.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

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
        QStringList lines { QStringLiteral("url = \"smtp://%1\"").arg(server.server()),
            QStringLiteral("mail-from = \"%1\"").arg(m.senderAddress),
            QStringLiteral("mail-rcpt = \"%1\"").arg(m.recipient),
            QStringLiteral("header = \"From: \\\"%1\\\" <%2>\"").arg(m.senderName, m.senderAddress),
            QStringLiteral("header = \"To: <%1>\"").arg(m.recipient),
            QStringLiteral("header = \"Subject: %1\"").arg(m.subject),
            QStringLiteral("form = \"=Hello, here is our newsletter.;type=text/plain\"") };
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
    curl.start(QStringLiteral("curl"),
        { QStringLiteral("--silent"), QStringLiteral("--show-error"), QStringLiteral("--config"),
            configFile });
    if (!curl.waitForFinished(600000) || curl.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

void sendRatio()
{
    QTemporaryDir folder;
    QStringList files { attachment(folder.filePath(QStringLiteral("newsletter1.jpg")), 200 * 1024, 1),
        attachment(folder.filePath(QStringLiteral("additionalimages.jpg")), 200 * 1024, 2) };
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
    testFolders() = store::Folders(
        root.path(), QStringLiteral(FENDRY_SOURCE_DIR), root.filePath(QStringLiteral("data")));
    store::ensureDataFolder(testFolders().data());
    {
        store::DataView setUp(testFolders().data());
        fixture::fillNewsletter(setUp, root.filePath(QStringLiteral("photos")), QSize(1600, 1200));
        fixture::addContacts(setUp, messages, root.filePath(QStringLiteral("faces")));
    }
    SmtpTestServer::Options options;
    options.rawOnly = true;
    SmtpTestServer server(options);
    if (!server.isRunning())
        return;
    {
        store::DataView settings(testFolders().data());
        store::Table &packrat = settings.open(QStringLiteral("packrat"));
        packrat.setValue(QStringLiteral("mailserver"), server.server());
        packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
    }
    store::DataView editor(testFolders().data());
    editor.open(QStringLiteral("newsletter"), store::Buffering::Record);
    editor.open(QStringLiteral("contacts"), store::Buffering::Record);
    mail::SendPlanner loop(editor,
        { QStringLiteral("1"), QStringLiteral("t"), QStringLiteral("blue"), QStringLiteral("t") },
        std::make_shared<output::RenderContext>(testFolders()));
    mail::PasswordStore passwords(5000, root.filePath(QStringLiteral("config")));
    loop.setPasswordStore(&passwords);
    QElapsedTimer timer;
    timer.start();
    mail::SendPlanner::Outcome outcome
        = loop.send(QStringLiteral("News"), QStringLiteral("Hello"), root.filePath(QStringLiteral("pages")));
    double ms = timer.nsecsElapsed() / 1e6;
    if (outcome.sent != messages)
        return;
    bench::report(QStringLiteral("email_run_per_contact_ms"), ms / messages);
}

// A data folder with a newsletter and `count` ticked contacts, mail settings pointing at `server`.
struct RunFolders
{
    explicit RunFolders(int count, const QString &server)
    {
        QDir(root.path()).mkpath(QStringLiteral("data"));
        QDir(root.path()).mkpath(QStringLiteral("pages"));
        testFolders() = store::Folders(root.path(), QStringLiteral(FENDRY_SOURCE_DIR), data());
        store::ensureDataFolder(data());
        store::DataView setUp(data());
        fixture::fillNewsletter(setUp, root.filePath(QStringLiteral("photos")), QSize(1600, 1200));
        store::Table &book = setUp.open(QStringLiteral("contacts"));
        for (int i = 1; i <= count; ++i) {
            book.append();
            book.setValue(QStringLiteral("fname"), QStringLiteral("Name%1").arg(i));
            book.setValue(QStringLiteral("email"), QStringLiteral("c%1@example.org").arg(i));
            book.setValue(QStringLiteral("newsletter"), true);
        }
        store::Table &packrat = setUp.open(QStringLiteral("packrat"));
        packrat.setValue(QStringLiteral("mailserver"), server);
        packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
    }
    QString data() const { return root.filePath(QStringLiteral("data")); }
    QString pages() const { return root.filePath(QStringLiteral("pages")); }

    QTemporaryDir root;
};

mail::SendPlanner designLoop(store::DataView &editor, mail::PasswordStore &passwords)
{
    editor.open(QStringLiteral("newsletter"), store::Buffering::Record);
    editor.open(QStringLiteral("contacts"), store::Buffering::Record);
    mail::SendPlanner loop(editor,
        { QStringLiteral("1"), QStringLiteral("f"), QStringLiteral("blue"), QString() },
        std::make_shared<output::RenderContext>(testFolders()));
    loop.setPasswordStore(&passwords);
    return loop;
}

void pipelineRatio(const QString &suffix = {}, mail::Outbox::Sync sync = mail::Outbox::Sync::Full)
{
    constexpr int count = 1000;
    SmtpTestServer::Options options;
    options.rawOnly = true;
    SmtpTestServer server(options);
    if (!server.isRunning())
        return;
    RunFolders folders(count, server.server());
    store::DataView editor(folders.data());
    mail::PasswordStore passwords(5000, folders.root.filePath(QStringLiteral("config")));
    mail::SendPlanner loop = designLoop(editor, passwords);
    loop.setOutboxSync(sync);
    double peak = 0;
    loop.setProgress([&peak](int, int) { peak = std::max(peak, bench::rssMegabytes()); });
    QElapsedTimer timer;
    timer.start();
    mail::SendOutcome outcome = loop.send(QStringLiteral("News"), QStringLiteral("Hello"), folders.pages());
    const double whole = timer.nsecsElapsed() / 1e6;
    if (outcome.sent != count)
        return;
    mail::SmtpAccount account;
    account.server = server.server();
    mail::SmtpSender sender(account);
    timer.restart();
    for (int n = 1; n <= count; ++n) {
        mail::MailMessage m = message(n, { folders.pages() + QStringLiteral("/newsletter%1.jpg").arg(n) });
        if (!sender.send(m).ok)
            return;
    }
    const double alone = timer.nsecsElapsed() / 1e6;
    bench::report(QStringLiteral("email_run_1000_per_contact_ms") + suffix, whole / count);
    bench::report(QStringLiteral("email_send_alone_per_contact_ms") + suffix, alone / count);
    bench::report(QStringLiteral("email_pipeline_ratio") + suffix, whole / alone);
    if (suffix.isEmpty())
        bench::report(QStringLiteral("email_rss_mb_1000"), peak);
}

void stopTime()
{
    SmtpTestServer::Options options;
    options.stallData = true;
    SmtpTestServer server(options);
    if (!server.isRunning())
        return;
    RunFolders folders(5, server.server());
    store::DataView editor(folders.data());
    mail::PasswordStore passwords(5000, folders.root.filePath(QStringLiteral("config")));
    mail::SendPlanner loop = designLoop(editor, passwords);
    mail::SendRun run(loop.plan(QStringLiteral("News"), QStringLiteral("Hello"), folders.pages()));
    std::atomic<bool> sending { false };
    std::atomic<bool> ended { false };
    QObject::connect(&run, &mail::SendRun::sending, [&sending] { sending = true; });
    QObject::connect(&run, &mail::SendRun::finished, [&ended] { ended = true; });
    run.start();
    QElapsedTimer timer;
    timer.start();
    while (!sending && timer.elapsed() < 20000)
        QThread::msleep(5);
    QThread::msleep(500); // the text is with the server, which says nothing
    timer.restart();
    run.stop();
    while (!ended && timer.elapsed() < 60000)
        QThread::msleep(1);
    bench::report(QStringLiteral("email_stop_ms"), timer.nsecsElapsed() / 1e6);
    run.wait();
}

void rss100()
{
    SmtpTestServer::Options options;
    options.rawOnly = true;
    SmtpTestServer server(options);
    if (!server.isRunning())
        return;
    RunFolders folders(100, server.server());
    store::DataView editor(folders.data());
    mail::PasswordStore passwords(5000, folders.root.filePath(QStringLiteral("config")));
    mail::SendPlanner loop = designLoop(editor, passwords);
    double peak = 0;
    loop.setProgress([&peak](int, int) { peak = std::max(peak, bench::rssMegabytes()); });
    if (loop.send(QStringLiteral("News"), QStringLiteral("Hello"), folders.pages()).sent == 100)
        bench::report(QStringLiteral("email_rss_mb_100"), peak);
}

// One child-process run killed at a random point, then resumed to its end.
void resumeExact()
{
    const QString driver = QStringLiteral(FENDRY_BINARY_DIR "/tests/mail/sendrun-driver");
    if (!QFileInfo(driver).isExecutable())
        return;
    constexpr int count = 300;
    SmtpTestServer server;
    if (!server.isRunning())
        return;
    RunFolders folders(count, server.server());
    QDir(folders.root.path()).mkpath(QStringLiteral("bin"));
    const QStringList common { folders.root.filePath(QStringLiteral("bin")),
        QStringLiteral(FENDRY_SOURCE_DIR), folders.data(), folders.pages() };
    QProcess first;
    first.start(driver, common + QStringList { QStringLiteral("send") });
    if (!first.waitForFinished(int(QRandomGenerator::global()->bounded(600, 3000)))) {
        first.kill();
        first.waitForFinished(5000);
    }
    QProcess second;
    second.start(driver, common + QStringList { QStringLiteral("resume") });
    if (!second.waitForFinished(300000))
        return;
    QMap<QString, int> received;
    for (const QJsonObject &m : server.messages())
        ++received[m["rcpt_tos"].toArray()[0].toString()];
    int twice = 0;
    bool everyone = received.size() == count;
    for (int n : received)
        twice += n - 1;
    bench::report(QStringLiteral("email_resume_exact"), everyone && twice <= 1 ? 1 : 0);
}

void run()
{
    sendRatio();
    wholeRun();
    stopTime();
    rss100();
    pipelineRatio();
    // The same without waiting for the disk at each contact's outbox commit: the pipeline's own share.
    pipelineRatio(QStringLiteral("_outbox_unsynced"), mail::Outbox::Sync::Off);
    resumeExact();
}

// The soak runs as the test that checks it; its figure lines are passed on.
void soak()
{
    const QString program = QStringLiteral(FENDRY_BINARY_DIR "/tests/mail/soak-sendrun");
    if (!QFileInfo(program).isExecutable())
        return;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {});
    if (!child.waitForFinished(900000)) {
        child.kill();
        child.waitForFinished(5000);
        return;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(':');
        if (line.startsWith("email_soak_") && parts.size() == 2)
            bench::report(QString::fromLatin1(parts[0]), parts[1].trimmed().toDouble());
    }
}

static bench::Registrar registrar("mail", run);
static bench::Registrar soakRegistrar("soak", soak);

} // namespace
