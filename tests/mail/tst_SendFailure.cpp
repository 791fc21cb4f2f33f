/*
 * Checks how a libcurl result code and a mail server's reply together become a SendFailure: its
 * kind, whether it stops the run, whether it is temporary, and the wording a person reads. A table
 * of cases feeds one check function, a second test sweeps the range of curl codes with no reply at
 * all, and a third passes in a reply with line breaks. No connection is made; codes and replies
 * are plain values handed to static functions.
 */
#include "SendFailure.h"

#include <QTest>

#include <curl/curl.h>

using mail::SendFailure;
using Kind = SendFailure::Kind;
// Lets the enum serve as a column type, since addColumn and QFETCH look types up through Qt's
// meta-type system.
Q_DECLARE_METATYPE(SendFailure::Kind)

class tst_SendFailure : public QObject
{
    Q_OBJECT

private slots:
    // Values must be streamed in the order of the columns and with their exact types, hence int()
    // around each curl code. No row is both stopping and temporary: the stopping rows concern the
    // login, the encryption or reaching the server, which would hit the next contact just the
    // same.
    void classify_data()
    {
        QTest::addColumn<int>("curl");
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("refused login 535")
            << int(CURLE_LOGIN_DENIED) << QByteArray("535 5.7.8 Authentication credentials invalid")
            << Kind::Login << true << false;
        QTest::newRow("login denied, no reply kept")
            << int(CURLE_LOGIN_DENIED) << QByteArray() << Kind::Login << true << false;
        // From here on several rows share CURLE_SEND_ERROR, so only the reply can tell them apart.
        // This 530 is the one among them that stops the run; 550 and 552 concern a single message.
        QTest::newRow("login wanted 530")
            << int(CURLE_SEND_ERROR) << QByteArray("530 5.7.0 Authentication required") << Kind::LoginNeeded
            << true << false;
        QTest::newRow("certificate") << int(CURLE_PEER_FAILED_VERIFICATION) << QByteArray()
                                     << Kind::Certificate << true << false;
        QTest::newRow("no STARTTLS") << int(CURLE_USE_SSL_FAILED) << QByteArray() << Kind::NoEncryption
                                     << true << false;
        QTest::newRow("connection refused")
            << int(CURLE_COULDNT_CONNECT) << QByteArray() << Kind::Unreachable << true << false;
        QTest::newRow("host not found")
            << int(CURLE_COULDNT_RESOLVE_HOST) << QByteArray() << Kind::HostNotFound << true << false;
        QTest::newRow("time-out") << int(CURLE_OPERATION_TIMEDOUT) << QByteArray() << Kind::TimedOut << false
                                  << true;
        QTest::newRow("recipient refused")
            << int(CURLE_SEND_ERROR) << QByteArray("550 5.1.1 No such mailbox here") << Kind::Recipient
            << false << false;
        QTest::newRow("too large") << int(CURLE_SEND_ERROR)
                                   << QByteArray("552 5.3.4 Message size exceeds limit") << Kind::TooLarge
                                   << false << false;
        QTest::newRow("rate limit 421 4.7.0")
            << int(CURLE_SEND_ERROR) << QByteArray("421 4.7.0 Too many messages, slow down")
            << Kind::RateLimit << false << true;
        // This reply has no enhanced code like the 4.7.0 above, so the verdict must come from 450
        // and the words after it.
        QTest::newRow("rate limit 450 words")
            << int(CURLE_SEND_ERROR) << QByteArray("450 Too many messages from you") << Kind::RateLimit
            << false << true;
        QTest::newRow("451 try again")
            << int(CURLE_SEND_ERROR) << QByteArray("451 4.3.0 Local error in processing") << Kind::Temporary
            << false << true;
        QTest::newRow("dropped without a word")
            << int(CURLE_GOT_NOTHING) << QByteArray() << Kind::Dropped << false << true;
        QTest::newRow("weird server reply")
            << int(CURLE_WEIRD_SERVER_REPLY) << QByteArray() << Kind::Dropped << false << true;
        QTest::newRow("permanent 554") << int(CURLE_SEND_ERROR) << QByteArray("554 5.6.0 Message refused")
                                       << Kind::Permanent << false << false;
        // A stop asked for through the callback is neither a reason to retry nor a fault that
        // stops the run.
        QTest::newRow("stop") << int(CURLE_ABORTED_BY_CALLBACK) << QByteArray() << Kind::Stopped << false
                              << false;
        QTest::newRow("anything else")
            << int(CURLE_REMOTE_ACCESS_DENIED) << QByteArray() << Kind::Other << false << false;
    }
    void classify()
    {
        QFETCH(int, curl);
        QFETCH(QByteArray, refusal);
        QFETCH(Kind, kind);
        QFETCH(bool, stops);
        QFETCH(bool, temporary);
        // The same bytes serve as both reply arguments, so a row with an empty refusal leaves only
        // the curl code to judge by.
        SendFailure failure = SendFailure::classify(curl, refusal, refusal);
        QCOMPARE(failure.kind, kind);
        QCOMPARE(failure.stopsRun(), stops);
        QCOMPARE(failure.isTemporary(), temporary);
        QVERIFY(!failure.reason.isEmpty());
        QVERIFY(!failure.text().contains(u'\n'));
        // What the server said must survive word for word, because it often holds the only useful
        // detail.
        if (!refusal.isEmpty())
            QVERIFY2(failure.text().contains(QString::fromUtf8(refusal)), qPrintable(failure.text()));
        // libcurl's own wording never reaches the person
        const QString jargon = QString::fromUtf8(curl_easy_strerror(CURLcode(curl)));
        QVERIFY2(!failure.text().contains(jargon, Qt::CaseInsensitive), qPrintable(failure.text()));
    }

    void everyCurlCodeReadsAsASentence()
    {
        // Starts at 1 because 0 is CURLE_OK, which is checked separately below. CURL_LAST is one
        // past the last code, so the sweep follows the libcurl headers in use.
        for (int code = 1; code < CURL_LAST; ++code) {
            SendFailure failure = SendFailure::classify(code, {}, {});
            QVERIFY(failure.isFailure());
            QVERIFY(failure.reason.endsWith(u'.'));
            for (const char *word : { "SSH", "Weird", "curl", "callback", "FTP", "RTSP" })
                QVERIFY2(!failure.text().contains(QLatin1String(word)), qPrintable(failure.text()));
        }
        QCOMPARE(SendFailure::classify(CURLE_OK, {}, {}).isFailure(), false);
        // A 2xx reply means success, so fromReply() must give a result that is no failure.
        QCOMPARE(SendFailure::fromReply("250 OK").isFailure(), false);
    }

    void replyWithLineBreaksStaysOnOneLine()
    {
        // The reply breaks after the address; both the carriage return and the line feed must be
        // gone from the text, while 550 5.1.1 still yields Recipient.
        SendFailure failure = SendFailure::fromReply("550 5.1.1 <a@b.c>\r\nRCPT: refused");
        QCOMPARE(failure.kind, Kind::Recipient);
        QVERIFY(!failure.text().contains(u'\r'));
        QVERIFY(!failure.text().contains(u'\n'));
    }
};

QTEST_GUILESS_MAIN(tst_SendFailure)
#include "tst_SendFailure.moc"
