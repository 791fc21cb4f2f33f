#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <QVariantList>

namespace store {
class DataView;
class RowWriter;
struct TableDef;
} // namespace store

namespace contacts {

/// A stored contact that came from an online address book.
struct LinkedContact
{
    qint64 recno = 0;
    QString href;
    QString etag;
    QString sum; ///< digest of its values when last taken from the server
    QHash<QString, QString> values; ///< the card fields as stored now
    bool changedHere() const; ///< its values differ from what was last taken from the server
};

/// The columns of `contacts` that tie a contact to its card on an online address book.
namespace OnlineContacts {

/// The digest of a contact's card fields, in the order of ContactCard::fields().
QString digest(const QHash<QString, QString> &values);
/// Writes every card field over a stored contact's, empty ones too (a placeholder picture for none),
/// with the origin columns given; the digest is made again by seal(). Inside the writer's transaction.
void replace(store::RowWriter &writer, qint64 recno, const QHash<QString, QString> &values);
/// Gives a new row of `contacts` that comes from a card (its `davhref` set) the digest of its card
/// fields as the row will store them, so that seal() need not write it afterwards. Any thread.
void sealRow(const store::TableDef &def, QVariantList &row);
/// Gives every linked contact without a digest the digest of its values as stored now.
void seal(store::RowWriter &writer);
/// The visible contacts from the book (its address), by href.
QHash<QString, LinkedContact> linked(store::DataView &view, const QString &book);

} // namespace OnlineContacts

/// The online address book of this data folder, in `packrat`: server, user, the chosen book and its
/// sync token, and the certificates trusted for it. The password is in protected storage, not here.
struct OnlineAccount
{
    QString server;
    QString userName;
    QString book; ///< the book's address
    QString title; ///< its display name
    QString syncToken;
    QString pins; ///< "host:port pin" a line

    bool isSet() const { return !server.isEmpty() && !book.isEmpty(); }
    static OnlineAccount load(store::DataView &view);
    /// Stores it at once (forced: the last one chosen wins). Throws StoreError on failure.
    void save(store::DataView &view) const;
};

} // namespace contacts
