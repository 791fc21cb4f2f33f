#include "../output/ReportFixture.h"
#include "MailTestFiles.h"
#include "Outbox.h"
#include "PasswordStore.h"
#include "SendLoop.h"
#include "SendRun.h"
#include "SmtpTestServer.h"
#include "TestFolders.h"

#include "DataFolder.h"
#include "DataView.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using mail::SendLoop;
using mail::SendState;
using Kind = mail::SendFailure::Kind;

// The send run against servers that misbehave the way real providers do: a stalled server, a refused
// login, rate limits, dropped connections; and the outbox that records each contact as it goes.
class tst_SendRun : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<store::DataView> m_editor;
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<mail::PasswordStore> m_passwords;

    void addContacts(int count, const QString &prefix = QStringLiteral("c"))
    {
        store::DataView setUp(m_folders->data());
        store::Table &contacts = setUp.open(QStringLiteral("contacts"));
        for (int i = 1; i <= count; ++i) {
            contacts.append();
            contacts.setValue(QStringLiteral("fname"), QStringLiteral("Name%1").arg(i));
            contacts.setValue(QStringLiteral("lname"), QStringLiteral("Last"));
            contacts.setValue(QStringLiteral("email"), QStringLiteral("%1%2@example.org").arg(prefix).arg(i));
            contacts.setValue(QStringLiteral("newsletter"), true);
        }
        m_editor->open(QStringLiteral("contacts"), store::Buffering::Record).refresh();
    }

    void setMailSettings(const QString &server, const QString &user = {}, const QString &perMinute = {})
    {
        store::DataView settings(m_folders->data());
        store::Table &packrat = settings.open(QStringLiteral("packrat"));
        packrat.setValue(QStringLiteral("mailserver"), server);
        packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
        packrat.setValue(QStringLiteral("musername"), user);
        packrat.setValue(QStringLiteral("mpermin"), perMinute);
    }

    SendLoop loop(const QString &caFile = {}, int stallMs = 1500)
    {
        SendLoop run(*m_editor, {QStringLiteral("1"), QStringLiteral("f"), QStringLiteral("blue"), QString()});
        run.setPasswordStore(m_passwords.get());
        run.setAccountTuning([caFile, stallMs](mail::SmtpAccount &account) {
            account.caFile = caFile;
            account.connectTimeoutMs = 2000;
            account.stallTimeoutMs = stallMs;
        });
        run.setRetryPolicy({{100, 200, 300}, 2});
        return run;
    }

    static QStringList recipients(const SmtpTestServer &server)
    {
        QStringList out;
        for (const QJsonObject &message : server.messages())
            out.append(message["rcpt_tos"].toArray()[0].toString());
        return out;
    }

private slots:
    void initTestCase() { QVERIFY2(!QFontDatabase::families().isEmpty(), "pages need a font"); }

    void init()
    {
        m_folders = std::make_unique<TestFolders>();
        store::ensureDataFolder(m_folders->data());
        m_pictures = std::make_unique<QTemporaryDir>();
        m_passwords = std::make_unique<mail::PasswordStore>(2000, m_pictures->filePath(QStringLiteral("config")));
        {
            store::DataView setUp(m_folders->data());
            fixture::fillNewsletter(setUp, m_folders->root() + QStringLiteral("/photos"), QSize(300, 200));
        }
        m_editor = std::make_unique<store::DataView>(m_folders->data());
        m_editor->open(QStringLiteral("newsletter"), store::Buffering::Record);
    }

    void cleanup()
    {
        m_editor.reset();
        m_folders.reset();
    }

    void stopEndsTheRunAtOnceOnAStalledServer_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("server silent after the text") << false;
        QTest::newRow("server never greets") << true;
    }
    void stopEndsTheRunAtOnceOnAStalledServer()
    {
        QFETCH(bool, silent);
        SmtpTestServer::Options options;
        options.stallData = !silent;
        options.silent = silent;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        addContacts(3);
        setMailSettings(server.server());
        SendLoop sending = loop({}, 60000);
        QString problem;
        mail::SendRun run(sending.plan(QStringLiteral("s"), QStringLiteral("b"), m_pictures->path(), &problem));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QSignalSpy started(&run, &mail::SendRun::sending);
        QSignalSpy finished(&run, &mail::SendRun::finished);
        run.start();
        QVERIFY(started.wait(10000));
        QTest::qWait(300); // the message is on its way and the server says nothing
        run.stop();
        QVERIFY(finished.wait(5000)); // long before the server's one-minute silence would end it
        QCOMPARE(run.outcome().sent, 0);
        QCOMPARE(run.outcome().count(SendState::NotSent), 3);
        QVERIFY(run.outcome().stopped);
        QCOMPARE(server.messages().size(), 0);
        mail::Outbox outbox(m_folders->data());
        QCOMPARE(outbox.lastRun().notSent, 3);
    }
};

QTEST_MAIN(tst_SendRun)
#include "tst_SendRun.moc"
