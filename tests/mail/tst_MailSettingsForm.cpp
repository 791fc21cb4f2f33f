/*
 * Checks where the mail settings end up when a form over them is opened, edited and finished. Most
 * tests seed the packrat record, and some also the password store, then let a form work in an
 * inner block so that it is gone before the results are looked at. The results are read back
 * through new views, as a record or as the settings a send would use, so a value that lived only
 * in the form would not pass. The data folder and password store behind all this are shared
 * through one fixture, which is replaced before each test.
 */
#include "MailSettings.h"
#include "MailSettingsFixture.h"
#include "MailSettingsForm.h"
#include "MailTestFiles.h"

#include "DataView.h"

#include <QDirIterator>
#include <QTest>

using mail::MailSettingsForm;

// Runs without a D-Bus session (see CMakeLists.txt): protected storage is the encrypted fallback here;
// tst_PasswordStore covers the keyring itself.
class tst_MailSettingsForm : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MailSettingsFixture> m_mail;

    // Opens a view of its own, so the values come from the table and not from what a form still
    // holds. Tests that look at last() count on the clear password being the record's last value.
    QVariantList storedRecord()
    {
        store::DataView reader(m_mail->data());
        return reader.open(QStringLiteral("packrat")).values();
    }

    // The values go in the order of fields() with the clear password after them: server, sender
    // address, sender name, user name, password. A list that is too short leaves the remaining
    // fields empty, since value(i) returns an empty string past the end.
    void writeRecord(const QStringList &values)
    {
        store::DataView writer(m_mail->data());
        store::Table &packrat = writer.open(QStringLiteral("packrat"));
        QStringList names = MailSettingsForm::fields() << QStringLiteral("mpassword");
        for (int i = 0; i < names.size(); ++i)
            packrat.setValue(names[i], values.value(i));
    }

    // Combines the record and the password store afresh on each call, so a test can compare the
    // settings before and after a form has finished.
    mail::MailSettings sendSettings()
    {
        store::DataView editor(m_mail->data());
        return mail::MailSettings::read(editor, m_mail->passwords);
    }

private slots:
    // Qt Test calls this before every test function and every data row, so no record or password
    // carries over from one row to the next.
    void init() { m_mail = std::make_unique<MailSettingsFixture>(); }

    void openAndCloseChangesNothing()
    {
        // The blank after the server name is deliberate: a form that trimmed its boxes on the way
        // in or out would change the record and fail the comparison below.
        writeRecord({ "smtp.example.com ", "me@example.com", "Me", "", "" });
        QVariantList before = storedRecord();
        {
            MailSettingsForm form(m_mail->data(), &m_mail->passwords);
            QCOMPARE(form.value(QStringLiteral("mailserver")), QStringLiteral("smtp.example.com "));
            QCOMPARE(form.password(), QString());
            QVERIFY(form.finish().ok);
        }
        QCOMPARE(storedRecord(), before);
        // With no password to keep, finishing must not leave so much as a key file in the
        // fallback's folder.
        QCOMPARE(QDir(m_mail->config.path()).entryList(QDir::Files), QStringList());
    }

    void boxesTakeSixtyCharacters_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("exactly 60 is stored whole") << 60 << 60;
        QTest::newRow("a 61st character is not taken") << 61 << 60;
    }
    void boxesTakeSixtyCharacters()
    {
        QFETCH(int, typed);
        QFETCH(int, stored);
        const QString text = QString(typed, u'x');
        {
            MailSettingsForm form(m_mail->data(), &m_mail->passwords);
            // Every box gets the same text, so the limit is checked for each field: 61 characters
            // typed must come back as 60, while 60 come back whole.
            for (const QString &field : MailSettingsForm::fields())
                form.setValue(field, text);
            QVERIFY(form.finish().ok);
        }
        store::DataView reader(m_mail->data());
        for (const QString &field : MailSettingsForm::fields())
            QCOMPARE(reader.open(QStringLiteral("packrat")).text(field).size(), stored);
    }

    void passwordGoesToProtectedStorageOnly()
    {
        {
            MailSettingsForm form(m_mail->data(), &m_mail->passwords);
            form.setValue(QStringLiteral("mailserver"), QStringLiteral("smtp.example.com"));
            form.setValue(QStringLiteral("musername"), QStringLiteral("ann"));
            form.setPassword(QStringLiteral("Typed-Secret-7"));
            MailSettingsForm::Finished finished = form.finish();
            QVERIFY2(finished.ok, qPrintable(finished.problem.sentence));
            QVERIFY(finished.fellBack); // no keyring in this test: the person is told
            // Success and a reported problem go together here: ok says the settings were saved,
            // while problem carries the notice about the fallback.
            QVERIFY(finished.problem.failed());
        }
        QCOMPARE(storedRecord().last().toString(), QString());
        QCOMPARE(sendSettings().password, QStringLiteral("Typed-Secret-7"));
        // Looks through every file under the test folders, hidden ones included, for the password
        // in clear. The fallback's own folder is a separate temporary one and is not part of this
        // search.
        QDirIterator it(m_mail->folders.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString file = it.next();
            QVERIFY2(!MailTestFiles::readAll(file).contains("Typed-Secret-7"), qPrintable(file));
        }
        MailSettingsForm again(m_mail->data(), &m_mail->passwords);
        QCOMPARE(again.password(), QStringLiteral("Typed-Secret-7"));
    }

    void olderClearPasswordIsUsedThenMoved()
    {
        // The trailing blanks stand for a padded field: the password is expected back without
        // them, both by a send and in the form.
        writeRecord({ "smtp.example.com", "me@example.com", "Me", "ann", "old-Clear-5  " });
        QCOMPARE(sendSettings().password, QStringLiteral("old-Clear-5")); // used while nothing is protected
        {
            MailSettingsForm form(m_mail->data(), &m_mail->passwords);
            QVERIFY(form.hasLegacyPassword());
            QCOMPARE(form.password(), QStringLiteral("old-Clear-5"));
            // Nothing was edited, so finishing alone has to move the password: afterwards the
            // record's field is empty and a send still gets the same password, now from the store.
            QVERIFY(form.finish().ok);
        }
        QCOMPARE(storedRecord().last().toString(), QString());
        QCOMPARE(sendSettings().password, QStringLiteral("old-Clear-5"));
    }

    void staleClearPasswordGivesWayToTheProtectedOne()
    {
        // Both places hold a password for the same server and user, with different texts, so the
        // checks show which one wins.
        writeRecord({ "smtp.example.com", "me@example.com", "Me", "ann", "stale-one" });
        QVERIFY(
            m_mail->passwords
                .write(QStringLiteral("smtp.example.com"), QStringLiteral("ann"), QStringLiteral("newer-one"))
                .ok);
        QCOMPARE(sendSettings().password, QStringLiteral("newer-one"));
        {
            MailSettingsForm form(m_mail->data(), &m_mail->passwords);
            QCOMPARE(form.password(), QStringLiteral("newer-one"));
            QVERIFY(form.finish().ok);
        }
        QCOMPARE(storedRecord().last().toString(), QString());
    }

    void passwordFollowsAChangedServer()
    {
        // Passwords are stored per server and user, so a new server name means a new entry. The
        // form must carry the password over, and the old entry must no longer be readable.
        writeRecord({ "smtp.old.com", "me@example.com", "Me", "ann", "" });
        QVERIFY(m_mail->passwords
                    .write(QStringLiteral("smtp.old.com"), QStringLiteral("ann"), QStringLiteral("kept-Pw"))
                    .ok);
        {
            MailSettingsForm form(m_mail->data(), &m_mail->passwords);
            form.setValue(QStringLiteral("mailserver"), QStringLiteral("smtp.new.com:465"));
            QVERIFY(form.finish().ok);
        }
        QCOMPARE(sendSettings().server, QStringLiteral("smtp.new.com:465"));
        QCOMPARE(sendSettings().password, QStringLiteral("kept-Pw"));
        QVERIFY(!m_mail->passwords.read(QStringLiteral("smtp.old.com"), QStringLiteral("ann")).ok);
    }

    void emptyUserAndPasswordAreAllowed()
    {
        writeRecord({ "smtp.example.com", "me@example.com", "Me", "ann", "" });
        QVERIFY(m_mail->passwords
                    .write(QStringLiteral("smtp.example.com"), QStringLiteral("ann"), QStringLiteral("pw-1"))
                    .ok);
        {
            MailSettingsForm form(m_mail->data(), &m_mail->passwords);
            form.setValue(QStringLiteral("musername"), QString());
            form.setPassword(QString());
            QVERIFY(form.finish().ok);
        }
        mail::MailSettings settings = sendSettings();
        QCOMPARE(settings.userName, QString());
        QCOMPARE(settings.password, QString());
        // Emptying both boxes must also remove the entry kept under the former user name, not just
        // stop using it.
        QVERIFY(!m_mail->passwords.read(QStringLiteral("smtp.example.com"), QStringLiteral("ann")).ok);
    }

    // The box never holds the stored password: a typed one replaces it, an empty box keeps it.
    void typedPasswordReplacesEmptyKeeps_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("nothing typed keeps it") << ""
                                                << "pw-Stored-1";
        QTest::newRow("typed replaces it") << "pw-New-2"
                                           << "pw-New-2";
    }
    void typedPasswordReplacesEmptyKeeps()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        writeRecord({ "smtp.example.com", "me@example.com", "Me", "ann", "" });
        QVERIFY(m_mail->passwords
                    .write(QStringLiteral("smtp.example.com"), QStringLiteral("ann"),
                        QStringLiteral("pw-Stored-1"))
                    .ok);
        {
            MailSettingsForm form(m_mail->data(), &m_mail->passwords);
            bool loaded = false;
            form.loadLater(nullptr, [&loaded] { loaded = true; });
            // The callback sets the flag from the event loop, so the test has to keep that loop
            // running; a plain check right after loadLater() could come too early.
            QTRY_VERIFY(loaded); // answered through the event loop
            QVERIFY(form.passwordStored());
            form.setPassword(typed);
            bool over = false;
            MailSettingsForm::Finished finished;
            form.finishLater(nullptr, [&](const MailSettingsForm::Finished &f) {
                finished = f;
                over = true;
            });
            QTRY_VERIFY(over);
            QVERIFY2(finished.ok, qPrintable(finished.problem.sentence));
            // An empty box must not count as a write: typing nothing gives false and leaves
            // pw-Stored-1, typing pw-New-2 gives true and replaces it.
            QCOMPARE(finished.passwordWritten, !typed.isEmpty());
            if (finished.passwordWritten)
                QVERIFY2(
                    finished.where.contains(QStringLiteral("settings folder")), qPrintable(finished.where));
        }
        QCOMPARE(sendSettings().password, kept);
    }

    void pageInsideAndTrustedCertificateAreStored()
    {
        writeRecord({ "smtp.example.com:465", "me@example.com", "Me", "", "" });
        QVERIFY(sendSettings().inlinePages); // on for older data
        QVERIFY(sendSettings().pinnedKey.isEmpty());
        {
            MailSettingsForm form(m_mail->data(), &m_mail->passwords);
            QVERIFY(form.inlinePages());
            form.setInlinePages(false);
            form.trustCertificate("sha256//QUJD");
            // The key applies to the form's account at once, before finish() has stored anything.
            QCOMPARE(form.account().pinnedKey, QByteArray("sha256//QUJD"));
            QVERIFY(form.finish().ok);
        }
        mail::MailSettings settings = sendSettings();
        QVERIFY(!settings.inlinePages);
        QVERIFY(!settings.account().inlinePages);
        QCOMPARE(settings.pinnedKey, QByteArray("sha256//QUJD"));
        QCOMPARE(settings.account().pinnedKey, QByteArray("sha256//QUJD"));
        {
            // A second form starts from the stored key and changes only the server, which must
            // drop the key straight away and, after finish(), from the stored settings too.
            // Turning the inline pages on again shows that the setting is stored both ways.
            MailSettingsForm form(m_mail->data(), &m_mail->passwords);
            form.setValue(QStringLiteral("mailserver"), QStringLiteral("smtp.other.com"));
            QVERIFY(form.trustedKey().isEmpty()); // trusted for that server only
            form.setInlinePages(true);
            QVERIFY(form.finish().ok);
        }
        QVERIFY(sendSettings().inlinePages);
        QVERIFY(sendSettings().pinnedKey.isEmpty());
    }
};

// A core application is enough, as the form is used without widgets, and it still supplies the
// event loop that loadLater() and finishLater() answer through.
QTEST_GUILESS_MAIN(tst_MailSettingsForm)
#include "tst_MailSettingsForm.moc"
