#include "../output/ReportFixture.h"
#include "Outbox.h"
#include "SmtpTestServer.h"
#include "TestFolders.h"

#include "DataFolder.h"
#include "DataView.h"

#include <QFontDatabase>
#include <QJsonArray>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

// A real send run in a child process, killed with SIGKILL at random points of a 300-contact run against
// the loopback server and resumed each time: in the end every contact has the newsletter, and nobody has
// it twice apart from the one message in flight at each kill.
class tst_SendKill : public QObject
{
    Q_OBJECT

private slots:
    void killedRunsResumeAndReachEveryoneOnce()
    {
        QVERIFY2(!QFontDatabase::families().isEmpty(), "pages need a font");
        constexpr int contacts = 300;
        TestFolders folders;
        store::ensureDataFolder(folders.data());
        {
            store::DataView setUp(folders.data());
            fixture::fillNewsletter(setUp, folders.root() + QStringLiteral("/photos"), QSize(240, 160));
            store::Table &book = setUp.open(QStringLiteral("contacts"));
            for (int i = 1; i <= contacts; ++i) {
                book.append();
                book.setValue(QStringLiteral("fname"), QStringLiteral("Name%1").arg(i));
                book.setValue(QStringLiteral("email"), QStringLiteral("c%1@example.org").arg(i));
                book.setValue(QStringLiteral("newsletter"), true);
            }
        }
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        {
            store::DataView settings(folders.data());
            store::Table &packrat = settings.open(QStringLiteral("packrat"));
            packrat.setValue(QStringLiteral("mailserver"), server.server());
            packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
        }
        QTemporaryDir pictures;
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random seed %u", seed);
        QRandomGenerator random(seed);
        int kills = 0;
        for (int round = 0; round < 4; ++round) {
            QProcess driver;
            driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            driver.start(QStringLiteral(SENDRUN_DRIVER),
                { QDir(folders.root()).filePath(QStringLiteral("bin")), folders.working(), folders.data(),
                    pictures.path(), round == 0 ? QStringLiteral("send") : QStringLiteral("resume") });
            QVERIFY(driver.waitForStarted());
            const bool last = round == 3;
            if (!last && !driver.waitForFinished(int(random.bounded(400, 2500)))) {
                driver.kill(); // SIGKILL: no chance to tidy up
                QVERIFY(driver.waitForFinished(5000));
                ++kills;
                qInfo("killed in round %d with %d messages in", round, int(server.messages().size()));
                continue;
            }
            // A run that ended before the kill came is over already: waiting again would report a time-out.
            QVERIFY(driver.state() == QProcess::NotRunning || driver.waitForFinished(120000));
            QCOMPARE(driver.exitCode(), 0);
            if (!last)
                continue;
            QVERIFY2(driver.readAllStandardOutput().startsWith("sent "), "the last run ended");
        }

        QMap<QString, int> received;
        for (const QJsonObject &message : server.messages())
            ++received[message["rcpt_tos"].toArray()[0].toString()];
        int twice = 0;
        for (int i = 1; i <= contacts; ++i) {
            const int n = received.value(QStringLiteral("c%1@example.org").arg(i));
            QVERIFY2(n >= 1, qPrintable(QStringLiteral("c%1 never received it").arg(i)));
            // the same contact may be the one in flight at two kills in a row
            QVERIFY2(n <= 1 + kills, qPrintable(QStringLiteral("c%1 received it %2 times").arg(i).arg(n)));
            twice += n - 1;
        }
        qInfo("%d kills, %d contacts received it twice", kills, twice);
        QVERIFY2(twice <= kills, qPrintable(QStringLiteral("%1 twice after %2 kills").arg(twice).arg(kills)));
        QCOMPARE(received.size(), contacts);
        mail::Outbox outbox(folders.data());
        const mail::Outbox::Run run = outbox.lastRun();
        QCOMPARE(run.sent, contacts);
        QCOMPARE(run.notSent, 0);
    }
};

QTEST_MAIN(tst_SendKill)
#include "tst_SendKill.moc"
