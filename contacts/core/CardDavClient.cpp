/*
 * Finds the address books of an account over CardDAV, lists their cards or what changed in them,
 * and fetches the card texts in batches. discover() goes from the address to the principal, its
 * homes and their books, leaving out the steps the address itself already answers. list() and
 * changes() give the card addresses, which fetch() takes. The first failure stays in m_failure and
 * is not cleared again: from then on no further request is sent, so a client that failed has to be
 * replaced. Results may be empty for that reason, and failed() tells the difference.
 */
#include "CardDavClient.h"

#include "DavXml.h"

#include <QFuture>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace contacts {

namespace {

// These names are the keys under which the properties of an answer are looked up: the XML
// namespace followed by the local name. The WebDAV namespace, DAV:, ends in a colon itself; the
// CardDAV names need one added.
const QString principalProperty = DavXml::dav + QStringLiteral("current-user-principal");
const QString homeProperty = DavXml::cardDav + QStringLiteral(":addressbook-home-set");
const QString typeProperty = DavXml::dav + QStringLiteral("resourcetype");
const QString nameProperty = DavXml::dav + QStringLiteral("displayname");
const QString reportsProperty = DavXml::dav + QStringLiteral("supported-report-set");
const QString etagProperty = DavXml::dav + QStringLiteral("getetag");
const QString dataProperty = DavXml::cardDav + QStringLiteral(":address-data");
const QString addressBookType = DavXml::cardDav + QStringLiteral(":addressbook");
const QString collectionType = DavXml::dav + QStringLiteral("collection");
const QString syncReport = DavXml::dav + QStringLiteral("sync-collection");

// The same resource whether the server writes its address whole or as a path, encoded or not.
QString samePath(const QUrl &base, const QString &href)
{
    return base.resolved(QUrl(href)).path(QUrl::FullyDecoded);
}

DavBook bookOf(const QUrl &url, const DavResource &r)
{
    DavBook book;
    book.url = url;
    book.displayName = r.text(nameProperty).trimmed();
    if (book.displayName.isEmpty()) {
        QString path = url.path();
        // The closing slashes have to go first, or the last section would be empty:
        // /dav/home/friends/ gives friends.
        while (path.endsWith(u'/'))
            path.chop(1);
        book.displayName = path.section(u'/', -1);
    }
    book.syncOffered = r.properties.value(reportsProperty).elements.contains(syncReport);
    return book;
}

// One multiget answer read: its cards, prepared as the caller asked.
struct Batch
{
    QList<DavCard> cards;
    QString error;
};

Batch readBatch(const QByteArray &body, const CardDavClient::Prepare &prepare)
{
    Batch read;
    const DavMultistatus found = DavXml::read(body);
    read.error = found.error;
    for (const DavResource &r : found.resources) {
        // A card the server could not give, such as one deleted since it was listed (404), is left
        // out without an error. The result can therefore hold fewer cards than were asked for.
        if (r.status / 100 != 2 || !r.has(dataProperty))
            continue;
        read.cards << DavCard { r.href, r.text(etagProperty).trimmed(), r.text(dataProperty).toUtf8(),
            nullptr };
    }
    // Runs on the worker that read the answer. Several batches can be read at once, so whatever
    // the caller's function shares between calls must stand being used from several threads.
    if (prepare && read.error.isEmpty())
        prepare(read.cards);
    return read;
}

} // namespace

CardDavClient::CardDavClient(DavAccount account, const std::atomic<bool> *cancel)
    : m_http(std::move(account), cancel)
{
    const DavHttp::Start start = DavHttp::start(m_http.account().server);
    // The account was moved into m_http, so its address is read back from there. An address that
    // cannot be used is recorded as the failure at once, and no later call sends a request.
    m_start = start.url;
    if (start.failure.failed())
        m_failure
            = DavFailure::make(DavFailure::Kind::Address, m_http.account().server, start.failure.sentence);
}

QString CardDavClient::server() const
{
    // Falls back to the address as typed, so that a failure over an unusable address still has
    // something to name.
    return m_start.isValid() ? m_start.host() : m_http.account().server.trimmed();
}

void CardDavClient::fail(DavFailure failure)
{
    // The first failure is the cause; what follows from it must not take its place.
    if (!m_failure.isFailure())
        m_failure = std::move(failure);
}

bool CardDavClient::take(const DavReply &reply, DavMultistatus &into)
{
    if (reply.failure.isFailure()) {
        fail(reply.failure);
        return false;
    }
    if (reply.status >= 500) {
        fail(DavFailure::make(
            DavFailure::Kind::Server, server(), QStringLiteral("HTTP %1").arg(reply.status)));
        return false;
    }
    // Any other answer below 500 returns false without recording a failure. This lets the caller
    // try another way: discover() asks at / after the well-known address, and changes() falls back
    // to a listing.
    if (reply.status != 207)
        return false;
    into = DavXml::read(reply.body);
    if (!into.error.isEmpty()) {
        fail(DavFailure::make(DavFailure::Kind::Server, server(), into.error));
        return false;
    }
    return true;
}

DavMultistatus CardDavClient::propfind(const QUrl &url, const QStringList &properties, int depth)
{
    DavMultistatus answer;
    if (!failed())
        take(m_http.request("PROPFIND", url, DavXml::propfind(properties), depth), answer);
    return answer;
}

DavMultistatus CardDavClient::report(const QUrl &url, const QByteArray &body, int depth)
{
    DavMultistatus answer;
    if (failed())
        return answer;
    const DavReply reply = m_http.request("REPORT", url, body, depth);
    if (!take(reply, answer) && !failed())
        fail(DavFailure::make(
            DavFailure::Kind::Server, server(), QStringLiteral("HTTP %1").arg(reply.status)));
    return answer;
}

QUrl CardDavClient::principal(const QUrl &start)
{
    const DavMultistatus found = propfind(start, { principalProperty }, 0);
    for (const DavResource &r : found.resources) {
        const QStringList hrefs = r.properties.value(principalProperty).hrefs;
        // The href may be a bare path, so it is resolved against the address that was asked.
        if (!hrefs.isEmpty())
            return start.resolved(QUrl(hrefs.first()));
    }
    return {};
}

QList<QUrl> CardDavClient::homes(const QUrl &principal)
{
    QList<QUrl> all;
    const DavMultistatus found = propfind(principal, { homeProperty }, 0);
    for (const DavResource &r : found.resources) {
        for (const QString &href : r.properties.value(homeProperty).hrefs)
            all << principal.resolved(QUrl(href));
    }
    return all;
}

QList<DavBook> CardDavClient::books(const QUrl &home)
{
    QList<DavBook> all;
    const DavMultistatus found = propfind(home, { typeProperty, nameProperty, reportsProperty }, 1);
    for (const DavResource &r : found.resources) {
        // Depth 1 answers for the home itself and for what lies directly in it; only entries typed
        // as address books count.
        if (r.properties.value(typeProperty).elements.contains(addressBookType))
            all << bookOf(home.resolved(QUrl(r.href)), r);
    }
    return all;
}

QList<DavBook> CardDavClient::discover()
{
    if (failed())
        return {};
    QList<QUrl> homeSet;
    QList<DavBook> found;
    QUrl who;
    if (m_start.path() == u"/") {
        // RFC 6764: the well-known address leads to the service; a server without it may answer at /.
        QUrl wellKnown = m_start;
        wellKnown.setPath(QStringLiteral("/.well-known/carddav"));
        who = principal(wellKnown);
        if (!who.isValid() && !failed())
            who = principal(m_start);
    } else {
        // An address with a path: the principal, the home or the book itself.
        const DavMultistatus here = propfind(
            m_start, { principalProperty, homeProperty, typeProperty, nameProperty, reportsProperty }, 0);
        for (const DavResource &r : here.resources) {
            // Only the entry for the address itself may say what that address is.
            if (samePath(m_start, r.href) != m_start.path(QUrl::FullyDecoded))
                continue;
            if (r.properties.value(typeProperty).elements.contains(addressBookType))
                found << bookOf(m_start, r);
            for (const QString &href : r.properties.value(homeProperty).hrefs)
                homeSet << m_start.resolved(QUrl(href));
            if (!r.properties.value(principalProperty).hrefs.isEmpty())
                who = m_start.resolved(QUrl(r.properties.value(principalProperty).hrefs.first()));
        }
    }
    // Asked only when the address gave neither a book nor a home. A home that names just its
    // principal, for instance, leads through who to the home set and from there to the books.
    if (found.isEmpty() && homeSet.isEmpty() && who.isValid())
        homeSet = homes(who);
    for (const QUrl &home : std::as_const(homeSet))
        found << books(home);
    if (failed())
        return {};
    if (found.isEmpty()) {
        fail(DavFailure::make(DavFailure::Kind::NotCardDav, server()));
        return {};
    }
    // Counting costs one listing for each book, and a failure in any of them gives up the whole
    // result.
    for (DavBook &book : found) {
        const QList<DavCardRef> cards = listing(book.url);
        if (failed())
            return {};
        book.cards = int(cards.size());
    }
    return found;
}

QList<DavCardRef> CardDavClient::listing(const QUrl &book)
{
    QList<DavCardRef> cards;
    const DavMultistatus found = propfind(book, { typeProperty, etagProperty }, 1);
    for (const DavResource &r : found.resources) {
        // A depth 1 answer includes the book itself, which is a collection and not a card.
        if (r.properties.value(typeProperty).elements.contains(collectionType) || !r.has(etagProperty))
            continue;
        cards << DavCardRef { r.href, r.text(etagProperty).trimmed() };
    }
    return cards;
}

DavChanges CardDavClient::list(const DavBook &book)
{
    if (book.syncOffered) {
        // An empty token asks for every card, and the answer brings the token to start from next
        // time.
        DavChanges all = changes(book, QString());
        all.full = true;
        return all;
    }
    DavChanges all;
    all.full = true;
    all.present = listing(book.url);
    return all;
}

DavChanges CardDavClient::changes(const DavBook &book, const QString &token)
{
    DavChanges result;
    if (failed())
        return result;
    if (book.syncOffered) {
        const DavReply reply = m_http.request("REPORT", book.url, DavXml::syncCollection(token), 0);
        DavMultistatus found;
        if (take(reply, found)) {
            result.syncToken = found.syncToken;
            for (const DavResource &r : found.resources) {
                // In a sync answer a 404 marks a card that was deleted. The book's own entry can
                // appear as well and is not a card.
                if (r.status == 404)
                    result.removed << r.href;
                else if (r.has(etagProperty)
                    && samePath(book.url, r.href) != book.url.path(QUrl::FullyDecoded))
                    result.present << DavCardRef { r.href, r.text(etagProperty).trimmed() };
            }
            // With a token, a card missing from the present ones is merely unchanged, and only the
            // removed list tells of deletions. Without a token the present list is the whole book.
            result.full = token.isEmpty();
            return result;
        }
        if (failed())
            return result;
        // A token the server no longer knows (403 or 409, valid-sync-token): compare the ETags instead.
    }
    // This way gives no sync token and no removed list; deletions show only as cards missing from
    // the listing.
    result.present = listing(book.url);
    result.full = true;
    return result;
}

QList<DavCard> CardDavClient::fetch(const QUrl &book, const QStringList &hrefs,
    const std::function<void(int, int)> &progress, int batch, const Prepare &prepare)
{
    QList<DavCard> cards;
    cards.reserve(hrefs.size());
    const int total = int(hrefs.size());
    // Each answer is read (and its cards prepared) on a worker while the next batches are asked for, so
    // that this happens while the server puts the next answers together instead of after them. The
    // fetching never waits for a worker, unless a few answers are waiting to be read already.
    constexpr int mostWaiting = 8;
    // The answers are read on workers of their own: reading one reads its cards side by side on Qt's
    // shared workers and waits for them, which never ends if every shared worker is reading an answer
    // (on a computer with two cores there are two). The pool outlives the futures below.
    QThreadPool readers;
    QList<std::pair<QFuture<Batch>, int>> reading; // with how many cards are done after it
    auto takeRead = [&](bool wait) {
        // Only the oldest answer is looked at, so the cards keep the order of the batches even
        // when a later one is read sooner. With eight waiting, this blocks until the oldest is
        // read.
        while (!reading.isEmpty() && !failed()
            && (wait || reading.size() >= mostWaiting || reading.first().first.isFinished())) {
            auto [future, done] = reading.takeFirst();
            Batch read = future.result();
            if (!read.error.isEmpty()) {
                fail(DavFailure::make(DavFailure::Kind::Server, server(), read.error));
                break;
            }
            cards << std::move(read.cards);
            if (progress)
                progress(done, total);
        }
    };
    // The batch size must be at least 1, or the loop would not move on. For 250 cards at 100 each,
    // progress reports 100, 200 and 250, counting cards asked for and not cards received.
    for (int from = 0; from < total && !failed(); from += batch) {
        DavReply reply = m_http.request("REPORT", book, DavXml::multiget(hrefs.mid(from, batch)), 1);
        takeRead(false);
        // A failure found in an earlier batch comes first, and the reply just received is dropped
        // unread.
        if (failed())
            break;
        if (reply.failure.isFailure()) {
            fail(reply.failure);
            break;
        }
        if (reply.status != 207) {
            fail(DavFailure::make(
                DavFailure::Kind::Server, server(), QStringLiteral("HTTP %1").arg(reply.status)));
            break;
        }
        reading.append({ QtConcurrent::run(&readers, readBatch, std::move(reply.body), prepare),
            std::min(from + batch, total) });
    }
    takeRead(true);
    for (auto &given : reading)
        given.first.waitForFinished(); // given up: the workers finish before their answers go
    // Cards already read are dropped too, so the caller gets everything that was read or nothing.
    if (failed())
        return {};
    return cards;
}

} // namespace contacts
