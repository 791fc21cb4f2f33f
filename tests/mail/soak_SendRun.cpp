// The long run: 5,000 contacts against a loopback server that misbehaves as providers do over hours
// (a dropped connection every 50th message, "451" every 30th, one "421 4.7.0", one stall of 70 s, one
// recipient refused for good). Every contact is reached exactly once but the refused one, the outbox
// agrees with what the server took, and memory and open files stay flat from the 500th contact on.
// Not part of the CTest run (it takes minutes): scripts/ci-checks.sh runs it. It prints its figures
// as "name: value" lines, which fendry-bench passes on.

#include "../output/ReportFixture.h"
#include "Outbox.h"
#include "PasswordStore.h"
#include "SendPlanner.h"
#include "SmtpTestServer.h"
#include "TestFolders.h"
#include "TestRender.h"

#include "DataFolder.h"
#include "DataView.h"
#include "Folders.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int contacts = 5000;
constexpr int flatFrom = 500;
const QString refused = QStringLiteral("refused-c2345@example.org");

QString addressOf(int n) { return n == 2345 ? refused : QStringLiteral("c%1@example.org").arg(n); }

// The resident memory as the family's computer sees it while the run goes on: nothing is handed back
// to the system first, so memory the allocator keeps after it was freed counts as well.
double residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

int openFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

double most(const QList<double> &values, qsizetype from, qsizetype to)
{
    return *std::max_element(values.begin() + from, values.begin() + to);
}

double mean(const QList<double> &values, qsizetype from, qsizetype to)
{
    double sum = 0;
    for (qsizetype i = from; i < to; ++i)
        sum += values[i];
    return to > from ? sum / double(to - from) : 0;
}

} // namespace

class soak_SendRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!QFontDatabase::families().isEmpty(), "pages need a font"); }

    void fiveThousandContactsAgainstAnUnreliableServer()
    {
        SmtpTestServer::Options faults;
        faults.logOnly = true;
        faults.dropEvery = 50;
        faults.tempfailEvery = 30;
        faults.busyAt = 1001;
        faults.stallAt = 2501;
        faults.stallSeconds = 70;
        SmtpTestServer server(faults);
        QVERIFY(server.isRunning());

        QTemporaryDir root;
        const QString data = root.filePath(QStringLiteral("data"));
        QDir(root.path()).mkpath(QStringLiteral("pages"));
        testFolders() = store::Folders(root.path(), QStringLiteral(FENDRY_SOURCE_DIR), data);
        store::ensureDataFolder(data);
        {
            store::DataView setUp(data);
            fixture::fillNewsletter(setUp, root.filePath(QStringLiteral("photos")), QSize(1600, 1200));
            store::Table &book = setUp.open(QStringLiteral("contacts"));
            for (int n = 1; n <= contacts; ++n) {
                book.append();
                book.setValue(QStringLiteral("fname"), QStringLiteral("Name%1").arg(n));
                book.setValue(QStringLiteral("email"), addressOf(n));
                book.setValue(QStringLiteral("newsletter"), true);
            }
            store::Table &packrat = setUp.open(QStringLiteral("packrat"));
            packrat.setValue(QStringLiteral("mailserver"), server.server());
            packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
        }
        store::DataView editor(data);
        editor.open(QStringLiteral("newsletter"), store::Buffering::Record);
        editor.open(QStringLiteral("contacts"), store::Buffering::Record);
        mail::SendPlanner loop(editor,
            { QStringLiteral("1"), QStringLiteral("f"), QStringLiteral("blue"), QString() }, testContext());
        mail::PasswordStore passwords(2000, root.filePath(QStringLiteral("config")));
        loop.setPasswordStore(&passwords);
        loop.setRetryPolicy({ { 200, 500, 1000 }, 2 }); // the program's pauses are minutes
        QList<double> rss;
        QList<double> files;
        loop.setProgress([&](int done, int) {
            if (done >= flatFrom && done > rss.size() + flatFrom - 1) {
                rss.append(residentKilobytes());
                files.append(openFiles());
            }
        });
        const mail::SendPlanner::Outcome outcome = loop.send(
            QStringLiteral("Our news"), QStringLiteral("Hello"), root.filePath(QStringLiteral("pages")));

        QCOMPARE(outcome.stopReason, QString());
        QCOMPARE(outcome.contacts, contacts);
        QCOMPARE(outcome.sent, contacts - 1);
        QCOMPARE(outcome.failures().size(), 1);
        QCOMPARE(outcome.failures()[0].address, refused);

        // The server took every contact once, the refused one never.
        const QList<std::pair<QString, QString>> accepted = server.accepted();
        QMap<QString, QString> idOf;
        QStringList twice;
        for (const auto &[recipient, messageId] : accepted) {
            if (idOf.contains(recipient))
                twice.append(recipient);
            idOf.insert(recipient, messageId);
        }
        QCOMPARE(twice, QStringList());
        QCOMPARE(idOf.size(), contacts - 1);
        QVERIFY(!idOf.contains(refused));

        // The outbox says the same: each contact sent with the Message-ID the server took.
        mail::Outbox outbox(data);
        const mail::Outbox::Run run = outbox.run(outcome.runId);
        QVERIFY(run.finished);
        QCOMPARE(run.sent, contacts - 1);
        QCOMPARE(run.failed, 1);
        QCOMPARE(run.notSent, 0);
        int agreeing = 0;
        for (const mail::Outbox::Entry &entry : outbox.entries(outcome.runId)) {
            if (entry.state == mail::SendState::Sent && idOf.value(entry.address) == entry.messageId)
                ++agreeing;
            else if (entry.address != refused)
                QFAIL(qPrintable(QStringLiteral("%1: %2 in the outbox, %3 at the server")
                                     .arg(entry.address, mail::Outbox::stateName(entry.state),
                                         idOf.value(entry.address, QStringLiteral("nothing")))));
        }
        QCOMPARE(agreeing, contacts - 1);

        // Flat from the 500th contact on, like against like: the most files open at any one of the last 500
        // contacts against the most at any of contacts 500 to 1,000 (a page file is open for an instant now
        // and then in both), and the resident memory of the last 500 contacts against that of contacts 500
        // to 1,000. A descriptor lost per contact would add thousands.
        QVERIFY(rss.size() >= contacts - flatFrom);
        QVERIFY(files.size() >= 1000);
        const double fdGrowth
            = (most(files, files.size() - 500, files.size()) - most(files, 0, 500)) / most(files, 0, 500);
        const double rssGrowth
            = (mean(rss, rss.size() - 500, rss.size()) - mean(rss, 0, 500)) / mean(rss, 0, 500);
        std::printf("email_soak_fd_growth: %.3f\nemail_soak_rss_growth: %.3f\n", fdGrowth, rssGrowth);
        std::printf(
            "email_soak_open_files: %.0f\nemail_soak_rss_mb: %.1f\n", most(files, 0, 500), rss.last() / 1024);
        std::fflush(stdout);
        QVERIFY2(fdGrowth <= 0.05, qPrintable(QString::number(fdGrowth)));
        QVERIFY2(rssGrowth <= 0.05, qPrintable(QString::number(rssGrowth)));
    }
};

int main(int argc, char **argv)
{
    // A run of minutes on a loaded machine: more than the five minutes Qt Test gives one function.
    qputenv("QTEST_FUNCTION_TIMEOUT", "900000");
    QGuiApplication app(argc, argv);
    soak_SendRun soak;
    return QTest::qExec(&soak, argc, argv);
}

#include "soak_SendRun.moc"
