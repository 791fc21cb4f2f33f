/*
 * Tests sending on a filled data folder: SendPlanner's run over the ticked contacts, TestSend's
 * single message to the sender, and the figures PreSendCheck works out beforehand. init() gives
 * each test a new folder with a newsletter in it; the test then adds contacts, points the mail
 * settings at its own SmtpTestServer and sends. Contacts and settings are written through
 * separate, short-lived DataView objects, while the planner and the test send are given m_editor.
 * Mail arriving at the server is compared with the files or messages of a real run.
 */
#include "../output/ReportFixture.h"
#include "MailSettings.h"
#include "MailTestFiles.h"
#include "PasswordStore.h"
#include "PreSendCheck.h"
#include "SendPlanner.h"
#include "SmtpTestServer.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "TestSend.h"

#include "EditionPages.h"

#include "DataFolder.h"
#include "DataView.h"

#include <QFontDatabase>
#include <QJsonArray>
#include <QTest>

using mail::SendPlanner;
using mail::TestSend;

// "Send Test" against a real server: the first ticked contact's exact message, to the sender.
class tst_TestSend : public QObject
{
    Q_OBJECT

private:
    // Declared before m_editor, which works on this folder's data: members are destroyed in
    // reverse order, so the view goes before the folder.
    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<store::DataView> m_editor;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<mail::PasswordStore> m_passwords;
    // The run and the test send share this one design, without which their pages could not be
    // compared byte for byte.
    const SendPlanner::Design m_design { QStringLiteral("9"), QStringLiteral("t"), QStringLiteral("green"),
        QStringLiteral("t") };

    // Writes the contact through a view of its own, then refreshes the contacts table in m_editor
    // so that the new row is seen there. append() has to come first, as the setValue() calls fill
    // the row it adds. With ticked set to false the contact stays out of the run.
    void addContact(const QString &first, const QString &email, bool ticked = true)
    {
        store::DataView setUp(m_folders->data());
        store::Table &contacts = setUp.open(QStringLiteral("contacts"));
        contacts.append();
        contacts.setValue(QStringLiteral("fname"), first);
        contacts.setValue(QStringLiteral("email"), email);
        contacts.setValue(QStringLiteral("newsletter"), ticked);
        m_editor->open(QStringLiteral("contacts"), store::Buffering::Record).refresh();
    }

    // Changes the existing settings record instead of adding one, so a test can call it again to
    // move on to another server.
    void setMailSettings(const QString &server)
    {
        store::DataView settings(m_folders->data());
        store::Table &packrat = settings.open(QStringLiteral("packrat"));
        packrat.setValue(QStringLiteral("mailserver"), server);
        packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
        packrat.setValue(QStringLiteral("msenderna"), QStringLiteral("The Fendrys"));
    }

    // Shortens the timeouts to 3 and 5 seconds, so a server that does not answer fails a test
    // quickly. The same function fits both SendPlanner::setAccountTuning() and TestSend::run().
    static std::function<void(mail::SmtpAccount &)> quick()
    {
        return [](mail::SmtpAccount &account) {
            account.connectTimeoutMs = 3000;
            account.transferTimeoutMs = 5000;
        };
    }

private slots:
    // A failure in initTestCase() makes Qt Test skip all the tests, which is clearer than pages
    // painted without text.
    void initTestCase() { QVERIFY2(!QFontDatabase::families().isEmpty(), "pages need a font"); }

    // The order matters: the folder must exist before its data is created, and the data before a
    // view opens it. The inner block closes the view that fills the newsletter before m_editor is
    // opened.
    void init()
    {
        m_folders = std::make_unique<TestFolders>();
        store::ensureDataFolder(m_folders->data());
        m_config = std::make_unique<QTemporaryDir>();
        m_passwords = std::make_unique<mail::PasswordStore>(2000, m_config->path());
        {
            store::DataView setUp(m_folders->data());
            fixture::fillNewsletter(setUp, m_folders->root() + QStringLiteral("/photos"), QSize(300, 200));
        }
        m_editor = std::make_unique<store::DataView>(m_folders->data());
        // The placeholder puts the contact's name on the page, so Ann's page differs from Bob's
        // and a comparison can tell whose was sent.
        m_editor->open(QStringLiteral("newsletter"), store::Buffering::Record)
            .setValue(QStringLiteral("memo1"), QStringLiteral("Dear <CONTACTNAME>, our news."));
    }

    // The view is closed before the folder it reads from is removed.
    void cleanup()
    {
        m_editor.reset();
        m_folders.reset();
    }

    void theFirstContactsMessageGoesToTheSender()
    {
        addContact(QStringLiteral("Ann"), QStringLiteral("ann@example.org"));
        // Not ticked and placed between the two others, so a run that ignored the tick would
        // report 3 sent, not 2.
        addContact(QStringLiteral("Nobody"), QStringLiteral("no@example.org"), false);
        addContact(QStringLiteral("Bob"), QStringLiteral("bob@example.org"));
        SmtpTestServer run;
        QVERIFY(run.isRunning());
        setMailSettings(run.server());
        QTemporaryDir pictures;
        SendPlanner loop(*m_editor, m_design, testContext());
        loop.setPasswordStore(m_passwords.get());
        loop.setAccountTuning(quick());
        QCOMPARE(loop.send(QStringLiteral("Autumn news"), QStringLiteral("Hello!"), pictures.path()).sent, 2);
        // Kept in memory for two uses: as the page the test message must carry, and to show at the
        // end that the test send did not write over the run's file.
        const QByteArray runPage
            = MailTestFiles::readAll(pictures.filePath(QStringLiteral("newsletter1.jpg")));

        SmtpTestServer test;
        QVERIFY(test.isRunning());
        // From here the settings name the second server, so the test message cannot mix with those
        // of the run, which stay readable in run.
        setMailSettings(test.server());
        TestSend::Result result = TestSend::run(*m_editor, m_design, testContext(),
            QStringLiteral("Autumn news"), QStringLiteral("Hello!"), m_passwords.get(), quick());
        QVERIFY2(result.ok, qPrintable(result.text));
        QCOMPARE(
            result.text, QStringLiteral("A test of the message for Ann was sent to family@example.com."));
        QList<QJsonObject> arrived = test.messages();
        QCOMPARE(arrived.size(), 1);
        // The contact's address must not appear at all: the envelope holds just the sender address
        // from the settings.
        QCOMPARE(arrived[0]["rcpt_tos"].toArray(), QJsonArray { QStringLiteral("family@example.com") });
        QCOMPARE(
            arrived[0]["headers"].toObject()["subject"].toString(), QStringLiteral("[Test] Autumn news"));
        // The first message of the run is Ann's, so text and structure must match hers. Among the
        // things compared, the recipient and the subject with its [Test] prefix are what differ.
        QCOMPARE(arrived[0]["text"].toString(), run.messages()[0]["text"].toString());
        QCOMPARE(arrived[0]["tree"].toString(), run.messages()[0]["tree"].toString());
        QJsonArray sent = arrived[0]["attachments"].toArray();
        QJsonArray original = run.messages()[0]["attachments"].toArray();
        QCOMPARE(sent.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(
                sent[i].toObject()["filename"].toString(), original[i].toObject()["filename"].toString());
            QCOMPARE(MailTestFiles::readAll(sent[i].toObject()["path"].toString()),
                MailTestFiles::readAll(original[i].toObject()["path"].toString()));
        }
        QCOMPARE(MailTestFiles::readAll(sent[0].toObject()["path"].toString()), runPage); // Ann's page
        // the run's own files are left as they were
        QCOMPARE(MailTestFiles::readAll(pictures.filePath(QStringLiteral("newsletter1.jpg"))), runPage);
    }

    // The setting reaches the run: off, the pages go as plain attachments only.
    void pageInsideFollowsTheSetting_data()
    {
        // An empty value, as in data from before the setting existed, counts as on; f turns it
        // off.
        QTest::addColumn<QString>("minline");
        QTest::addColumn<QString>("tree");
        QTest::newRow("on (older data: empty)")
            << ""
            << "multipart/mixed(multipart/related(multipart/alternative(text/plain, text/html), image/jpeg, "
               "image/jpeg))";
        QTest::newRow("off") << "f"
                             << "multipart/mixed(text/plain, image/jpeg, image/jpeg)";
    }
    void pageInsideFollowsTheSetting()
    {
        QFETCH(QString, minline);
        QFETCH(QString, tree);
        addContact(QStringLiteral("Ann"), QStringLiteral("ann@example.org"));
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        setMailSettings(server.server());
        {
            store::DataView settings(m_folders->data());
            settings.open(QStringLiteral("packrat")).setValue(QStringLiteral("minline"), minline);
        }
        QTemporaryDir pictures;
        SendPlanner loop(*m_editor, m_design, testContext());
        loop.setPasswordStore(m_passwords.get());
        loop.setAccountTuning(quick());
        QCOMPARE(loop.send(QStringLiteral("News"), QStringLiteral("Hello!"), pictures.path()).sent, 1);
        QCOMPARE(server.messages().value(0)["tree"].toString(), tree);
        // The typed message comes first, then a line that introduces the newsletter's own text.
        // Both rows expect this, so the plain text does not depend on the setting.
        const QString text = server.messages().value(0)["text"].toString();
        QVERIFY2(
            text.startsWith(QStringLiteral("Hello!\r\n\r\nThe newsletter reads:\r\n\r\n")), qPrintable(text));
    }

    void noTestWithoutAUsableSender()
    {
        addContact(QStringLiteral("Ann"), QStringLiteral("ann@example.org"));
        SmtpTestServer test;
        QVERIFY(test.isRunning());
        setMailSettings(test.server());
        store::DataView settings(m_folders->data());
        // Blanks the address that setMailSettings() has just filled in. The server itself works,
        // so the missing sender is what stops the test send.
        settings.open(QStringLiteral("packrat")).setValue(QStringLiteral("msenderem"), QString());
        TestSend::Result result = TestSend::run(
            *m_editor, m_design, testContext(), QStringLiteral("News"), {}, m_passwords.get(), quick());
        QVERIFY(!result.ok);
        QVERIFY2(result.text.contains(QStringLiteral("sender address")), qPrintable(result.text));
        QCOMPARE(test.rawMessages().size(), 0);
    }

    void checkNamesMissingPicturesAndWeighsTheMessage()
    {
        addContact(QStringLiteral("Ann"), QStringLiteral("ann@example.org"));
        addContact(QStringLiteral("Bob"), QString());
        const QString gone = m_folders->root() + QStringLiteral("/photos/gone.jpg");
        m_editor->open(QStringLiteral("newsletter"), store::Buffering::Record)
            .setValue(QStringLiteral("aimage1"), gone);
        // gather() collects contacts and pages without sending, so this test needs no server. The
        // failure is checked before gathered is used any further.
        SendPlanner::Gathered gathered
            = SendPlanner(*m_editor, m_design, testContext()).gather(QStringLiteral("News"), {});
        QVERIFY2(!gathered.failure.failed(), qPrintable(gathered.failure.sentence));
        mail::PreSendCheck::Input input = mail::PreSendCheck::gather(gathered, {});
        // Bob has no address but stays in the list with an empty one, so that the check can name
        // him.
        QCOMPARE(input.contacts.size(), 2);
        QCOMPARE(input.contacts[1].name, QStringLiteral("Bob"));
        QCOMPARE(input.contacts[1].address, QString());
        QCOMPARE(input.missingPictures, QStringList { gone });
        // what the first contact's two pages weigh as the run writes them
        QTemporaryDir folder;
        const QStringList files { folder.filePath(QStringLiteral("newsletter1.jpg")),
            folder.filePath(QStringLiteral("additionalimages.jpg")) };
        QVERIFY(!gathered.pages->writeContactPage(0, files[0]).failed());
        QVERIFY(!gathered.pages->writeAdditionalPage(0, files[1]).failed());
        qint64 bytes = 0;
        for (const QString &file : files)
            bytes += QFileInfo(file).size();
        // Base64 turns 3 bytes into 4, so the message must weigh more than 4/3 of the pictures.
        // The upper limit leaves room for line breaks, headers and text: pictures of 90000 bytes
        // must give between 120000 and 143192.
        QVERIFY(input.messageBytes > bytes * 4 / 3);
        QVERIFY(input.messageBytes < bytes * 3 / 2 + 8192);
        QCOMPARE(input.textOverflow, QString()); // the short letter fits

        // The sentence has 27 characters, so 400 of them make 10800, far more than the space for
        // the letter holds.
        m_editor->open(QStringLiteral("newsletter"), store::Buffering::Record)
            .setValue(QStringLiteral("memo1"),
                QStringLiteral("Dear <CONTACTNAME>, ")
                    + QStringLiteral("we went to the lake again. ").repeated(400));
        // Gathered anew, because the first input was worked out from the short letter.
        input = mail::PreSendCheck::gather(
            SendPlanner(*m_editor, m_design, testContext()).gather(QStringLiteral("News"), {}), {});
        QVERIFY2(
            input.textOverflow.contains(QStringLiteral("will not print")), qPrintable(input.textOverflow));
    }
};

QTEST_MAIN(tst_TestSend) // pages are painted with fonts: a GUI application
#include "tst_TestSend.moc"
