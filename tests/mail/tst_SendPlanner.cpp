/*
 * Checks how mail::SendPlanner turns the ticked contacts into newsletter messages, by running it
 * against an SMTP test server and then reading what arrived, what the data folder holds and what
 * the person was shown. A test writes contacts and mail settings into a fresh data folder, builds
 * a planner over the editor's view and calls send(), or takes the stages apart with plan(), run(),
 * resumePlan() and resume(). State passes between planners through the data folder, where the
 * outbox keeps a recorded run, so a second planner can take up what the first left. The server
 * must be running before its address goes into the settings, and contacts and settings must be
 * stored before the planner is used.
 */
#include "../output/ReportFixture.h"
#include "MailSettings.h"
#include "MailTestFiles.h"
#include "Outbox.h"
#include "PageDocument.h"
#include "PageSequence.h"
#include "PasswordStore.h"
#include "PreSendCheck.h"
#include "SendFixture.h"
#include "SendPlanner.h"
#include "SmtpTestServer.h"
#include "SpoiledPassword.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "TextPrimitive.h"

#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using mail::SendPlanner;

struct Contact
{
    QString first;
    QString last;
    QString email;
    bool ticked = true;
    bool deleted = false;
};

class tst_SendPlanner : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() before each test function and each data row, so contacts appended in one
    // row never add to the counts of the next. The helpers below use it without a check; they may
    // be called only between init() and cleanup(), which rules out the _data functions, since Qt
    // Test runs those before init().
    std::unique_ptr<SendFixture> m_send;

    // Appends the people in list order, and that row order is the order in which the tests expect
    // messages, results and preview pages. The rows are written through a view of their own, so
    // the editor's contacts table has to be refreshed at the end to show them.
    void addContacts(const QList<Contact> &people)
    {
        store::DataView setUp(m_send->folders.data());
        store::Table &contacts = setUp.open(QStringLiteral("contacts"));
        for (const Contact &person : people) {
            contacts.append();
            contacts.setValue(QStringLiteral("fname"), person.first);
            contacts.setValue(QStringLiteral("lname"), person.last);
            contacts.setValue(QStringLiteral("email"), person.email);
            contacts.setValue(QStringLiteral("cimage"), QStringLiteral("imagenotavailable.jpg"));
            contacts.setValue(QStringLiteral("newsletter"), person.ticked);
            // Marks the row just appended, so it has to come after the values are set and before
            // the next append() moves on. The deleted contact keeps its tick, which lets a test
            // tell a skip for deletion from a skip for a missing tick.
            if (person.deleted)
                contacts.markDeleted();
        }
        // Opened with record buffering, so a value set later through the editor can stay pending
        // there; the test of a tick made in the list depends on that.
        m_send->editor.open(QStringLiteral("contacts"), store::Buffering::Record).refresh();
    }

    static QList<Contact> three()
    {
        return { { "Ann", "Smith", "ann@example.org" }, { "  Bob ", "Jones", " bob@example.org " },
            { "Cleo", "Brown", "cleo@example.org" } };
    }

    void setMailSettings(const QString &server, const QString &user = {}, const QString &legacyPassword = {})
    {
        store::DataView settings(m_send->folders.data());
        store::Table &packrat = settings.open(QStringLiteral("packrat"));
        packrat.setValue(QStringLiteral("mailserver"), server + QStringLiteral("  "));
        packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com "));
        packrat.setValue(QStringLiteral("msenderna"), QStringLiteral("The Fendrys"));
        packrat.setValue(QStringLiteral("musername"), user);
        packrat.setValue(QStringLiteral("mpassword"), legacyPassword);
    }

    // Builds a planner over the editor's view, with extraimages "t" or "f" deciding whether the
    // additional page goes along. The tuning callback captures caFile by value because the planner
    // calls it after this function has returned. The transfer limit of 1500 ms is tied to the
    // "time-out" row further down, whose server waits 3 seconds: raise the limit past that and the
    // row stops timing out.
    SendPlanner loop(const QString &extraimages, const QString &caFile = {})
    {
        SendPlanner run(m_send->editor,
            { QStringLiteral("9"), extraimages, QStringLiteral("green"), QStringLiteral("t") },
            testContext());
        run.setPasswordStore(&m_send->passwords);
        run.setAccountTuning([caFile](mail::SmtpAccount &account) {
            account.caFile = caFile;
            account.connectTimeoutMs = 3000;
            account.transferTimeoutMs = 1500;
        });
        run.setRetryPolicy({ { 50, 50, 50 }, 2 });
        return run;
    }

    // Three contacts and a run "Our news" to them recorded in the outbox, every contact waiting, as a run
    // cut short before anything went leaves it.
    mail::SendPlan recordedRun(const SmtpTestServer &server)
    {
        addContacts(three());
        setMailSettings(server.server());
        // Calls plan() without run(). Planning already records the run in the outbox, so the
        // temporary planner can go away and the run is still there under the plan's runId. The
        // returned plan also carries the jobs, whose recno values let a test find the contacts'
        // rows again.
        return loop(QStringLiteral("f"))
            .plan(QStringLiteral("Our news"), QStringLiteral("b"), m_send->pictures.path());
    }

    // The personalised main texts in tcontacts2, in row order, read through a new view rather than
    // the editor's. The tests take the number of rows as the size of the selection the planner
    // made, so 3 after a failed run or a preview means the selection was still built. An empty
    // table gives an empty list.
    QStringList smemos()
    {
        store::DataView reader(m_send->folders.data());
        store::Table &rows = reader.open(QStringLiteral("tcontacts2"));
        QStringList texts;
        for (bool more = rows.first(); more; more = rows.next())
            texts.append(rows.text(QStringLiteral("smemo")));
        return texts;
    }

    // Attachment names in the order the server lists them, so a comparison also fixes the
    // newsletter page before the additional one. A message with no attachments gives an empty
    // list.
    static QStringList fileNames(const QJsonObject &message)
    {
        QStringList names;
        for (const QJsonValue &a : message["attachments"].toArray())
            names.append(a.toObject()["filename"].toString());
        return names;
    }

private slots:
    // Qt Test runs no test function once this check fails, so a machine without fonts reports one
    // clear cause instead of a failure in test after test.
    void initTestCase() { QVERIFY2(!QFontDatabase::families().isEmpty(), "pages need a font"); }

    void init()
    {
        // Starts from a new fixture, then leaves an unsaved text in the editor. The text holds the
        // placeholder twice in different case, and the tests expect only the first to be filled
        // in, whatever its case: for Ann it becomes "Dear Ann, the <CONTACTNAME> news."
        m_send = std::make_unique<SendFixture>();
        // typed in the editor and not stored yet: the send must see it
        m_send->editor[QStringLiteral("newsletter")].setValue(
            QStringLiteral("memo1"), QStringLiteral("Dear <ContactName>, the <CONTACTNAME> news."));
    }

    // Qt Test calls this after a failed test too, so a test that returns early from a QVERIFY
    // still gives up its fixture.
    void cleanup() { m_send.reset(); }

    // The newsletter's words reach those who cannot see its picture: the HTML part gives each picture
    // what its page reads as alternative text, the plain text gives them after the message as typed.
    // A contact's name stays text, and the check before sending still weighs the whole message.
    void pageWordsReachEveryReader_data()
    {
        QTest::addColumn<QString>("minline");
        QTest::newRow("page inside the message") << "t";
        QTest::newRow("page attached") << "f";
    }
    void pageWordsReachEveryReader()
    {
        QFETCH(QString, minline);
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        // Holds the characters HTML treats specially: angle brackets, an ampersand and quotes. The
        // plain text must carry them unchanged, while the alternative text in the HTML part must
        // carry them escaped.
        const QString name = QStringLiteral("<b>Ann</b> & \"Co\"");
        addContacts({ { name, "Smith", "ann@example.org" } });
        setMailSettings(server.server());
        {
            // setMailSettings() does not touch minline, so it is set here. The braces end this
            // view's life before the planner is made and reads the settings.
            store::DataView settings(m_send->folders.data());
            settings.open(QStringLiteral("packrat")).setValue(QStringLiteral("minline"), minline);
        }
        m_send->editor[QStringLiteral("newsletter")].setValue(QStringLiteral("memo1"),
            QStringLiteral("Dear <CONTACTNAME>, the apples are ripe\nand the lake is warm."));
        SendPlanner run = loop(QStringLiteral("t"));
        const QString body = QStringLiteral("Hello all,\nhere is our news.");
        // What the check before sending weighs, from the same edition.
        const mail::PreSendCheck::Input checked = mail::PreSendCheck::gather(
            run.gather(QStringLiteral("Our news"), body), mail::MailSettings::readFields(m_send->editor));
        QCOMPARE(run.send(QStringLiteral("Our news"), body, m_send->pictures.path()).sent, 1);
        const QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 1);

        const QString personalised
            = QStringLiteral("Dear %1, the apples are ripe\nand the lake is warm.").arg(name);
        const QString text = arrived[0]["text"].toString();
        // The typed message has bare \n line ends, but the text arrives with \r\n, the line end of
        // mail. The typed words come first, then a blank line, the heading and another blank line,
        // and only then the words of the page.
        const QString lead
            = QStringLiteral("Hello all,\r\nhere is our news.\r\n\r\nThe newsletter reads:\r\n\r\n");
        QVERIFY2(text.startsWith(lead), qPrintable(text));
        const QString words = text.mid(lead.size());
        // Compared word by word because the lines may be broken elsewhere than in the source:
        // "ripe\nand" gives "ripe" and "and", which are found however the text is wrapped. The
        // contact's name also falls apart here, into <b>Ann</b>, & and "Co".
        const QStringList everyWord = personalised.split(QRegularExpression(QStringLiteral("\\s+")));
        for (const QString &word : everyWord)
            QVERIFY2(words.contains(word), qPrintable(word));
        // Reading order: the headline, the main text, a side column's title, then the captions.
        const qsizetype headline = words.indexOf(QStringLiteral("The Henderson Family News"));
        const qsizetype main = words.indexOf(QStringLiteral("Dear "));
        const qsizetype caption = words.indexOf(QStringLiteral("At the lake"));
        // indexOf() returns -1 for a text it cannot find. Checking the headline against 0 is
        // enough for all three, since a missing main text or caption would be -1 and break the
        // rising order.
        QVERIFY(headline >= 0 && headline < main && main < caption);

        const QString html = arrived[0]["html"].toString();
        if (minline == u"t") {
            // Two pictures are expected because the planner was made with extraimages "t": the
            // newsletter page, then the additional page with its caption. The pattern ends an
            // alternative text at the first bare quote, so an unescaped quote in the contact's
            // name would cut the text short and fail the checks below.
            QStringList alts;
            const QRegularExpression alt(QStringLiteral("<img [^>]*alt=\"([^\"]*)\""));
            for (auto match = alt.globalMatch(html); match.hasNext();)
                alts << match.next().captured(1);
            QCOMPARE(alts.size(), 2);
            // Markup in a name is shown as written, never read as markup.
            QVERIFY2(alts[0].contains(QStringLiteral("Dear &lt;b&gt;Ann&lt;/b&gt; &amp; &quot;Co&quot;,")),
                qPrintable(alts[0]));
            QVERIFY(!html.contains(QStringLiteral("<b>Ann")));
            // Undoes the escaping so the words can be compared as typed. &amp; has to be replaced
            // last: done first, it would turn "&amp;lt;" into "&lt;", and the next step would make
            // that a "<" the text never held.
            const QString seen = QString(alts[0])
                                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            for (const QString &word : everyWord)
                QVERIFY2(seen.contains(word), qPrintable(word));
            QVERIFY(alts[1].contains(QStringLiteral("At the lake")));
        } else {
            // With the page attached there is no HTML part at all, so the plain text checked above
            // is the only place where the words of the page can be read.
            QVERIFY(html.isEmpty());
        }
        // The message as it travelled weighs no more than the check before sending said.
        QDirIterator saved(server.messageFolder(), { QStringLiteral("*.eml") });
        QVERIFY(saved.hasNext());
        const qint64 onTheWire = QFileInfo(saved.next()).size();
        // The weighed size is an upper bound, not a forecast: a figure above the size of the saved
        // message passes, one byte below it fails. Anything that adds to the message, such as a
        // longer alternative text, has to be counted in PreSendCheck as well.
        QVERIFY2(onTheWire <= checked.messageBytes,
            qPrintable(QStringLiteral("%1 bytes sent, %2 weighed").arg(onTheWire).arg(checked.messageBytes)));
    }

    // The first expected name is a pattern. The test replaces "newsletterN.jpg" with the contact's
    // own number before comparing, so the third contact is checked against newsletter3.jpg;
    // additionalimages.jpg is the same for all.
    void everyTickedContactGetsItsPage_data()
    {
        QTest::addColumn<QString>("extraimages");
        QTest::addColumn<QStringList>("expectedNames");
        QTest::newRow("with the additional page")
            << "t" << QStringList { "newsletterN.jpg", "additionalimages.jpg" };
        QTest::newRow("newsletter page only") << "f" << QStringList { "newsletterN.jpg" };
    }
    void everyTickedContactGetsItsPage()
    {
        QFETCH(QString, extraimages);
        QFETCH(QStringList, expectedNames);
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts(three());
        setMailSettings(server.server());
        SendPlanner run = loop(extraimages);
        QList<int> progress;
        int painted = 0;
        // Packs both numbers into one, done * 100 + total, so a single list shows values and
        // order. With three contacts the calls must be 0 of 3, 1 of 3, 2 of 3 and 3 of 3, which
        // gives 3, 103, 203 and 303: one report before the first contact is done and one after
        // each.
        run.setProgress([&progress](int done, int total) { progress.append(done * 100 + total); });
        run.setKeepPainting([&painted] { ++painted; });

        SendPlanner::Outcome outcome = run.send(
            QStringLiteral("Our news"), QStringLiteral("See the picture."), m_send->pictures.path());
        QCOMPARE(outcome.contacts, 3);
        QCOMPARE(outcome.sent, 3);
        QCOMPARE(outcome.failures().size(), 0);
        QCOMPARE(progress, (QList<int> { 3, 103, 203, 303 }));
        // Only a lower bound, one call per contact, because the planner is free to ask for
        // repainting more often than that.
        QVERIFY(painted >= 3);
        QCOMPARE(smemos(),
            (QStringList { "Dear Ann, the <CONTACTNAME> news.", "Dear Bob, the <CONTACTNAME> news.",
                "Dear Cleo, the <CONTACTNAME> news." }));
        // the editor's pending edit was stored by the send
        QCOMPARE(
            (m_send->editor)[QStringLiteral("newsletter")].storedValue(QStringLiteral("memo1")).toString(),
            QStringLiteral("Dear <ContactName>, the <CONTACTNAME> news."));

        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 3);
        QStringList recipients { "ann@example.org", "bob@example.org", "cleo@example.org" };
        QList<QByteArray> pages;
        for (int i = 0; i < 3; ++i) {
            // Compares the whole recipient list, so a message addressed to several contacts at
            // once fails too: each contact gets a message of their own, in the order of the rows.
            QCOMPARE(arrived[i]["rcpt_tos"].toArray(), QJsonArray { recipients[i] });
            QJsonObject headers = arrived[i]["headers"].toObject();
            QCOMPARE(headers["subject"].toString(), QStringLiteral("Our news"));
            QCOMPARE(headers["from"].toString(), QStringLiteral("The Fendrys <family@example.com>"));
            // The message as typed, then what the page reads.
            const QString text = arrived[i]["text"].toString();
            QVERIFY2(text.startsWith(QStringLiteral("See the picture.\r\n\r\nThe newsletter reads:\r\n\r\n")),
                qPrintable(text));
            QStringList names = expectedNames;
            names[0] = QStringLiteral("newsletter%1.jpg").arg(i + 1);
            QCOMPARE(fileNames(arrived[i]), names);
            for (const QJsonValue &a : arrived[i]["attachments"].toArray())
                QVERIFY(MailTestFiles::isValidJpeg(a.toObject()["path"].toString()));
            pages.append(
                MailTestFiles::readAll(arrived[i]["attachments"].toArray()[0].toObject()["path"].toString()));
            QVERIFY(QFile::exists(m_send->pictures.filePath(QStringLiteral("newsletter%1.jpg").arg(i + 1))));
        }
        QVERIFY(pages[0] != pages[1]); // each page carries its own contact's name
        QVERIFY(pages[1] != pages[2]);
        QCOMPARE(QFile::exists(m_send->pictures.filePath(QStringLiteral("additionalimages.jpg"))),
            extraimages == u"t");
    }

    // Guards the step from one digit to two. Pages are numbered from 1 and the list from 0, so
    // arrived[9] must carry newsletter10.jpg. A number cut to its first digit would name the tenth
    // page newsletter1.jpg, the same as the first contact's.
    void tenthAndEleventhPagesAreNumberedInFull()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        QList<Contact> eleven;
        for (int i = 1; i <= 11; ++i)
            eleven.append({ QStringLiteral("P%1").arg(i), QStringLiteral("L"),
                QStringLiteral("p%1@example.org").arg(i) });
        addContacts(eleven);
        setMailSettings(server.server());
        SendPlanner::Outcome outcome
            = loop(QStringLiteral("f"))
                  .send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.sent, 11);
        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 11);
        QCOMPARE(fileNames(arrived[8]), QStringList { "newsletter9.jpg" });
        QCOMPARE(fileNames(arrived[9]), QStringList { "newsletter10.jpg" });
        QCOMPARE(fileNames(arrived[10]), QStringList { "newsletter11.jpg" });
        QVERIFY(QFile::exists(m_send->pictures.filePath(QStringLiteral("newsletter11.jpg"))));
    }

    // Del is ticked but deleted, Una is there but not ticked. Both are left out of the selection
    // itself: outcome.contacts is 2 rather than 4, so they do not turn up as failures either.
    void deletedAndUntickedContactsGetNothing()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts({ { "Ann", "A", "ann@example.org" }, { "Del", "D", "del@example.org", true, true },
            { "Una", "U", "una@example.org", false }, { "Cleo", "C", "cleo@example.org" } });
        setMailSettings(server.server());
        SendPlanner::Outcome outcome
            = loop(QStringLiteral("f"))
                  .send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.contacts, 2);
        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 2);
        QCOMPARE(arrived[0]["rcpt_tos"].toArray(), QJsonArray { "ann@example.org" });
        QCOMPARE(arrived[1]["rcpt_tos"].toArray(), QJsonArray { "cleo@example.org" });
    }

    // Nobody is ticked in the stored rows, so the one contact in the outcome can come only from
    // the edit that the editor has not stored yet. first() puts the editor on Ann's row before the
    // value is set, and Bob stays without a tick.
    void tickMadeInTheListIsPartOfTheSelection()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts({ { "Ann", "A", "ann@example.org", false }, { "Bob", "B", "bob@example.org", false } });
        setMailSettings(server.server());
        store::Table &contacts = (m_send->editor)[QStringLiteral("contacts")];
        contacts.first();
        contacts.setValue(QStringLiteral("newsletter"), true); // pending in the editor's view
        SendPlanner::Outcome outcome
            = loop(QStringLiteral("f"))
                  .send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.contacts, 1);
        QCOMPARE(server.messages().size(), 1);
    }

    // Mixes good and bad addresses so that a bad one comes before, between and after good ones. A
    // bad address fails its own contact and the run goes on, unlike a server failure, which ends
    // the run. The fourth address holds a line break, which in SMTP would end the command and
    // begin another, so that contact has to be refused whole: two messages arrive, not three.
    void badAddressesAreReportedAndTheOthersGoOut()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts({ { "Empty", "E", "" }, { "Ann", "A", "ann@example.org" }, { "Bad", "B", "no-at-sign" },
            { "Sly", "S", "sly@example.org\r\nRCPT TO:<thief@example.net>" },
            { "Cleo", "C", "cleo@example.org" } });
        setMailSettings(server.server());
        SendPlanner::Outcome outcome
            = loop(QStringLiteral("f"))
                  .send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.sent, 2);
        QList<SendPlanner::ContactResult> failed = outcome.failures();
        QCOMPARE(failed.size(), 3);
        QCOMPARE(failed[0].name, QStringLiteral("Empty E"));
        QCOMPARE(failed[1].name, QStringLiteral("Bad B"));
        QCOMPARE(failed[2].name, QStringLiteral("Sly S"));
        QCOMPARE(server.messages().size(), 2);
        QString summary = SendPlanner::summary(outcome);
        QVERIFY2(summary.startsWith(QStringLiteral("2 of 5 newsletters were sent.")), qPrintable(summary));
        // The reason in brackets depends on the case: an empty address is described in words, a
        // malformed one is shown as it was typed, so the person can find it in the contact book.
        QVERIFY(summary.contains(QStringLiteral("Empty E (no e-mail address)")));
        QVERIFY(summary.contains(QStringLiteral("Bad B (no-at-sign)")));
        QVERIFY(summary.contains(QStringLiteral("Sly S")));
    }

    // The expected text is looked for inside the first contact's error, ignoring case. It is a
    // fragment rather than a whole sentence because the rest may come from the mail library or the
    // server; 535 is the SMTP reply code for a refused login.
    void serverFailuresAreReportedPerContact_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("server down") << "down"
                                     << "connect";
        QTest::newRow("wrong password") << "password"
                                        << "535";
        QTest::newRow("time-out") << "slow"
                                  << "time";
    }
    void serverFailuresAreReportedPerContact()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        SmtpTestServer::Options options;
        if (kind == u"password") {
            options.tls = true;
            options.user = QStringLiteral("family");
            options.password = QStringLiteral("right-Pass-1");
        }
        // Three seconds is twice the 1500 ms transfer limit set in loop(), so the "slow" server
        // accepts the connection but answers too late.
        options.delaySeconds = kind == u"slow" ? 3 : 0;
        auto server = std::make_unique<SmtpTestServer>(options);
        QVERIFY(server->isRunning());
        // The address is taken while the server still runs. For the "down" row the server is
        // stopped just after, which leaves the settings with a well-formed address where nothing
        // listens.
        QString address = kind == u"password" ? server->localhostServer() : server->server();
        QString ca = kind == u"password" ? server->caFile() : QString();
        if (kind == u"down")
            server->stop();
        addContacts(three());
        setMailSettings(address, options.user);
        if (kind == u"password")
            QVERIFY(m_send->passwords.write(address, options.user, QStringLiteral("wrong-Pass-2")).ok);
        SendPlanner::Outcome outcome
            = loop(QStringLiteral("f"), ca)
                  .send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.contacts, 3);
        QCOMPARE(outcome.sent, 0);
        QCOMPARE(outcome.failures().size(), 3);
        // the first contact tells why; the run stops there, so the password is not tried again
        QList<SendPlanner::ContactResult> failed = outcome.failures();
        QCOMPARE(failed[0].state, mail::SendState::Failed);
        QVERIFY2(failed[0].error.contains(expected, Qt::CaseInsensitive), qPrintable(failed[0].error));
        // Only the first contact counts as Failed. The others are NotSent, a state of their own
        // that a resume can pick up again, and their text repeats why the run stopped. All three
        // still count as failures in the outcome.
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(failed[i].state, mail::SendState::NotSent);
            QVERIFY2(failed[i].error.startsWith(QStringLiteral("Not sent: the run stopped because ")),
                qPrintable(failed[i].error));
        }
        QVERIFY(!outcome.stopReason.isEmpty());
        QString summary = SendPlanner::summary(outcome);
        QVERIFY(summary.startsWith(QStringLiteral("0 of 3 newsletters were sent.")));
        // The summary is shown to the person, so the password that was tried must not appear in
        // it, even when the login is what failed.
        QVERIFY(!summary.contains(QStringLiteral("wrong-Pass-2")));
        // nothing else is lost: the first page was made and the selection stands
        QVERIFY(QFile::exists(m_send->pictures.filePath(QStringLiteral("newsletter1.jpg"))));
        QCOMPARE(smemos().size(), 3);
    }

    // The window reads the password through the event loop and hands the plan what came back; the plan
    // asks nothing itself. What the keyring (or its fallback) answered decides the login and the note.
    void planTakesThePasswordAsRead_data()
    {
        // found and timedOut are independent. In the second row both are true: the keyring was
        // late, but the encrypted copy had the password. In the third nothing was found and the
        // clear text in the record steps in. In the last there is no password anywhere, so the
        // note says so and nothing is sent.
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("sent");
        QTest::newRow("from the keyring") << true << false << ""
                                          << "Right-Pass-7"
                                          << "" << 3;
        QTest::newRow("keyring late, encrypted copy") << true << true << ""
                                                      << "Right-Pass-7"
                                                      << "The desktop's keyring did not answer in time. The "
                                                         "password kept in your own encrypted settings "
                                                         "file was used."
                                                      << 3;
        QTest::newRow("keyring late, older clear text")
            << false << true << "Right-Pass-7"
            << "Right-Pass-7"
            << "The desktop's keyring did not answer in time. The password kept in the older settings record "
               "was "
               "used."
            << 3;
        QTest::newRow("keyring late, nothing kept") << false << true << ""
                                                    << ""
                                                    << "The desktop's keyring did not answer in time. Your "
                                                       "own encrypted settings file holds no password "
                                                       "for these settings, so none was used."
                                                    << 0;
    }
    void planTakesThePasswordAsRead()
    {
        QFETCH(bool, found);
        QFETCH(bool, timedOut);
        QFETCH(QString, legacy);
        QFETCH(QString, password);
        QFETCH(QString, note);
        QFETCH(int, sent);
        SmtpTestServer::Options options;
        options.tls = true;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("Right-Pass-7");
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        addContacts(three());
        setMailSettings(server.localhostServer(), options.user, legacy);
        mail::MailSettings settings = mail::MailSettings::readFields(m_send->editor);
        // Reading the fields reports that a password is needed and leaves it empty, even in the
        // row whose record holds an older clear-text one. The password is settled only by
        // takePassword(), which therefore has to be called before the settings go to plan().
        QVERIFY(settings.needsPassword());
        QVERIFY(settings.password.isEmpty()); // not asked of the keyring
        // Built by hand in place of a real keyring answer. The problem's sentence becomes the
        // first sentence of the plan's note, and what takePassword() decides supplies the rest.
        mail::PasswordStore::Result stored;
        stored.ok = found;
        stored.password = found ? options.password : QString();
        stored.timedOut = timedOut;
        stored.fellBack = timedOut;
        stored.problem.sentence
            = timedOut ? QStringLiteral("The desktop's keyring did not answer in time.") : QString();
        settings.takePassword(stored);
        SendPlanner sending = loop(QStringLiteral("f"), server.caFile());
        sending.setPasswordStore(nullptr); // the plan must not need one
        mail::SendPlan plan
            = sending.plan(settings, QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        // Holds for the row without a password as well: a keyring that is merely late does not
        // refuse the plan. That run goes ahead, fails at the server's login and ends with 0 sent.
        QCOMPARE(plan.refusal.sentence, QString());
        QCOMPARE(plan.account.password, password);
        QCOMPARE(plan.note, note);
        // run() takes the plan over, so the checks on the account, the note and the refusal have
        // to be made before this line.
        SendPlanner::Outcome outcome = sending.run(std::move(plan));
        QCOMPARE(outcome.sent, sent);
        QCOMPARE(server.messages().size(), sent);
    }

    void loginWithTheProtectedPasswordOrAnOlderClearOne_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::newRow("password in protected storage") << false;
        QTest::newRow("older record with a clear-text password") << true;
    }
    void loginWithTheProtectedPasswordOrAnOlderClearOne()
    {
        QFETCH(bool, legacy);
        SmtpTestServer::Options options;
        options.tls = true;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("right-Pass-1");
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        addContacts(three());
        // The password is put in one place only, either the settings record here or the password
        // store below, so a successful login shows which source was read.
        setMailSettings(server.localhostServer(), options.user, legacy ? options.password : QString());
        if (!legacy)
            QVERIFY(m_send->passwords.write(server.localhostServer(), options.user, options.password).ok);
        SendPlanner::Outcome outcome
            = loop(QStringLiteral("t"), server.caFile())
                  .send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.sent, 3);
        QCOMPARE(server.messages().size(), 3);
        // After the send, looks through the files of the data and picture folders for the bytes of
        // the password. The older record is left out because it holds the password in clear text
        // from the start.
        if (!legacy) {
            QByteArray secret = options.password.toUtf8();
            for (const QString &root : { m_send->folders.root(), m_send->pictures.path() }) {
                // QDirIterator passes over hidden files unless asked for them, and settings or key
                // files are often hidden, so the flag is needed for the search to mean anything.
                QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    QString file = it.next();
                    QVERIFY2(!MailTestFiles::readAll(file).contains(secret), qPrintable(file));
                }
            }
        }
    }

    // A stored password that cannot be read stops the run before any login, even with an older clear-text
    // password in the record: sent empty or stale it would be refused, and the server blamed for it.
    void unreadablePasswordStopsTheRunBeforeAnyLogin_data() { SpoiledPassword::addRows(); }
    void unreadablePasswordStopsTheRunBeforeAnyLogin()
    {
        QFETCH(QString, kind);
        SmtpTestServer::Options options;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("Stored-Pass-9");
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        addContacts(three());
        // The clear-text password is there as a temptation. When the keyring is only late, the
        // older password may be used; when a stored one exists but cannot be read, it must not be,
        // and the run has to stop instead.
        setMailSettings(server.server(), options.user, QStringLiteral("stale-clear-text"));
        const QString file = SpoiledPassword::plant(
            m_send->passwords.fallback().folder(), server.server(), options.user, kind);
        QVERIFY(!file.isEmpty());
        // Kept to compare at the end: the failed read must leave the damaged file byte for byte as
        // it was, neither repaired nor replaced.
        const QByteArray spoiled = SpoiledPassword::bytesOf(file);

        SendPlanner::Outcome outcome
            = loop(QStringLiteral("f"))
                  .send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.sent, 0);
        QVERIFY2(outcome.stopReason.startsWith(QStringLiteral("The stored password could not be read (")),
            qPrintable(outcome.stopReason));
        QVERIFY(outcome.stopReason.endsWith(QStringLiteral("). Type it again in Email Settings.")));
        QCOMPARE(outcome.results.size(), 3);
        // All three contacts carry the same reason, since the run was refused before the first of
        // them was tried. With a server failure, by contrast, the first contact has its own error
        // and the others refer to it.
        for (const mail::ContactResult &result : outcome.results)
            QCOMPARE(result.error, outcome.stopReason);
        QCOMPARE(outcome.runId, 0); // nothing recorded as waiting to be resumed
        QCOMPARE(server.loginAttempts(), 0);
        QCOMPARE(server.messages().size(), 0);
        QCOMPARE(SpoiledPassword::bytesOf(file), spoiled);
    }

    // A resume mails only contacts still in the book with the address the run recorded, once the
    // person says Yes to the question that names them; a deleted contact and a changed address are
    // skipped with why, and the outbox says so.
    void resumeMailsOnlyContactsStillInTheBookAsRecorded_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No, the default") << false;
    }
    void resumeMailsOnlyContactsStillInTheBookAsRecorded()
    {
        QFETCH(bool, yes);
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        const mail::SendPlan recorded = recordedRun(server);
        QVERIFY2(!recorded.refusal.failed(), qPrintable(recorded.refusal.sentence));
        QVERIFY(recorded.runId > 0); // recorded, every contact waiting, then cut short before anything went
        {
            // Changes the book between recording and resuming, finding the rows by the recno kept
            // in the plan. Jobs count from 0 in row order, so jobs[1] is Bob, who is deleted, and
            // jobs[2] is Cleo, who gets a new address; Ann is left as recorded.
            store::DataView book(m_send->folders.data());
            store::Table &contacts = book.open(QStringLiteral("contacts"));
            QVERIFY(contacts.goTo(recorded.jobs[1].recno));
            contacts.markDeleted();
            QVERIFY(contacts.goTo(recorded.jobs[2].recno));
            contacts.setValue(QStringLiteral("email"), QStringLiteral("cleo@new.example"));
        }
        // It is not handed to the planner: the object only has to exist, with its answer queued,
        // before resume() puts the question. Afterwards its shown list tells what was asked and
        // how often.
        ask::ScriptedAsker person;
        person.answer(yes ? ask::Asker::Button::Yes : ask::Asker::Button::No);
        // The set names the entry states to take up again. Sent and Failed are not in it, so a
        // contact who already has the newsletter is not mailed a second time.
        const SendPlanner::Outcome outcome
            = loop(QStringLiteral("f"))
                  .resume(recorded.runId,
                      { mail::SendState::Waiting, mail::SendState::Sending, mail::SendState::NotSent },
                      m_send->pictures.path());
        QCOMPARE(person.shown.size(), 1);
        const QString asked = person.shown[0].text;
        QVERIFY2(
            asked.startsWith(QStringLiteral("Send the newsletter \"Our news\" to this contact?\n\nAnn Smith "
                                            "(ann@example.org)")),
            qPrintable(asked));
        QVERIFY(asked.contains(
            QStringLiteral("Bob Jones (bob@example.org): Skipped: no longer in the contact book.")));
        QVERIFY(asked.contains(QStringLiteral("Cleo Brown (cleo@example.org): Skipped: the contact's e-mail "
                                              "address is now cleo@new.example.")));
        QCOMPARE(person.shown[0].defaultButton, ask::Asker::Button::No);
        mail::Outbox outbox(m_send->folders.data());
        const QList<mail::Outbox::Entry> entries = outbox.entries(recorded.runId);
        QCOMPARE(entries.size(), 3);
        // After a No even the two contacts who would have been skipped stay Waiting. The skips are
        // written to the outbox only after a Yes, so the same run can be resumed later and ask
        // again.
        if (!yes) {
            QCOMPARE(server.messages().size(), 0);
            for (const mail::Outbox::Entry &entry : entries)
                QCOMPARE(entry.state, mail::SendState::Waiting); // nothing changed
            return;
        }
        QCOMPARE(server.messages().size(), 1);
        QCOMPARE(server.messages()[0]["rcpt_tos"].toArray()[0].toString(), QStringLiteral("ann@example.org"));
        QCOMPARE(outcome.sent, 1);
        // Skipped contacts still count: one sent and two failures make up the three recorded. They
        // are stored as Failed with their reason, a state outside the set passed above, so a
        // further resume with that set would leave them alone.
        QCOMPARE(outcome.contacts, 3);
        QCOMPARE(outcome.failures().size(), 2);
        QCOMPARE(entries[0].state, mail::SendState::Sent);
        QCOMPARE(entries[1].state, mail::SendState::Failed);
        QCOMPARE(entries[1].reason, QStringLiteral("Skipped: no longer in the contact book."));
        QCOMPARE(entries[2].state, mail::SendState::Failed);
        QVERIFY(entries[2].reason.contains(QStringLiteral("cleo@new.example")));
    }

    // A run the outbox cannot take back (its file refuses the write) is not resumed: nothing is sent,
    // since nothing it sent could be recorded, and the plan says why.
    void resumeSendsNothingWhenTheOutboxCannotTakeTheRunBack()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        const mail::SendPlan recorded = recordedRun(server);
        QVERIFY2(!recorded.refusal.failed(), qPrintable(recorded.refusal.sentence));
        QVERIFY(recorded.runId > 0);
        {
            // Opens the outbox file through a named connection of its own. The run is recorded
            // before this, and the trigger stops only updates of outboxrun, so the run can still
            // be read while taking it back fails. Its text, "refused", is what the plan's refusal
            // must repeat.
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            raw.setDatabaseName(mail::Outbox::fileName(m_send->folders.data()));
            QVERIFY(raw.open());
            QSqlQuery refuse(raw);
            QVERIFY(
                refuse.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON outboxrun BEGIN SELECT "
                                           "RAISE(ABORT, 'refused'); END")));
            // Ends the statement before the connection is closed. The braces matter as well: Qt
            // warns that a connection is still in use if removeDatabase() is called while a
            // QSqlDatabase or QSqlQuery for it is alive.
            refuse.finish();
            raw.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        ask::ScriptedAsker person;
        // Yes is queued so that a missing question cannot be mistaken for a No: if the planner did
        // ask, the run would go ahead and messages would arrive.
        person.answer(ask::Asker::Button::Yes);
        const mail::SendPlan resumed
            = loop(QStringLiteral("f"))
                  .resumePlan(recorded.runId,
                      { mail::SendState::Waiting, mail::SendState::Sending, mail::SendState::NotSent },
                      m_send->pictures.path());
        QVERIFY(resumed.refusal.failed());
        QVERIFY2(resumed.refusal.sentence.contains(QStringLiteral("refused")),
            qPrintable(resumed.refusal.sentence));
        // The same run is tried again through resume(). The refused attempt above changed nothing,
        // so this call meets the same state and shows that a refused plan comes out as a stop
        // reason with nothing sent.
        const SendPlanner::Outcome outcome
            = loop(QStringLiteral("f"))
                  .resume(recorded.runId,
                      { mail::SendState::Waiting, mail::SendState::Sending, mail::SendState::NotSent },
                      m_send->pictures.path());
        QCOMPARE(outcome.sent, 0);
        QVERIFY2(!outcome.stopReason.isEmpty(), "the person is told why nothing went");
        QCOMPARE(person.shown.size(), 0); // not asked to send what cannot be recorded
        QCOMPARE(server.messages().size(), 0);
        mail::Outbox outbox(m_send->folders.data());
        for (const mail::Outbox::Entry &entry : outbox.entries(recorded.runId))
            QCOMPARE(entry.state, mail::SendState::Waiting);
    }

    // One window for every ticked contact, in row order, each contact's additional page after its
    // own, every page named by its contact; the greeting on each page is that contact's.
    void previewShowsEachPageAndSendsNothing_data()
    {
        // The names are the page titles in window order. With the flag on, three contacts give six
        // pages, each additional page following its contact's own; with it off there are three.
        QTest::addColumn<QString>("extraimages");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("flag t: page and additional page per contact")
            << "t"
            << QStringList { "Ann Smith", "Ann Smith \u2013 Additional Images", "Bob Jones",
                   "Bob Jones \u2013 Additional Images", "Cleo Brown",
                   "Cleo Brown \u2013 Additional Images" };
        QTest::newRow("flag f: one page per contact")
            << "f" << QStringList { "Ann Smith", "Bob Jones", "Cleo Brown" };
    }
    void previewShowsEachPageAndSendsNothing()
    {
        QFETCH(QString, extraimages);
        QFETCH(QStringList, names);
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts(three());
        setMailSettings(server.server());
        ask::ScriptedAsker asker;
        QStringList greetings;
        // Reads the pages while the preview is being shown. The cast to a reference throws if the
        // pages are not a PageSequence, so a change of type fails loudly instead of leaving the
        // list of greetings empty.
        asker.onPreview = [&greetings](const ask::PageSet &pages) {
            const auto &sequence = dynamic_cast<const output::PageSequence &>(pages);
            for (int page = 0; page < pages.pageCount(); ++page) {
                // locate() turns a page number of the whole window into a document and the page
                // inside it, since the window joins several documents. Asking for the main text
                // with the window's own number would look in the wrong place from the second
                // document on.
                const auto [document, at] = sequence.locate(page);
                const auto *main = dynamic_cast<const output::TextPrimitive *>(
                    document->first(at, QStringLiteral("main")));
                // Keeps the part before the first comma, so "Dear Ann, the <CONTACTNAME> news."
                // gives "Dear Ann". An additional page has no main text and adds an empty string,
                // which keeps the list in step with the page numbers.
                greetings << (main ? main->text().section(QLatin1Char(','), 0, 0) : QString());
            }
        };
        // Makes the picture folder the current directory, so a page written under a bare file name
        // would land there and be caught by the empty listing checked below.
        QDir::setCurrent(m_send->pictures.path());
        QCOMPARE(loop(extraimages).preview(), names.size());
        QCOMPARE(asker.texts(QStringLiteral("preview")).size(), 1);
        QCOMPARE(asker.shown.constLast().pages, names.size());
        QCOMPARE(asker.shown.constLast().pageNames, names);
        const QStringList dear = extraimages == u"t"
            ? QStringList { "Dear Ann", {}, "Dear Bob", {}, "Dear Cleo", {} }
            : QStringList { "Dear Ann", "Dear Bob", "Dear Cleo" };
        QCOMPARE(greetings, dear);
        QCOMPARE(server.messages().size(), 0);
        QCOMPARE(QDir(m_send->pictures.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(smemos().size(), 3);
    }

    // An empty selection is an outcome of its own, with a sentence that names the cause, rather
    // than "0 of 0 newsletters were sent."
    void nothingTickedSendsNothing()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        addContacts({ { "Ann", "A", "ann@example.org", false } });
        setMailSettings(server.server());
        SendPlanner::Outcome outcome
            = loop(QStringLiteral("t"))
                  .send(QStringLiteral("s"), QStringLiteral("b"), m_send->pictures.path());
        QCOMPARE(outcome.contacts, 0);
        QCOMPARE(server.messages().size(), 0);
        QCOMPARE(SendPlanner::summary(outcome),
            QStringLiteral("No contact is ticked, so no newsletter was sent."));
    }
};

QTEST_MAIN(tst_SendPlanner) // pages are painted with fonts: a GUI application
#include "tst_SendPlanner.moc"
