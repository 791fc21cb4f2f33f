/*
 * Runs newsletter sends end to end against a local SMTP test server, then compares what arrived
 * there, what the outcome reports and what the outbox holds on disk. A test seeds contacts and
 * mail settings first, and only then asks a planner from loop() for a plan or a whole send,
 * because the planner works from the fixture's editor as addContacts() leaves it. Some tests need
 * no server and drive the throttle, the outbox or the page writer directly. The tests share only
 * the fixture, which is rebuilt for each test and data row.
 */
#include "../output/ReportFixture.h"
#include "FileModes.h"
#include "MailTestFiles.h"
#include "Outbox.h"
#include "PasswordStore.h"
#include "SendFixture.h"
#include "SendPlanner.h"
#include "TestRender.h"

#include "EditionGatherer.h"
#include "EditionPages.h"
#include "SendRun.h"
#include "SmtpTestServer.h"
#include "TestFolders.h"

#include "DataFolder.h"
#include "DataView.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using mail::SendPlanner;
using mail::SendState;
using Kind = mail::SendFailure::Kind;

// The send run against servers that misbehave the way real providers do: a stalled server, a refused
// login, rate limits, dropped connections; and the outbox that records each contact as it goes.
class tst_SendRun : public QObject
{
    Q_OBJECT

private:
    // Planners made by loop() point into this fixture, so they must be gone before cleanup()
    // resets it. As locals of the test functions they are.
    std::unique_ptr<SendFixture> m_send;

    void addContacts(int count, const QString &prefix = QStringLiteral("c"))
    {
        store::DataView setUp(m_send->folders.data());
        store::Table &contacts = setUp.open(QStringLiteral("contacts"));
        for (int i = 1; i <= count; ++i) {
            contacts.append();
            contacts.setValue(QStringLiteral("fname"), QStringLiteral("Name%1").arg(i));
            contacts.setValue(QStringLiteral("lname"), QStringLiteral("Last"));
            contacts.setValue(QStringLiteral("email"), QStringLiteral("%1%2@example.org").arg(prefix).arg(i));
            contacts.setValue(QStringLiteral("newsletter"), true);
        }
        // The rows were written through another view, so the editor, which the planner gathers
        // from, has to read the table again before it is used.
        m_send->editor.open(QStringLiteral("contacts"), store::Buffering::Record).refresh();
    }

    // Writes into the row the table opens on and appends none. The per-minute limit is passed as
    // text, as the field takes it; left empty, the run starts without one.
    void setMailSettings(const QString &server, const QString &user = {}, const QString &perMinute = {})
    {
        store::DataView settings(m_send->folders.data());
        store::Table &packrat = settings.open(QStringLiteral("packrat"));
        packrat.setValue(QStringLiteral("mailserver"), server);
        packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
        packrat.setValue(QStringLiteral("musername"), user);
        packrat.setValue(QStringLiteral("mpermin"), perMinute);
    }

    // Makes a planner whose time-outs and pauses are short enough for a test. A test that must not
    // be ended by the stall time-out passes a large stallMs instead.
    SendPlanner loop(const QString &caFile = {}, int stallMs = 1500)
    {
        SendPlanner run(m_send->editor,
            { QStringLiteral("1"), QStringLiteral("f"), QStringLiteral("blue"), QString() }, testContext());
        run.setPasswordStore(&m_send->passwords);
        // The planner is returned and calls this later, so the lambda has to own copies of both
        // parameters; references would dangle once loop() returns.
        run.setAccountTuning([caFile, stallMs](mail::SmtpAccount &account) {
            account.caFile = caFile;
            account.connectTimeoutMs = 2000;
            account.stallTimeoutMs = stallMs;
        });
        // The pauses before tries are 100, 200 and 300 ms. Announcements count in whole seconds,
        // so the 100 ms pause is still worded "waiting 1 s".
        run.setRetryPolicy({ { 100, 200, 300 }, 2 });
        return run;
    }

    // Lists the first recipient of each message in the order the server holds them, so comparing
    // the list with an expected one catches a contact left out, mailed twice or mailed out of
    // turn.
    static QStringList recipients(const SmtpTestServer &server)
    {
        QStringList out;
        for (const QJsonObject &message : server.messages())
            out.append(message["rcpt_tos"].toArray()[0].toString());
        return out;
    }

private slots:
    // Qt Test runs this once before the other tests and skips them all if it fails, so a machine
    // without fonts gives one clear message rather than many puzzling page failures.
    void initTestCase() { QVERIFY2(!QFontDatabase::families().isEmpty(), "pages need a font"); }

    // Called before each test function and again for each data row, so contacts, settings and
    // outbox runs never carry over from one row to the next.
    void init() { m_send = std::make_unique<SendFixture>(); }

    // Runs after the test function has returned, also when it failed, so its local outboxes, runs
    // and servers are already destroyed when the fixture goes.
    void cleanup() { m_send.reset(); }

    // Qt Test calls the function with the _data ending first and then the test once for each row.
    // Here a row picks where the server falls silent: before its greeting or after the message
    // text.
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
        // Exactly one of the two options is on in a row, so the two silences are tested apart.
        options.stallData = !silent;
        options.silent = silent;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        addContacts(3);
        setMailSettings(server.server());
        // A stall time-out of 60 s is far beyond the waits below, so it cannot end the run in
        // place of stop().
        SendPlanner sending = loop({}, 60000);
        mail::SendPlan plan = sending.plan(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QVERIFY2(!plan.refusal.failed(), qPrintable(plan.refusal.sentence));
        mail::SendRun run(std::move(plan));
        QSignalSpy started(&run, &mail::SendRun::sending);
        QSignalSpy finished(&run, &mail::SendRun::finished);
        run.start();
        // In the row where the server never greets, this also requires sending to be emitted
        // before any greeting has come.
        QVERIFY(started.wait(10000));
        QTest::qWait(300); // the message is on its way and the server says nothing
        run.stop();
        QVERIFY(finished.wait(5000)); // long before the server's one-minute silence would end it
        QCOMPARE(run.outcome().sent, 0);
        // The contact whose message was under way counts as not sent too, rather than failed: with
        // three contacts, stop() leaves all three to be reached later.
        QCOMPARE(run.outcome().count(SendState::NotSent), 3);
        QVERIFY(run.outcome().stopped);
        QCOMPARE(server.messages().size(), 0);
        // Opens the outbox afresh from the data folder, so the count comes from what the run wrote
        // there and not from its outcome in memory.
        mail::Outbox outbox(m_send->folders.data());
        QCOMPARE(outbox.lastRun().notSent, 3);
    }

    void refusedLoginStopsTheRunAndIsTriedOnce()
    {
        SmtpTestServer::Options options;
        options.tls = true;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("right-Pass-1");
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        addContacts(6);
        // The server string and user name set here are the same pair the password is stored under
        // just below. If they differed, the run would not find the wrong password and the server
        // would have nothing to refuse.
        setMailSettings(server.localhostServer(), options.user);
        QVERIFY(
            m_send->passwords.write(server.localhostServer(), options.user, QStringLiteral("wrong-Pass-2"))
                .ok);
        SendPlanner::Outcome outcome
            = loop(server.caFile()).send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        // One attempt for six contacts shows that a refused login is neither retried for the same
        // contact nor tried afresh for the next.
        QCOMPARE(server.loginAttempts(), 1); // fifty contacts must not be fifty refused logins
        QCOMPARE(outcome.sent, 0);
        QCOMPARE(outcome.results.size(), 6);
        QCOMPARE(outcome.results[0].failure.kind, Kind::Login);
        QVERIFY(outcome.results[0].error.startsWith(
            QStringLiteral("The server refused the user name or password. "
                           "If your provider uses two-step sign-in, create "
                           "an app password for this program")));
        // The advice comes first in the sentence and the server's own reply is kept in it as well;
        // 535 is the SMTP code for failed authentication.
        QVERIFY2(
            outcome.results[0].error.contains(QStringLiteral("535")), qPrintable(outcome.results[0].error));
        // Only the first contact carries the login failure itself. The other five still have a
        // result each, marked not sent and giving the reason the whole run stopped.
        for (int i = 1; i < 6; ++i) {
            QCOMPARE(outcome.results[i].state, SendState::NotSent);
            QVERIFY(outcome.results[i].error.startsWith(QStringLiteral(
                "Not sent: the run stopped because the server refused the user name or password.")));
        }
        QVERIFY(!outcome.stopReason.isEmpty());
    }

    void temporaryFailuresAreRetriedAndNobodyGetsTwo_data()
    {
        QTest::addColumn<int>("dropFirstData");
        QTest::addColumn<int>("rateLimit");
        QTest::addColumn<QString>("perMinute");
        QTest::addColumn<QString>("waitingText");
        // The server drops the connection at the first two message texts, so the first contact
        // needs further tries and the pause announced names that contact.
        QTest::newRow("connection dropped before the server took the text")
            << 2 << 0 << QString() << QStringLiteral("waiting 1 s before trying Name1 Last again");
        // The run starts at 600 a minute and the refusal halves it, which gives the 300 in the
        // expected text. At 600 a minute about 15 messages fit into the 1.5 s window, while the
        // server takes 2.
        QTest::newRow("too many messages: 451 4.7.0")
            << 0 << 2 << QStringLiteral("600") << QStringLiteral("limit of 300 a minute");
    }
    void temporaryFailuresAreRetriedAndNobodyGetsTwo()
    {
        QFETCH(int, dropFirstData);
        QFETCH(int, rateLimit);
        QFETCH(QString, perMinute);
        QFETCH(QString, waitingText);
        SmtpTestServer::Options options;
        options.dropFirstData = dropFirstData;
        options.rateLimit = rateLimit;
        // Wide enough that a loaded machine (the sanitizer runs, many tests at once) still sends more
        // than that many in it; narrow enough that the run's three tries outlast it.
        options.rateWindow = 1.5;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        addContacts(5);
        setMailSettings(server.server(), {}, perMinute);
        SendPlanner sending = loop();
        mail::SendRun run(sending.plan(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path()));
        QStringList waits;
        // The signal also comes with an empty text, which announces nothing and would only blur
        // the joined list below.
        connect(&run, &mail::SendRun::waiting, this, [&waits](const QString &text) {
            if (!text.isEmpty())
                waits.append(text);
        });
        // execute() returns when the run is over, unlike start(), so the outcome and the collected
        // waits can be read on the next lines without a signal spy.
        run.execute();
        QCOMPARE(run.outcome().sent, 5);
        QStringList expected;
        for (int i = 1; i <= 5; ++i)
            expected.append(QStringLiteral("c%1@example.org").arg(i));
        // Comparing whole lists checks both halves of the test's name: five addresses in order
        // means that nobody was lost to a failed try and nobody was mailed again by a retry.
        QCOMPARE(recipients(server), expected);
        QVERIFY2(waits.join(u'|').contains(waitingText), qPrintable(waits.join(u'|')));
    }

    // A "too many messages" reply slows the run for a while, not to its end: messages taken at the
    // lowered rate step it back up to the person's own limit (or to none).
    void rateLimitSlowsTheRunForAWhileOnly_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("rates");
        // A limit of 0 means none. Slowing down from none starts at 30, and each step doubles the
        // rate up to 480; the step after that lifts the limit altogether instead of going to 960.
        QTest::newRow("no limit of the person's") << 0 << QList<int> { 30, 60, 120, 240, 480, 0 };
        // Halving 100 gives 50, and one step doubles it back to 100, where it stays however many
        // more messages are taken.
        QTest::newRow("the person's limit of 100") << 100 << QList<int> { 50, 100 };
        // Half of 1 would round down to 0, which stands for no limit at all, so the slowed rate is
        // held at 1 or more.
        QTest::newRow("the person's limit of 1") << 1 << QList<int> { 1 };
    }
    void rateLimitSlowsTheRunForAWhileOnly()
    {
        QFETCH(int, limit);
        QFETCH(QList<int>, rates);
        mail::Throttle throttle(limit);
        throttle.slowDown();
        // Each rate is checked before the stepUp accepted messages that should move it on. The
        // last rate gets a full step as well, so the check after the loop also shows that the rate
        // does not climb past the person's limit.
        for (int rate : rates) {
            QCOMPARE(throttle.perMinute(), rate);
            for (int i = 0; i < mail::Throttle::stepUp; ++i)
                throttle.accepted();
        }
        QCOMPARE(throttle.perMinute(), limit);
        throttle.slowDown(); // and a later reply lowers it again
        // The second slowdown starts from the restored limit and not from the earlier lowered
        // rate: 100 gives 50 again, no limit gives 30 and 1 stays 1.
        QCOMPARE(throttle.perMinute(), limit == 0 ? 30 : std::max(1, limit / 2));
    }

    void stopDuringAPauseBeforeATryAgainEndsTheRun()
    {
        SmtpTestServer::Options options;
        // Ten drops are more than this short run can use up, so no try gets through and the run is
        // sure to reach a pause.
        options.dropFirstData = 10;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        addContacts(2);
        setMailSettings(server.server());
        SendPlanner sending = loop();
        // Replaces the short pauses set by loop(). With a pause of 100 ms the run could go on by
        // itself before the test had shown that stop() cut the pause short.
        sending.setRetryPolicy({}); // the program's own pauses: 5 s, 30 s, 2 min
        mail::SendRun run(sending.plan(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path()));
        QStringList waits;
        // A direct connection runs the lambda inside the emit, before the pause goes on. A queued
        // one would reach the run later, and the test would no longer cover a stop that comes from
        // within the announcement.
        connect(
            &run, &mail::SendRun::waiting, &run,
            [&waits, &run](const QString &text) {
                if (text.isEmpty())
                    return;
                waits.append(text);
                run.stop(); // from inside the pause's announcement: the pause must not be waited out
            },
            Qt::DirectConnection);
        QSignalSpy finished(&run, &mail::SendRun::finished);
        run.start();
        QVERIFY(finished.wait(4000)); // well before the 5 s pause would have ended
        // Exactly one announcement is expected: after the stop, neither a further try nor the
        // second contact may bring another pause.
        QCOMPARE(waits, QStringList { QStringLiteral("waiting 5 s before trying Name1 Last again") });
        // The first contact had already been tried, yet it counts as not sent rather than failed,
        // because the stop came while it still had tries to come.
        QCOMPARE(run.outcome().count(SendState::NotSent), 2);
        QCOMPARE(server.messages().size(), 0);
    }

    // A server that keeps timing out must not cost a full time-out for every contact left. The
    // first contact is reported as failed with its own cause; the other three are marked not sent
    // with the reason the run stopped.
    void twoTimeOutsInARowStopTheRun()
    {
        SmtpTestServer::Options options;
        options.stallData = true;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        addContacts(4);
        setMailSettings(server.server());
        SendPlanner::Outcome outcome
            = loop({}, 1000).send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.results.size(), 4);
        QCOMPARE(outcome.results[0].state, SendState::Failed);
        QCOMPARE(outcome.results[0].failure.kind, Kind::TimedOut);
        for (int i = 1; i < 4; ++i)
            QVERIFY(outcome.results[i].error.startsWith(
                QStringLiteral("Not sent: the run stopped because the mail server stopped answering")));
        QCOMPARE(server.messages().size(), 0);
    }

    // The opposite of a refused login: a reply about one mailbox says nothing about the others, so
    // the run goes on and has no stop reason.
    void refusedRecipientFailsThatContactOnly()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts(1);
        addContacts(1, QStringLiteral("refused")); // the server has no such mailbox
        addContacts(1, QStringLiteral("d"));
        setMailSettings(server.server());
        SendPlanner::Outcome outcome
            = loop().send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.sent, 2);
        // Results stand in contact order, c1, refused1, d1, so index 1 is the refused one. The
        // server's reply is kept in its error text for the person to read.
        QCOMPARE(outcome.results[1].failure.kind, Kind::Recipient);
        QVERIFY(outcome.results[1].error.contains(QStringLiteral("550 5.1.1 No such mailbox here")));
        QCOMPARE(recipients(server), (QStringList { "c1@example.org", "d1@example.org" }));
        QVERIFY(outcome.stopReason.isEmpty());
    }

    // The outbox is what a later run relies on to know who was reached, so each entry is matched
    // against the message that really arrived.
    void outboxRecordsEachContactWithItsMessageId()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts(3);
        setMailSettings(server.server());
        SendPlanner::Outcome outcome
            = loop().send(QStringLiteral("Our news"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.sent, 3);
        mail::Outbox outbox(m_send->folders.data());
        mail::Outbox::Run run = outbox.lastRun();
        QCOMPARE(run.id, outcome.runId);
        QCOMPARE(run.subject, QStringLiteral("Our news"));
        // The first of the design settings that loop() hands to the planner, kept with the run.
        QCOMPARE(run.whichpage, QStringLiteral("1"));
        QVERIFY(run.finished);
        QCOMPARE(run.sent, 3);
        QCOMPARE(run.notSent, 0);
        QList<mail::Outbox::Entry> entries = outbox.entries(run.id);
        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(entries.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // Rows count from 1 while the lists count from 0. Record numbers match the rows here
            // only because the fixture is new and the contacts were its first three.
            QCOMPARE(entries[i].row, i + 1);
            QCOMPARE(entries[i].state, SendState::Sent);
            QCOMPARE(entries[i].address, QStringLiteral("c%1@example.org").arg(i + 1));
            QCOMPARE(entries[i].recno, qint64(i + 1));
            // The id written to the outbox has to be the one in the message header, or an entry
            // could not be traced to its message. Pairing by index works because the messages
            // arrive in row order.
            QCOMPARE(entries[i].messageId, arrived[i]["headers"].toObject()["message-id"].toString());
            QCOMPARE(entries[i].record.value(QStringLiteral("fname")).toString(),
                QStringLiteral("Name%1").arg(i + 1));
        }
    }

    // The outbox holds every address of a run: the person's only, whatever the umask and the folder's
    // mode, or the group's too in a folder made to share.
    void outboxKeepsToItsOwner_data() { FileModes::addRows(); }
    void outboxKeepsToItsOwner()
    {
        QFETCH(int, umask);
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        // Set before the folder and the outbox are made, since the umask takes effect only when a
        // file is created. The fixture's own folder already exists by now, hence a new one below
        // its root.
        FileModes::Umask startedUnder(umask);
        const QString folder = m_send->folders.root() + QStringLiteral("/modes");
        QVERIFY(FileModes::makeFolder(folder, folderMode));
        mail::Outbox outbox(folder);
        QVERIFY2(outbox.isOpen(), qPrintable(outbox.openFailure().sentence));
        // Starting a run writes to the database, which brings the -wal and -shm files into being.
        // They are checked while the outbox is open, because SQLite removes them when the last
        // connection closes.
        QVERIFY(outbox.startRun({}, { { 1, 1, QStringLiteral("Ann"), QStringLiteral("ann@example.org") } }).id
            > 0);
        for (const QString &suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") })
            QCOMPARE(FileModes::modeOf(mail::Outbox::fileName(folder) + suffix), fileMode);
    }

    // The outbox does not grow run after run: when a run ends, the last 20 runs are kept and every older
    // one that still has contacts to reach; older runs that reached everyone they could go.
    void outboxKeepsTheLastRunsAndThoseWithContactsNotSent()
    {
        mail::Outbox outbox(m_send->folders.data());
        QVERIFY2(outbox.isOpen(), qPrintable(outbox.openFailure().sentence));
        QList<qint64> ids;
        // Runs 7 to 26 are the last 20. Of the six older ones, run 3 (not sent) and run 4 (still
        // waiting) must stay; runs 1, 2 and 6 reached both contacts and run 5 ended in a failure,
        // so those four go. That leaves 22.
        for (int n = 1; n <= 26; ++n) {
            const qint64 id
                = outbox
                      .startRun({},
                          { { 1, 1, QStringLiteral("Ann"), QStringLiteral("ann@example.org") },
                              { 2, 2, QStringLiteral("Bob"), QStringLiteral("bob@example.org") } })
                      .id;
            QVERIFY(id > 0);
            ids.append(id);
            // Contact 1 is sent in every run, so the state of contact 2 alone decides whether an
            // older run is kept.
            QVERIFY(!outbox.mark(id, 1, SendState::Sent).failed());
            if (n == 3)
                QVERIFY(!outbox.mark(id, 2, SendState::NotSent, QStringLiteral("stopped")).failed());
            else if (n == 4)
                ; // still waiting: the run was cut short
            else
                QVERIFY(!outbox.mark(id, 2, n == 5 ? SendState::Failed : SendState::Sent).failed());
            QVERIFY(!outbox.finish(id).failed());
        }
        // Indexes count from 0, so ids[2] and ids[3] are runs 3 and 4, and mid(26 - 20) begins
        // with run 7.
        QList<qint64> kept { ids[2], ids[3] };
        kept += ids.mid(26 - mail::Outbox::keptRuns);
        for (qint64 id : ids) {
            const bool there = outbox.run(id).id == id;
            QVERIFY2(there == kept.contains(id), qPrintable(QString::number(id)));
            // A run that is dropped must take its two entries with it, or the addresses would stay
            // in the file with no run to lead to them.
            QCOMPARE(outbox.entries(id).size(), there ? 2 : 0);
        }
        QCOMPARE(outbox.lastRun().id, ids.last());
    }

    // An outbox written before runs kept their edition (no edition column) is read as it stands, takes
    // new runs, and is kept in WAL: a run cut short then is still offered, and its states are still there.
    void outboxOfAnEarlierVersionIsReadAndWritten()
    {
        // The file has to be in place before any Outbox opens this folder, so that the constructor
        // meets the older tables instead of making its own.
        const QString file = mail::Outbox::fileName(m_send->folders.data());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("earlier"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const char *sql :
                { "CREATE TABLE outboxrun (runid INTEGER PRIMARY KEY, started TEXT, subject TEXT, body TEXT, "
                  "whichpage TEXT, extraimages TEXT, swhatbackcolor TEXT, tborder TEXT, finished INTEGER "
                  "DEFAULT 0, dismissed INTEGER DEFAULT 0)",
                    "CREATE TABLE outbox (runid INTEGER, row INTEGER, recno INTEGER, name TEXT, address "
                    "TEXT, "
                    "state TEXT, reason TEXT, stamp TEXT, messageid TEXT, record TEXT, PRIMARY KEY (runid, "
                    "row))",
                    "INSERT INTO outboxrun (runid, started, subject, body, whichpage, extraimages) VALUES "
                    "(7, "
                    "'2026-12-24T10:00:00.000Z', 'Winter news', 'Hello', '4', 'f')",
                    "INSERT INTO outbox VALUES (7, 1, 3, 'Ann', 'ann@example.org', 'sent', '', '', '<a@x>', "
                    "'{\"fname\":\"Ann\"}')",
                    "INSERT INTO outbox VALUES (7, 2, 5, 'Bob', 'bob@example.org', 'waiting', '', '', '', "
                    "'{}')" })
                QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
            // The query and the handle must both be gone before removeDatabase(), or Qt warns that
            // the connection is still in use. The block around them ends their lives in time.
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("earlier"));

        mail::Outbox outbox(m_send->folders.data());
        QVERIFY2(outbox.isOpen(), qPrintable(outbox.openFailure().sentence));
        const mail::Outbox::Run earlier = outbox.lastRun();
        QCOMPARE(earlier.id, 7);
        QCOMPARE(earlier.subject, QStringLiteral("Winter news"));
        QCOMPARE(earlier.sent, 1);
        // Bob's entry says 'waiting', not that it was refused or stopped. A run cut short leaves
        // such entries, and they count among those still to be reached.
        QCOMPARE(earlier.notSent, 1);
        QVERIFY(earlier.edition.isEmpty());
        const QList<mail::Outbox::Entry> entries = outbox.entries(7, { SendState::Sent });
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().messageId, QStringLiteral("<a@x>"));
        QCOMPARE(entries.first().record.value(QStringLiteral("fname")).toString(), QStringLiteral("Ann"));

        // Changes an entry the older file already held; the sent count of run 7 then goes from 1
        // to 2, as checked further down.
        QVERIFY(!outbox.mark(7, 2, SendState::Sent).failed());
        mail::Outbox::Run next;
        // An edition that comes back unchanged proves that the outbox now has somewhere to keep
        // it, which the tables made above had not.
        next.edition = QJsonObject { { QStringLiteral("subject"), QStringLiteral("Spring news") } };
        const mail::Outbox::Started started
            = outbox.startRun(next, { { 1, 3, QStringLiteral("Ann"), QStringLiteral("ann@example.org") } });
        QVERIFY2(!started.failure.failed(), qPrintable(started.failure.sentence));
        QCOMPARE(outbox.run(started.id).edition, next.edition);
        QCOMPARE(outbox.run(7).sent, 2);

        // WAL mode is stored in the database file itself, so a separate connection can see it. The
        // file was made in SQLite's default rollback mode, so finding "wal" shows that the outbox
        // switched it.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(file);
        QVERIFY(check.open());
        {
            QSqlQuery mode(check);
            QVERIFY(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
            QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));
        }
        check.close();
        // close() alone is not enough: this variable still refers to the connection, and it must
        // let go before the name can be removed.
        check = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }

    // An outbox that is a symbolic link is refused, named: a dangling one would make a file outside the
    // data folder, one to the contact book would write the run into it.
    void linkedOutboxIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("dangling, out of the folder") << "../elsewhere.db";
        QTest::newRow("to the contact book") << "contacts.db";
    }
    void linkedOutboxIsRefused()
    {
        QFETCH(QString, target);
        const QString file = mail::Outbox::fileName(m_send->folders.data());
        QVERIFY(QFile::link(target, file));
        // A relative link target is resolved from the folder the link lies in, here the data
        // folder, so this is the file that would be touched if the link were followed.
        const QString resolved = QDir(m_send->folders.data()).absoluteFilePath(target);
        const QByteArray before = MailTestFiles::readAll(resolved);
        const bool existed = QFileInfo::exists(resolved);
        {
            mail::Outbox outbox(m_send->folders.data());
            QVERIFY(!outbox.isOpen());
            const QString refused = outbox.openFailure().sentence;
            QVERIFY2(refused.contains(QDir::toNativeSeparators(file)), qPrintable(refused));
            // An outbox that did not open gives run id 0, which callers can tell from a real run,
            // whose id is above 0.
            QCOMPARE(
                outbox.startRun({}, { { 1, 1, QStringLiteral("Ann"), QStringLiteral("ann@example.org") } })
                    .id,
                0);
        }
        // Checked after the outbox is destroyed, so a write made on closing would show as well.
        // The dangling target must still be absent and the contact book must have the same bytes
        // as before.
        QCOMPARE(QFileInfo::exists(resolved), existed);
        QCOMPARE(MailTestFiles::readAll(resolved), before);
        // The contact book is a database in use and may have a -wal file of its own, so only the
        // row with the dangling link can be held to this.
        QVERIFY(!QFileInfo::exists(resolved + QStringLiteral("-wal")) || existed);
        QVERIFY(QFileInfo(file).isSymLink());
    }

    // The disk holding the outbox fills up while a message travels: the server took it, so it counts as
    // sent, but nothing records it, so the run stops at once, names the file, and says that this one
    // contact (no other) may get the newsletter again when the rest are sent.
    void fullDiskAtTheOutboxCommitStopsTheRunAtOnce()
    {
        const QString disk = m_send->folders.root() + QStringLiteral("/smalldisk");
        QVERIFY(QDir().mkpath(disk));
        if (QProcess::execute(QStringLiteral("mount"),
                { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                    QStringLiteral("size=1m"), QStringLiteral("tmpfs"), disk })
            != 0)
            QSKIP("no small disk can be mounted here (needs root and a kernel that allows it)");
        // Being declared before the server and the run, the guard acts after both are destroyed.
        // An outbox still open on the disk would keep it busy and the unmount would fail.
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), { disk }); });
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts(3);
        setMailSettings(server.server());
        SendPlanner sending = loop();
        mail::SendPlan plan = sending.plan(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QVERIFY2(!plan.refusal.failed(), qPrintable(plan.refusal.sentence));
        QVERIFY(plan.runId > 0);
        // The plan has already recorded its run in the fixture's outbox, so the run must find the
        // same rows on the small disk. Only the main database file is copied; rows still in a -wal
        // file would be left behind.
        QVERIFY(QFile::copy(mail::Outbox::fileName(plan.dataFolder), mail::Outbox::fileName(disk)));
        plan.dataFolder = disk;
        mail::SendRun run(std::move(plan));
        bool filled = false;
        // The direct connection fills the disk inside the emit, before the message is sent and its
        // state is to be recorded. Filling it earlier would keep the run from opening its outbox
        // at all.
        connect(
            &run, &mail::SendRun::sending, this,
            [&] {
                if (filled)
                    return;
                filled = true; // the outbox is open; nothing more fits on its disk
                QFile filler(disk + QStringLiteral("/filler"));
                QVERIFY(filler.open(QIODevice::WriteOnly));
                const QByteArray block(4096, 'f');
                // flush() forces each block out of QFile's buffer, so a full disk shows up at once
                // and ends the loop.
                while (filler.write(block) == block.size() && filler.flush()) { }
            },
            Qt::DirectConnection);
        run.execute();
        const mail::SendOutcome &outcome = run.outcome();
        QCOMPARE(outcome.sent, 1);
        QCOMPARE(server.messages().size(), 1); // stopped at once: nobody else was mailed
        // The first contact counts as sent although its entry could not be written; the other two
        // were never tried and remain for a later run.
        QCOMPARE(outcome.count(SendState::NotSent), 2);
        QVERIFY2(outcome.stopReason.contains(QDir::toNativeSeparators(mail::Outbox::fileName(disk))),
            qPrintable(outcome.stopReason));
        const QString first = outcome.results.first().name;
        QVERIFY2(outcome.stopReason.contains(QStringLiteral("at most %1 may receive it again").arg(first)),
            qPrintable(outcome.stopReason));
        QVERIFY(outcome.results.first().ok);
    }

    // Page files go into a folder the person chose, where a link may already have the name of a
    // page. The page must take the link's place; writing through it would overwrite the file it
    // points to.
    void pageFilesReplaceWhatIsPlantedUnderTheirNames()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts(2);
        setMailSettings(server.server());
        QTemporaryDir elsewhere;
        const QString precious = elsewhere.filePath(QStringLiteral("precious.txt"));
        QFile file(precious);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
        file.close();
        QVERIFY(QFile::link(precious, m_send->pictures.filePath(QStringLiteral("newsletter1.jpg"))));
        SendPlanner::Outcome outcome
            = loop().send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.sent, 2);
        QCOMPARE(MailTestFiles::readAll(precious), QByteArray("keep me"));
        // Looked up only after the send, since QFileInfo may keep what it read about a file and
        // would then describe the link that was there before.
        QFileInfo page(m_send->pictures.filePath(QStringLiteral("newsletter1.jpg")));
        QVERIFY(!page.isSymLink());
        QVERIFY(MailTestFiles::isValidJpeg(page.filePath()));
        // nothing of the temporary names is left behind
        QCOMPARE(QDir(m_send->pictures.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // Pages are gathered once and drawn one by one while the run goes on, so an edit in between
    // must not give later contacts another newsletter than the first ones got.
    void editsMadeDuringARunDoNotChangeItsPages()
    {
        addContacts(1);
        store::Table &newsletter = (m_send->editor)[QStringLiteral("newsletter")];
        const output::DesignSettings design { QStringLiteral("1"), QStringLiteral("f"),
            QStringLiteral("blue"), QString() };
        const output::EditionPages during(
            output::EditionGatherer(m_send->editor).forMail(design, {}, {}), testContext());
        const QString first = m_send->pictures.filePath(QStringLiteral("first.jpg"));
        const QString later = m_send->pictures.filePath(QStringLiteral("later.jpg"));
        const QString fresh = m_send->pictures.filePath(QStringLiteral("fresh.jpg"));
        QCOMPARE(during.writeContactPage(0, first).sentence, QString());
        newsletter.setValue(QStringLiteral("title1"), QStringLiteral("A Headline Typed Meanwhile"));
        // Without storing the edit, the second gathering below might not see it, and the last
        // check would fail for the wrong reason.
        newsletter.setAgain(); // stored, as the editor stores it
        QCOMPARE(during.writeContactPage(0, later).sentence, QString());
        QCOMPARE(output::EditionPages(
                     output::EditionGatherer(m_send->editor).forMail(design, {}, {}), testContext())
                     .writeContactPage(0, fresh)
                     .sentence,
            QString());
        QCOMPARE(
            MailTestFiles::readAll(later), MailTestFiles::readAll(first)); // the run's pages stay as begun
        // This is what gives the comparison above its meaning: it shows that the edit does change
        // the page, so equal bytes can only come from the edition gathered earlier.
        QVERIFY(MailTestFiles::readAll(fresh) != MailTestFiles::readAll(first)); // the next run sees the edit
    }

    // Three runs of six contacts make 18 sends. If each send left a row behind, the table would
    // grow to 18, so the bounds here hold however many runs there are.
    void tcontactsStaysSmallOverRuns()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts(6);
        setMailSettings(server.server());
        for (int run = 0; run < 3; ++run)
            QCOMPARE(loop().send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path()).sent, 6);
        store::DataView reader(m_send->folders.data());
        store::Table &holder = reader.open(QStringLiteral("tcontacts"));
        QCOMPARE(holder.count(), 1);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        {
            db.setDatabaseName(QDir(m_send->folders.data()).filePath(QStringLiteral("tcontacts.db")));
            QVERIFY(db.open());
            // Counts rows with plain SQL beside the store's own count. The two need not agree: the
            // store must report 1, while the file may hold up to 2.
            QSqlQuery rows(QStringLiteral("SELECT count(*) FROM tcontacts"), db);
            QVERIFY(rows.next());
            QVERIFY2(rows.value(0).toInt() <= 2, qPrintable(rows.value(0).toString()));
        }
        // The query went out of scope with the block above; clearing this handle releases the last
        // use of the connection before its name is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("count"));
    }
};

// Supplies main() with the application object that fonts and signal waits need. The .moc file is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_SendRun)
#include "tst_SendRun.moc"
