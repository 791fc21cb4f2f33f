// The online address book against a real CardDAV server (Radicale on 127.0.0.1), over plain loopback
// HTTP and over TLS with a certificate of the fixture's own.

#include "CardDavClient.h"
#include "ContactImport.h"
#include "DataView.h"
#include "OnlineBook.h"
#include "RadicaleServer.h"
#include "SampleCards.h"
#include "Scratch.h"
#include "Table.h"
#include "TestFolders.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <thread>

using namespace contacts;
using testing::DavRedirect;
using testing::RadicaleServer;

// The tests share two servers that initTestCase() fills alike, and Qt Test runs them in the order
// declared. That order matters: discovery() expects exactly two books on m_plain, so it has to
// come before updateAfterServerChanges(), changedOnBothSides() and fiveThousandCards(), which add
// books there. Those tests use book names of their own, so "family" stays at 203 cards throughout.
// m_tls gets no further books after the set-up.
class tst_carddav : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void addressesTyped_data();
    void addressesTyped();
    void discovery_data();
    void discovery();
    void refusedLogin_data();
    void refusedLogin();
    void untrustedCertificateThenTrusted();
    void sentToAnotherServer_data();
    void sentToAnotherServer();
    void firstImport_data();
    void firstImport();
    void updateAfterServerChanges();
    void changedOnBothSides_data();
    void changedOnBothSides();
    void serverStoppedMidFetch();
    void stalledServer();
    void cancelWhileStalled();
    void fiveThousandCards();
    void fetchWithOneWorker();

private:
    RadicaleServer *server(bool tls) { return tls ? &m_tls : &m_plain; }
    DavAccount account(bool tls, const QString &address = {}) const;
    // Builds a book by hand so that a test can fetch without discovering first. With sync false
    // the fetch works from ETags and brings back no sync token.
    static DavBook book(const RadicaleServer &s, const QString &name, bool sync = true)
    {
        return { QUrl(s.url(QStringLiteral("anna/%1/").arg(name))), name, -1, sync };
    }
    void fill(RadicaleServer &s, const QString &name, int cards);

    // The flag chooses TLS. Neither server is started before initTestCase(), which has to succeed
    // before the clients here can reach one.
    RadicaleServer m_plain { false };
    RadicaleServer m_tls { true };
};

// A QVERIFY that fails here makes Qt Test skip the test functions, so they can count on both
// servers running with complete books.
void tst_carddav::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral("/usr/bin/radicale")), "Debian's radicale package is needed");
    for (RadicaleServer *s : { &m_plain, &m_tls }) {
        QVERIFY(s->start());
        // The person's phone: 200 people, two groups and one card the reader refuses, and a second book.
        QVERIFY(s->makeBook(QStringLiteral("anna"), QStringLiteral("family"), QStringLiteral("Family")));
        // Cards 0 to 199 are the ones that can be imported. With the two groups and the nested
        // card below they make the 203 that discovery and the fetches count, of which 200 end up
        // as contacts.
        for (int i = 0; i < 200; ++i)
            QVERIFY(s->put(QStringLiteral("anna"), QStringLiteral("family"),
                QStringLiteral("card-%1.vcf").arg(i), testing::sampleCard(i)));
        QVERIFY(s->put(QStringLiteral("anna"), QStringLiteral("family"), QStringLiteral("group-a.vcf"),
            testing::sampleGroup(QStringLiteral("Cousins"))));
        QVERIFY(s->put(QStringLiteral("anna"), QStringLiteral("family"), QStringLiteral("group-b.vcf"),
            testing::sampleGroup(QStringLiteral("Neighbours"))));
        QVERIFY(s->put(QStringLiteral("anna"), QStringLiteral("family"), QStringLiteral("nested.vcf"),
            testing::refusedCard()));
        QVERIFY(
            s->makeBook(QStringLiteral("anna"), QStringLiteral("work"), QStringLiteral("Work colleagues")));
        // Numbers from 500 on keep these UIDs apart from those of the family book, which end at
        // card-199.
        for (int i = 500; i < 503; ++i)
            QVERIFY(s->put(QStringLiteral("anna"), QStringLiteral("work"),
                QStringLiteral("card-%1.vcf").arg(i), testing::sampleCard(i)));
    }
}

void tst_carddav::cleanupTestCase()
{
    m_plain.stop();
    m_tls.stop();
}

// Gives the login that the servers' books belong to. An empty address means the server's own; a
// test passes another to type it differently or to go through a redirecting server first.
DavAccount tst_carddav::account(bool tls, const QString &address) const
{
    DavAccount a;
    const RadicaleServer &s = tls ? m_tls : m_plain;
    a.server = address.isEmpty() ? s.address() : address;
    a.userName = QStringLiteral("anna");
    a.password = QStringLiteral("secret");
    // The certificate is the fixture's own, so a TLS client has to be told of it or it refuses the
    // server, as untrustedCertificateThenTrusted() shows by clearing this field.
    if (tls)
        a.caFile = s.certificate();
    return a;
}

// Makes a book with cards card-0 to card-(cards - 1), each stored under a file name equal to its
// UID, which byUid() relies on for deleted cards. A QVERIFY that fails in here marks the test as
// failed but returns to the caller, which runs on.
void tst_carddav::fill(RadicaleServer &s, const QString &name, int cards)
{
    QVERIFY(s.makeBook(QStringLiteral("anna"), name, name));
    for (int i = 0; i < cards; ++i)
        QVERIFY(s.put(
            QStringLiteral("anna"), name, QStringLiteral("card-%1.vcf").arg(i), testing::sampleCard(i)));
}

void tst_carddav::addressesTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("url"); // empty: refused
    QTest::newRow("host name") << "dav.example.com"
                               << "https://dav.example.com/";
    QTest::newRow("full https address") << "https://dav.example.com/anna/"
                                        << "https://dav.example.com/anna/";
    QTest::newRow("plain http to another computer") << "http://dav.example.com/"
                                                    << "";
    QTest::newRow("plain http to 127.0.0.1") << "http://127.0.0.1:5232/"
                                             << "http://127.0.0.1:5232/";
    QTest::newRow("plain http to ::1") << "http://[::1]:5232/"
                                       << "http://[::1]:5232/";
    QTest::newRow("plain http to localhost by name") << "http://localhost:5232/"
                                                     << "";
    QTest::newRow("another scheme") << "ftp://dav.example.com/"
                                    << "";
    QTest::newRow("nothing") << "  "
                             << "";
}

void tst_carddav::addressesTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, url);
    const DavHttp::Start got = DavHttp::start(typed);
    // A refused address has to give both an empty URL and a failure, and an accepted one neither.
    // The two comparisons together catch a result that sets just one of them.
    QCOMPARE(got.url.toString(), url);
    QCOMPARE(got.failure.failed(), url.isEmpty());
}

// Three depths of address lead to the books: the bare host, which has to go through the well-known
// path, the principal, and a single book, which yields that book and not its neighbours.
void tst_carddav::discovery_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("path"); // after the server's address; empty: the host alone
    QTest::addColumn<bool>("wellKnown"); // /.well-known/carddav is asked
    QTest::addColumn<QStringList>("books"); // "name: cards"
    // The counts are of cards on the server, before any is read: 200 people, two groups and the
    // nested card make 203, although three of them cannot be imported. The names are in sorted
    // order because discovery() sorts what it finds before comparing.
    const QStringList both { QStringLiteral("Family: 203"), QStringLiteral("Work colleagues: 3") };
    for (bool tls : { false, true }) {
        const char *over = tls ? "TLS" : "plain";
        QTest::addRow("%s, host alone: well-known", over) << tls << "" << true << both;
        QTest::addRow("%s, principal's address: no well-known", over) << tls << "anna/" << false << both;
        QTest::addRow("%s, the book's own address", over)
            << tls << "anna/work/" << false << QStringList { QStringLiteral("Work colleagues: 3") };
    }
}

void tst_carddav::discovery()
{
    QFETCH(bool, tls);
    QFETCH(QString, path);
    QFETCH(bool, wellKnown);
    QFETCH(QStringList, books);
    RadicaleServer &s = *server(tls);
    // Over TLS the person types the host and port only: https is taken.
    const QString address
        = tls && path.isEmpty() ? QStringLiteral("127.0.0.1:%1").arg(s.port()) : s.url(path);
    CardDavClient client(account(tls, address));
    QStringList found;
    for (const DavBook &b : client.discover())
        found << QStringLiteral("%1: %2").arg(b.displayName).arg(b.cards);
    // Checked before the books are compared, so that a failed discovery reports its own text and
    // not merely a list that differs.
    QVERIFY2(!client.failed(), qPrintable(client.failure().text));
    found.sort();
    QCOMPARE(found, books);
    // The client's log shows which way it went. Finding the right books is not enough, because a
    // needless well-known request would find them too.
    bool asked = false;
    for (const QByteArray &line : client.log())
        asked = asked || line.contains(".well-known");
    QCOMPARE(asked, wellKnown);
}

void tst_carddav::refusedLogin_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain, wrong password") << false << "anna"
                                           << "wrong";
    QTest::newRow("TLS, wrong password") << true << "anna"
                                         << "wrong";
    QTest::newRow("plain, unknown user") << false << "nobody"
                                         << "secret";
}

// A refused login has to give no books and the Login kind, whether it is the password or the user
// that the server does not accept.
void tst_carddav::refusedLogin()
{
    QFETCH(bool, tls);
    QFETCH(QString, user);
    QFETCH(QString, password);
    DavAccount a = account(tls);
    a.userName = user;
    a.password = password;
    CardDavClient client(a);
    QVERIFY(client.discover().isEmpty());
    QCOMPARE(client.failure().kind, DavFailure::Kind::Login);
    // The text has to point to app passwords and must not repeat what was typed. As the typed
    // password is "wrong" in two of the rows, the message cannot contain that word in lower case
    // either.
    QVERIFY2(
        client.failure().text.contains(QLatin1String("app password")), qPrintable(client.failure().text));
    QVERIFY(!client.failure().text.contains(password));
}

// Three clients try the same server in turn: without any trust, with the pin taken from the first
// failure, and with a pin that does not match. The authority file stays cleared throughout, so the
// pin alone decides between the last two.
void tst_carddav::untrustedCertificateThenTrusted()
{
    DavAccount a = account(true);
    a.caFile.clear(); // the system's authorities do not know the fixture's certificate
    CardDavClient refused(a);
    QVERIFY(refused.discover().isEmpty());
    QCOMPARE(refused.failure().kind, DavFailure::Kind::Certificate);
    // The failure carries the certificate itself, which is what lets a person look at it and then
    // trust it. Its pin is used for the second client below.
    const mail::TlsTrust::Certificate shown = refused.failure().certificate;
    QVERIFY(shown.isValid());
    QCOMPARE(shown.issuedTo, QStringLiteral("127.0.0.1"));
    // 31 colons separate 32 groups, one for each byte of a 32-byte fingerprint.
    QCOMPARE(shown.fingerprint.count(u':'), 31);

    a.pinnedKey = shown.pin; // the person trusts exactly this certificate
    CardDavClient trusted(a);
    QCOMPARE(trusted.discover().size(), 2);
    QVERIFY2(!trusted.failed(), qPrintable(trusted.failure().text));

    a.pinnedKey = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="; // another key than the server's
    CardDavClient changed(a);
    QVERIFY(changed.discover().isEmpty());
    // Once a pin is set, a certificate that does not match it is reported as changed, not as
    // merely unknown like the first one, so the two cases can be told apart.
    QCOMPARE(changed.failure().kind, DavFailure::Kind::CertificateChanged);
}

// The rows cross two ways of being sent elsewhere, an HTTP redirect and a principal address on
// another server, with the person's consent. Over TLS consent decides between success and a
// Redirect failure; over plain http the outcome is an Address failure although consent is given.
void tst_carddav::sentToAnotherServer_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<DavRedirect::How>("how");
    QTest::addColumn<bool>("agreed"); // the person agreed to go on to the other server
    QTest::addColumn<DavFailure::Kind>("kind");
    const auto redirect = DavRedirect::How::Redirect;
    const auto principal = DavRedirect::How::Principal;
    // Plain http:// to another server is not followed even with the person's say.
    QTest::newRow("plain, redirect to another port")
        << false << redirect << true << DavFailure::Kind::Address;
    QTest::newRow("plain, principal on another port")
        << false << principal << true << DavFailure::Kind::Address;
    QTest::newRow("TLS, redirect, not agreed") << true << redirect << false << DavFailure::Kind::Redirect;
    QTest::newRow("TLS, principal elsewhere, not agreed")
        << true << principal << false << DavFailure::Kind::Redirect;
    QTest::newRow("TLS, redirect, agreed") << true << redirect << true << DavFailure::Kind::None;
    QTest::newRow("TLS, principal elsewhere, agreed") << true << principal << true << DavFailure::Kind::None;
}

void tst_carddav::sentToAnotherServer()
{
    QFETCH(bool, tls);
    QFETCH(DavRedirect::How, how);
    QFETCH(bool, agreed);
    QFETCH(DavFailure::Kind, kind);
    // Where the typed server sends the client: the real books (Radicale on another port), or, where it
    // must not get there, a server that only notes what reaches it.
    const RadicaleServer *certificate = tls ? &m_tls : nullptr;
    // This server stands where the client must not arrive. Its own redirect target hardly matters:
    // what counts is its list of requests, which has to stay empty in the refused rows.
    DavRedirect elsewhere(DavRedirect::How::Redirect, m_tls.address(), certificate);
    QVERIFY(elsewhere.isRunning());
    // Rows that expect success are sent to the real TLS server, whose two books prove that the
    // client got through. The others are sent to the noting server.
    const QString target = kind == DavFailure::Kind::None ? m_tls.address() : elsewhere.address();
    // The path on which the client leaves the typed server. A redirect happens at the well-known
    // address and keeps that path, so its target is passed bare below; a principal address is
    // passed whole, with anna/ at its end.
    const QString path
        = how == DavRedirect::How::Redirect ? QStringLiteral(".well-known/carddav") : QStringLiteral("anna/");
    DavRedirect typed(how, how == DavRedirect::How::Redirect ? target : target + path, certificate);
    QVERIFY(typed.isRunning());

    DavAccount a = account(tls, typed.address());
    // Consent is stored per host, in the key form DavHttp makes of the target's URL. The typed
    // address needs no entry: the refused rows without one still reach the typed server.
    if (agreed)
        a.allowedHosts << DavHttp::hostKey(QUrl(target));
    CardDavClient client(a);
    QStringList found;
    for (const DavBook &b : client.discover())
        found << QStringLiteral("%1: %2").arg(b.displayName).arg(b.cards);
    QCOMPARE(client.failure().kind, kind);
    // The typed server has to have been asked, with the login, in every row. Without this check an
    // empty request list at the other server could just mean that the client had not sent anything
    // at all.
    QVERIFY(!typed.requests().isEmpty());
    QVERIFY2(typed.requests().first().endsWith(u" login"), qPrintable(typed.requests().first()));
    if (kind == DavFailure::Kind::None) {
        found.sort();
        QCOMPARE(
            found, (QStringList { QStringLiteral("Family: 203"), QStringLiteral("Work colleagues: 3") }));
        // The agreed rows end here, since the checks below are about a refusal and about a server
        // these rows do not use.
        return;
    }
    QVERIFY(found.isEmpty());
    // The person has to be told the full address they would be sent to, path included. The
    // Redirect kind also gives it as a URL, which the plain rows are not checked for.
    QVERIFY2(client.failure().text.contains(elsewhere.address() + path), qPrintable(client.failure().text));
    if (kind == DavFailure::Kind::Redirect)
        QCOMPARE(client.failure().redirectTo, QUrl(elsewhere.address() + path));
    // Nothing, and so no password, went to the server the person did not name.
    QCOMPARE(elsewhere.requests(), QStringList());
}

void tst_carddav::firstImport_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("sync");
    QTest::newRow("plain, sync-collection") << false << true;
    QTest::newRow("plain, ETags only") << false << false;
    QTest::newRow("TLS, sync-collection") << true << true;
}

// Follows a first import from end to end: fetch the cards, turn them into entries, store those,
// then read the contacts back and compare them with the sample cards they came from.
void tst_carddav::firstImport()
{
    QFETCH(bool, tls);
    QFETCH(bool, sync);
    TestFolders folders;
    store::DataView view(folders.data());
    const DavBook family = book(*server(tls), QStringLiteral("family"), sync);
    QList<int> progress;
    // The null pointer stands in the place of the cancel flag that cancelWhileStalled() passes. A
    // QCOMPARE failing inside the callback leaves just the callback, so the fetch itself carries
    // on.
    const OnlineFetch fetched = OnlineBook::fetchAll(account(tls), family, nullptr, [&](int done, int total) {
        QCOMPARE(total, 203);
        progress << done;
    });
    QVERIFY2(fetched.ok(), qPrintable(fetched.failure.text));
    QCOMPARE(fetched.cards.size(), 203);
    // Progress starts at 0 and moves by batches of 100 cards: 203 cards take three batches, the
    // last holding 3.
    QCOMPARE(progress, (QList<int> { 0, 100, 200, 203 }));
    // The token is what the next update starts from. A book without sync-collection gives none,
    // and its updates compare ETags instead.
    QCOMPARE(fetched.changes.syncToken.isEmpty(), !sync);

    const QString bookUrl = family.url.toString();
    const QList<ImportEntry> entries = OnlineBook::entries(view, bookUrl, fetched.cards);
    QCOMPARE(entries.size(), 203);
    int refused = 0;
    // Cards that cannot be imported still become entries, with the reason attached and the action
    // set to Skip, so that nothing from the server vanishes silently and the counts add up to 203.
    for (const ImportEntry &e : entries) {
        if (e.onlySkip) {
            ++refused;
            QCOMPARE(e.action, ImportAction::Skip);
            QVERIFY(!e.card.problems.isEmpty());
        }
    }
    QCOMPARE(refused, 3); // two groups and the card the reader refuses

    const ImportSummary summary = ContactImport::store(view, entries);
    QVERIFY2(summary.ok(), qPrintable(summary.failure.sentence));
    QCOMPARE(summary.added, 200);
    QCOMPARE(summary.skipped, 3);

    const QList<QVariantMap> rows = store::queryList(view, QStringLiteral("contacts"));
    QCOMPARE(rows.size(), 200);
    // Keyed by UID because the order of the stored rows is not what is tested here.
    QHash<QString, QVariantMap> byUid;
    for (const QVariantMap &row : rows) {
        byUid.insert(row.value(QStringLiteral("davuid")).toString(), row);
        // These link fields tie a contact to its card. Later updates need them to find the
        // contact, to see whether the server's version is newer and whether the contact was edited
        // here.
        QCOMPARE(row.value(QStringLiteral("davbook")).toString(), bookUrl);
        QVERIFY(!row.value(QStringLiteral("davetag")).toString().isEmpty());
        QCOMPARE(row.value(QStringLiteral("davsum")).toString().size(), 40);
    }
    // Each digest is that of the contact's fields as stored: nothing counts as changed here yet.
    const QHash<QString, LinkedContact> linked = OnlineContacts::linked(view, bookUrl);
    QCOMPARE(linked.size(), 200);
    for (const LinkedContact &c : linked)
        QVERIFY2(!c.changedHere(), qPrintable(c.href));
    // Sample card 0 takes the first given name in the list. Card 3 is one with a Chinese name, as
    // 3 % 7 is 3, so between them they check accented and CJK text through fetch, import and
    // storage.
    QCOMPARE(byUid.value(QStringLiteral("card-0")).value(QStringLiteral("fname")).toString(),
        QStringLiteral("Élodie"));
    QCOMPARE(byUid.value(QStringLiteral("card-3")).value(QStringLiteral("fname")).toString(),
        QStringLiteral("小明"));
    QCOMPARE(byUid.value(QStringLiteral("card-3")).value(QStringLiteral("lname")).toString(),
        QStringLiteral("王3"));
    // The link is stored as a path without scheme, host or port, which is also how
    // changedOnBothSides() looks a contact up.
    QCOMPARE(byUid.value(QStringLiteral("card-7")).value(QStringLiteral("davhref")).toString(),
        QStringLiteral("/anna/family/card-7.vcf"));
    // Card 1 is odd and so has the category Family, which the import keeps in the notes.
    QVERIFY(
        byUid.value(QStringLiteral("card-1")).value(QStringLiteral("notes")).toString().contains(u"Family"));
    // Card 20 is a multiple of 10 and so has a photo. The contact holds the path of a picture
    // file, which has to exist once the import is stored.
    const QString photo = byUid.value(QStringLiteral("card-20")).value(QStringLiteral("cimage")).toString();
    QVERIFY2(QFileInfo(photo).isFile(), qPrintable(photo));
}

namespace {

// Indexes an update plan by card UID so that a test can look items up whatever their order. Two
// items with one UID would collapse into one, which the size check on the result would reveal.
QHash<QString, UpdateItem> byUid(const QList<UpdateItem> &items)
{
    QHash<QString, UpdateItem> all;
    for (const UpdateItem &item : items) {
        // A deleted card has no entry from the server, so its UID is taken from the contact's
        // link: "/anna/update-sync/card-5.vcf" gives "card-5.vcf" and then "card-5".
        const QString uid = item.kind == UpdateItem::Kind::Deleted
            ? item.local.href.section(u'/', -1).section(u'.', 0, 0)
            : item.entry.origin.value(QStringLiteral("davuid"));
        all.insert(uid, item);
    }
    return all;
}

// Imports the whole book into the view's data folder and stores the account with its token.
OnlineAccount importWhole(store::DataView &view, const DavAccount &account, const DavBook &book)
{
    const OnlineFetch fetched = OnlineBook::fetchAll(account, book);
    const QList<ImportEntry> entries = OnlineBook::entries(view, book.url.toString(), fetched.cards);
    const ImportSummary summary = ContactImport::store(view, entries);
    OnlineAccount stored;
    stored.server = account.server;
    stored.userName = account.userName;
    stored.book = book.url.toString();
    stored.syncToken = fetched.changes.syncToken;
    // The token is saved only after both steps worked. Saved after a failed store, it would tell
    // the next update that those cards had already been received.
    if (fetched.ok() && summary.ok())
        stored.save(view);
    return stored;
}

} // namespace

// Runs one update cycle twice, once by sync token and once by comparing ETags, and expects the
// same plan and the same stored result from both. Each round has its own book and data folder, so
// the second does not see the first one's changes.
void tst_carddav::updateAfterServerChanges()
{
    for (bool sync : { true, false }) {
        const QString name = sync ? QStringLiteral("update-sync") : QStringLiteral("update-etags");
        fill(m_plain, name, 30);
        TestFolders folders;
        store::DataView view(folders.data());
        const DavBook b = book(m_plain, name, sync);
        importWhole(view, account(false), b);
        QCOMPARE(store::queryList(view, QStringLiteral("contacts")).size(), 30);

        // On the phone: three cards changed, two added, two deleted.
        for (int i : { 1, 2, 3 })
            QVERIFY(m_plain.put(QStringLiteral("anna"), name, QStringLiteral("card-%1.vcf").arg(i),
                testing::sampleCard(i, QStringLiteral("Moved house"))));
        for (int i : { 40, 41 })
            QVERIFY(m_plain.put(
                QStringLiteral("anna"), name, QStringLiteral("card-%1.vcf").arg(i), testing::sampleCard(i)));
        for (int i : { 5, 6 })
            QVERIFY(m_plain.remove(QStringLiteral("anna"), name, QStringLiteral("card-%1.vcf").arg(i)));

        const OnlineAccount stored = OnlineAccount::load(view);
        QCOMPARE(stored.syncToken.isEmpty(), !sync);
        // Maps each linked card's path to the version stored here. Without a sync token this is
        // what the fetch has to compare with the server to find new, changed and deleted cards.
        QHash<QString, QString> etags;
        for (const LinkedContact &c : OnlineContacts::linked(view, stored.book))
            etags.insert(c.href, c.etag);
        QList<int> progress;
        const OnlineFetch changes = OnlineBook::fetchChanges(
            account(false), b, stored.syncToken, etags, nullptr, [&](int done, int) { progress << done; });
        QVERIFY2(changes.ok(), qPrintable(changes.failure.text));
        // Three changed and two added cards make five. The two deleted ones are reported without a
        // card to fetch, which is why the plan below has seven items.
        QCOMPARE(changes.cards.size(), 5); // only what changed is fetched
        QCOMPARE(progress.last(), 5);

        QList<UpdateItem> items = OnlineBook::plan(view, stored.book, changes);
        const QHash<QString, UpdateItem> plan = byUid(items);
        QCOMPARE(plan.size(), 7);
        for (const char *uid : { "card-1", "card-2", "card-3" }) {
            QCOMPARE(plan.value(QLatin1String(uid)).kind, UpdateItem::Kind::Changed);
            QVERIFY(plan.value(QLatin1String(uid)).take);
        }
        for (const char *uid : { "card-40", "card-41" }) {
            QCOMPARE(plan.value(QLatin1String(uid)).kind, UpdateItem::Kind::New);
            QVERIFY(plan.value(QLatin1String(uid)).take);
        }
        for (const char *uid : { "card-5", "card-6" }) {
            QCOMPARE(plan.value(QLatin1String(uid)).kind, UpdateItem::Kind::Deleted);
            QVERIFY(!plan.value(QLatin1String(uid)).take); // kept unless the person says otherwise
        }
        // The person deletes one of the two.
        for (UpdateItem &item : items) {
            if (item.kind == UpdateItem::Kind::Deleted
                && item.local.href.endsWith(QLatin1String("card-5.vcf")))
                item.take = true;
        }
        // The new token is handed to apply() along with the items, and the rest of the account
        // stays as it was loaded. The stored token then matches the contacts just written.
        OnlineAccount next = stored;
        next.syncToken = changes.changes.syncToken;
        const ImportSummary summary = OnlineBook::apply(view, items, next);
        QVERIFY2(summary.ok(), qPrintable(summary.failure.sentence));
        QCOMPARE(summary.added, 2);
        QCOMPARE(summary.updated, 3);
        QCOMPARE(summary.deleted, 1);

        QHash<QString, QVariantMap> rows;
        for (const QVariantMap &row : store::queryList(view, QStringLiteral("contacts")))
            rows.insert(row.value(QStringLiteral("davuid")).toString(), row);
        // 30 imported, 2 added and 1 deleted leave 31. The contact of card-6, gone from the server
        // but not taken for deletion, is among them.
        QCOMPARE(rows.size(), 30 + 2 - 1);
        QVERIFY(rows.value(QStringLiteral("card-2"))
                    .value(QStringLiteral("notes"))
                    .toString()
                    .startsWith(u"Moved house"));
        QVERIFY(!rows.contains(QStringLiteral("card-5")));
        // The one kept lives only here now: no longer tied to a card.
        int unlinked = 0;
        // Counts contacts without a link, which has to be card-6's alone. Still linked, it would
        // turn up as deleted again in the next update.
        for (const QVariantMap &row : std::as_const(rows))
            unlinked += row.value(QStringLiteral("davhref")).toString().isEmpty() ? 1 : 0;
        QCOMPARE(unlinked, 1);
        if (sync)
            QCOMPARE(OnlineAccount::load(view).syncToken, changes.changes.syncToken);

        // Nothing changed since: an update finds nothing to do.
        etags.clear();
        for (const LinkedContact &c : OnlineContacts::linked(view, stored.book))
            etags.insert(c.href, c.etag);
        // Uses the token as loaded from the data folder, not the one in memory, so it also tests
        // that apply() saved it.
        const OnlineFetch again
            = OnlineBook::fetchChanges(account(false), b, OnlineAccount::load(view).syncToken, etags);
        QVERIFY(again.ok());
        QCOMPARE(again.cards.size(), 0);
        QCOMPARE(OnlineBook::plan(view, stored.book, again).size(), 0);
    }
}

void tst_carddav::changedOnBothSides_data()
{
    QTest::addColumn<bool>("takeServers");
    QTest::newRow("the person keeps this computer's version") << false;
    QTest::newRow("the person takes the server's version") << true;
}

// Edits one contact here and the same card on the server, then settles the conflict either way.
// The update has to notice the clash, default to the local version and leave nothing to ask about
// afterwards.
void tst_carddav::changedOnBothSides()
{
    QFETCH(bool, takeServers);
    // The two rows need separate books, because each changes card-2 on the server and expects to
    // start from the untouched card.
    const QString name = takeServers ? QStringLiteral("both-take") : QStringLiteral("both-keep");
    fill(m_plain, name, 5);
    TestFolders folders;
    store::DataView view(folders.data());
    const DavBook b = book(m_plain, name);
    const OnlineAccount stored = importWhole(view, account(false), b);

    // Here: the cell phone of card-2 is changed in the contact editor.
    const QHash<QString, LinkedContact> here = OnlineContacts::linked(view, stored.book);
    const qint64 recno = here.value(QStringLiteral("/anna/%1/card-2.vcf").arg(name)).recno;
    QVERIFY(recno > 0);
    {
        // The edit goes through a second data view with record buffering, so it has to be
        // committed before the view that plans the update can see it. The block closes this view
        // before the update begins.
        store::DataView editor(folders.data());
        store::Table &contacts = editor.open(QStringLiteral("contacts"), store::Buffering::Record);
        QVERIFY(contacts.goTo(recno));
        contacts.setValue(QStringLiteral("cellphone"), QStringLiteral("0123 typed here"));
        QVERIFY(contacts.commit(true));
    }
    // There: the same card gets a note.
    QVERIFY(m_plain.put(QStringLiteral("anna"), name, QStringLiteral("card-2.vcf"),
        testing::sampleCard(2, QStringLiteral("Changed on the phone"))));

    QHash<QString, QString> etags;
    for (const LinkedContact &c : OnlineContacts::linked(view, stored.book))
        etags.insert(c.href, c.etag);
    const OnlineFetch changes = OnlineBook::fetchChanges(account(false), b, stored.syncToken, etags);
    QVERIFY(changes.ok());
    QList<UpdateItem> items = OnlineBook::plan(view, stored.book, changes);
    QCOMPARE(items.size(), 1);
    // The kind Both needs two signs: the server's version differs from the stored one, and the
    // contact's fields no longer match the digest taken at import.
    QCOMPARE(items[0].kind, UpdateItem::Kind::Both);
    QVERIFY(!items[0].take); // nothing typed here is lost unless the person chooses so
    const QStringList differences = OnlineBook::differences(items[0].local.values, items[0].entry.card);
    // Just the cell phone and the notes differ. More lines would mean that fields nobody touched
    // are shown to the person as conflicts.
    QCOMPARE(differences.size(), 2);
    QVERIFY(differences.join(u'\n').contains(QLatin1String("0123 typed here")));
    QVERIFY(differences.join(u'\n').contains(QLatin1String("Changed on the phone")));

    items[0].take = takeServers;
    OnlineAccount next = stored;
    next.syncToken = changes.changes.syncToken;
    // Applied in the row that keeps the local version too, because the refused version has to be
    // recorded as seen. Otherwise the last check would find the same conflict again.
    QVERIFY(OnlineBook::apply(view, items, next).ok());
    store::DataView after(folders.data());
    store::Table &contacts = after.open(QStringLiteral("contacts"));
    QVERIFY(contacts.goTo(recno));
    // One side wins for the whole contact, without merging: keeping leaves the typed number and no
    // new note, taking brings the note and drops the number.
    QCOMPARE(contacts.text(QStringLiteral("cellphone")) == QLatin1String("0123 typed here"), !takeServers);
    QCOMPARE(
        contacts.text(QStringLiteral("notes")).contains(QLatin1String("Changed on the phone")), takeServers);

    // The next update does not ask again about the version already seen.
    etags.clear();
    for (const LinkedContact &c : OnlineContacts::linked(view, stored.book))
        etags.insert(c.href, c.etag);
    const OnlineFetch again
        = OnlineBook::fetchChanges(account(false), b, OnlineAccount::load(view).syncToken, etags);
    QCOMPARE(OnlineBook::plan(view, stored.book, again).size(), 0);
}

void tst_carddav::serverStoppedMidFetch()
{
    // The fetch asks for the next batches while earlier answers are still being read, at most eight
    // answers ahead, so the first progress (one batch read) can come as late as the ninth request. With
    // fifteen batches the server is stopped while some are still to be asked for, however slow the
    // machine.
    RadicaleServer s(false);
    QVERIFY(s.start());
    QVERIFY(s.makeBook(QStringLiteral("anna"), QStringLiteral("big"), QStringLiteral("big")));
    QByteArray all;
    // 1500 cards at 100 a batch are the fifteen batches mentioned above.
    for (int i = 0; i < 1500; ++i)
        all += testing::sampleCard(i);
    QVERIFY(s.putBook(QStringLiteral("anna"), QStringLiteral("big"), all));
    int stoppedAt = -1;
    const OnlineFetch fetched = OnlineBook::fetchAll(
        account(false, s.address()), book(s, QStringLiteral("big")), nullptr, [&](int done, int) {
            // The first report is 0 cards, before anything has been read, so it is passed over.
            // The second condition makes sure that the server is stopped once, at the first batch,
            // and that stoppedAt keeps that value.
            if (done > 0 && stoppedAt < 0) {
                stoppedAt = done;
                s.stop();
            }
        });
    // 900 cards are nine batches, which leaves at least six of the fifteen unread when the server
    // goes. Beyond that the fetch might have finished, and the failure checks below would prove
    // nothing.
    QVERIFY2(stoppedAt > 0 && stoppedAt <= 900, qPrintable(QString::number(stoppedAt)));
    QVERIFY(!fetched.ok());
    QCOMPARE(fetched.failure.kind, DavFailure::Kind::Dropped);
    QVERIFY(fetched.cards.isEmpty()); // nothing half-fetched is offered for storing
    QVERIFY(fetched.failure.text.contains(QLatin1String("Nothing was stored")));
}

void tst_carddav::stalledServer()
{
    DavAccount a = account(false);
    // Two seconds without an answer count as a stall here, which keeps the test short.
    a.stallTimeoutMs = 2000;
    m_plain.pause();
    const OnlineFetch fetched = OnlineBook::fetchAll(a, book(m_plain, QStringLiteral("work")));
    // Resumed before anything is checked: a failing QCOMPARE returns at once and would leave the
    // shared server paused for the later tests.
    m_plain.resume();
    QCOMPARE(fetched.failure.kind, DavFailure::Kind::Stalled);
    QVERIFY(fetched.cards.isEmpty());
}

void tst_carddav::cancelWhileStalled()
{
    TestFolders folders;
    store::DataView view(folders.data());
    // Written by this thread while the fetching thread reads it, hence atomic. It is declared
    // outside the thread and outlives it, as the join below comes first.
    std::atomic<bool> cancel { false };
    m_tls.pause();
    OnlineFetch fetched;
    std::thread worker([&] {
        fetched = OnlineBook::fetchAll(account(true), book(m_tls, QStringLiteral("family")), &cancel);
    });
    // Half a second gives the fetch time to reach the paused server, so that Cancel arrives while
    // it waits for an answer and not before it has begun.
    QTest::qWait(500);
    cancel = true;
    // The join has to come before the server is resumed, or the fetch could get its answer after
    // all, and before fetched is read, since the other thread writes it.
    worker.join(); // returns within a second or so of Cancel, long before any time-out
    m_tls.resume();
    QCOMPARE(fetched.failure.kind, DavFailure::Kind::Cancelled);
    QVERIFY(fetched.cards.isEmpty());
    QCOMPARE(store::queryList(view, QStringLiteral("contacts")).size(), 0);
}

void tst_carddav::fiveThousandCards()
{
    QByteArray all;
    for (int i = 0; i < 5000; ++i)
        all += testing::sampleCard(i);
    // The book is uploaded in one request, which spares the test 5000 separate ones. The fetch
    // then takes fifty batches of 100.
    QVERIFY(m_plain.putBook(QStringLiteral("anna"), QStringLiteral("many"), all));
    TestFolders folders;
    store::DataView view(folders.data());
    const DavBook b = book(m_plain, QStringLiteral("many"));
    int last = 0;
    const OnlineFetch fetched
        = OnlineBook::fetchAll(account(false), b, nullptr, [&](int done, int) { last = done; });
    QVERIFY2(fetched.ok(), qPrintable(fetched.failure.text));
    QCOMPARE(fetched.cards.size(), 5000);
    // The last report has to reach the full count, so a progress bar driven by it would not stop
    // short.
    QCOMPARE(last, 5000);
    const ImportSummary summary
        = ContactImport::store(view, OnlineBook::entries(view, b.url.toString(), fetched.cards));
    QVERIFY2(summary.ok(), qPrintable(summary.failure.sentence));
    QCOMPARE(summary.added, 5000);
}

// The answers are read on workers while the next ones are asked for, and reading one reads its cards
// side by side on Qt's shared workers: with no more of those than a small computer has (here one), a
// worker reading an answer must not wait for a card that no worker is left to read.
void tst_carddav::fetchWithOneWorker()
{
    QThreadPool *shared = QThreadPool::globalInstance();
    const int workers = shared->maxThreadCount();
    shared->setMaxThreadCount(1);
    // Restores the limit however the test ends, including an early return from a failing check.
    // The pool is shared by the whole process, so the limit would otherwise stay at one.
    const auto restore = qScopeGuard([&] { shared->setMaxThreadCount(workers); });
    const DavBook family = book(m_plain, QStringLiteral("family"));
    const DavAccount anna = account(false);
    OnlineFetch fetched;
    // The fetch runs on a thread outside the pool, so the pool's single worker is left for reading
    // answers and this thread is free to watch the time.
    std::unique_ptr<QThread> fetching(
        QThread::create([&] { fetched = OnlineBook::fetchAll(anna, family, nullptr, {}); }));
    fetching->start();
    if (!fetching->wait(QDeadlineTimer(120000)))
        qFatal("The fetch of 203 cards did not end within two minutes: its workers wait for each other");
    QVERIFY2(fetched.ok(), qPrintable(fetched.failure.text));
    QCOMPARE(fetched.cards.size(), 203);
}

// Runs without a GUI application, so no display is needed. The core application it creates
// provides the event loop that QTest::qWait() uses.
QTEST_GUILESS_MAIN(tst_carddav)
#include "tst_carddav.moc"
