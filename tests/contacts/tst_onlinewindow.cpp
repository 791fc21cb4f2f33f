// The online address book's windows against a real Radicale: finding the books, fetching with progress
// into the same import preview, Cancel, and the update window.

#include "Asker.h"
#include "ContactsFixture.h"
#include "ImportPreviewModel.h"
#include "OnlineBookWindow.h"
#include "OnlineUpdateWindow.h"
#include "PasswordStore.h"
#include "RadicaleServer.h"
#include "SampleCards.h"
#include "Scratch.h"
#include "TestFolders.h"
#include "importcontacts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace contacts;
using testing::RadicaleServer;

// Each test types a server into a fresh window, presses its buttons and waits for the network's
// answer with QTRY macros. The two servers and the secrets directory are members, so changes made
// to them by one test are still there for the next; contacts and account live in a TestFolders
// that each test makes for itself.
class tst_onlinewindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this after each test, also when a failed check has left the test early. A
    // window left open could otherwise be found by the next test's topLevel() lookup.
    void cleanup() { ContactsFixture::closeAllWindows(); }
    void windowSaysWhatItDoes();
    void importThroughTheWindowThenUpdate();
    void cancelStoresNothing();
    void noAccountYet();
    void untrustedCertificateIsTrustedByItsFingerprint();
    void anotherServerOnlyWithTheirSay();

private:
    OnlineBookWindow *openWindow(mail::PasswordStore &passwords);
    RadicaleServer m_server { false };
    RadicaleServer m_tls { true };
    QTemporaryDir m_secrets;
};

void tst_onlinewindow::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(m_server.makeBook(QStringLiteral("anna"), QStringLiteral("family"), QStringLiteral("Family")));
    // Thirty importable cards, numbered 0 to 29, and one that the import refuses: the book counts
    // 31 cards, but only 30 can become contacts.
    for (int i = 0; i < 30; ++i)
        QVERIFY(m_server.put(QStringLiteral("anna"), QStringLiteral("family"),
            QStringLiteral("card-%1.vcf").arg(i), testing::sampleCard(i)));
    QVERIFY(m_server.put(QStringLiteral("anna"), QStringLiteral("family"), QStringLiteral("nested.vcf"),
        testing::refusedCard()));
    QVERIFY(m_server.makeBook(QStringLiteral("anna"), QStringLiteral("work"), QStringLiteral("Work")));
    QVERIFY(m_server.put(
        QStringLiteral("anna"), QStringLiteral("work"), QStringLiteral("w.vcf"), testing::sampleCard(90)));
    QVERIFY(m_tls.start());
    QVERIFY(m_tls.makeBook(QStringLiteral("anna"), QStringLiteral("own"), QStringLiteral("Own server")));
    QVERIFY(m_tls.put(
        QStringLiteral("anna"), QStringLiteral("own"), QStringLiteral("a.vcf"), testing::sampleCard(1)));
}

// Returns as soon as "findbooks" is clicked, with the search still running, so callers must wait
// for bookList() to fill. It always uses the plain server m_server; tests that need another one
// build their window themselves.
OnlineBookWindow *tst_onlinewindow::openWindow(mail::PasswordStore &passwords)
{
    auto *window = new OnlineBookWindow(testFolders(), nullptr, &passwords);
    window->show();
    window->serverBox()->setText(m_server.address());
    window->userBox()->setText(QStringLiteral("anna"));
    window->passwordBox()->setText(QStringLiteral("secret"));
    ContactsFixture::click(window, QStringLiteral("findbooks"));
    return window;
}

void tst_onlinewindow::windowSaysWhatItDoes()
{
    TestFolders folders;
    mail::PasswordStore passwords(500, m_secrets.path());
    OnlineBookWindow window(testFolders(), nullptr, &passwords);
    // The label is looked up by its object name, so renaming it in the window breaks this line
    // rather than failing the comparison.
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("staysnote"))->text(),
        QStringLiteral("Changes made here stay on this computer."));
    QVERIFY(OnlineBookWindow::helpText().contains(QLatin1String("OAuth2")));
    QVERIFY(OnlineBookWindow::helpText().contains(QLatin1String("app password")));
    QCOMPARE(window.passwordBox()->echoMode(), QLineEdit::Password);
}

void tst_onlinewindow::importThroughTheWindowThenUpdate()
{
    TestFolders folders;
    ask::ScriptedAsker asker;
    mail::PasswordStore passwords(500, m_secrets.path());
    OnlineBookWindow *window = openWindow(passwords);
    QTRY_COMPARE_WITH_TIMEOUT(window->bookList()->count(), 2, 60000);
    // The order in which the server lists its books is not part of the test, so the captions are
    // sorted before comparing and Family is then picked by its text, not by a fixed row.
    QStringList books;
    for (int i = 0; i < 2; ++i)
        books << window->bookList()->item(i)->text();
    books.sort();
    QCOMPARE(books, (QStringList { QStringLiteral("Family (31 cards)"), QStringLiteral("Work (1 card)") }));
    for (int i = 0; i < 2; ++i) {
        if (window->bookList()->item(i)->text().startsWith(u"Family"))
            window->bookList()->setCurrentRow(i);
    }
    ContactsFixture::click(window, QStringLiteral("fetch"));
    importcontacts *preview = nullptr;
    // The assignment sits inside the condition, so every poll looks for the preview again and the
    // pointer is set once the window appears.
    QTRY_VERIFY_WITH_TIMEOUT(
        (preview = ContactsFixture::topLevel<importcontacts>(QStringLiteral("importcontacts"))), 60000);
    QCOMPARE(window->progressBar()->format(), QStringLiteral("31 of 31 cards"));
    QCOMPARE(preview->model()->rowCount(), 31);
    // Rows count from 0, so row 30 is the last of the 31 and holds the refused card. Skip is the
    // only action it offers, which leaves 30 contacts after the import.
    QCOMPARE(preview->model()->actionsOf(30), (QList<ImportAction> { ImportAction::Skip }));
    ContactsFixture::click(preview, QStringLiteral("import"));
    QCOMPARE(store::queryList(*std::make_unique<store::DataView>(folders.data()), QStringLiteral("contacts"))
                 .size(),
        30);
    // Importing also stores the account that the update window needs later. The sync token is
    // chosen by the server, so it is only checked for being there.
    store::DataView view(folders.data());
    const OnlineAccount stored = OnlineAccount::load(view);
    QCOMPARE(stored.server, m_server.address());
    QCOMPARE(stored.userName, QStringLiteral("anna"));
    QCOMPARE(stored.title, QStringLiteral("Family"));
    QVERIFY(!stored.syncToken.isEmpty());
    // The book window goes away by itself after the import, though not necessarily at once.
    QTRY_VERIFY_WITH_TIMEOUT(
        !ContactsFixture::topLevel<OnlineBookWindow>(QStringLiteral("onlineaddressbook")), 20000);
    // The kind is set before reading, so that the lookup by server and user name finds the
    // password that was typed into the window.
    passwords.setKind(QStringLiteral("carddav"));
    QCOMPARE(passwords.read(stored.server, stored.userName).password, QStringLiteral("secret"));

    // The phone changes one card and deletes another.
    QVERIFY(m_server.put(QStringLiteral("anna"), QStringLiteral("family"), QStringLiteral("card-4.vcf"),
        testing::sampleCard(4, QStringLiteral("New number"))));
    QVERIFY(m_server.remove(QStringLiteral("anna"), QStringLiteral("family"), QStringLiteral("card-8.vcf")));
    // open() gives null when no account is stored, so this also shows that the import above left a
    // usable one.
    OnlineUpdateWindow *update = OnlineUpdateWindow::open(testFolders(), nullptr, &passwords);
    QVERIFY(update);
    // Only differences get a row: card-4 and card-8 out of the 31, while the 29 untouched cards
    // are not listed.
    QTRY_COMPARE_WITH_TIMEOUT(update->changes()->rowCount(), 2, 60000);
    QStringList happened;
    // Column 0 is an ordinary item, but column 2 holds a combo box as a cell widget, so it must be
    // read through cellWidget(). Its current text is the action preselected before anybody
    // chooses.
    for (int r = 0; r < 2; ++r)
        happened << update->changes()->item(r, 0)->text() + QStringLiteral(": ")
                + static_cast<QComboBox *>(update->changes()->cellWidget(r, 2))->currentText();
    // Sorted because the row order is not fixed. A deletion on the server defaults to keeping the
    // contact here.
    happened.sort();
    QCOMPARE(happened,
        (QStringList { QStringLiteral("Changed on the server: Update it"),
            QStringLiteral("Deleted on the server: Keep it") }));
    // Drops what the import recorded, so that the first message found below is the one from the
    // update.
    asker.clear();
    ContactsFixture::click(update, QStringLiteral("update"));
    // The deleted card that is kept counts as skipped, and the changed one replaces its contact,
    // so the total stays at 30.
    QCOMPARE(asker.texts(QStringLiteral("message")).value(0),
        QStringLiteral("0 contacts added, 1 updated, 1 skipped."));
    QCOMPARE(store::queryList(*std::make_unique<store::DataView>(folders.data()), QStringLiteral("contacts"))
                 .size(),
        30);
}

void tst_onlinewindow::cancelStoresNothing()
{
    TestFolders folders;
    ask::ScriptedAsker asker;
    mail::PasswordStore passwords(500, m_secrets.path());
    OnlineBookWindow *window = openWindow(passwords);
    QTRY_COMPARE_WITH_TIMEOUT(window->bookList()->count(), 2, 60000);
    window->bookList()->setCurrentRow(0);
    // The server is held before the click, so the fetch cannot finish before Cancel is pressed;
    // without this a quick answer could open the preview first.
    m_server.pause();
    ContactsFixture::click(window, QStringLiteral("fetch"));
    QVERIFY(window->progressBar()->isVisible());
    ContactsFixture::click(window, QStringLiteral("cancel"));
    QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QLabel *>(QStringLiteral("status"))->text(),
        QStringLiteral("Cancelled. Nothing was stored."), 30000);
    // The server is shared with the other tests, so it has to answer again from here on.
    m_server.resume();
    QVERIFY(!ContactsFixture::topLevel<importcontacts>(QStringLiteral("importcontacts")));
    // A cancelled fetch must leave neither contacts nor an account behind; a stored account would
    // let the update window open for a book that was never imported.
    store::DataView view(folders.data());
    QCOMPARE(store::queryList(view, QStringLiteral("contacts")).size(), 0);
    QVERIFY(!OnlineAccount::load(view).isSet());
}

void tst_onlinewindow::noAccountYet()
{
    TestFolders folders;
    ask::ScriptedAsker asker;
    QVERIFY(!OnlineUpdateWindow::open(testFolders()));
    // value(0) yields an empty text when no message was shown, so that case fails the check
    // instead of reading past the end of the list.
    QVERIFY(asker.texts(QStringLiteral("message"))
                .value(0)
                .contains(QLatin1String("From an online address book")));
}

void tst_onlinewindow::untrustedCertificateIsTrustedByItsFingerprint()
{
    TestFolders folders;
    ask::ScriptedAsker asker;
    // Answers are queued before the click, because the question comes up while the search is
    // running.
    asker.answer(ask::Asker::Button::Yes); // "Trust This Certificate"
    mail::PasswordStore passwords(500, m_secrets.path());
    auto *window = new OnlineBookWindow(testFolders(), nullptr, &passwords);
    window->show();
    // No scheme is typed and no CA file is set, so the window goes to https by itself and meets a
    // certificate it cannot verify.
    window->serverBox()->setText(QStringLiteral("127.0.0.1:%1").arg(m_tls.port())); // https by default
    window->userBox()->setText(QStringLiteral("anna"));
    window->passwordBox()->setText(QStringLiteral("secret"));
    ContactsFixture::click(window, QStringLiteral("findbooks"));
    QTRY_COMPARE_WITH_TIMEOUT(window->bookList()->count(), 1, 60000);
    QCOMPARE(window->bookList()->item(0)->text(), QStringLiteral("Own server (1 card)"));
    // One question for the whole search, and its first button, reached by the Yes answer, is the
    // one that trusts.
    QCOMPARE(asker.shown.size(), 1);
    QCOMPARE(asker.shown[0].buttonTexts,
        (QStringList { QStringLiteral("Trust This Certificate"), QStringLiteral("Cancel") }));
    QVERIFY(asker.shown[0].text.contains(QLatin1String("SHA-256 fingerprint")));

    ContactsFixture::click(window, QStringLiteral("fetch"));
    importcontacts *preview = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (preview = ContactsFixture::topLevel<importcontacts>(QStringLiteral("importcontacts"))), 60000);
    ContactsFixture::click(preview, QStringLiteral("import"));
    store::DataView view(folders.data());
    // The trust is kept for this server, for the updates to come.
    QVERIFY(
        OnlineAccount::load(view).pins.startsWith(QStringLiteral("127.0.0.1:%1 sha256//").arg(m_tls.port())));
}

void tst_onlinewindow::anotherServerOnlyWithTheirSay()
{
    TestFolders folders;
    // The typed server only redirects; the book itself is on m_tls.
    ask::ScriptedAsker asker;
    // The server typed sends the program on to the books on another server (another port here).
    testing::DavRedirect typed(testing::DavRedirect::How::Redirect, m_tls.address(), &m_tls);
    QVERIFY(typed.isRunning());
    mail::PasswordStore passwords(500, m_secrets.path());
    auto *window = new OnlineBookWindow(testFolders(), nullptr, &passwords);
    // With the certificate known in advance no trust question comes up, so the redirect question
    // is the only one counted below.
    window->setCaFile(m_tls.certificate());
    window->show();
    window->serverBox()->setText(typed.address());
    window->userBox()->setText(QStringLiteral("anna"));
    window->passwordBox()->setText(QStringLiteral("secret"));

    asker.answer(ask::Asker::Button::No);
    ContactsFixture::click(window, QStringLiteral("findbooks"));
    QTRY_COMPARE_WITH_TIMEOUT(asker.shown.size(), 1, 60000);
    // The path is appended straight to the address, so the expected text relies on address()
    // ending in a slash.
    QCOMPARE(asker.shown[0].text,
        QStringLiteral("The server 127.0.0.1 sends you on to %1.well-known/carddav. Your user name and "
                       "password would be sent there too. Go on there?")
            .arg(m_tls.address()));
    // The book list is empty before the search too, so its count proves something only once the
    // button is enabled again and the refused try is over.
    QTRY_VERIFY_WITH_TIMEOUT(
        window->findChild<QPushButton *>(QStringLiteral("findbooks"))->isEnabled(), 60000);
    QCOMPARE(window->bookList()->count(), 0);
    QCOMPARE(typed.requests().size(), 1); // asked, not tried again

    // Clearing also empties the list of shown questions, so the final count of 1 covers the second
    // try alone.
    asker.clear();
    asker.answer(ask::Asker::Button::Yes);
    ContactsFixture::click(window, QStringLiteral("findbooks"));
    QTRY_COMPARE_WITH_TIMEOUT(window->bookList()->count(), 1, 60000);
    QCOMPARE(window->bookList()->item(0)->text(), QStringLiteral("Own server (1 card)"));
    QCOMPARE(asker.shown.size(), 1); // asked once; the second try goes there without asking again
}

// Creates the QApplication that widgets need and runs the private slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_onlinewindow)
#include "tst_onlinewindow.moc"
