/*
 * Drives the newsletter mailing window through its real buttons and fields, then checks what
 * reached a local SMTP server, the contacts table, the results window and the recorded outbox. A
 * typical test writes the mail server and some contacts through short-lived data views, opens the
 * window on the shared editor view, queues the answers its questions will take, clicks a button
 * and waits for the run to end. Each test starts from fresh folders built by init, and cleanup
 * takes the windows down before the data they work on. Two tests leave the window out and feed the
 * results window a hand-made outcome. The keyring test also halts and resumes a daemon process, so
 * its steps depend strictly on their order.
 */
#include "../output/ReportFixture.h"
#include "Outbox.h"
#include "PasswordStore.h"
#include "PasswordTask.h"
#include "ScriptedMailJobs.h"
#include "SmtpTestServer.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "emailcontacts2.h"
#include "sendprogress.h"
#include "sendresults.h"

#include "Application.h"
#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "editcontact.h"

#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <signal.h>

// Qt Test runs the private slots as test functions, with init and cleanup around each one and
// around each row of a _data function. The helpers stand under plain private so that they are not
// taken for tests.
class tst_emailcontacts2 : public QObject
{
    Q_OBJECT

private:
    // Owns the temporary folders that m_editor reads from. It is declared before m_editor so that
    // member destruction, which runs in reverse, also ends the view first.
    std::unique_ptr<TestFolders> m_folders;
    // The view the window under test works on. Set-up and checks use views of their own instead,
    // so a check does not depend on what this one happens to hold.
    std::unique_ptr<store::DataView> m_editor;
    // The current directory while a test runs. Tests look here for the newsletter picture files
    // that a run leaves behind, or check that there are none.
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<mail::PasswordStore> m_passwords;
    // Holds the queued answers and records in shown what was asked or told. Constructing it is
    // enough: nothing here hands it to the window, yet the window's questions arrive in it.
    std::unique_ptr<ask::ScriptedAsker> m_asker;
    // A QPointer because the window deletes itself when closed: it turns null at that moment,
    // which is how tests tell a closed window from one that stayed open.
    QPointer<mail::emailcontacts2> m_window;

    // Each person is a list of name, address and an optional third word, "unticked" or "deleted".
    // Tests count on the records being numbered from 1 in the order given, so the second person is
    // record 2.
    void addContacts(const QList<QStringList> &people)
    {
        // This view ends with the function, so the contacts are written and the view is gone
        // before a test opens the window.
        store::DataView setUp(m_folders->data());
        store::Table &contacts = setUp.open(QStringLiteral("contacts"));
        for (const QStringList &person : people) {
            contacts.append();
            contacts.setValue(QStringLiteral("fname"), person[0]);
            contacts.setValue(QStringLiteral("email"), person[1]);
            contacts.setValue(QStringLiteral("cimage"), QStringLiteral("imagenotavailable.jpg"));
            // value(2) yields an empty string when there is no third word, so { "Ann", address }
            // is ticked and { "Bob", address, "unticked" } is not. A "deleted" person is ticked
            // too, so if one is missing from the list, the deletion is the reason and not the
            // tick.
            contacts.setValue(QStringLiteral("newsletter"), person.value(2) != u"unticked");
            if (person.value(2) == u"deleted")
                contacts.markDeleted();
        }
    }

    // Writes the server and the sender into the settings table through a view of its own. It may
    // be called again while the window is open: the resume test does so to move the next run to a
    // second server. The sender address set here is also where Send Test delivers.
    void setMailServer(const QString &server)
    {
        store::DataView settings(m_folders->data());
        store::Table &packrat = settings.open(QStringLiteral("packrat"));
        packrat.setValue(QStringLiteral("mailserver"), server);
        packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
        packrat.setValue(QStringLiteral("msenderna"), QStringLiteral("The Fendrys"));
    }

    // Opens the window on m_editor and returns a pointer that is good until the window is closed.
    // The four strings come back as the properties whichpage, extraimages, swhatbackcolor and
    // tborder. Contacts are added before this call throughout the tests.
    mail::emailcontacts2 *open(const QString &extraimages)
    {
        m_window = new mail::emailcontacts2(*m_editor,
            { QStringLiteral("4"), extraimages, QStringLiteral("blue"), QString() }, testContext());
        m_window->setJobs(std::make_shared<ScriptedMailJobs>(*m_passwords)); // 3 s to connect, 5 s a step
        m_window->show();
        return m_window;
    }

    // Finds a button by its object name, not its caption. An unknown name gives a null pointer, so
    // names must match the window's exactly.
    QPushButton *button(const QString &name) const { return m_window->findChild<QPushButton *>(name); }

    /// Clicks a button that starts a run and waits for the run's end (the window takes input meanwhile).
    bool clickAndWait(const QString &name, int ms = 30000)
    {
        // wait() counts signals that arrive after it is called, so this works for runs that end
        // from the event loop, not inside the click itself. The result is false when the time runs
        // out, which callers turn into a test failure.
        QSignalSpy ended(m_window.data(), &mail::emailcontacts2::runFinished);
        QTest::mouseClick(button(name), Qt::LeftButton);
        return ended.wait(ms);
    }

    // Reads a contact's tick through a new view on the data folder, so it shows what was written
    // there and not just what the window displays. recno is the record number, not the row in the
    // list.
    static bool flagOf(const QString &data, qint64 recno)
    {
        store::DataView reader(data);
        return reader.open(QStringLiteral("contacts")).valueAt(recno, QStringLiteral("newsletter")).toBool();
    }

private slots:
    void initTestCase()
    {
        // A later test checks that this is still on after a complete run, so it has to be switched
        // on before the first test.
        shell::Application::setHandlerEnabled(true);
        // The letters are English: so is the spelling the check before sending counts by.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The order matters: the folders come first, the data folder is made inside them, the fixture
    // fills it, and the shared view opens last on finished tables.
    void init()
    {
        m_folders = std::make_unique<TestFolders>();
        store::ensureDataFolder(m_folders->data());
        m_pictures = std::make_unique<QTemporaryDir>();
        // Makes relative file names land in the temporary picture folder, so that a run's pictures
        // can be looked for there and do not mix with those of another test.
        QDir::setCurrent(m_pictures->path());
        // The keyring test waits 2500 ms in order to outlast the 2000 given here; raise one and
        // the other must follow. The second argument keeps the store's folder inside the test's
        // own folders.
        m_passwords
            = std::make_unique<mail::PasswordStore>(2000, m_folders->root() + QStringLiteral("/config"));
        m_asker = std::make_unique<ask::ScriptedAsker>();
        {
            // The braces end this view before m_editor is opened on the same folder.
            store::DataView setUp(m_folders->data());
            fixture::fillNewsletter(setUp, m_folders->root() + QStringLiteral("/photos"), QSize(300, 200));
        }
        // Opened after the fixture is in place. The text goes into memo1 through this same view,
        // which is the one the window is later given.
        m_editor = std::make_unique<store::DataView>(m_folders->data());
        m_editor->open(QStringLiteral("newsletter"), store::Buffering::Record)
            .setValue(QStringLiteral("memo1"), QStringLiteral("Hello <CONTACTNAME>!"));
    }

    // Works from the outside in: windows first, then the view they use, then the folders below
    // that view. The pictures, passwords and asker are left standing and are replaced by the next
    // init.
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        // Closing a window that deletes itself merely posts the deletion. Without an event loop
        // running here it would still be alive when m_editor goes, so the posted deletions are
        // carried out by hand. Tests that check for a null pointer after close() do the same.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Steps out of the picture folder, which the next init removes when it replaces
        // m_pictures.
        QDir::setCurrent(QDir::tempPath());
        m_editor.reset();
        m_folders.reset();
    }

    void showsTheListAndItsControls()
    {
        // Three contacts go in and two rows must come out: Gone is left out for being deleted,
        // while Bob stays in the list although he is not ticked.
        addContacts({ { "Ann", "ann@example.org" }, { "Gone", "gone@example.org", "deleted" },
            { "Bob", "bob@example.org", "unticked" } });
        mail::emailcontacts2 *window = open(QStringLiteral("t"));
        QCOMPARE(window->objectName(), QStringLiteral("emailcontacts2"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Email Newsletter"));
        QCOMPARE(window->property("whichpage").toString(), QStringLiteral("4"));
        QCOMPARE(window->property("extraimages").toString(), QStringLiteral("t"));
        QCOMPARE(window->property("swhatbackcolor").toString(), QStringLiteral("blue"));
        QCOMPARE(window->property("tborder").toString(), QString());
        QCOMPARE(window->property("subject").toString(), QString());
        QCOMPARE(window->property("body").toString(), QString());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!window->isModal());

        QAbstractItemModel *model = window->list()->model();
        // Stays attached to the model until the test ends and fails the test if the model breaks
        // the rules Qt sets for item models, for instance with a wrong parent or row count.
        QAbstractItemModelTester tester(model);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString());
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" First Name"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral(" Email:"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Ann"));
        QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("bob@example.org"));

        QStringList labels;
        // Looks for the three captions among all labels, so further labels in the window do not
        // matter here. The button check below is stricter.
        for (QLabel *label : window->findChildren<QLabel *>())
            labels.append(label->text());
        for (const char *text : { "Select Contacts to Email Newsletter to:", "Subject:", "Message:" })
            QVERIFY2(labels.contains(QString::fromLatin1(text)), text);
        QStringList buttons;
        for (QPushButton *b : window->findChildren<QPushButton *>()) {
            if (!b->isVisibleTo(window))
                continue; // the offers to go on with an earlier run show only after one
            buttons.append(b->text());
            QVERIFY(b->isEnabled());
        }
        // Sorting frees the comparison from the order of the child widgets. It still demands
        // exactly these seven captions, so an added or renamed visible button fails here.
        buttons.sort();
        QCOMPARE(buttons,
            (QStringList { "Close", "Configure Email Settings", "Deselect All", "Preview", "Select All",
                "Send Emails", "Send Test" }));
        // The picture carries no text of its own, so it needs an accessible name for screen
        // readers.
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("picture"))->accessibleName().isEmpty());
    }

    // Checks the two buttons by their effect on a send and on the stored ticks, not by how the
    // list looks.
    void selectAllAndDeselectAllReachTheSelection()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        // Both start unticked, so two messages can arrive only if Select All took effect.
        addContacts({ { "Ann", "ann@example.org", "unticked" }, { "Bob", "bob@example.org", "unticked" } });
        open(QStringLiteral("f"));
        QTest::mouseClick(button(QStringLiteral("selectall")), Qt::LeftButton);
        m_asker->answer(ask::Asker::Button::Yes); // "Send Anyway": the subject is empty
        QVERIFY(clickAndWait(QStringLiteral("sendemails")));
        QCOMPARE(server.messages().size(), 2);
        QVERIFY(flagOf(m_folders->data(), 1));
        QTest::mouseClick(button(QStringLiteral("deselectall")), Qt::LeftButton);
        // A plain click instead of clickAndWait: nobody is ticked, no run is expected, and so
        // there is no runFinished to wait for. The count stays at the 2 of the first run.
        QTest::mouseClick(button(QStringLiteral("sendemails")), Qt::LeftButton);
        QCOMPARE(server.messages().size(), 2);
        // Reads record 2 here and record 1 after Select All, so between them the checks touch both
        // contacts.
        QVERIFY(!flagOf(m_folders->data(), 2));
    }

    // Follows one mixed run to its end: of three ticked contacts one has no address, so 2 messages
    // arrive, 3 results are listed and the total reads "2 of 3 sent, 1 failed."
    void sendEmailsEndsWithTheResultsWindow()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        addContacts({ { "Ann", "ann@example.org" }, { "NoMail", "" }, { "Cleo", "cleo@example.org" } });
        mail::emailcontacts2 *window = open(QStringLiteral("t"));
        // Typed key by key, unlike in the other tests, to check that typing in the field reaches
        // the window's subject property.
        QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("subject")), QStringLiteral("News"));
        window->findChild<QPlainTextEdit *>(QStringLiteral("body"))->setPlainText(QStringLiteral("Hi all"));
        QCOMPARE(window->property("subject").toString(), QStringLiteral("News"));
        m_asker->answer(ask::Asker::Button::Yes); // "Send Anyway": NoMail has no address
        QVERIFY(clickAndWait(QStringLiteral("sendemails")));
        // The subject is filled in, so the missing address is the cause of this single question.
        QCOMPARE(m_asker->texts(QStringLiteral("choice")).size(), 1);

        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 2);
        for (const QJsonObject &message : arrived) {
            QCOMPARE(message["headers"].toObject()["subject"].toString(), QStringLiteral("News"));
            // With extraimages "t" each message carries two files, in step with the two pages per
            // contact that the preview shows.
            QCOMPARE(message["attachments"].toArray().size(), 2);
        }
        QCOMPARE(m_asker->texts(QStringLiteral("message")).size(), 0); // the results window tells instead
        mail::sendresults *results = window->resultsWindow();
        QVERIFY(results);
        QVERIFY(results->isVisible());
        QCOMPARE(results->objectName(), QStringLiteral("sendresults"));
        QCOMPARE(results->totalText(), QStringLiteral("2 of 3 sent, 1 failed."));
        QCOMPARE(results->table()->rowCount(), 3);
        // the one who did not get it comes first, with the reason in full below the table when chosen
        QCOMPARE(results->table()->item(0, 0)->text(), QStringLiteral("NoMail"));
        QCOMPARE(results->table()->item(0, 2)->text(), QStringLiteral("Failed"));
        QVERIFY(results->table()->item(0, 3)->text().contains(QStringLiteral("no e-mail address")));
        // Choosing a row fills the label below the table; its text must equal the full reason in
        // the fourth column.
        results->table()->setCurrentCell(0, 0);
        QCOMPARE(results->findChild<QLabel *>(QStringLiteral("detail"))->text(),
            results->table()->item(0, 3)->text());
        QVERIFY(results->width() <= results->screen()->availableGeometry().width());
        QVERIFY(results->height() <= results->screen()->availableGeometry().height());
        // tableText gives the rows as plain text with tabs between the columns, in the order name,
        // address, result and reason.
        QVERIFY(results->tableText().contains(QStringLiteral("Cleo\tcleo@example.org\tSent")));
        QVERIFY(shell::Application::handlerEnabled()); // the global error handler stays in force
        QVERIFY(QFile::exists(m_pictures->filePath(QStringLiteral("newsletter3.jpg"))));
        QVERIFY(!m_window.isNull()); // the window stays open
        // Cleo is the last contact mailed, and the property keeps that address after the run.
        QCOMPARE(window->property("emailto").toString(), QStringLiteral("cleo@example.org"));
        // Hidden and already deleted are both accepted, as the progress window may be deleted a
        // little after the run ends.
        QVERIFY(!window->progressWindow() || !window->progressWindow()->isVisible());
        // The casts give both pointers one type, which a braced list in a range-based for needs.
        for (QWidget *control : { static_cast<QWidget *>(button(QStringLiteral("sendemails"))),
                 static_cast<QWidget *>(window->list()) })
            QVERIFY(control->isEnabled());

        // "Tick only the failed ones" leaves NoMail alone ticked; Escape closes the results
        QTest::mouseClick(results->findChild<QPushButton *>(QStringLiteral("tickfailed")), Qt::LeftButton);
        // After the click just the failed contact is ticked: record 1 is off, record 2 (NoMail) is
        // on, record 3 is off. The values come from the data folder, so the button must have
        // stored them.
        QVERIFY(!flagOf(m_folders->data(), 1));
        QVERIFY(flagOf(m_folders->data(), 2));
        QVERIFY(!flagOf(m_folders->data(), 3));
        // Taken before the key press because results dangles once the window has deleted itself.
        QPointer<mail::sendresults> guard(results);
        QTest::keyClick(results, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    // Feeds a hand-made outcome straight to the results window, with no run and no server. 500
    // rows are far more than a screen can hold, so the window must limit its height and not grow
    // with the table.
    void resultsWindowFitsTheScreenWhateverTheCount()
    {
        mail::SendOutcome outcome;
        outcome.contacts = 500;
        for (int i = 1; i <= 500; ++i) {
            mail::ContactResult result;
            result.row = i;
            result.name = QStringLiteral("Person %1").arg(i);
            // The first address contains a line break and text after it. The table must show it on
            // one line, so that a cell cannot pass for two rows.
            result.address = i == 1 ? QStringLiteral("sly@example.org\r\nRCPT TO:<x@y>")
                                    : QStringLiteral("p%1@x.org").arg(i);
            result.state = mail::SendState::Failed;
            result.error = QStringLiteral("The server refused this address.\nCheck it.");
            outcome.results.append(result);
        }
        auto *results = new mail::sendresults(outcome);
        QPointer<mail::sendresults> guard(results);
        results->show();
        // The frame's size is known once the window system has shown the window, so the geometry
        // checks wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(results));
        const QRect screen = results->screen()->availableGeometry();
        QVERIFY(results->frameGeometry().height() <= screen.height());
        QVERIFY(results->frameGeometry().width() <= screen.width());
        QCOMPARE(results->table()->rowCount(), 500);
        QCOMPARE(results->totalText(), QStringLiteral("0 of 500 sent, 500 failed."));
        // Column 1 holds the address and column 3 the reason, the two fields given line breaks
        // above.
        for (int column : { 1, 3 })
            QVERIFY(!results->table()->item(0, column)->text().contains(u'\n'));
        QVERIFY(!results->table()->item(0, 1)->text().contains(u'\r'));
        QTest::keyClick(results, Qt::Key_Return); // Enter closes, as Escape does
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    // "Not sent" stands in the Result column; the reason says why, without saying it again.
    void notSentRowsSayItOnce_data()
    {
        // The first column is the error as a ContactResult carries it, the second the text the
        // table must show for it. "Not sent: the run was stopped." loses its prefix and gets a
        // capital, which gives "The run was stopped."
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("stopped by the person") << "Not sent: the run was stopped."
                                               << "The run was stopped.";
        QTest::newRow("stopped by the server")
            << "Not sent: the run stopped because the server refused the user name or password."
            << "The run stopped because the server refused the user name or password.";
        // There is no "Not sent: " at the start, so the text must come through unchanged.
        QTest::newRow("other reasons stand as they are") << "The e-mail address is not usable."
                                                         << "The e-mail address is not usable.";
    }

    void notSentRowsSayItOnce()
    {
        QFETCH(QString, error);
        QFETCH(QString, reason);
        mail::SendOutcome outcome;
        outcome.contacts = 1;
        mail::ContactResult result;
        result.row = 1;
        result.name = QStringLiteral("Bob");
        result.address = QStringLiteral("bob@example.org");
        result.state = mail::SendState::NotSent;
        result.error = error;
        outcome.results.append(result);
        // Lives on the stack and is not shown or closed, since the table is filled from the
        // outcome at construction.
        mail::sendresults results(outcome);
        QCOMPARE(results.table()->item(0, 2)->text(), QStringLiteral("Not sent"));
        QCOMPARE(results.table()->item(0, 3)->text(), reason);
        // Counts over the whole text, so the words may stand in the Result column but nowhere
        // else.
        QCOMPARE(results.tableText().count(QStringLiteral("Not sent")), 1);
    }

    // A silent server keeps the first message hanging, which leaves the run open long enough to
    // check the locked controls, refuse a close, and then stop it. A second server then takes the
    // resumed run.
    void runCanBeStoppedAndResumed()
    {
        SmtpTestServer::Options stalling;
        stalling.stallData = true; // takes the text and then says nothing
        // Held by pointer so that the stalling server can be swapped for a working one halfway
        // through.
        auto server = std::make_unique<SmtpTestServer>(stalling);
        QVERIFY(server->isRunning());
        setMailServer(server->server());
        addContacts({ { "Élodie", "elodie@example.org" }, { "Bob", "bob@example.org" },
            { "Cleo", "cleo@example.org" } });
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        // Used instead of clickAndWait because the test has to act while the run is still going
        // on.
        QSignalSpy ended(window, &mail::emailcontacts2::runFinished);
        m_asker->answer(ask::Asker::Button::Yes); // "Send Anyway": the subject is empty
        QTest::mouseClick(button(QStringLiteral("sendemails")), Qt::LeftButton);
        QVERIFY(window->isSending());
        mail::sendprogress *progress = window->progressWindow();
        QVERIFY(progress && progress->isVisible());
        // Polls until the first contact is being mailed. The name with an accent also checks that
        // the progress text keeps it intact.
        QTRY_COMPARE_WITH_TIMEOUT(
            progress->statusText(), QStringLiteral("1 of 3 \u2014 sending to Élodie"), 10000);
        for (const char *name : { "sendemails", "preview", "selectall", "deselectall", "configure" })
            QVERIFY2(!button(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!window->list()->isEnabled());

        // closing the window during the run asks first; No keeps it open and sending
        m_asker->answer(ask::Asker::Button::No);
        window->close();
        QVERIFY(!m_window.isNull());
        QVERIFY(window->isSending());
        // The last thing shown is the question about closing, a Yes/No one; the earlier entry is
        // the check before sending.
        QCOMPARE(m_asker->shown.last().buttons, ask::Asker::Buttons::YesNo);

        QTest::mouseClick(progress->findChild<QPushButton *>(QStringLiteral("stop")), Qt::LeftButton);
        // The limit lies below the 5 s allowed for a step, so the stop has to break off the
        // waiting step; letting it time out would take too long.
        QVERIFY(ended.wait(3000)); // well within a second or two, with the server still silent
        QCOMPARE(window->lastOutcome().sent, 0);
        // Élodie's message was under way but not accepted, so she counts as not sent along with
        // the two whose turn had not come: 0 sent and 3 not sent make up the 3 contacts.
        QCOMPARE(window->lastOutcome().count(mail::SendState::NotSent), 3);
        QCOMPARE(window->resumeText(), QStringLiteral("The last run stopped after 0 of 3: 3 not sent yet"));
        QCOMPARE(button(QStringLiteral("resumenotsent"))->text(), QStringLiteral("Send to the 3 not sent"));
        window->resultsWindow()->close();

        // a sound server now: "Send to the 3 not sent" reaches each once
        server = std::make_unique<SmtpTestServer>();
        QVERIFY(server->isRunning());
        // The window is already open, so the resumed run must pick up the changed server from the
        // settings.
        setMailServer(server->server());
        // Empties the record of questions, so that the first entry read below is the one the
        // resume button asks.
        m_asker->clear();
        m_asker->answer(ask::Asker::Button::Yes);
        QVERIFY(clickAndWait(QStringLiteral("resumenotsent")));
        const ask::ScriptedAsker::Shown asked = m_asker->shown.first(); // whom it mails, before it does
        // The empty quotes are the subject, which was left blank in the first run and is carried
        // over into the resumed one.
        QVERIFY2(asked.text.startsWith(QStringLiteral("Send the newsletter \"\" to these 3 contacts?")),
            qPrintable(asked.text));
        QVERIFY(asked.text.contains(QStringLiteral("\nÉlodie (elodie@example.org)")));
        QCOMPARE(asked.buttons, ask::Asker::Buttons::YesNo);
        QCOMPARE(asked.defaultButton, ask::Asker::Button::No);
        QCOMPARE(server->messages().size(), 3);
        QCOMPARE(window->lastOutcome().sent, 3);
        // With nobody left to mail, there is no run to offer any more.
        QCOMPARE(window->resumeText(), QString());
    }

    // A job on its way is the one busy state: every other action waits, and what the job tells is what
    // the window shows (a send run held by the test, no server).
    void aJobOnItsWayHoldsEveryOtherAction()
    {
        addContacts({ { "Ann", "ann@example.org" }, { "Bob", "bob@example.org" } });
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        auto jobs = std::make_shared<ScriptedMailJobs>(*m_passwords);
        // Makes the job factory hold the run it creates in jobs->held, so the test decides when
        // progress is told and when the job ends. It must be set before the send click.
        jobs->holdRuns = true;
        window->setJobs(jobs);
        window->findChild<QLineEdit *>(QStringLiteral("subject"))->setText(QStringLiteral("News"));
        m_asker->answer(ask::Asker::Button::Yes); // "Send Anyway", should the check find anything
        QSignalSpy ended(window, &mail::emailcontacts2::runFinished);
        QTest::mouseClick(button(QStringLiteral("sendemails")), Qt::LeftButton);
        QVERIFY(jobs->held);
        QCOMPARE(jobs->made, 1);
        QVERIFY(window->isSending());
        QVERIFY(window->progressWindow() && window->progressWindow()->isVisible());
        for (const char *name :
            { "sendemails", "sendtest", "preview", "selectall", "deselectall", "configure" })
            QVERIFY2(!button(QString::fromLatin1(name))->isEnabled(), name);
        // Plays the job's part by emitting its signal. Row 1 of 2 must show up in the progress
        // text and the address in emailto.
        emit jobs->held->sending(1, 2, QStringLiteral("Ann"), QStringLiteral("ann@example.org"));
        QCOMPARE(window->progressWindow()->statusText(), QStringLiteral("1 of 2 \u2014 sending to Ann"));
        QCOMPARE(window->property("emailto").toString(), QStringLiteral("ann@example.org"));
        // Called directly because the disabled buttons would ignore clicks. Each method has to
        // refuse by itself, and made staying at 1 shows that no second job was created.
        window->sendTest(); // as a shortcut would: nothing starts beside the job
        window->sendEmails();
        window->preview();
        QCOMPARE(jobs->made, 1);
        QCOMPARE(m_asker->texts(QStringLiteral("preview")), QStringList());

        // A made-up result: 2 contacts, 2 sent, with no mail involved. The window can learn these
        // numbers from the job alone, so lastOutcome shows that it passes them on.
        mail::MailJob::Result result;
        result.runStarted = true;
        result.outcome.contacts = 2;
        result.outcome.sent = 2;
        jobs->held->finishWith(result);
        QVERIFY(ended.wait(5000));
        QVERIFY(!window->isSending());
        QCOMPARE(window->lastOutcome().sent, 2);
        QVERIFY(window->resultsWindow() && window->resultsWindow()->isVisible());
        // Polled because the progress window may go a moment after runFinished.
        QTRY_VERIFY(!window->progressWindow());
        for (const char *name : { "sendemails", "sendtest", "preview", "configure" })
            QVERIFY2(button(QString::fromLatin1(name))->isEnabled(), name);
    }

    // An outbox planted in the data folder (or carried over in a copied one) offers its run, but the
    // resume mails only contacts in the book with the recorded address, after asking; the rest are
    // listed as skipped with why.
    void plantedOutboxMailsNobodyOutsideTheBook_data()
    {
        QTest::addColumn<bool>("oneInTheBook");
        QTest::newRow("three strangers") << false;
        QTest::newRow("one contact of the book and two strangers") << true;
    }
    void plantedOutboxMailsNobodyOutsideTheBook()
    {
        // In one row all three entries are strangers; in the other the first is replaced by Ann,
        // so that one entry passes the check against the book.
        QFETCH(bool, oneInTheBook);
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        // The book holds Ann as record 1 and nobody else, so the record numbers 901 to 903 match
        // no contact.
        addContacts({ { "Ann", "ann@example.org" } });
        {
            // The braces close this outbox before the window opens and finds the run in the data
            // folder.
            mail::Outbox planted(m_folders->data());
            // The fields of an entry are the row in the run, the contact's record number, the name
            // and the address. For Ann below, both the record number and the address agree with
            // the book.
            QList<mail::Outbox::Entry> strangers { { 1, 901, QStringLiteral("X One"),
                                                       QStringLiteral("x1@elsewhere.example") },
                { 2, 902, QStringLiteral("X Two"), QStringLiteral("x2@elsewhere.example") },
                { 3, 903, QStringLiteral("X Three"), QStringLiteral("x3@elsewhere.example") } };
            if (oneInTheBook)
                strangers[0] = { 1, 1, QStringLiteral("Ann"), QStringLiteral("ann@example.org") };
            mail::Outbox::Run run;
            run.subject = QStringLiteral("Win a prize");
            run.whichpage = QStringLiteral("4");
            run.extraimages = QStringLiteral("f");
            // An id above 0 means that the run was recorded; lastRun gives 0 where there is none.
            QVERIFY(planted.startRun(run, strangers).id > 0);
        }
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        // The offer counts the entries recorded in the run, strangers included. They are sorted
        // out against the book when the button is clicked.
        QCOMPARE(button(QStringLiteral("resumenotsent"))->text(), QStringLiteral("Send to the 3 not sent"));
        m_asker->clear();
        // With no answer queued the default applies, which is No, so even the run with Ann in it
        // must mail nobody.
        QTest::mouseClick(button(QStringLiteral("resumenotsent")), Qt::LeftButton); // no answer: the default
        QTRY_VERIFY(!m_asker->texts(QStringLiteral("message")).isEmpty());
        const QString asked = m_asker->texts(QStringLiteral("message")).first();
        // With Ann in the book there is someone to mail, so a question names her; with strangers
        // alone there is nothing to ask, and a message says that nothing was sent. Both are
        // recorded as "message".
        if (oneInTheBook) {
            QVERIFY2(asked.startsWith(QStringLiteral(
                         "Send the newsletter \"Win a prize\" to this contact?\n\nAnn (ann@example.org)")),
                qPrintable(asked));
            QCOMPARE(m_asker->shown.first().defaultButton, ask::Asker::Button::No);
        } else {
            QVERIFY2(asked.startsWith(QStringLiteral("Nothing was sent")), qPrintable(asked));
        }
        for (const char *who : { "X Two (x2@elsewhere.example): Skipped: no longer in the contact book.",
                 "X Three (x3@elsewhere.example): Skipped: no longer in the contact book." })
            QVERIFY2(asked.contains(QString::fromUtf8(who)), who);
        // Leaves time for a run that should not exist to start, before the checks that none did.
        QTest::qWait(300);
        QVERIFY(!window->isSending());
        QCOMPARE(server.messages().size(), 0);
    }

    // The counterpart to answering No in the stop test: Yes to the closing question ends the run
    // and lets the window go.
    void closingDuringARunStopsItWhenAsked()
    {
        SmtpTestServer::Options stalling;
        stalling.stallData = true;
        SmtpTestServer server(stalling);
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        addContacts({ { "Ann", "ann@example.org" }, { "Bob", "bob@example.org" } });
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        m_asker->answer(ask::Asker::Button::Yes); // "Send Anyway": the subject is empty
        QTest::mouseClick(button(QStringLiteral("sendemails")), Qt::LeftButton);
        // Waits until the first message is under way, so the close meets a run that is busy with
        // the server.
        QTRY_VERIFY_WITH_TIMEOUT(
            window->progressWindow()->statusText().startsWith(QStringLiteral("1 of 2")), 10000);
        m_asker->answer(ask::Asker::Button::Yes);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Null shows that the window closed and was deleted although its run had not finished.
        QVERIFY(m_window.isNull());
        QCOMPARE(server.messages().size(), 0);
    }

    // The check before sending: nothing shown when all is well; otherwise the list, and "Cancel" (the
    // default) sends nothing.
    void checkBeforeSending_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("secondAddress");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("all is well") << "News"
                                     << "bob@example.org" << QStringList();
        // The two addresses differ in case alone, so the check has to compare them without regard
        // to it. The expected text gives the first contact's spelling and both names.
        QTest::newRow("empty subject, address twice")
            << ""
            << "ANN@example.org"
            << QStringList {
                   "ann@example.org is ticked 2 times (Ann, Bob) and would get the newsletter 2 times.",
                   "The subject is empty."
               };
    }
    // No answer is queued, so a question gets its default, which is Cancel. That is why the faulty
    // row must end with 0 messages while the good one sends 2.
    void checkBeforeSending()
    {
        QFETCH(QString, subject);
        QFETCH(QString, secondAddress);
        QFETCH(QStringList, problems);
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        addContacts({ { "Ann", "ann@example.org" }, { "Bob", secondAddress } });
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        window->findChild<QLineEdit *>(QStringLiteral("subject"))->setText(subject);
        // The good row has a run to wait for. In the other the send is cancelled, so no
        // runFinished would come and waiting for one would just use up the time limit.
        if (problems.isEmpty())
            QVERIFY(clickAndWait(QStringLiteral("sendemails")));
        else
            QTest::mouseClick(button(QStringLiteral("sendemails")), Qt::LeftButton);
        QList<ask::ScriptedAsker::Shown> choices;
        // The asker also records messages and previews, so the choices are picked out by kind
        // before they are counted.
        for (const ask::ScriptedAsker::Shown &shown : m_asker->shown) {
            if (shown.kind == u"choice")
                choices.append(shown);
        }
        QCOMPARE(choices.size(), problems.isEmpty() ? 0 : 1);
        QCOMPARE(server.messages().size(), problems.isEmpty() ? 2 : 0);
        if (problems.isEmpty())
            return;
        QCOMPARE(choices[0].buttonTexts, (QStringList { "Send Anyway", "Cancel" }));
        // Cancel goes by the name Button::No here, as "Send Anyway" goes by Button::Yes in the
        // other tests.
        QCOMPARE(choices[0].defaultButton, ask::Asker::Button::No);
        // Each problem must stand in the question behind a bullet of its own.
        for (const QString &problem : problems)
            QVERIFY2(
                choices[0].text.contains(QStringLiteral("\u2022 ") + problem), qPrintable(choices[0].text));
        QCOMPARE(m_asker->texts(QStringLiteral("message")), QStringList()); // cancelled: no run, no summary
    }

    void sendTestGoesToTheSenderOnly()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        addContacts({ { "Ann", "ann@example.org" }, { "Bob", "bob@example.org" } });
        mail::emailcontacts2 *window = open(QStringLiteral("t"));
        window->findChild<QLineEdit *>(QStringLiteral("subject"))->setText(QStringLiteral("News"));
        QTest::mouseClick(button(QStringLiteral("sendtest")), Qt::LeftButton);
        // A test send is followed through isTesting and not through runFinished, which the other
        // tests use for runs.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isTesting(), 15000); // sent from a thread of its own
        QVERIFY(button(QStringLiteral("sendtest"))->isEnabled());
        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 1);
        // Compares the envelope's recipients, which decide the delivery. They hold the sender
        // address from setMailServer and neither of the two ticked contacts.
        QCOMPARE(arrived[0]["rcpt_tos"].toArray(), QJsonArray { QStringLiteral("family@example.com") });
        QCOMPARE(arrived[0]["headers"].toObject()["subject"].toString(), QStringLiteral("[Test] News"));
        QCOMPARE(arrived[0]["attachments"].toArray().size(), 2);
        // The test message is made up as for Ann, the first contact in the list, though it is
        // delivered to the sender.
        QCOMPARE(m_asker->texts(QStringLiteral("message")),
            QStringList { "A test of the message for Ann was sent to family@example.com." });
        QVERIFY(!QFile::exists(m_pictures->filePath(QStringLiteral("newsletter1.jpg")))); // no run's files
    }

    // A test to a server that takes the text and never answers: the click returns while the test waits,
    // the send controls rest meanwhile, and closing the window gives the test up at once; nothing is sent
    // or said.
    void closingDuringATestStopsIt()
    {
        // The same stalling server as in the stop test, here to keep a single test message
        // waiting.
        SmtpTestServer::Options stalling;
        stalling.stallData = true;
        SmtpTestServer server(stalling);
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        addContacts({ { "Ann", "ann@example.org" } });
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        window->findChild<QLineEdit *>(QStringLiteral("subject"))->setText(QStringLiteral("News"));
        QTest::mouseClick(button(QStringLiteral("sendtest")), Qt::LeftButton);
        QVERIFY(window->isTesting()); // the click has returned while the test still waits for the server
        QVERIFY(!button(QStringLiteral("sendtest"))->isEnabled());
        QVERIFY(!button(QStringLiteral("sendemails"))->isEnabled());
        QCOMPARE(button(QStringLiteral("sendtest"))->text(), QStringLiteral("Sending Test\u2026"));
        QTest::qWait(1500); // the server has the text by now and keeps silent
        QVERIFY(window->isTesting());
        QElapsedTimer closing;
        closing.start();
        window->close();
        // A step may take 5 s and 1.5 s of waiting have passed, so sitting out the step would take
        // about 3.5 s more. The limit of 3 s therefore tells giving up from timing out.
        QVERIFY2(closing.elapsed() < 3000, qPrintable(QString::number(closing.elapsed())));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_window.isNull());
        QCOMPARE(server.messages().size(), 0);
        QCOMPARE(m_asker->texts(QStringLiteral("message")), QStringList());
    }

    // The server is set up to show that it gets nothing, and the empty picture folder shows that a
    // preview leaves no files behind.
    void previewShowsPagesOnly()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        addContacts(
            { { "Ann", "ann@example.org" }, { "Bob", "bob@example.org" }, { "Cleo", "cleo@example.org" } });
        open(QStringLiteral("t"));
        QTest::mouseClick(button(QStringLiteral("preview")), Qt::LeftButton);
        // One window: each contact's page and its additional page, in row order, named by contact.
        QCOMPARE(m_asker->texts(QStringLiteral("preview")).size(), 1);
        // Three contacts with two pages each, as extraimages is "t", make 6 pages.
        QCOMPARE(m_asker->shown.constLast().pages, 6);
        QCOMPARE(m_asker->shown.constLast().pageNames,
            QStringList({ "Ann", "Ann \u2013 Additional Images", "Bob", "Bob \u2013 Additional Images",
                "Cleo", "Cleo \u2013 Additional Images" }));
        QCOMPARE(m_asker->texts(QStringLiteral("message")).size(), 0);
        QCOMPARE(server.messages().size(), 0);
        QCOMPARE(QDir(m_pictures->path()).entryList(QDir::Files), QStringList());
    }

    void onlyTheFirstNameHeaderOrders()
    {
        addContacts({ { "Ann", "ann@example.org" }, { "Bob", "bob@example.org" } });
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        // The table behind the window's own view, so the order and position set by a header click
        // can be read here directly.
        store::Table &contacts = (*m_editor)[QStringLiteral("contacts")];
        QHeaderView *header = window->list()->horizontalHeader();
        for (int section : { 0, 2 }) {
            // The click goes to the header's viewport, which is the widget that receives mouse
            // events, at a point 5 pixels into the section and half way down.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
            QCOMPARE(contacts.order(), QString());
        }
        // Moves off the first record, so that position 0 afterwards shows that the click also went
        // back to the top.
        contacts.last();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        // Clicking the First Name header selects the order named NEWSLETTER. The comparison
        // ignores case because the name may be kept in either.
        QCOMPARE(contacts.order().toUpper(), QStringLiteral("NEWSLETTER"));
        QCOMPARE(contacts.position(), 0);
    }

    void doubleClickOpensTheContact()
    {
        addContacts({ { "Ann", "ann@example.org" }, { "Bob", "bob@example.org" } });
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        contacts::ContactChoiceView *list = window->list();
        // Row 1, column 1 is Bob's name. visualRect gives viewport coordinates, so the clicks
        // below go to the viewport too.
        QRect cell = list->visualRect(list->model()->index(1, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        contacts::editcontact *contact = nullptr;
        // The contact's editor is a window of its own, so it is searched for among the
        // application's top-level windows.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *c = qobject_cast<contacts::editcontact *>(w))
                contact = c;
        }
        QVERIFY(contact);
        // Record 2 is Bob, so the editor opened on the row clicked and not on the first contact.
        // The cast is there because QCOMPARE wants both sides to be of one type.
        QCOMPARE(contact->table().recno(), qint64(2));
    }

    // Run under a keyring of its own (see CMakeLists.txt): the keyring's daemon is held still and its
    // prompter is on the bus, as while it asks the person to unlock it. Send Emails returns at once, the
    // window takes input and says it waits; the answer lets the run go on with the keyring's password;
    // Cancel sends nothing and records nothing.
    void keyringPromptLeavesSendUsable()
    {
        if (!qEnvironmentVariableIsSet("FENDRY_KEYRING"))
            QSKIP("needs the keyring");
        // The server demands TLS and a login, so a run cannot succeed without the password from
        // the keyring.
        SmtpTestServer::Options options;
        options.tls = true;
        options.user = QStringLiteral("family");
        options.password = QStringLiteral("Asked-For-5");
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        setMailServer(server.localhostServer());
        {
            store::DataView settings(m_folders->data());
            settings.open(QStringLiteral("packrat")).setValue(QStringLiteral("musername"), options.user);
        }
        // Stored under the same server text and user name that the settings hold, because the
        // window looks the password up by them.
        mail::PasswordStore::Result kept
            = m_passwords->write(server.localhostServer(), options.user, options.password);
        QVERIFY(kept.ok);
        QVERIFY(!kept.fellBack); // in the keyring, which is unlocked so far
        addContacts({ { "Ann", "ann@example.org" }, { "Bob", "bob@example.org" } });
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        // Replaces the jobs from open(), as these need the server's certificate file for the TLS
        // connection.
        auto jobs = std::make_shared<ScriptedMailJobs>(*m_passwords);
        jobs->caFile = server.caFile();
        window->setJobs(jobs);
        window->findChild<QLineEdit *>(QStringLiteral("subject"))->setText(QStringLiteral("News"));
        QWidget *waiting = window->findChild<QWidget *>(QStringLiteral("waiting"));
        QVERIFY(waiting && !waiting->isVisible());

        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        const qint64 daemon = bus->servicePid(QStringLiteral("org.freedesktop.secrets")).value();
        // This has to hold before the signals below: a failed lookup gives 0, and kill with
        // process 0 would stop the test's own process group.
        QVERIFY(daemon > 0);
        const QString prompter = QStringLiteral("org.gnome.keyring.SystemPrompter");
        // A stopped daemon keeps its name on the bus but does not answer, just as when it waits
        // for a person.
        QCOMPARE(::kill(pid_t(daemon), SIGSTOP), 0);
        // The test takes the prompter's bus name itself, so that the silence counts as a prompt
        // being open and not as a dead keyring.
        QVERIFY(QDBusConnection::sessionBus().registerService(prompter));

        QSignalSpy ended(window, &mail::emailcontacts2::runFinished);
        QTest::mouseClick(button(QStringLiteral("sendemails")), Qt::LeftButton); // returns at once
        // Waiting for the password and sending are two separate states; the run has not begun yet,
        // and no progress is due.
        QVERIFY(window->isWaitingForKeyring());
        QVERIFY(!window->isSending());
        QTRY_VERIFY(waiting->isVisible());
        QVERIFY(!button(QStringLiteral("sendemails"))->isEnabled());
        QVERIFY(button(QStringLiteral("close"))->isEnabled());
        // Events keep coming: another window takes typing that goes through the event queue.
        QLineEdit other;
        other.show();
        // Posted instead of sent with QTest::keyClick, which would deliver the key directly and
        // prove nothing about the event loop. The queue takes ownership of the event, hence the
        // new.
        QCoreApplication::postEvent(
            &other, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        QTRY_COMPARE(other.text(), QStringLiteral("a"));
        QTest::qWait(2500); // past the store's time-out: the person may still be typing into the prompt
        QVERIFY(window->isWaitingForKeyring());
        QCOMPARE(server.messages().size(), 0);
        QCOMPARE(
            mail::Outbox(m_folders->data()).lastRun().id, qint64(0)); // nothing recorded before the password

        // The person has answered the prompt: the keyring gives the password and the run goes on.
        QCOMPARE(::kill(pid_t(daemon), SIGCONT), 0);
        QVERIFY(ended.wait(30000));
        QVERIFY(!waiting->isVisible());
        QCOMPARE(window->lastOutcome().sent, 2);
        QCOMPARE(server.messages().size(), 2);
        QVERIFY2(
            window->lastOutcome().note.isEmpty(), qPrintable(window->lastOutcome().note)); // from the keyring
        // Kept as a mark: the id must stay the same through the test send and the cancelled send
        // below.
        const qint64 sentRun = mail::Outbox(m_folders->data()).lastRun().id;
        QVERIFY(sentRun > 0);
        window->resultsWindow()->close();

        // "Send Test" waits the same way and goes on once the password arrives.
        QCOMPARE(::kill(pid_t(daemon), SIGSTOP), 0);
        QTest::mouseClick(button(QStringLiteral("sendtest")), Qt::LeftButton);
        QVERIFY(window->isWaitingForKeyring());
        QTRY_VERIFY(waiting->isVisible());
        QCOMPARE(::kill(pid_t(daemon), SIGCONT), 0);
        // The closing message is the sign that the test was sent, and with it the server's count
        // goes from 2 to 3.
        QTRY_COMPARE_WITH_TIMEOUT(m_asker->texts(QStringLiteral("message")),
            QStringList { "A test of the message for Ann was sent to family@example.com." }, 15000);
        QCOMPARE(server.messages().size(), 3);
        QCOMPARE(mail::Outbox(m_folders->data()).lastRun().id, sentRun); // a test is not recorded

        // Asked again, and this time the person stops waiting: nothing is sent, nothing recorded.
        QCOMPARE(::kill(pid_t(daemon), SIGSTOP), 0);
        QTest::mouseClick(button(QStringLiteral("sendemails")), Qt::LeftButton);
        QTRY_VERIFY(waiting->isVisible());
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cancelwaiting")), Qt::LeftButton);
        QVERIFY(!window->isWaitingForKeyring());
        QVERIFY(!window->isSending());
        QTRY_VERIFY(!waiting->isVisible());
        QVERIFY(button(QStringLiteral("sendemails"))->isEnabled());
        // Told as a "notice" and not as a "message", and no results window is involved, because no
        // run took place.
        QCOMPARE(m_asker->texts(QStringLiteral("notice")),
            QStringList { "Nothing was sent: you stopped waiting for the desktop's keyring." });
        QTest::qWait(200);
        QCOMPARE(server.messages().size(), 3);
        QCOMPARE(mail::Outbox(m_folders->data()).lastRun().id, sentRun);
        QVERIFY(mail::PasswordTask::stalled()); // the question given up on is still queued

        // The keyring answers it after all: the next send asks the keyring again and gets the password.
        QVERIFY(QDBusConnection::sessionBus().unregisterService(prompter));
        QCOMPARE(::kill(pid_t(daemon), SIGCONT), 0);
        // The next send has to wait for this: while the old question is queued, the password
        // lookup counts as stalled.
        QTRY_VERIFY_WITH_TIMEOUT(!mail::PasswordTask::stalled(), 10000);
        QVERIFY(clickAndWait(QStringLiteral("sendemails")));
        QCOMPARE(window->lastOutcome().sent, 2);
        QVERIFY2(
            window->lastOutcome().note.isEmpty(), qPrintable(window->lastOutcome().note)); // from the keyring
        // The two contacts add to the earlier 3 messages: 2 from the first run and 1 from the test
        // send.
        QCOMPARE(server.messages().size(), 5);
    }

    void configureOpensTheSettings()
    {
        open(QStringLiteral("f"));
        QTest::mouseClick(button(QStringLiteral("configure")), Qt::LeftButton);
        bool found = false;
        // The settings window is known here by its object name alone, and it must be visible as
        // well as present.
        for (QWidget *w : QApplication::topLevelWidgets())
            found = found || (w->objectName() == u"emailsettings" && w->isVisible());
        QVERIFY(found);
    }
};

// Creates the QApplication the widgets need and runs the tests. The .moc include below belongs
// with it, as a Q_OBJECT class defined in a source file needs its generated code in that same
// file.
QTEST_MAIN(tst_emailcontacts2)
#include "tst_emailcontacts2.moc"
