/*
 * Runs SmtpSender against a live SmtpTestServer and compares what the server recorded with what
 * was handed in. A typical test starts a server, derives an SmtpAccount from it, sends messages
 * built by message(), then reads server.messages() for the parsed view or server.rawMessages() for
 * the bytes. The two pictures written in initTestCase() are shared as default attachments, while
 * servers and senders are local to each test, so no connection or hold carries over from one test
 * to the next. Failure tests often send a sound message afterwards, to show that the sender is
 * still usable.
 */
#include "MailTestFiles.h"
#include "SmtpSender.h"
#include "SmtpTestServer.h"

#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using mail::MailMessage;
using mail::SmtpAccount;
using mail::SmtpSender;

// Qt Test runs the private slots in the order they are declared, with initTestCase() before the
// rest. A slot whose name ends in _data is not a test itself: it supplies the rows for the slot
// without that ending, which then runs once for each row.
class tst_SmtpSender : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and deletes its folder at the end, so the paths in m_page
    // and m_extra stay valid for the whole run.
    QTemporaryDir m_files;
    QString m_page;
    QString m_extra;

    // Builds a complete, sendable message, so a test needs to change just the field it is about.
    // It reads m_page and m_extra, which are empty until initTestCase() has run. The text uses
    // bare LF line breaks on purpose: the tests expect them back from the server as CR LF.
    MailMessage message(const QString &recipient = QStringLiteral("ann@example.org")) const
    {
        MailMessage m;
        m.senderAddress = QStringLiteral("family@example.com");
        m.senderName = QStringLiteral("The Fendry Family");
        m.recipient = recipient;
        m.subject = QStringLiteral("Our summer news");
        m.text = QStringLiteral("Hello all,\nhere is the newsletter.\n");
        m.attachments = { m_page, m_extra };
        return m;
    }

    // An account with neither user name nor password, for servers that ask for no login. The
    // timeouts are upper limits of 5 and 10 seconds, so that a stuck connection fails the test
    // instead of holding up the run.
    static SmtpAccount account(const SmtpTestServer &server)
    {
        SmtpAccount a;
        a.server = server.server();
        a.connectTimeoutMs = 5000;
        a.transferTimeoutMs = 10000;
        return a;
    }

    // Adds to account() what a login over TLS needs. The user name is the one the TLS tests give
    // their server, and the password is a parameter so that a test can offer a wrong one. Clearing
    // caFile on the returned account gives the case of a certificate that is not trusted.
    static SmtpAccount tlsAccount(const SmtpTestServer &server, const QString &password)
    {
        SmtpAccount a = account(server);
        a.server = server.localhostServer();
        a.userName = QStringLiteral("family");
        a.password = password;
        a.caFile = server.caFile();
        return a;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        // The two pictures differ in size and so in their bytes: a byte comparison with the
        // sources also notices attachments that arrive in the wrong order.
        m_page = MailTestFiles::writeJpeg(m_files.filePath(QStringLiteral("newsletter1.jpg")), 400, 300, 1);
        m_extra
            = MailTestFiles::writeJpeg(m_files.filePath(QStringLiteral("additionalimages.jpg")), 300, 200, 2);
    }

    // An empty url column stands for a setting that must be refused. Without a port the result
    // uses 587, and among the ports listed it is 465 that changes the scheme to smtps, while 25
    // stays with smtp.
    void url_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("url");
        QTest::newRow("bare host uses submission port") << "smtp.example.com"
                                                        << "smtp://smtp.example.com:587";
        QTest::newRow("blanks around are ignored") << "  smtp.example.com "
                                                   << "smtp://smtp.example.com:587";
        QTest::newRow("port 465 is implicit TLS") << "mail.example.com:465"
                                                  << "smtps://mail.example.com:465";
        QTest::newRow("port 25 allowed") << "mail.example.com:25"
                                         << "smtp://mail.example.com:25";
        QTest::newRow("port not a number") << "mail.example.com:abc"
                                           << "";
        // 70000 is a number but lies above 65535, the highest TCP port.
        QTest::newRow("port out of range") << "mail.example.com:70000"
                                           << "";
        QTest::newRow("empty setting") << ""
                                       << "";
        QTest::newRow("a URL is not a host") << "smtp://x.example.com"
                                             << "";
        QTest::newRow("line break in host") << "mail.example.com\r\nQUIT"
                                            << "";
    }
    // url() is static and works on the text alone, so these rows need neither a server nor a
    // sender.
    void url()
    {
        QFETCH(QString, server);
        QFETCH(QString, url);
        QCOMPARE(SmtpSender::url(server), url);
    }

    void plainMessageArrivesWhole()
    {
        SmtpTestServer server;
        // A failed QVERIFY leaves the test function at once, so nothing below runs against a
        // server that did not start.
        QVERIFY(server.isRunning());
        SmtpSender sender(account(server));
        SmtpSender::Result result = sender.send(message());
        QVERIFY2(result.ok, qPrintable(result.error));

        QList<QJsonObject> arrived = server.messages();
        // The count is checked before arrived[0] is used, because indexing an empty list is not
        // allowed. The other tests keep the same order.
        QCOMPARE(arrived.size(), 1);
        QJsonObject headers = arrived[0]["headers"].toObject();
        QCOMPARE(headers["from"].toString(), QStringLiteral("The Fendry Family <family@example.com>"));
        QCOMPARE(headers["to"].toString(), QStringLiteral("ann@example.org"));
        QCOMPARE(headers["subject"].toString(), QStringLiteral("Our summer news"));
        QVERIFY(!headers["date"].toString().isEmpty());
        QVERIFY(headers["message-id"].toString().endsWith(QStringLiteral("@example.com>")));
        // The recipients and sender compared here are those of the SMTP envelope, which decides
        // where a message goes. They are separate from the To and From headers checked above, so
        // both have to be right.
        QCOMPARE(arrived[0]["rcpt_tos"].toArray().size(), 1);
        QCOMPARE(arrived[0]["mail_from"].toString(), QStringLiteral("family@example.com"));
        // Mail lines end in CR LF, so each \n in the text of message() comes back as \r\n, with no
        // line added or lost.
        QCOMPARE(arrived[0]["text"].toString(), QStringLiteral("Hello all,\r\nhere is the newsletter.\r\n"));
        // MIME allows a parameter value with or without quotes, and the name of a charset in
        // either case, so all these spellings are accepted.
        QVERIFY(arrived[0]["text_type"].toString().contains(
                    QStringLiteral("charset=\"utf-8\""), Qt::CaseInsensitive)
            || arrived[0]["text_type"].toString().contains(
                QStringLiteral("charset=utf-8"), Qt::CaseInsensitive));

        QJsonArray attachments = arrived[0]["attachments"].toArray();
        QCOMPARE(attachments.size(), 2);
        // In the same order as m.attachments in message(), so index i pairs each source with its
        // arrived copy and the order is checked too.
        QStringList sources { m_page, m_extra };
        for (int i = 0; i < 2; ++i) {
            QJsonObject a = attachments[i].toObject();
            QCOMPARE(a["type"].toString(), QStringLiteral("image/jpeg"));
            QCOMPARE(a["filename"].toString(), QFileInfo(sources[i]).fileName());
            QCOMPARE(MailTestFiles::readAll(a["path"].toString()), MailTestFiles::readAll(sources[i]));
            // Equal bytes would also be found for two empty files, so the arrived copy must be a
            // real picture as well.
            QVERIFY(MailTestFiles::isValidJpeg(a["path"].toString()));
        }
    }

    // Each row carries special characters in three places that are encoded separately: the
    // subject, the sender's display name and the attachment's file name.
    void nonAsciiTextsAreEncoded_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("senderName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("accents") << "Grüße aus Köln"
                                 << "Jürgen Müller"
                                 << "Zeitung ä.jpg";
        // The phrase has 19 characters, so six of them make 114, more than the 75 that one encoded
        // word may take. The subject must be split and joined again without loss, including the
        // blank at its very end.
        QTest::newRow("long subject over several encoded words")
            << QString(QStringLiteral("Été à la campagne, ")).repeated(6) << "Zoë"
            << "été.jpg";
        // Each of these pictographs takes two UTF-16 units in a QString and four bytes in UTF-8.
        // Encoding one unit at a time, or splitting the pair between two encoded words, would
        // damage it.
        QTest::newRow("characters outside the basic plane") << "Photos 📷 of 2026"
                                                            << "Family 🏡"
                                                            << "📷.jpg";
        // Plain ASCII needs no encoded words, but a quote inside a quoted name or file name has to
        // be escaped to stay part of the value.
        QTest::newRow("ascii with quotes") << "Say \"hi\""
                                           << "The \"Big\" Family"
                                           << "news \"1\".jpg";
    }
    void nonAsciiTextsAreEncoded()
    {
        QFETCH(QString, subject);
        QFETCH(QString, senderName);
        QFETCH(QString, fileName);
        QString attachment = m_files.filePath(fileName);
        // QFile::copy() does not overwrite, so a file of this name already in the folder would
        // make the copy fail.
        QFile::remove(attachment);
        QVERIFY(QFile::copy(m_page, attachment));
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        MailMessage m = message();
        m.subject = subject;
        m.senderName = senderName;
        m.text = subject; // the text as UTF-8 too
        m.attachments = { attachment };
        SmtpSender sender(account(server));
        SmtpSender::Result result = sender.send(m);
        QVERIFY2(result.ok, qPrintable(result.error));

        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 1);
        QJsonObject headers = arrived[0]["headers"].toObject();
        QCOMPARE(headers["subject"].toString(), subject);
        // Quotes in a display name may stand escaped in the header, so for that row the word
        // between them is looked for instead of the whole name.
        QVERIFY2(headers["from"].toString().contains(
                     senderName.contains(u'"') ? QStringLiteral("Big") : senderName),
            qPrintable(headers["from"].toString()));
        QCOMPARE(arrived[0]["attachments"].toArray()[0].toObject()["filename"].toString(), fileName);
        QCOMPARE(arrived[0]["text"].toString(), subject);
        // Works on the raw bytes, since the parsed headers above are already decoded. trimmed()
        // makes a line that holds nothing but CR count as empty.
        for (const QByteArray &line : server.rawMessages().value(0).split('\n')) {
            if (line.startsWith("--") || line.trimmed().isEmpty())
                break; // the message headers end here
            // 998 is the most characters a mail line may have before its CR LF. The CR is still on
            // the line after the split at LF and counts here too.
            QVERIFY2(line.size() <= 998, line.constData());
            // char may be signed, and then bytes from 0x80 up are negative and would pass the
            // comparison without the cast.
            for (char c : line)
                QVERIFY2(uchar(c) < 0x80, line.constData());
        }
    }

    // The rows put CR, LF or both in front of text that reads like a header of its own. The last
    // row needs encoding as well, so it may take a different path from the ASCII ones.
    void lineBreaksAddNoHeader_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("senderName");
        QTest::newRow("subject CR LF") << "News\r\nBcc: thief@example.net"
                                       << "Family";
        QTest::newRow("subject bare LF") << "News\nBcc: thief@example.net"
                                         << "Family";
        QTest::newRow("subject bare CR") << "News\rBcc: thief@example.net"
                                         << "Family";
        QTest::newRow("name CR LF") << "News"
                                    << "Family\r\nBcc: thief@example.net";
        QTest::newRow("non-ascii subject with line break") << "Grüße\r\nBcc: thief@example.net"
                                                           << "Family";
    }
    // A line break in the subject or the name must not stop the message: send() has to succeed and
    // the break must lose its effect. An address with a line break is treated more strictly and
    // refused, see unusableAddressIsRefusedWithoutNetwork().
    void lineBreaksAddNoHeader()
    {
        QFETCH(QString, subject);
        QFETCH(QString, senderName);
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        MailMessage m = message();
        m.subject = subject;
        m.senderName = senderName;
        SmtpSender sender(account(server));
        QVERIFY(sender.send(m).ok);
        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 1);
        QStringList names;
        for (const QJsonValue &name : arrived[0]["header_names"].toArray())
            names.append(name.toString().toLower());
        QVERIFY2(!names.contains(QStringLiteral("bcc")), qPrintable(names.join(u',')));
        // Compares the whole envelope list, so an extra recipient would show here even if no Bcc
        // header did.
        QCOMPARE(arrived[0]["rcpt_tos"].toArray(), QJsonArray { QStringLiteral("ann@example.org") });
        QCOMPARE(names.count(QStringLiteral("subject")), 1);
        // The parser forgives what a mail reader may not: the raw header lines themselves must hold no
        // CR or LF of their own and no line that starts another header.
        QByteArray raw = server.rawMessages().value(0);
        // The cut falls before the CR LF of the last header, so that line has no CR left. This is
        // why the loop below lets the last line through without one.
        QByteArray head = raw.left(raw.indexOf("\r\n\r\n"));
        QVERIFY(!head.isEmpty());
        int subjects = 0;
        for (const QByteArray &line : head.split('\n')) {
            // Splitting at LF leaves a CR at the end of each properly ended line. A line without
            // it comes from a bare LF inside a value.
            QVERIFY2(line.endsWith('\r') || line == head.split('\n').last(), line.constData());
            QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
            // The CR that belongs to the line end is already taken off, so one found here stands
            // inside a value.
            QVERIFY2(!content.contains('\r'), content.constData());
            QVERIFY2(!content.toLower().startsWith("bcc:"), content.constData());
            subjects += content.toLower().startsWith("subject:") ? 1 : 0;
        }
        QCOMPARE(subjects, 1);
    }

    // The page inside the message: one copy of each picture, named by Content-ID in the HTML, still
    // saved under its own file name; the plain text exactly as without it.
    void newsletterShowsInsideTheMessage_data()
    {
        // The tree column writes the nesting of the MIME parts. multipart/alternative offers the
        // same text as plain and as HTML, and multipart/related ties the pictures to the HTML that
        // shows them.
        QTest::addColumn<bool>("inlinePages");
        QTest::addColumn<QString>("tree");
        QTest::newRow("shown inside")
            << true
            << "multipart/mixed(multipart/related(multipart/alternative(text/plain, "
               "text/html), image/jpeg, image/jpeg))";
        QTest::newRow("attachments only") << false << "multipart/mixed(text/plain, image/jpeg, image/jpeg)";
    }
    void newsletterShowsInsideTheMessage()
    {
        QFETCH(bool, inlinePages);
        QFETCH(QString, tree);
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        SmtpAccount a = account(server);
        a.inlinePages = inlinePages;
        MailMessage m = message();
        // The brackets and the ampersand must be escaped in the HTML part but stay as typed in the
        // plain one, so a mix-up between the two shows.
        m.text = QStringLiteral("Hello <all> & friends,\nhere is the newsletter.\n");
        SmtpSender sender(a);
        SmtpSender::Result result = sender.send(m);
        QVERIFY2(result.ok, qPrintable(result.error));
        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(arrived[0]["tree"].toString(), tree);
        QCOMPARE(arrived[0]["text"].toString(),
            QStringLiteral("Hello <all> & friends,\r\nhere is the newsletter.\r\n"));
        QJsonArray pictures = arrived[0]["attachments"].toArray();
        QCOMPARE(pictures.size(), 2);
        const QString html = arrived[0]["html"].toString();
        QStringList sources { m_page, m_extra };
        QSet<QString> ids;
        for (int i = 0; i < 2; ++i) {
            QJsonObject picture = pictures[i].toObject();
            QCOMPARE(picture["filename"].toString(), QFileInfo(sources[i]).fileName());
            QCOMPARE(MailTestFiles::readAll(picture["path"].toString()), MailTestFiles::readAll(sources[i]));
            QVERIFY(MailTestFiles::isValidJpeg(picture["path"].toString()));
            QCOMPARE(picture["disposition"].toString(),
                inlinePages ? QStringLiteral("inline") : QStringLiteral("attachment"));
            QString id = picture["content_id"].toString();
            // Without an HTML part nothing refers to a picture, so no Content-ID is expected and
            // the remaining checks do not apply.
            if (!inlinePages) {
                QVERIFY(id.isEmpty());
                continue;
            }
            QVERIFY2(id.startsWith(u'<') && id.endsWith(u'>'), qPrintable(id));
            // The header writes the ID in angle brackets, the HTML without them: <abc> is referred
            // to as cid:abc.
            id = id.mid(1, id.size() - 2);
            ids.insert(id);
            QCOMPARE(html.count(QStringLiteral("src=\"cid:%1\"").arg(id)), 1);
        }
        // A set drops duplicates, so a size of 2 proves that the pictures have different IDs. With
        // plain attachments nothing was inserted.
        QCOMPARE(ids.size(), inlinePages ? 2 : 0);
        QCOMPARE(html.isEmpty(), !inlinePages);
        if (inlinePages) {
            QVERIFY2(html.contains(QStringLiteral("Hello &lt;all&gt; &amp; friends,<br>")), qPrintable(html));
            // Together with one cid reference for each picture above, this leaves no room for a
            // further image in the HTML.
            QCOMPARE(html.count(QStringLiteral("<img ")), 2);
        }
    }

    void unusableAddressIsRefusedWithoutNetwork_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("no at sign") << "ann.example.org";
        QTest::newRow("nothing before the at") << "@example.org";
        QTest::newRow("nothing after the at") << "ann@";
        // The address is placed in a RCPT TO command, where a CR LF would end the command and
        // start another.
        QTest::newRow("line break adds a command") << "ann@example.org\r\nRCPT TO:<thief@example.net>";
        QTest::newRow("bare line feed") << "ann@example.org\nDATA";
        // The closing bracket would end the address early, and the rest would read as a parameter
        // of the command.
        QTest::newRow("angle bracket ends the address") << "ann@example.org> NOTIFY=NEVER";
        QTest::newRow("blank inside") << "ann smith@example.org";
    }
    // Refusal has to come before a connection is made, which contacted == false shows. The error
    // must stay on one line although two of the rows have line breaks in the address.
    void unusableAddressIsRefusedWithoutNetwork()
    {
        QFETCH(QString, recipient);
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        SmtpSender sender(account(server));
        SmtpSender::Result result = sender.send(message(recipient));
        QVERIFY(!result.ok);
        QVERIFY(!result.contacted);
        QVERIFY(!result.error.isEmpty());
        QVERIFY(!result.error.contains(u'\n'));
        // the next, sound contact still goes out on the same sender
        QVERIFY(sender.send(message()).ok);
        // The one message is the sound contact's, so the refused address left nothing on the
        // server.
        QCOMPARE(server.messages().size(), 1);
    }

    // The server turns this address down with a reply of its own, and the error must carry that
    // reply, code and text, so that the user sees the reason. The send after it shows that one
    // refused recipient does not spoil the sender for the next contact.
    void refusedRecipientGivesServerReason()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        SmtpSender sender(account(server));
        SmtpSender::Result result = sender.send(message(QStringLiteral("refused@example.org")));
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral("550 5.1.1 No such mailbox here")),
            qPrintable(result.error));
        QVERIFY(sender.send(message()).ok);
        QCOMPARE(server.messages().size(), 1);
    }

    // The send run holds a message's end until the last contact's result is on disk: the server must not
    // have the message before the hold is let go, the message must arrive whole after it, and a hold
    // that says no must leave the server without the message and the sender able to go on.
    void theEndOfAMessageWaitsForTheHold_data()
    {
        // The rows end in different ways: in nested parts, in attached pictures and in bare text.
        // The hold must come before the end in each of these shapes.
        QTest::addColumn<bool>("inlinePages");
        QTest::addColumn<bool>("withPictures");
        QTest::newRow("pages inside the message") << true << true;
        QTest::newRow("pages attached") << false << true;
        QTest::newRow("text alone") << false << false;
    }

    void theEndOfAMessageWaitsForTheHold()
    {
        QFETCH(bool, inlinePages);
        QFETCH(bool, withPictures);
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        SmtpAccount a = account(server);
        a.inlinePages = inlinePages;
        SmtpSender sender(a);
        MailMessage m = message();
        if (!withPictures)
            m.attachments.clear();
        int holds = 0;
        // -1 cannot be a real count, so a hold that was not called is told apart from one that
        // found 0 messages.
        qsizetype arrivedAtHold = -1;
        // Runs inside send(), and its return value decides whether the message may be finished.
        // The count taken here must be 0, because the server may not yet have the message as a
        // whole.
        sender.setBeforeEnd([&] {
            ++holds;
            arrivedAtHold = server.messages().size();
            QThread::msleep(300); // a slow disk: the server hears nothing more meanwhile
            return true;
        });
        SmtpSender::Result result = sender.send(m);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(holds, 1);
        QCOMPARE(arrivedAtHold, 0);
        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 1);
        QJsonArray attachments = arrived[0]["attachments"].toArray();
        QCOMPARE(attachments.size(), m.attachments.size());
        // For the row without pictures both lists are empty and the loop does nothing; the size
        // check above covers it.
        for (int i = 0; i < attachments.size(); ++i)
            QCOMPARE(MailTestFiles::readAll(attachments[i].toObject()["path"].toString()),
                MailTestFiles::readAll(m.attachments[i]));

        // From here three sends share one sender: the first message has arrived, bob's is stopped
        // by the hold and cy's goes through. That makes 2 messages on the server, neither of them
        // for bob.
        sender.setBeforeEnd([] { return false; });
        result = sender.send(message(QStringLiteral("bob@example.org")));
        QVERIFY(!result.ok);
        sender.setBeforeEnd([] { return true; });
        QVERIFY(sender.send(message(QStringLiteral("cy@example.org"))).ok);
        arrived = server.messages();
        QCOMPARE(arrived.size(), 2);
        for (const QJsonObject &one : arrived)
            QVERIFY(one["rcpt_tos"].toArray()[0].toString() != QStringLiteral("bob@example.org"));
    }

    void oneConnectionForTheRun()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        SmtpSender sender(account(server));
        for (int i = 0; i < 12; ++i)
            QVERIFY(sender.send(message(QStringLiteral("c%1@example.org").arg(i))).ok);
        // The server notes with each message the number of the connection it came on. As a set
        // drops duplicates, 12 messages on one connection leave a single entry.
        QSet<int> connections;
        for (const QJsonObject &m : server.messages())
            connections.insert(m["connection"].toInt());
        QCOMPARE(server.messages().size(), 12);
        QCOMPARE(connections.size(), 1);
    }

    // The drop comes when a message starts, before its text is handed over, so sending it again
    // cannot deliver it twice. The sender must do this by itself: each send() has to report
    // success.
    void droppedConnectionIsReopenedAndNothingSentTwice()
    {
        SmtpTestServer::Options options;
        options.dropAtMail = 3; // hangs up when the fourth message starts on one connection
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        SmtpSender sender(account(server));
        for (int i = 0; i < 8; ++i) {
            SmtpSender::Result result = sender.send(message(QStringLiteral("c%1@example.org").arg(i)));
            QVERIFY2(result.ok, qPrintable(QStringLiteral("message %1: %2").arg(i).arg(result.error)));
        }
        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 8);
        QSet<int> connections;
        // Checking the recipients in order, with the total of 8, shows that no message was lost,
        // doubled or overtaken.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(
                arrived[i]["rcpt_tos"].toArray()[0].toString(), QStringLiteral("c%1@example.org").arg(i));
            connections.insert(arrived[i]["connection"].toInt());
        }
        // Each connection carries three messages before the server hangs up: c0 to c2, c3 to c5,
        // then c6 and c7, which makes 3 connections.
        QCOMPARE(connections.size(), 3);
    }

    // Once the text has gone out, the sender cannot know whether the server kept the message. It
    // reports a failure instead of trying again, since a second try could deliver the message
    // twice. The server here did keep both, so each must be there exactly once although both
    // results are failures.
    void dropAfterTheTextIsNotRetried()
    {
        SmtpTestServer::Options options;
        options.dropAfterData = true; // takes the message, then hangs up before saying so
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        SmtpSender sender(account(server));
        SmtpSender::Result first = sender.send(message(QStringLiteral("one@example.org")));
        SmtpSender::Result second = sender.send(message(QStringLiteral("two@example.org")));
        QVERIFY(!first.ok);
        QVERIFY(!second.ok);
        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 2);
        QCOMPARE(arrived[0]["rcpt_tos"].toArray()[0].toString(), QStringLiteral("one@example.org"));
        QCOMPARE(arrived[1]["rcpt_tos"].toArray()[0].toString(), QStringLiteral("two@example.org"));
    }

    // Several messages go out in a row, so the login has to hold up beyond the first one.
    void starttlsWithLogin()
    {
        SmtpTestServer::Options options;
        options.tls = true;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("s3cret-Pass");
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        SmtpSender sender(tlsAccount(server, QStringLiteral("s3cret-Pass")));
        for (int i = 0; i < 3; ++i) {
            SmtpSender::Result result = sender.send(message());
            QVERIFY2(result.ok, qPrintable(result.error));
        }
        QCOMPARE(server.messages().size(), 3);
        QCOMPARE(server.messages()[0]["attachments"].toArray().size(), 2);
    }

    // The expected column is text that must appear in the error: 535 is the SMTP reply code for a
    // failed login. The second row has the right password, so its failure comes from the
    // certificate alone.
    void loginFailuresAreReportedWithoutThePassword_data()
    {
        QTest::addColumn<bool>("withCa");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wrong password") << true << "wrong-Pass-99"
                                        << "535";
        QTest::newRow("certificate not trusted") << false << "s3cret-Pass"
                                                 << "certificate";
    }
    void loginFailuresAreReportedWithoutThePassword()
    {
        QFETCH(bool, withCa);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        SmtpTestServer::Options options;
        options.tls = true;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("s3cret-Pass");
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        SmtpAccount a = tlsAccount(server, password);
        if (!withCa)
            a.caFile.clear();
        SmtpSender sender(a);
        SmtpSender::Result result = sender.send(message());
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(expected, Qt::CaseInsensitive), qPrintable(result.error));
        // The error may be shown to the user, so it must not contain the password, whether that
        // was wrong or right.
        QVERIFY(!result.error.contains(password));
        QCOMPARE(server.messages().size(), 0);
    }

    // Name and password match the server's and it offers login without TLS, so a sender willing to
    // log in unencrypted would succeed here. The failure therefore has to come from the sender's
    // own refusal.
    void userNameWithoutTlsNeverLogsInInClear()
    {
        SmtpTestServer::Options options;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("s3cret-Pass"); // offers login without TLS
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        SmtpAccount a = account(server);
        a.userName = QStringLiteral("family");
        a.password = QStringLiteral("s3cret-Pass");
        SmtpSender sender(a);
        SmtpSender::Result result = sender.send(message());
        QVERIFY(!result.ok);
        QVERIFY(!result.error.contains(a.password));
        QCOMPARE(server.messages().size(), 0);
    }

    void serverDownIsReported()
    {
        // The port is taken from a server that really ran and is then stopped at the end of the
        // inner block, which gives a local port where a connection is refused.
        int port = 0;
        {
            SmtpTestServer server;
            QVERIFY(server.isRunning());
            port = server.port();
        } // stopped: nothing listens there now
        SmtpAccount a;
        a.server = QStringLiteral("127.0.0.1:%1").arg(port);
        a.connectTimeoutMs = 3000;
        SmtpSender sender(a);
        SmtpSender::Result result = sender.send(message());
        QVERIFY(!result.ok);
        // No connection came about, so the result must not claim that the server was reached.
        QVERIFY(!result.contacted);
        QVERIFY2(
            result.error.contains(QStringLiteral("connect"), Qt::CaseInsensitive), qPrintable(result.error));
    }

    // The server waits 4 seconds while the account allows 1 second for a transfer, so the sender's
    // limit is reached first.
    void slowServerTimesOut()
    {
        SmtpTestServer::Options options;
        options.delaySeconds = 4;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        SmtpAccount a = account(server);
        a.transferTimeoutMs = 1000;
        SmtpSender sender(a);
        int calls = 0;
        // Counts the calls made while send() is waiting. At least one is needed, so that the
        // caller gets a turn during a long wait.
        sender.setKeepAlive([&calls] { ++calls; });
        SmtpSender::Result result = sender.send(message());
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral("timeout"), Qt::CaseInsensitive)
                || result.error.contains(QStringLiteral("timed out"), Qt::CaseInsensitive),
            qPrintable(result.error));
        QVERIFY(calls > 0);
        // the late reply to the first message must not be taken for the second's
        SmtpSender::Result second = sender.send(message());
        QVERIFY(!second.ok);
        // The server is just as slow for the second message, so a timeout is the right outcome.
        // Another kind of failure, or a success, could mean that the old reply was read as the
        // answer to this message.
        QCOMPARE(second.failure.kind, mail::SendFailure::Kind::TimedOut);
    }

    // A message with a missing picture must not go out without it: the error names the file and
    // the server receives nothing.
    void missingAttachmentIsRefused()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        MailMessage m = message();
        m.attachments = { m_files.filePath(QStringLiteral("gone.jpg")) };
        SmtpSender sender(account(server));
        SmtpSender::Result result = sender.send(m);
        QVERIFY(!result.ok);
        QVERIFY(result.error.contains(QStringLiteral("gone.jpg")));
        QCOMPARE(server.messages().size(), 0);
    }
};

// Sending needs no windows or fonts, so a core application without a GUI is enough. The class with
// Q_OBJECT is defined in this .cpp, which is why the generated .moc is included after it.
QTEST_GUILESS_MAIN(tst_SmtpSender)
#include "tst_SmtpSender.moc"
