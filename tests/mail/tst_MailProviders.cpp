// The common mail providers "Provider:" fills in: what each puts in the SMTP box, what the sender makes
// of it, and how a server typed by hand is recognised.
#include "MailProviders.h"
#include "SmtpSender.h"

#include <QSet>
#include <QTest>
#include <QUrl>

class tst_MailProviders : public QObject
{
    Q_OBJECT

private slots:
    // Every provider's server reaches the sender as the connection its note says: STARTTLS on 587,
    // TLS from the start on 465; each has a note and an https help address, and a name of its own.
    void eachProviderConnectsAsItSays()
    {
        const QList<mail::MailProvider> &all = mail::MailProviders::all();
        QVERIFY(all.size() >= 10);
        QSet<QString> names;
        for (int i = 0; i < all.size(); ++i) {
            const mail::MailProvider &provider = all[i];
            names.insert(provider.name);
            const QString url = mail::SmtpSender::url(provider.serverText());
            if (provider.security == mail::MailProvider::Security::StartTls) {
                QCOMPARE(url, QStringLiteral("smtp://%1:%2").arg(provider.host).arg(provider.port));
                QVERIFY(provider.connection().endsWith(QStringLiteral("with STARTTLS")));
            } else {
                QCOMPARE(url, QStringLiteral("smtps://%1:%2").arg(provider.host).arg(provider.port));
                QVERIFY(provider.connection().endsWith(QStringLiteral("with TLS")));
            }
            QVERIFY2(
                provider.connection().contains(QString::number(provider.port)), qPrintable(provider.name));
            QVERIFY2(!provider.note.isEmpty(), qPrintable(provider.name));
            const QUrl help(provider.help);
            QVERIFY2(help.isValid() && help.scheme() == u"https", qPrintable(provider.help));
            QVERIFY(provider.advice().contains(provider.note));
            QVERIFY(provider.advice().contains(provider.help));
            QCOMPARE(mail::MailProviders::indexOfServer(provider.serverText()), i);
        }
        QCOMPARE(names.size(), all.size());
        QVERIFY(!names.contains(QStringLiteral("Other")));
    }

    void serverTypedByHand_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("provider"); // empty: none ("Other")
        QTest::newRow("as filled") << "smtp.gmail.com"
                                   << "Gmail";
        QTest::newRow("letter case and blanks") << "  SMTP.Gmail.COM "
                                                << "Gmail";
        QTest::newRow("the port it means anyway") << "smtp.gmail.com:587"
                                                  << "Gmail";
        QTest::newRow("TLS port written") << "smtp.mail.yahoo.com:465"
                                          << "Yahoo Mail";
        QTest::newRow("another port of the same host") << "smtp.mail.yahoo.com"
                                                       << "";
        QTest::newRow("a server of its own") << "mail.example.org"
                                             << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void serverTypedByHand()
    {
        QFETCH(QString, typed);
        QFETCH(QString, provider);
        const int index = mail::MailProviders::indexOfServer(typed);
        QCOMPARE(index >= 0 ? mail::MailProviders::all().at(index).name : QString(), provider);
    }
};

QTEST_GUILESS_MAIN(tst_MailProviders)
#include "tst_MailProviders.moc"
