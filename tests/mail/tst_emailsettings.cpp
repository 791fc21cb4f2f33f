/*
 * Drives the email settings window the way a person would, typing, clicking and closing through
 * Qt's test events, then checks what ended up in the stored settings, the password store and the
 * messages shown. Before each test a new fixture supplies the data and the password store, and a
 * scripted asker records questions and messages. Storing and connection tests finish through the
 * event loop, so results are polled with the QTRY macros instead of being read straight after a
 * click. A local SMTP server stands in for a provider where a login or a connection matters. Two
 * tests freeze the keyring daemon and skip themselves unless the environment announces a keyring.
 */
#include "FallbackSecrets.h"
#include "MailProviders.h"
#include "MailSettings.h"
#include "MailSettingsFixture.h"
#include "MailTestFiles.h"
#include "ScriptedMailJobs.h"
#include "SmtpSender.h"
#include "SmtpTestServer.h"
#include "SpoiledPassword.h"
#include "TestFolders.h"
#include "TlsTrust.h"
#include "emailsettings.h"

#include "Asker.h"
#include "DataView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <signal.h>

// No keyring runs here (see CMakeLists.txt): the password lands in the encrypted fallback.
class tst_emailsettings : public QObject
{
    Q_OBJECT

private:
    // Holds the data, the config folder and the password store of the running test. The windows
    // receive a plain pointer to its passwords, so it has to outlive them.
    std::unique_ptr<MailSettingsFixture> m_mail;
    // Records what would have been shown to the person and gives prepared answers, so the tests
    // can check messages by their kind, order and exact wording.
    std::unique_ptr<ask::ScriptedAsker> m_asker;

    // Reads one field of the packrat table from the data, not from the window, which is how a test
    // tells a stored value from one that is merely typed. An unset field cannot be told from a
    // blank one here, because Qt compares a null and an empty QString as equal.
    QString stored(const QString &field)
    {
        // A new view for each call, so that polling with QTRY_COMPARE looks at the data again on
        // every try.
        store::DataView reader(m_mail->data());
        return reader.open(QStringLiteral("packrat")).text(field);
    }

    /// The window shown, with the server's address and the sender typed in.
    mail::emailsettings *openFor(const SmtpTestServer &server)
    {
        // The window has no parent to delete it. It goes away by itself after closing, so callers
        // that look at it afterwards need a QPointer.
        auto *window = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
        window->show();
        // Key clicks go through the line edit's own input handling, so length limits and edit
        // signals apply as they do for a person; the box is expected to be empty before.
        QTest::keyClicks(window->box(QStringLiteral("mailserver")), server.localhostServer());
        QTest::keyClicks(window->box(QStringLiteral("msenderem")), QStringLiteral("family@example.com"));
        return window;
    }

    // Collects the text of every label below the widget, at any depth and whether visible or not,
    // so hidden notes are found too.
    static QStringList labelTexts(QWidget *window)
    {
        QStringList texts;
        for (QLabel *label : window->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }

private slots:
    // Qt Test calls this before every test function and again before every data row, so "OK" and
    // "title-bar close" each start with their own settings and an empty message record.
    void init()
    {
        // The new fixture is built first and the assignment then destroys the old one, so for a
        // moment both exist.
        m_mail = std::make_unique<MailSettingsFixture>();
        m_asker = std::make_unique<ask::ScriptedAsker>();
    }

    // Checks the fixed wording and the defaults on a window that is never shown, then that closing
    // it is enough to have it deleted.
    void showsItsTexts()
    {
        auto *window = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
        QPointer<mail::emailsettings> guard(window);
        QCOMPARE(window->objectName(), QStringLiteral("emailsettings"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Email Settings"));
        QStringList texts = labelTexts(window);
        QVERIFY(texts.contains(
            QStringLiteral("If you don't know the information below, please contact your internet "
                           "service provider.  You may also find this information in your "
                           "Outlook Express or Outlook Program.")));
        for (const char *text : { "SMTP:", "Sender Email:", "Sender Name:", "Username:", "Password:",
                 "example:  smtp.example.com" })
            QVERIFY2(texts.contains(QString::fromLatin1(text)), text);
        // Exactly two: the note belongs to two of the boxes, so a lost or a third copy fails as
        // well.
        QCOMPARE(texts.count(QStringLiteral("(optional some ISP's don't require this)")), 2);
        // Plain text everywhere, because a label left on automatic detection would render text
        // that looks like HTML as markup.
        for (QLabel *label : window->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QStringList buttons;
        for (QPushButton *button : window->findChildren<QPushButton *>())
            buttons.append(button->text());
        // findChildren follows the object tree, which changes when the layout code is reordered;
        // sorting makes the comparison depend on the texts alone.
        buttons.sort();
        QCOMPARE(buttons,
            (QStringList { "Cancel", "OK", "Test Settings" })); // Cancel: only while the keyring is awaited
        // isVisible() would be false for every child of a window that was not shown. isVisibleTo()
        // asks whether the widget would appear once the window does, so it really proves that the
        // waiting part starts hidden.
        QVERIFY(!window->findChild<QWidget *>(QStringLiteral("waiting"))->isVisibleTo(window));
        QVERIFY(texts.contains(
            QStringLiteral("smtp.example.com  uses port 587 with STARTTLS\nsmtp.example.com:465  uses "
                           "TLS\nsmtp.example.com:25  uses port 25")));
        QVERIFY(texts.contains(mail::FallbackSecrets::protectionNote()));
        QVERIFY(mail::FallbackSecrets::protectionNote().contains(
            QStringLiteral("copies the newsletter's data folder")));
        auto *inside = window->findChild<QCheckBox *>(QStringLiteral("minline"));
        QVERIFY(inside);
        QCOMPARE(inside->text(), QStringLiteral("Show the newsletter inside the message"));
        QVERIFY(inside->isChecked()); // on by default
        for (const char *field : { "mailserver", "msenderem", "msenderna", "musername", "mpassword" }) {
            QLineEdit *box = window->box(QString::fromLatin1(field));
            QVERIFY2(box, field);
            QCOMPARE(box->maxLength(), 60);
            // One label naming the box as its buddy is enough; the flag stays true once a match is
            // found. Without a buddy the label's shortcut could not move the focus to the box.
            bool hasBuddy = false;
            for (QLabel *label : window->findChildren<QLabel *>())
                hasBuddy = hasBuddy || label->buddy() == box;
            QVERIFY2(hasBuddy, field);
        }
        QCOMPARE(window->box(QStringLiteral("mpassword"))->echoMode(), QLineEdit::Password);
        window->close();
        QVERIFY(guard.isNull() || !guard->isVisible());
        // deleteLater() only posts an event, and this test never returns to an event loop that
        // would deliver it. Sending the deferred deletes by hand makes the next check strict: the
        // window must be gone, not just hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    // "Provider:" fills the server of a common provider and shows its note on passwords, as plain text
    // with its help address; "Other" leaves the box as it is; a server typed by hand names its
    // provider; only the server is filled.
    void providerFillsTheServer()
    {
        // The drop-down and the server box influence each other in both directions, so the steps
        // build on one another: choose, choose again, choose "Other", type, then store and reopen.
        auto *window = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
        QPointer<mail::emailsettings> guard(window);
        window->show();
        auto *provider = window->findChild<QComboBox *>(QStringLiteral("provider"));
        auto *advice = window->findChild<QLabel *>(QStringLiteral("provideradvice"));
        QVERIFY(provider && advice);
        QLineEdit *server = window->box(QStringLiteral("mailserver"));
        bool hasBuddy = false;
        for (QLabel *label : window->findChildren<QLabel *>())
            hasBuddy = hasBuddy || (label->buddy() == provider && label->text() == u"Provider:");
        QVERIFY(hasBuddy);
        // One entry more than the provider list, for "Other", which the next line pins to the last
        // place; the step back to "Other" further down relies on that. The cast gives both sides
        // of QCOMPARE the same type.
        QCOMPARE(provider->count(), int(mail::MailProviders::all().size()) + 1);
        QCOMPARE(provider->itemText(provider->count() - 1), QStringLiteral("Other"));
        QCOMPARE(provider->currentText(), QStringLiteral("Other")); // no server yet
        QVERIFY(!advice->isVisible());

        // Typed before a provider is chosen, so the checks after closing can show that choosing
        // one leaves the sender alone.
        QTest::keyClicks(window->box(QStringLiteral("msenderem")), QStringLiteral("ann@gmail.com"));
        // Setting the index from code emits currentIndexChanged but not activated, so the window
        // has to react to the former. A name missing from the list gives index -1, which clears
        // the selection and fails the server check below.
        provider->setCurrentIndex(provider->findText(QStringLiteral("Gmail")));
        QCOMPARE(server->text(), QStringLiteral("smtp.gmail.com"));
        QVERIFY(advice->isVisible());
        QCOMPARE(advice->textFormat(), Qt::PlainText);
        QVERIFY2(advice->text().startsWith(QStringLiteral("Port 587 with STARTTLS. ")),
            qPrintable(advice->text()));
        QVERIFY(advice->text().contains(QStringLiteral("app password")));
        QVERIFY(advice->text().contains(QStringLiteral("https://support.google.com/")));
        QVERIFY(advice->geometry().bottom() < server->geometry().top()); // above the boxes, nothing cut
        // heightForWidth() is the height the wrapped text needs at the label's present width; a
        // smaller label would cut off the last lines, where a long note may hold its help address.
        QVERIFY(advice->height() >= advice->heightForWidth(advice->width()));

        // Replaces a server that was itself filled in by the previous choice. This one carries a
        // port, and the note's opening words change with it from 587 to 465.
        provider->setCurrentIndex(provider->findText(QStringLiteral("Yahoo Mail")));
        QCOMPARE(server->text(), QStringLiteral("smtp.mail.yahoo.com:465"));
        QVERIFY(advice->text().startsWith(QStringLiteral("Port 465 with TLS. ")));
        provider->setCurrentIndex(provider->count() - 1); // "Other": the box is the person's
        QCOMPARE(server->text(), QStringLiteral("smtp.mail.yahoo.com:465"));
        QVERIFY(!advice->isVisible());

        // From here on the typing leads and the drop-down follows. At the end of
        // "smtp.aol.com:465" the text matches a provider and its name is selected.
        server->clear();
        QTest::keyClicks(server, QStringLiteral("smtp.aol.com:465"));
        QCOMPARE(provider->currentText(), QStringLiteral("AOL Mail"));
        QVERIFY(advice->isVisible());
        // One more digit makes it "smtp.aol.com:4650", which matches no provider, so the choice
        // falls back to "Other". Were that change of index, or the earlier one to AOL Mail, to
        // write into the box, it would overwrite what the person is typing.
        QTest::keyClicks(server, QStringLiteral("0"));
        QCOMPARE(provider->currentText(), QStringLiteral("Other"));
        QCOMPARE(server->text(), QStringLiteral("smtp.aol.com:4650")); // typing is never overwritten

        provider->setCurrentIndex(provider->findText(QStringLiteral("GMX")));
        window->close();
        // Polled, because closing hands the storing to the event loop and the value need not be
        // there when close() returns.
        QTRY_COMPARE(stored(QStringLiteral("mailserver")), QStringLiteral("mail.gmx.net"));
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        QCOMPARE(stored(QStringLiteral("msenderem")), QStringLiteral("ann@gmail.com"));
        QCOMPARE(stored(QStringLiteral("musername")), QString()); // only the server is filled

        // Opened again, the drop-down names the provider of the stored server.
        auto *again = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
        QPointer<mail::emailsettings> againGuard(again);
        again->show();
        QCOMPARE(
            again->findChild<QComboBox *>(QStringLiteral("provider"))->currentText(), QStringLiteral("GMX"));
        QVERIFY(again->findChild<QLabel *>(QStringLiteral("provideradvice"))->isVisible());
        again->close();
        QTRY_VERIFY(againGuard.isNull() || !againGuard->isVisible());
    }

    // Gives the test below two rows, one for each way of leaving the window. Both must store the
    // same values; closing by the title bar does not discard anything.
    void typedValuesAreStoredOnClosing_data()
    {
        QTest::addColumn<bool>("byOk");
        QTest::newRow("OK") << true;
        QTest::newRow("title-bar close") << false;
    }
    void typedValuesAreStoredOnClosing()
    {
        QFETCH(bool, byOk);
        auto *window = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
        QPointer<mail::emailsettings> guard(window);
        window->show();
        QTest::keyClicks(window->box(QStringLiteral("mailserver")), QStringLiteral("smtp.example.com"));
        // One character too many on purpose: 61 are typed, the box stops at its limit of 60, and
        // the stored value is compared with 60 below.
        QTest::keyClicks(window->box(QStringLiteral("msenderem")), QString(61, u'e'));
        QTest::keyClicks(window->box(QStringLiteral("msenderna")), QStringLiteral("The Fendrys"));
        QTest::keyClicks(window->box(QStringLiteral("musername")), QStringLiteral("ann"));
        QTest::keyClicks(window->box(QStringLiteral("mpassword")), QStringLiteral("Box-Secret-3"));
        // displayText() is what the screen shows, with the mask applied, whereas text() would
        // return the password itself.
        QCOMPARE(
            window->box(QStringLiteral("mpassword"))->displayText().contains(QStringLiteral("Box")), false);
        QCOMPARE(stored(QStringLiteral("mailserver")), QString()); // buffered until the window closes
        if (byOk)
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
        else
            window->close();
        // the password's storing answers through the event loop; the window goes when it is done
        QTRY_COMPARE(stored(QStringLiteral("mailserver")), QStringLiteral("smtp.example.com"));
        // Either state counts as gone: deleted already, or hidden and waiting for its deferred
        // delete. The null test comes first so the pointer is not used after deletion.
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        QCOMPARE(stored(QStringLiteral("msenderem")), QString(60, u'e'));
        QCOMPARE(stored(QStringLiteral("msenderna")), QStringLiteral("The Fendrys"));
        QCOMPARE(stored(QStringLiteral("musername")), QStringLiteral("ann"));
        // The password must not be in the settings table in the clear. The read below finds it all
        // the same, because MailSettings takes it from the password store.
        QCOMPARE(stored(QStringLiteral("mpassword")), QString());
        store::DataView editor(m_mail->data());
        QCOMPARE(
            mail::MailSettings::read(editor, m_mail->passwords).password, QStringLiteral("Box-Secret-3"));
        // no keyring here: the person is told where the password went
        QCOMPARE(m_asker->texts(QStringLiteral("message")).size(), 1);
        QVERIFY(m_asker->texts(QStringLiteral("message"))[0].contains(QStringLiteral("encrypted")));
        QVERIFY(!m_asker->texts(QStringLiteral("message"))[0].contains(QStringLiteral("Box-Secret-3")));
        // in a sentence, not in the keyring service's words
        const QString told = m_asker->texts(QStringLiteral("message"))[0];
        // Only the beginning is compared, since the sentence goes on with a folder that differs
        // from run to run.
        QVERIFY2(told.startsWith(QStringLiteral(
                     "Your desktop's keyring could not be used: it is not set up or not running.\n"
                     "The password is kept encrypted in your own settings folder (")),
            qPrintable(told));
        for (const char *jargon : { "D-Bus", "DBus", "autolaunch", "/org/freedesktop", "$DISPLAY", "X11" })
            QVERIFY2(!told.contains(QLatin1String(jargon)), qPrintable(told));
    }

    // Settings can still hold a password in the clear in the table. Opening and closing the
    // window, with nothing typed, has to move it into the password store and empty the field.
    void olderClearPasswordIsShownMaskedAndMoved()
    {
        {
            // The inner block ends the writer's life before the window is made, so the window
            // meets data that is already complete.
            store::DataView writer(m_mail->data());
            store::Table &packrat = writer.open(QStringLiteral("packrat"));
            packrat.setValue(QStringLiteral("mailserver"), QStringLiteral("smtp.example.com"));
            packrat.setValue(QStringLiteral("musername"), QStringLiteral("ann"));
            packrat.setValue(QStringLiteral("mpassword"), QStringLiteral("Old-Clear-9"));
        }
        auto *window = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
        window->show();
        QLineEdit *password = window->box(QStringLiteral("mpassword"));
        QCOMPARE(password->text(), QString()); // never loaded into the box
        // The lookup answers later, through the event loop; the placeholder is the sign that a
        // password was found, and it appears without the password entering the box.
        QTRY_COMPARE(password->placeholderText(), QStringLiteral("(stored \u2014 type to change)"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        window->close();
        // Both halves matter: the clear field is emptied, and the next check shows that the
        // password was moved under its server and user name, not lost.
        QTRY_COMPARE(stored(QStringLiteral("mpassword")), QString());
        QCOMPARE(m_mail->passwords.read(QStringLiteral("smtp.example.com"), QStringLiteral("ann")).password,
            QStringLiteral("Old-Clear-9"));
    }

    // The stored password stays out of the box: closing without typing keeps it, typing replaces it.
    void storedPasswordIsKeptOrReplaced()
    {
        // Passwords are found by server and user name, so both must equal the values put into the
        // table below, or the window would find nothing stored.
        QVERIFY(
            m_mail->passwords
                .write(QStringLiteral("smtp.example.com"), QStringLiteral("ann"), QStringLiteral("Kept-Pw-1"))
                .ok);
        {
            store::DataView writer(m_mail->data());
            store::Table &packrat = writer.open(QStringLiteral("packrat"));
            packrat.setValue(QStringLiteral("mailserver"), QStringLiteral("smtp.example.com"));
            packrat.setValue(QStringLiteral("musername"), QStringLiteral("ann"));
        }
        // The order counts. The first pass types nothing, so "Kept-Pw-1" must survive; the second
        // then still finds a stored password, types "New-Pw-2" and must read that back. An empty
        // box therefore means "unchanged", not "delete the password".
        for (const QString &typed : { QString(), QStringLiteral("New-Pw-2") }) {
            auto *window = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
            QPointer<mail::emailsettings> guard(window);
            window->show();
            QLineEdit *password = window->box(QStringLiteral("mpassword"));
            // Waiting for the placeholder makes sure the lookup has finished before the test types
            // or closes.
            QTRY_COMPARE(password->placeholderText(), QStringLiteral("(stored \u2014 type to change)"));
            QCOMPARE(password->text(), QString());
            QTest::keyClicks(password, typed);
            window->close();
            QTRY_VERIFY(guard.isNull() || !guard->isVisible());
            QCOMPARE(
                m_mail->passwords.read(QStringLiteral("smtp.example.com"), QStringLiteral("ann")).password,
                typed.isEmpty() ? QStringLiteral("Kept-Pw-1") : typed);
        }
    }

    // A stored password that cannot be read is said beside the box, "Test Settings" does not log in
    // with an empty one, the file stays as it is until a new password is typed, which replaces it.
    void unreadablePasswordIsSaidBesideTheBox()
    {
        // The server knows a valid login, so a count of zero attempts later shows that the window
        // held back, not that the server could not take logins.
        SmtpTestServer::Options options;
        options.user = QStringLiteral("ann");
        options.password = QStringLiteral("Stored-Pass-9");
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        // Puts a damaged password file in place for exactly this server and user; an empty path
        // means that it could not be planted.
        const QString file = SpoiledPassword::plant(
            m_mail->config.path(), server.localhostServer(), options.user, QStringLiteral("flipped bytes"));
        QVERIFY(!file.isEmpty());
        // The bytes are kept for comparison after the attempted test, to show that a failed read
        // neither repairs nor removes the file.
        const QByteArray spoiled = SpoiledPassword::bytesOf(file);
        {
            store::DataView writer(m_mail->data());
            store::Table &packrat = writer.open(QStringLiteral("packrat"));
            packrat.setValue(QStringLiteral("mailserver"), server.localhostServer());
            packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
            packrat.setValue(QStringLiteral("musername"), options.user);
        }
        auto *window = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
        QPointer<mail::emailsettings> guard(window);
        window->show();
        auto *problem = window->findChild<QLabel *>(QStringLiteral("passwordproblem"));
        QVERIFY(problem);
        QTRY_VERIFY(problem->isVisible());
        // Start and end are checked separately because the reason between the brackets is not part
        // of the fixed wording.
        QVERIFY2(problem->text().startsWith(QStringLiteral("The stored password could not be read (")),
            qPrintable(problem->text()));
        QVERIFY(problem->text().endsWith(QStringLiteral("). Type it again in Email Settings.")));
        QCOMPARE(problem->textFormat(), Qt::PlainText);
        // No "stored" hint here: it would suggest that the password is usable and need not be
        // typed.
        QCOMPARE(window->box(QStringLiteral("mpassword"))->placeholderText(), QString());

        auto *test = window->findChild<QPushButton *>(QStringLiteral("testsettings"));
        QTest::mouseClick(test, Qt::LeftButton);
        QTRY_COMPARE(m_asker->texts(QStringLiteral("message")).size(), 1);
        // The message repeats the sentence beside the box word for word, so the person meets one
        // explanation and not two.
        QCOMPARE(m_asker->texts(QStringLiteral("message"))[0],
            QStringLiteral("No test was made: ") + problem->text());
        QCOMPARE(test->text(), QStringLiteral("Test Settings"));
        QCOMPARE(server.loginAttempts(), 0);
        QCOMPARE(SpoiledPassword::bytesOf(file), spoiled);

        // Typing alone takes the complaint away, before anything is stored; the replacement itself
        // happens on closing.
        QTest::keyClicks(window->box(QStringLiteral("mpassword")), QStringLiteral("Typed-Again-4"));
        QVERIFY(!problem->isVisible());
        window->close();
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        // A fresh read must give the new password and no complaint, which shows that the damaged
        // entry was replaced and does not linger beside the new one.
        mail::PasswordStore::Result read = m_mail->passwords.read(server.localhostServer(), options.user);
        QCOMPARE(read.password, QStringLiteral("Typed-Again-4"));
        QCOMPARE(read.unreadable.sentence, QString());
    }

    void pageInsideCanBeSwitchedOff()
    {
        auto *window = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
        window->show();
        // The box starts checked, so one click switches it off. The table holds this as "f", and
        // MailSettings must turn that back into false.
        window->findChild<QCheckBox *>(QStringLiteral("minline"))->click();
        window->close();
        QTRY_COMPARE(stored(QStringLiteral("minline")), QStringLiteral("f"));
        store::DataView editor(m_mail->data());
        QVERIFY(!mail::MailSettings::read(editor, m_mail->passwords).inlinePages);
    }

    // "Test Settings" against a server that takes the connection and never says a word: the button turns
    // into "Stop Test", which ends the test within moments and says nothing; so does closing the window.
    void testSettingsCanBeStopped()
    {
        // A silent server accepts the connection and then leaves the client waiting, so nothing
        // but the stop can end the test this soon.
        SmtpTestServer::Options options;
        options.silent = true;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        mail::emailsettings *window = openFor(server);
        QPointer<mail::emailsettings> guard(window);
        auto *test = window->findChild<QPushButton *>(QStringLiteral("testsettings"));
        QTest::mouseClick(test, Qt::LeftButton);
        QTRY_COMPARE(test->text(), QStringLiteral("Stop Test"));
        QVERIFY(test->isEnabled());
        QTest::qWait(500); // connected by now, waiting for a greeting that never comes
        QVERIFY(window->isTesting());
        // Measures from the stop, not from the start of the test, so the half second of waiting
        // above does not count.
        QElapsedTimer stopping;
        stopping.start();
        QTest::mouseClick(test, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isTesting(), 3000);
        QVERIFY2(stopping.elapsed() < 3000, qPrintable(QString::number(stopping.elapsed())));
        QCOMPARE(test->text(), QStringLiteral("Test Settings"));
        // Stopping was the person's own wish, so it is not reported as a failed test.
        QCOMPARE(m_asker->texts(QStringLiteral("message")), QStringList());

        // Second round with the same window: it shows that a test can be started again after a
        // stop, and that closing ends a running one.
        QTest::mouseClick(test, Qt::LeftButton);
        QTRY_COMPARE(test->text(), QStringLiteral("Stop Test"));
        stopping.restart();
        window->close();
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        // QTRY_VERIFY alone would wait up to five seconds; the clock keeps closing to the same
        // three seconds as the button.
        QVERIFY2(stopping.elapsed() < 3000, qPrintable(QString::number(stopping.elapsed())));
        QCOMPARE(m_asker->texts(QStringLiteral("message")), QStringList());
    }

    // "Test Settings" against a server whose certificate nobody vouches for: the person sees it, trusts
    // it, the test runs again and works, and the trust is stored with the settings.
    void testSettingsOffersToTrustTheCertificate()
    {
        // Covers the whole way of a trusted certificate: question, second run, storing, and a real
        // message sent with the settings read back.
        SmtpTestServer::Options options;
        options.tls = true;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("s3cret-Pass");
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        mail::emailsettings *window = openFor(server);
        QPointer<mail::emailsettings> guard(window);
        QTest::keyClicks(window->box(QStringLiteral("musername")), QStringLiteral("family"));
        QTest::keyClicks(window->box(QStringLiteral("mpassword")), QStringLiteral("s3cret-Pass"));
        // Set before the click, because the question comes up while the test runs and needs its
        // answer ready.
        m_asker->answer(ask::Asker::Button::Yes); // "Trust This Certificate"
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("testsettings")), Qt::LeftButton);
        // The generous limit covers two connections, the refused one and the one after the
        // certificate is trusted. The final report is the only "message"; the question is recorded
        // as a "choice".
        QTRY_VERIFY_WITH_TIMEOUT(m_asker->texts(QStringLiteral("message")).size() == 1, 20000);
        QTRY_VERIFY(!window->isTesting());
        QCOMPARE(m_asker->shown.size(), 2);
        const ask::ScriptedAsker::Shown choice = m_asker->shown[0];
        QCOMPARE(choice.kind, QStringLiteral("choice"));
        QCOMPARE(choice.buttonTexts, (QStringList { "Trust This Certificate", "Cancel" }));
        QVERIFY2(choice.text.contains(QStringLiteral("Issued to: localhost")), qPrintable(choice.text));
        // Reads the expected fingerprint and pin from the server's own file, so the window's
        // question and the stored key are checked against an independent source.
        const mail::TlsTrust::Certificate certificate
            = mail::TlsTrust::fromPem(MailTestFiles::readAll(server.caFile()));
        QVERIFY(choice.text.contains(certificate.fingerprint));
        const QString report = m_asker->texts(QStringLiteral("message"))[0];
        QVERIFY2(report.contains(QStringLiteral("Logged in as family.")), qPrintable(report));
        QVERIFY(report.endsWith(QStringLiteral("These settings work: nothing was sent.")));
        // The settings test logs in but sends no mail. The count goes from 0 here to 1 at the end,
        // after the real sending.
        QCOMPARE(server.rawMessages().size(), 0);
        window->close();
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        store::DataView editor(m_mail->data());
        mail::MailSettings settings = mail::MailSettings::read(editor, m_mail->passwords);
        QCOMPARE(settings.pinnedKey, certificate.pin);
        mail::MailMessage message { QStringLiteral("family@example.com"), {},
            QStringLiteral("ann@example.org"), {}, {}, QStringLiteral("News"), QStringLiteral("Hi"), {}, {} };
        // The account is built from the settings read back, not from the window, so a successful
        // sending shows that the stored pin and password are sufficient by themselves.
        mail::SmtpSender::Result sent = mail::SmtpSender(settings.account()).send(message);
        QVERIFY2(sent.ok, qPrintable(sent.error));
        QCOMPARE(server.rawMessages().size(), 1);
    }

    // Run by tst_emailsettings_keyring under a keyring of its own (with-keyring.sh): while the keyring
    // asks the person (its prompter on the bus, its daemon not answering), the window stays usable, says
    // what it waits for, and "Cancel" puts the password into the fallback and says so.
    void keyringPromptLeavesTheWindowUsable()
    {
        if (!qEnvironmentVariableIsSet("FENDRY_KEYRING"))
            QSKIP("needs the keyring");
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        // Asks the bus which process owns the keyring's name. A failed call yields 0, and kill()
        // with 0 would signal the test's whole process group, so the check on the next line must
        // stay ahead of it.
        const qint64 daemon = bus->servicePid(QStringLiteral("org.freedesktop.secrets")).value();
        QVERIFY(daemon > 0);
        // A stopped process keeps its name on the bus but answers nothing, which is how the
        // keyring looks from here while it waits for the person.
        QCOMPARE(::kill(pid_t(daemon), SIGSTOP), 0);
        // Owning the prompter's name makes it look as if a password prompt is open, so the silence
        // counts as a person being asked and not as a broken keyring.
        QVERIFY(QDBusConnection::sessionBus().registerService(
            QStringLiteral("org.gnome.keyring.SystemPrompter")));
        auto *window = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
        QPointer<mail::emailsettings> guard(window);
        window->show();
        QTest::keyClicks(window->box(QStringLiteral("mailserver")), QStringLiteral("smtp.example.com"));
        QTest::keyClicks(window->box(QStringLiteral("musername")), QStringLiteral("ann"));
        QTest::keyClicks(window->box(QStringLiteral("mpassword")), QStringLiteral("While-Asked-4"));
        // Closing starts the storing, but the window must stay until the password has found a
        // place; the waiting part appears in the meantime.
        window->close();
        QWidget *waiting = window->findChild<QWidget *>(QStringLiteral("waiting"));
        QTRY_VERIFY(waiting->isVisible());
        QVERIFY(window->isVisible()); // still open, still answering
        QTest::qWait(2500); // past the store's time-out: the person may still be typing into the prompt
        QVERIFY(window->isVisible());
        // Typed after close() was called. The check further down expects it in the table, so the
        // fields must not be settled for good at the moment of closing.
        QTest::keyClicks(window->box(QStringLiteral("msenderna")), QStringLiteral("Typed while waiting"));
        QCOMPARE(window->box(QStringLiteral("msenderna"))->text(), QStringLiteral("Typed while waiting"));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cancelwaiting")), Qt::LeftButton);
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        QCOMPARE(m_asker->texts(QStringLiteral("message")).size(), 1);
        const QString told = m_asker->texts(QStringLiteral("message"))[0];
        QVERIFY2(told.contains(QStringLiteral("You stopped waiting")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("encrypted in your own settings folder")), qPrintable(told));
        QCOMPARE(stored(QStringLiteral("msenderna")), QStringLiteral("Typed while waiting"));
        // Read straight from the fallback while the daemon is still stopped, so the value cannot
        // have come from the keyring. A missing secret becomes an empty string and fails the
        // comparison.
        QCOMPARE(
            mail::FallbackSecrets(m_mail->config.path())
                .read(mail::PasswordStore::key(QStringLiteral("smtp.example.com"), QStringLiteral("ann")))
                .secret.value_or(QString()),
            QStringLiteral("While-Asked-4"));
        ::kill(pid_t(daemon), SIGCONT);
    }

    // "Test Settings" needs the stored password for its login: while the keyring asks the person, the
    // window takes input and says it waits; the test goes on once the password arrives.
    void testSettingsWaitsForTheKeyring()
    {
        if (!qEnvironmentVariableIsSet("FENDRY_KEYRING"))
            QSKIP("needs the keyring");
        SmtpTestServer::Options options;
        options.tls = true;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("Kept-Pass-8");
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        {
            store::DataView settings(m_mail->data());
            store::Table &packrat = settings.open(QStringLiteral("packrat"));
            packrat.setValue(QStringLiteral("mailserver"), server.localhostServer());
            packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
            packrat.setValue(QStringLiteral("musername"), options.user);
        }
        // Must happen before the daemon is stopped. fellBack has to be false: a password in the
        // fallback could be read without the keyring, and there would be nothing to wait for.
        const mail::PasswordStore::Result kept
            = m_mail->passwords.write(server.localhostServer(), options.user, options.password);
        QVERIFY(kept.ok && !kept.fellBack);
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        const qint64 daemon = bus->servicePid(QStringLiteral("org.freedesktop.secrets")).value();
        QVERIFY(daemon > 0);
        const QString prompter = QStringLiteral("org.gnome.keyring.SystemPrompter");
        QCOMPARE(::kill(pid_t(daemon), SIGSTOP), 0);
        QVERIFY(QDBusConnection::sessionBus().registerService(prompter));
        auto *window = new mail::emailsettings(testFolders().data(), nullptr, &m_mail->passwords);
        QPointer<mail::emailsettings> guard(window);
        // Handed over before the window is shown and the test started. The jobs share the
        // fixture's password store and know the server's CA file; no answer to a certificate
        // question is prepared in this test.
        auto jobs = std::make_shared<ScriptedMailJobs>(m_mail->passwords);
        jobs->caFile = server.caFile();
        jobs->connectTimeoutMs = 5000;
        jobs->transferTimeoutMs = 0;
        window->setJobs(jobs);
        window->show();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("testsettings")), Qt::LeftButton);
        // Checked without letting events run: the window counts as testing from the click, which
        // includes the time spent waiting for the password.
        QVERIFY(window->isTesting());
        QWidget *waiting = window->findChild<QWidget *>(QStringLiteral("waiting"));
        QTRY_VERIFY(waiting->isVisible());
        QTest::qWait(2500); // past the store's time-out
        QVERIFY(window->isTesting());
        // Still no message after the time-out: the silence of the keyring must not be reported as
        // a failure while the prompt is open.
        QCOMPARE(m_asker->texts(QStringLiteral("message")), QStringList());
        QTest::keyClicks(window->box(QStringLiteral("msenderna")), QStringLiteral("Typed while waiting"));
        QCOMPARE(window->box(QStringLiteral("msenderna"))->text(), QStringLiteral("Typed while waiting"));

        // The daemon picks up where it stopped and answers the pending request; the test then
        // continues by itself, with no second click.
        QCOMPARE(::kill(pid_t(daemon), SIGCONT), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_asker->texts(QStringLiteral("message")).size() == 1, 20000);
        QVERIFY(QDBusConnection::sessionBus().unregisterService(prompter));
        QTRY_VERIFY(!waiting->isVisible());
        const QString report = m_asker->texts(QStringLiteral("message"))[0];
        // The password box was left empty, so this login can only have used the password kept in
        // the keyring.
        QVERIFY2(report.contains(QStringLiteral("Logged in as family.")), qPrintable(report));
        QCOMPARE(server.rawMessages().size(), 0);
        window->close();
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        QCOMPARE(stored(QStringLiteral("msenderna")), QStringLiteral("Typed while waiting"));
    }
};

// Makes the application object and runs the private slots in the order of their declaration. The
// class is declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(tst_emailsettings)
#include "tst_emailsettings.moc"
