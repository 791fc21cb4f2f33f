#include "../output/ReportFixture.h"
#include "PasswordStore.h"
#include "SendLoop.h"
#include "SmtpTestServer.h"
#include "TestFolders.h"
#include "emailcontacts2.h"

#include "Application.h"
#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "editcontact.h"

#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class tst_emailcontacts2 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<store::DataView> m_editor;
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<mail::PasswordStore> m_passwords;
    std::unique_ptr<store::ScriptedAsker> m_asker;
    QPointer<mail::emailcontacts2> m_window;

    void addContacts(const QList<QStringList> &people)
    {
        store::DataView setUp(m_folders->data());
        store::Table &contacts = setUp.open(QStringLiteral("contacts"));
        for (const QStringList &person : people) {
            contacts.append();
            contacts.setValue(QStringLiteral("fname"), person[0]);
            contacts.setValue(QStringLiteral("email"), person[1]);
            contacts.setValue(QStringLiteral("cimage"), QStringLiteral("imagenotavailable.jpg"));
            contacts.setValue(QStringLiteral("newsletter"), person.value(2) != u"unticked");
            if (person.value(2) == u"deleted")
                contacts.markDeleted();
        }
    }

    void setMailServer(const QString &server)
    {
        store::DataView settings(m_folders->data());
        store::Table &packrat = settings.open(QStringLiteral("packrat"));
        packrat.setValue(QStringLiteral("mailserver"), server);
        packrat.setValue(QStringLiteral("msenderem"), QStringLiteral("family@example.com"));
        packrat.setValue(QStringLiteral("msenderna"), QStringLiteral("The Fendrys"));
    }

    mail::emailcontacts2 *open(const QString &extraimages)
    {
        m_window = new mail::emailcontacts2(*m_editor, { QStringLiteral("4"), extraimages, QStringLiteral("blue"),
                                                          QString() });
        m_window->setRunTuning([this](mail::SendLoop &loop) {
            loop.setPasswordStore(m_passwords.get());
            loop.setAccountTuning([](mail::SmtpAccount &account) {
                account.connectTimeoutMs = 3000;
                account.transferTimeoutMs = 5000;
            });
        });
        m_window->show();
        return m_window;
    }

    QPushButton *button(const QString &name) const { return m_window->findChild<QPushButton *>(name); }

    static bool flagOf(const QString &data, qint64 recno)
    {
        store::DataView reader(data);
        return reader.open(QStringLiteral("contacts")).valueAt(recno, QStringLiteral("newsletter")).toBool();
    }

private slots:
    void initTestCase()
    {
        shell::Application::setHandlerEnabled(true);
    }

    void init()
    {
        m_folders = std::make_unique<TestFolders>();
        store::ensureDataFolder(m_folders->data());
        m_pictures = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(m_pictures->path());
        m_passwords = std::make_unique<mail::PasswordStore>(2000, m_folders->root() + QStringLiteral("/config"));
        m_asker = std::make_unique<store::ScriptedAsker>();
        {
            store::DataView setUp(m_folders->data());
            fixture::fillNewsletter(setUp, m_folders->root() + QStringLiteral("/photos"), QSize(300, 200));
        }
        m_editor = std::make_unique<store::DataView>(m_folders->data());
        m_editor->open(QStringLiteral("newsletter"), store::Buffering::Record)
            .setValue(QStringLiteral("memo1"), QStringLiteral("Hello <CONTACTNAME>!"));
    }

    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(QDir::tempPath());
        m_editor.reset();
        m_folders.reset();
    }

    void showsTheListAndItsControls()
    {
        addContacts({{"Ann", "ann@example.org"}, {"Gone", "gone@example.org", "deleted"},
                     {"Bob", "bob@example.org", "unticked"}});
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
        QAbstractItemModelTester tester(model);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString());
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" First Name"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral(" Email:"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Ann"));
        QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("bob@example.org"));

        QStringList labels;
        for (QLabel *label : window->findChildren<QLabel *>())
            labels.append(label->text());
        for (const char *text : {"Select Contacts to Email Newsletter to:", "Subject:", "Message:"})
            QVERIFY2(labels.contains(QString::fromLatin1(text)), text);
        QStringList buttons;
        for (QPushButton *b : window->findChildren<QPushButton *>()) {
            buttons.append(b->text());
            QVERIFY(b->isEnabled());
        }
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Close", "Configure Email Settings", "Deselect All", "Preview",
                                       "Select All", "Send Emails"}));
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("picture"))->accessibleName().isEmpty());
    }

    void selectAllAndDeselectAllReachTheSelection()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        addContacts({{"Ann", "ann@example.org", "unticked"}, {"Bob", "bob@example.org", "unticked"}});
        open(QStringLiteral("f"));
        QTest::mouseClick(button(QStringLiteral("selectall")), Qt::LeftButton);
        QTest::mouseClick(button(QStringLiteral("sendemails")), Qt::LeftButton);
        QCOMPARE(server.messages().size(), 2);
        QVERIFY(flagOf(m_folders->data(), 1));
        QTest::mouseClick(button(QStringLiteral("deselectall")), Qt::LeftButton);
        QTest::mouseClick(button(QStringLiteral("sendemails")), Qt::LeftButton);
        QCOMPARE(server.messages().size(), 2);
        QVERIFY(!flagOf(m_folders->data(), 2));
    }

    void sendEmailsEndsWithOneSummary()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        addContacts({{"Ann", "ann@example.org"}, {"NoMail", ""}, {"Cleo", "cleo@example.org"}});
        mail::emailcontacts2 *window = open(QStringLiteral("t"));
        QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("subject")), QStringLiteral("News"));
        window->findChild<QPlainTextEdit *>(QStringLiteral("body"))->setPlainText(QStringLiteral("Hi all"));
        QCOMPARE(window->property("subject").toString(), QStringLiteral("News"));
        QTest::mouseClick(button(QStringLiteral("sendemails")), Qt::LeftButton);

        QList<QJsonObject> arrived = server.messages();
        QCOMPARE(arrived.size(), 2);
        for (const QJsonObject &message : arrived) {
            QCOMPARE(message["headers"].toObject()["subject"].toString(), QStringLiteral("News"));
            QCOMPARE(message["attachments"].toArray().size(), 2);
        }
        QStringList messages = m_asker->texts(QStringLiteral("message"));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("2 of 3 newsletters were sent.")), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(QStringLiteral("NoMail (no e-mail address)")));
        QCOMPARE(m_asker->shown.last().icon, store::Asker::Icon::Exclamation);
        QVERIFY(shell::Application::handlerEnabled()); // the global error handler stays in force
        QVERIFY(QFile::exists(m_pictures->filePath(QStringLiteral("newsletter3.jpg"))));
        QVERIFY(!m_window.isNull()); // the window stays open
        QCOMPARE(window->property("emailto").toString(), QStringLiteral("cleo@example.org"));
        QVERIFY(!QApplication::topLevelWidgets().contains(nullptr));
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->inherits("classlib::thermom") || !w->isVisible(), "the progress window is gone");
    }

    void previewShowsPagesOnly()
    {
        SmtpTestServer server;
        QVERIFY(server.isRunning());
        setMailServer(server.server());
        addContacts({{"Ann", "ann@example.org"}, {"Bob", "bob@example.org"}, {"Cleo", "cleo@example.org"}});
        open(QStringLiteral("t"));
        QTest::mouseClick(button(QStringLiteral("preview")), Qt::LeftButton);
        QCOMPARE(m_asker->texts(QStringLiteral("preview")).size(), 6);
        QCOMPARE(m_asker->texts(QStringLiteral("message")).size(), 0);
        QCOMPARE(server.messages().size(), 0);
        QCOMPARE(QDir(m_pictures->path()).entryList(QDir::Files), QStringList());
    }

    void onlyTheFirstNameHeaderOrders()
    {
        addContacts({{"Ann", "ann@example.org"}, {"Bob", "bob@example.org"}});
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        store::Table &contacts = (*m_editor)[QStringLiteral("contacts")];
        QHeaderView *header = window->list()->horizontalHeader();
        for (int section : {0, 2}) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
            QCOMPARE(contacts.order(), QString());
        }
        contacts.last();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        QCOMPARE(contacts.order().toUpper(), QStringLiteral("NEWSLETTER"));
        QCOMPARE(contacts.position(), 0);
    }

    void doubleClickOpensTheContact()
    {
        addContacts({{"Ann", "ann@example.org"}, {"Bob", "bob@example.org"}});
        mail::emailcontacts2 *window = open(QStringLiteral("f"));
        contacts::ContactChoiceView *list = window->list();
        QRect cell = list->visualRect(list->model()->index(1, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        contacts::editcontact *contact = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *c = qobject_cast<contacts::editcontact *>(w))
                contact = c;
        }
        QVERIFY(contact);
        QCOMPARE(contact->table().recno(), qint64(2));
    }

    void configureOpensTheSettings()
    {
        open(QStringLiteral("f"));
        QTest::mouseClick(button(QStringLiteral("configure")), Qt::LeftButton);
        bool found = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            found = found || (w->objectName() == u"emailsettings" && w->isVisible());
        QVERIFY(found);
    }
};

QTEST_MAIN(tst_emailcontacts2)
#include "tst_emailcontacts2.moc"
