/*
 * Checks mail settings against running servers without sending anything, and follows one
 * certificate from refused, through pinned, to refused again when another takes its place. Tests
 * build an account from a server with account(), adjust it to the situation, and pass it to
 * ServerCheck::run(); the result's pin then goes back into the same account for the next check or
 * sending. Pins are also tested alone, as the text in which TlsTrust keeps them for several
 * servers.
 */
#include "MailTestFiles.h"
#include "ServerCheck.h"
#include "SmtpSender.h"
#include "SmtpTestServer.h"
#include "TlsTrust.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using mail::ServerCheck;
using mail::SmtpAccount;
using mail::SmtpSender;
namespace TlsTrust = mail::TlsTrust;

// "Test Settings" and trusting one certificate, against real loopback servers; the servers' certificates
// are made by the test server with openssl, so no authority vouches for them.
class tst_ServerCheck : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;

    // User name and password agree with the defaults in account(), so an unchanged account logs in
    // and a test has to change something to make it fail.
    static SmtpTestServer::Options tlsLogin()
    {
        SmtpTestServer::Options options;
        options.tls = true;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("s3cret-Pass");
        return options;
    }

    // Uses the localhost name because the certificate is issued to it. No CA file is set here: a
    // test that wants the certificate to be verified adds it, and one that wants it refused leaves
    // it out.
    static SmtpAccount account(
        const SmtpTestServer &server, const QString &password = QStringLiteral("s3cret-Pass"))
    {
        SmtpAccount a;
        a.server = server.localhostServer();
        a.userName = QStringLiteral("family");
        a.password = password;
        a.connectTimeoutMs = 5000;
        a.transferTimeoutMs = 10000;
        return a;
    }

    // Asks the openssl program, so the expected value does not come from the code under test. Its
    // output has the form "name=AA:BB:..."; section() keeps what follows the first equals sign. If
    // openssl cannot run, the result is empty and the comparison fails.
    static QString opensslFingerprint(const QString &pem)
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
            { QStringLiteral("x509"), QStringLiteral("-in"), pem, QStringLiteral("-noout"),
                QStringLiteral("-fingerprint"), QStringLiteral("-sha256") });
        openssl.waitForFinished(10000);
        return QString::fromLatin1(openssl.readAllStandardOutput()).trimmed().section(u'=', 1);
    }

    mail::MailMessage message() const
    {
        mail::MailMessage m;
        m.senderAddress = QStringLiteral("family@example.com");
        m.recipient = QStringLiteral("ann@example.org");
        m.subject = QStringLiteral("News");
        m.text = QStringLiteral("Hello");
        m.attachments = { MailTestFiles::writeJpeg(m_files.filePath(QStringLiteral("newsletter1.jpg"))) };
        return m;
    }

private slots:
    void settingsThatWorkSendNothing_data()
    {
        QTest::addColumn<bool>("withLogin");
        QTest::newRow("STARTTLS and login") << true;
        QTest::newRow("no user name, no TLS offered") << false;
    }
    void settingsThatWorkSendNothing()
    {
        QFETCH(bool, withLogin);
        SmtpTestServer server(withLogin ? tlsLogin() : SmtpTestServer::Options());
        QVERIFY(server.isRunning());
        SmtpAccount a = account(server);
        if (withLogin) {
            a.caFile = server.caFile();
        } else {
            // The plain server offers neither TLS nor login, so the login that account() fills in
            // has to go; otherwise this row would test a refused login.
            a.userName.clear();
            a.password.clear();
        }
        ServerCheck::Result result = ServerCheck::run(a);
        QVERIFY2(result.ok, qPrintable(result.text()));
        QCOMPARE(result.failure.kind, mail::SendFailure::Kind::None);
        QVERIFY(result.worked.contains(QStringLiteral("Reached the mail server localhost.")));
        if (withLogin) {
            QVERIFY2(result.worked.contains(QStringLiteral("The connection is encrypted (TLS).")),
                qPrintable(result.text()));
            QVERIFY(result.worked.contains(QStringLiteral("Logged in as family.")));
        } else {
            QVERIFY(result.worked.contains(QStringLiteral("No user name is set, so no login was tried.")));
        }
        QVERIFY(result.text().endsWith(QStringLiteral("These settings work: nothing was sent.")));
        // Raw messages are counted, so even one that could not be parsed would show.
        QCOMPARE(server.rawMessages().size(), 0);
    }

    void failuresSayWhatWentWrong_data()
    {
        QTest::addColumn<QString>("situation");
        // The kind travels as an int because an enum would first have to be made known to Qt's
        // meta-type system to serve as a test column.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("words");
        using Kind = mail::SendFailure::Kind;
        QTest::newRow("wrong password")
            << "password" << int(Kind::Login) << "refused the user name or password";
        QTest::newRow("not a server name") << "setting" << int(Kind::ServerSetting) << "is not a server name";
        QTest::newRow("nobody listens") << "down" << int(Kind::Unreachable) << "could not connect";
    }
    void failuresSayWhatWentWrong()
    {
        QFETCH(QString, situation);
        QFETCH(int, failure);
        QFETCH(QString, words);
        SmtpAccount a;
        // Held by pointer so that one row can end the server after its address has been copied
        // into the account.
        std::unique_ptr<SmtpTestServer> server = std::make_unique<SmtpTestServer>(tlsLogin());
        QVERIFY(server->isRunning());
        a = account(*server, QStringLiteral("wrong-Pass-77"));
        a.caFile = server->caFile();
        // A line break in the host could carry a second SMTP command, so the whole setting has to
        // be turned down as a setting and not merely fail to connect.
        if (situation == u"setting")
            a.server = QStringLiteral("smtp.example.com\r\nQUIT");
        if (situation == u"down")
            server.reset(); // nothing listens on the port now
        ServerCheck::Result result = ServerCheck::run(a);
        QVERIFY(!result.ok);
        QCOMPARE(int(result.failure.kind), failure);
        QCOMPARE(result.failed, result.failure.text()); // the send results' own words
        QVERIFY2(result.failed.contains(words), qPrintable(result.failed));
        // The wrong password is set in all three rows, so each failure text is checked for leaking
        // it, not only the one about the login.
        QVERIFY(!result.text().contains(QStringLiteral("wrong-Pass-77")));
    }

    // An unverifiable certificate is shown as a viewer shows it; trusting it lets exactly that server in,
    // for checking and for sending, and another certificate under the same name is refused again.
    void trustingOneCertificate()
    {
        SmtpTestServer server(tlsLogin());
        QVERIFY(server.isRunning());
        SmtpAccount a = account(server); // no CA file: the certificate cannot be verified
        ServerCheck::Result first = ServerCheck::run(a);
        QVERIFY(!first.ok);
        QCOMPARE(first.failure.kind, mail::SendFailure::Kind::Certificate);
        QCOMPARE(first.failed, first.failure.text());
        QVERIFY(!first.certificateChanged);
        QVERIFY(first.certificate.isValid());
        // The test server's CA file is the very certificate it presents, which is why its
        // fingerprint can be compared directly.
        QCOMPARE(first.certificate.fingerprint, opensslFingerprint(server.caFile()));
        QCOMPARE(first.certificate.issuedTo, QStringLiteral("localhost"));
        QVERIFY(first.certificate.pin.startsWith("sha256//"));
        // The pin worked out from the PEM file equals the one taken from the connection, so either
        // way of obtaining it leads to the same stored value.
        QCOMPARE(TlsTrust::fromPem(MailTestFiles::readAll(server.caFile())).pin, first.certificate.pin);

        // The pin alone now has to let the server in: there is still no CA file, so ordinary
        // verification would fail as before.
        a.pinnedKey = first.certificate.pin;
        ServerCheck::Result trusted = ServerCheck::run(a);
        QVERIFY2(trusted.ok, qPrintable(trusted.text()));
        SmtpSender::Result sent = SmtpSender(a).send(message());
        QVERIFY2(sent.ok, qPrintable(sent.error));
        QCOMPARE(server.messages().size(), 1);

        SmtpTestServer other(tlsLogin()); // a certificate of its own, same name
        QVERIFY(other.isRunning());
        // Only the address changes. The account still carries the first server's pin, which the
        // new certificate does not match.
        a.server = other.localhostServer();
        ServerCheck::Result changed = ServerCheck::run(a);
        QVERIFY(!changed.ok);
        QCOMPARE(changed.failure.kind, mail::SendFailure::Kind::Certificate);
        // This tells a mismatch with a stored pin from a first meeting: the check without a pin
        // failed with the same kind but left this flag false.
        QVERIFY(changed.certificateChanged);
        QVERIFY2(
            changed.failed.contains(QStringLiteral("different certificate")), qPrintable(changed.failed));
        // The result describes the certificate now presented, not the one trusted earlier, so a
        // user can compare before trusting it.
        QCOMPARE(changed.certificate.fingerprint, opensslFingerprint(other.caFile()));
        QVERIFY(!SmtpSender(a).send(message()).ok);
        QCOMPARE(other.rawMessages().size(), 0);
    }

    void pinsAreKeptPerServer()
    {
        // Server names are matched without regard to case or surrounding blanks:
        // "Mail.Example.com:465" is found again as " mail.example.com:465".
        QString pins = TlsTrust::withPin({}, QStringLiteral("Mail.Example.com:465"), "sha256//AAA=");
        pins = TlsTrust::withPin(pins, QStringLiteral("other.example.com"), "sha256//BBB=");
        QCOMPARE(TlsTrust::pinFor(pins, QStringLiteral(" mail.example.com:465")), QByteArray("sha256//AAA="));
        // The port is part of the key. Without ":465" this is another server, and an unknown
        // server gives an empty pin.
        QCOMPARE(TlsTrust::pinFor(pins, QStringLiteral("mail.example.com")), QByteArray());
        pins = TlsTrust::withPin(pins, QStringLiteral("mail.example.com:465"), "sha256//CCC=");
        QCOMPARE(TlsTrust::pinFor(pins, QStringLiteral("mail.example.com:465")), QByteArray("sha256//CCC="));
        QCOMPARE(TlsTrust::pinFor(pins, QStringLiteral("other.example.com")), QByteArray("sha256//BBB="));
        // An empty pin removes the server's entry.
        pins = TlsTrust::withPin(pins, QStringLiteral("other.example.com"), {});
        QCOMPARE(TlsTrust::pinFor(pins, QStringLiteral("other.example.com")), QByteArray());
        // One server is left, so there is no line separator: the second pin for the same server
        // replaced the first, and the removal left no blank line behind.
        QCOMPARE(pins.count(u'\n'), 0);
    }
};

// Nothing is drawn here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_ServerCheck)
#include "tst_ServerCheck.moc"
