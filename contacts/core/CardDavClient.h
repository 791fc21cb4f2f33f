#pragma once

#include "DavHttp.h"
#include "DavXml.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

namespace contacts {

struct ContactCard;

/// An address book found on the server.
struct DavBook
{
    QUrl url;
    QString displayName; ///< the name the server gives it, else the last part of its address
    int cards = -1; ///< how many cards it holds; -1 when not counted
    bool syncOffered = false; ///< the server offers sync-collection for it
};

/// One card's address and version on the server.
struct DavCardRef
{
    QString href;
    QString etag;
};

/// One card fetched: its address, version and text.
struct DavCard
{
    QString href;
    QString etag;
    QByteArray data;
    /// The card as the vCard reader read it while the next batch was fetched; empty when it was not
    /// read then (it is read when it is used).
    std::shared_ptr<const ContactCard> read;
};

/// What changed in a book since a sync token (or, without one, everything there is).
struct DavChanges
{
    QList<DavCardRef> present; ///< changed and new cards (everything, for a full listing)
    QStringList removed; ///< hrefs of cards deleted on the server
    QString syncToken; ///< the token to ask from next time; empty when the server offers none
    bool full = false; ///< `present` lists every card of the book (a listing, not changes)
};

/// A CardDAV client that only reads (RFC 6352, 6764, 6578): finds the address books of an account,
/// counts their cards, lists and fetches them in batches, and asks for what changed since last time.
/// Blocking: run it off the GUI thread. Every call gives up when `cancel` is set.
class CardDavClient
{
public:
    explicit CardDavClient(DavAccount account, const std::atomic<bool> *cancel = nullptr);

    /// Finds the account's address books: /.well-known/carddav (unless the address names a path),
    /// then current-user-principal and addressbook-home-set. Counts the cards of each.
    QList<DavBook> discover();
    /// Every card's href and ETag, and a sync token where the server offers one.
    DavChanges list(const DavBook &book);
    /// What changed since the token; a token the server no longer knows gives a full listing.
    DavChanges changes(const DavBook &book, const QString &token);
    /// What to do with each batch of cards as it comes, on a worker thread while the next one is fetched.
    using Prepare = std::function<void(QList<DavCard> &)>;
    /// Fetches the cards by addressbook-multiget, `batch` at a time; `progress(done, total)` after each.
    QList<DavCard> fetch(const QUrl &book, const QStringList &hrefs,
        const std::function<void(int, int)> &progress = {}, int batch = 100, const Prepare &prepare = {});

    const DavFailure &failure() const { return m_failure; }
    bool failed() const { return m_failure.isFailure(); }
    QString server() const; ///< the host, as failures name it
    QList<QByteArray> log() const { return m_http.log(); }

private:
    DavMultistatus propfind(const QUrl &url, const QStringList &properties, int depth);
    DavMultistatus report(const QUrl &url, const QByteArray &body, int depth);
    bool take(const DavReply &reply, DavMultistatus &into);
    QUrl principal(const QUrl &start);
    QList<QUrl> homes(const QUrl &principal);
    QList<DavBook> books(const QUrl &home);
    QList<DavCardRef> listing(const QUrl &book);
    void fail(DavFailure failure);

    QUrl m_start;
    DavHttp m_http;
    DavFailure m_failure;
};

} // namespace contacts
