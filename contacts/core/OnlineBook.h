#pragma once

#include "CardDavClient.h"
#include "ContactImport.h"
#include "OnlineContacts.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

namespace contacts {

/// What a fetch from an online address book gave: the cards, what changed, or why it failed.
struct OnlineFetch
{
    DavBook book;
    QList<DavCard> cards; ///< the cards fetched (for an update: only the changed and new ones)
    DavChanges changes;
    DavFailure failure;
    bool ok() const { return !failure.isFailure(); }
};

/// One line of an update from the online address book.
struct UpdateItem
{
    enum class Kind { New, Changed, Both, Deleted };
    Kind kind = Kind::New;
    ImportEntry entry; ///< the server's version (New, Changed, Both)
    LinkedContact local; ///< the contact here (Changed, Both, Deleted)
    /// New: add it; Changed, Both: take the server's version; Deleted: delete the contact here.
    bool take = false;
    QString problem; ///< why the server's card cannot be taken, when it cannot
};

/// Bringing in an online address book through the same vCard reader and the same import as a file,
/// and updating it later: cards changed on the server replace their contacts, new ones are added,
/// contacts whose cards were deleted there are kept unless the person deletes them, and a contact
/// also changed here is kept as it is unless the person takes the server's version.
class OnlineBook
{
public:
    using Progress = std::function<void(int done, int total)>;

    /// Reads a batch of fetched cards through the vCard reader (groups left out), setting `read` of each;
    /// leaves them unread when the reader refuses one of them. Any thread.
    static void prepare(QList<DavCard> &cards);
    /// One card read as a file of one card, or why the reader refused it (no card then).
    struct CardRead
    {
        std::optional<ContactCard> card;
        store::Failure failure;
    };
    static CardRead read(const DavCard &card);

    /// Every card of the book (blocking: off the GUI thread).
    static OnlineFetch fetchAll(const DavAccount &account, const DavBook &book,
        const std::atomic<bool> *cancel = nullptr, const Progress &progress = {});
    /// What changed since the stored token, fetching only the cards whose ETag differs from the one
    /// stored for their contact (`stored`: href → ETag).
    static OnlineFetch fetchChanges(const DavAccount &account, const DavBook &book, const QString &token,
        const QHash<QString, QString> &stored, const std::atomic<bool> *cancel = nullptr,
        const Progress &progress = {});

    /// The import entries of a first import: every card through the reader and the duplicate check,
    /// with its origin; an unreadable card or a group is listed with a remark and only Skip.
    static QList<ImportEntry> entries(
        store::DataView &view, const QString &book, const QList<DavCard> &cards);

    /// What an update would do, each line with its default.
    static QList<UpdateItem> plan(store::DataView &view, const QString &book, const OnlineFetch &fetched);
    /// Stores the update in one all-or-nothing step, then the account with the new sync token.
    static ImportSummary apply(
        store::DataView &view, const QList<UpdateItem> &items, const OnlineAccount &account);

    /// The fields in which two versions differ, one "Caption: here → server" a line.
    static QStringList differences(const QHash<QString, QString> &here, const ContactCard &server);
};

} // namespace contacts
