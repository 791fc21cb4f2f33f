#include "MailSettings.h"
#include "MailSettingsFixture.h"
#include "emailsettings.h"

#include "Asker.h"
#include "DataView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// No keyring runs here (see CMakeLists.txt): the password lands in the encrypted fallback.
class tst_emailsettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MailSettingsFixture> m_mail;
    std::unique_ptr<store::ScriptedAsker> m_asker;

    QString stored(const QString &field)
    {
        store::DataView reader(m_mail->data());
        return reader.open(QStringLiteral("packrat")).text(field);
    }

    static QStringList labelTexts(QWidget *window)
    {
        QStringList texts;
        for (QLabel *label : window->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }

private slots:
    void init()
    {
        m_mail = std::make_unique<MailSettingsFixture>();
        m_asker = std::make_unique<store::ScriptedAsker>();
    }

    void showsItsTexts()
    {
        auto *window = new mail::emailsettings(nullptr, &m_mail->passwords);
        QPointer<mail::emailsettings> guard(window);
        QCOMPARE(window->objectName(), QStringLiteral("emailsettings"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Email Settings"));
        QStringList texts = labelTexts(window);
        QVERIFY(texts.contains(QStringLiteral("If you don't know the information below, please contact your internet "
                                              "service provider.  You may also find this information in your "
                                              "Outlook Express or Outlook Program.")));
        for (const char *text : {"SMTP:", "Sender Email:", "Sender Name:", "Username:", "Password:",
                                 "example:  smtp.example.com"})
            QVERIFY2(texts.contains(QString::fromLatin1(text)), text);
        QCOMPARE(texts.count(QStringLiteral("(optional some ISP's don't require this)")), 2);
        for (QLabel *label : window->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
        for (const char *field : {"mailserver", "msenderem", "msenderna", "musername", "mpassword"}) {
            QLineEdit *box = window->box(QString::fromLatin1(field));
            QVERIFY2(box, field);
            QCOMPARE(box->maxLength(), 60);
            bool hasBuddy = false;
            for (QLabel *label : window->findChildren<QLabel *>())
                hasBuddy = hasBuddy || label->buddy() == box;
            QVERIFY2(hasBuddy, field);
        }
        QCOMPARE(window->box(QStringLiteral("mpassword"))->echoMode(), QLineEdit::Password);
        window->close();
        QVERIFY(guard.isNull() || !guard->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    void typedValuesAreStoredOnClosing_data()
    {
        QTest::addColumn<bool>("byOk");
        QTest::newRow("OK") << true;
        QTest::newRow("title-bar close") << false;
    }
    void typedValuesAreStoredOnClosing()
    {
        QFETCH(bool, byOk);
        auto *window = new mail::emailsettings(nullptr, &m_mail->passwords);
        window->show();
        QTest::keyClicks(window->box(QStringLiteral("mailserver")), QStringLiteral("smtp.example.com"));
        QTest::keyClicks(window->box(QStringLiteral("msenderem")), QString(61, u'e'));
        QTest::keyClicks(window->box(QStringLiteral("msenderna")), QStringLiteral("The Fendrys"));
        QTest::keyClicks(window->box(QStringLiteral("musername")), QStringLiteral("ann"));
        QTest::keyClicks(window->box(QStringLiteral("mpassword")), QStringLiteral("Box-Secret-3"));
        QCOMPARE(window->box(QStringLiteral("mpassword"))->displayText().contains(QStringLiteral("Box")), false);
        QCOMPARE(stored(QStringLiteral("mailserver")), QString()); // buffered until the window closes
        if (byOk)
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
        else
            window->close();
        QCOMPARE(stored(QStringLiteral("mailserver")), QStringLiteral("smtp.example.com"));
        QCOMPARE(stored(QStringLiteral("msenderem")), QString(60, u'e'));
        QCOMPARE(stored(QStringLiteral("msenderna")), QStringLiteral("The Fendrys"));
        QCOMPARE(stored(QStringLiteral("musername")), QStringLiteral("ann"));
        QCOMPARE(stored(QStringLiteral("mpassword")), QString());
        store::DataView editor(m_mail->data());
        QCOMPARE(mail::MailSettings::read(editor, m_mail->passwords).password, QStringLiteral("Box-Secret-3"));
        // no keyring here: the person is told where the password went
        QCOMPARE(m_asker->texts(QStringLiteral("message")).size(), 1);
        QVERIFY(m_asker->texts(QStringLiteral("message"))[0].contains(QStringLiteral("encrypted")));
        QVERIFY(!m_asker->texts(QStringLiteral("message"))[0].contains(QStringLiteral("Box-Secret-3")));
    }

    void olderClearPasswordIsShownMaskedAndMoved()
    {
        {
            store::DataView writer(m_mail->data());
            store::Table &packrat = writer.open(QStringLiteral("packrat"));
            packrat.setValue(QStringLiteral("mailserver"), QStringLiteral("smtp.example.com"));
            packrat.setValue(QStringLiteral("musername"), QStringLiteral("ann"));
            packrat.setValue(QStringLiteral("mpassword"), QStringLiteral("Old-Clear-9"));
        }
        auto *window = new mail::emailsettings(nullptr, &m_mail->passwords);
        window->show();
        QLineEdit *password = window->box(QStringLiteral("mpassword"));
        QCOMPARE(password->text(), QStringLiteral("Old-Clear-9"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        window->close();
        QCOMPARE(stored(QStringLiteral("mpassword")), QString());
        QCOMPARE(m_mail->passwords.read(QStringLiteral("smtp.example.com"), QStringLiteral("ann")).password,
                 QStringLiteral("Old-Clear-9"));
    }
};

QTEST_MAIN(tst_emailsettings)
#include "tst_emailsettings.moc"
