#pragma once

#include "Cursor.h"
#include "Failure.h"
#include "FieldConflict.h"
#include "RowCache.h"
#include "Schema.h"

#include <QList>
#include <QObject>
#include <QVariant>

#include <memory>
#include <utility>

namespace store {

class Connection;
class DataView;
class PendingEdits;
class StoreError;

enum class Buffering { None, Record, Table };

/// The outcome of a commit. Converts to true on success. A failed commit has either conflicts (another
/// writer changed fields since this view read them) or a failure for the person (a lock, a full disk, a
/// damaged file: the store's sentence, file and kind); its edits stay pending either way.
struct [[nodiscard]] CommitResult
{
    bool ok = true;
    QList<FieldConflict> conflicts; ///< fields another writer changed since this view read them
    qint64 recno = 0; ///< the record the commit was about
    Failure failure; ///< set when the commit failed for another reason (locks, disk)
    explicit operator bool() const { return ok; }
};

/// A table opened in a data view: a cursor over the current order, a bounded cache of the records
/// read, the pending edits of its buffering, and the commits that compare them with the stored values.
/// Record numbers follow the order of entry. Records marked deleted are hidden from every read.
///
/// Nothing here throws but throwIfStoreFailed(), which is for commands: lists, models and report code
/// read through it. A commit hands its failure up in its CommitResult; any other failure (a read that
/// stops on a damaged page, a write without buffering that meets a lock) leaves the values as they
/// were, is kept as failure() and is told once through FailureNotifier.
class Table : public QObject
{
    Q_OBJECT

public:
    Table(DataView &view, const TableDef &def, std::shared_ptr<Connection> connection);
    ~Table() override;

    QString name() const { return m_def.name; }
    const TableDef &def() const { return m_def; }
    DataView &view() const { return m_view; }
    QString fileName() const;

    // Position. Every move first commits a pending record when buffering is per record. Another writer's
    // changes to fields this view did not touch are taken over; when a field both changed is in conflict
    // the move does not happen, the edits stay pending and implicitCommitFailed() fires.
    bool first();
    bool last();
    bool next(); ///< false (and stays on the last record) at the end
    bool previous(); ///< false (and stays on the first record) at the beginning
    bool goTo(qint64 recno); ///< false when the record is not visible
    bool setAgain(); ///< "sets the current record again": commits a per-record buffer, rereads it
    bool isEmpty() const { return m_cursor.isEmpty(); }
    bool hasCurrent() const { return m_cursor.position() >= 0; }
    qint64 recno() const { return m_cursor.recno(); } ///< 0 when there is no current record
    int position() const { return m_cursor.position(); } ///< index in the current order, -1 if none
    int count() const { return m_cursor.count(); }
    const QList<qint64> &recnos() const
    {
        return m_cursor.recnos();
    } ///< visible records in the current order
    void refresh(); ///< rereads which records are visible (other writers' appends and deletes)
    /// Refreshes when this program stored a change to the table (in any view) since the last refresh.
    void refreshIfChanged();

    // Order by an index tag name (case-insensitive); an empty name is stored order.
    void setOrder(const QString &tag);
    QString order() const { return m_order; }

    // Fields of the current record, pending edits included.
    QVariant value(const QString &field) const;
    QString text(const QString &field) const { return value(field).toString(); }
    void setValue(const QString &field, const QVariant &value);
    QVariantList values() const; ///< every field in field order
    // The same for any visible record, without moving (lists and grids).
    QVariant valueAt(qint64 recno, const QString &field) const;
    void setValueAt(qint64 recno, const QString &field, const QVariant &value);

    /// Sets a field of every visible record and stores it at once, whatever the buffering, in one
    /// transaction (tick all, untick all).
    void setAllVisible(const QString &field, const QVariant &value);

    /// Appends a blank record and makes it current. Every view of this program sees it at once; it
    /// reaches the file with its first commit when that follows at once (one transaction for both),
    /// otherwise when the windows' thread next waits for input or another write comes first.
    qint64 append();
    /// Marks the current record deleted (stored at once). The record that took its place in the current
    /// order becomes current, or the new last one when it was the last; no record when none is left.
    void markDeleted();
    void markAllDeleted();

    Buffering buffering() const { return m_buffering; }
    void setBuffering(Buffering buffering); ///< commits nothing; pending edits are kept

    CommitResult commit(bool force = false); ///< the current record's pending edits
    CommitResult commitAll(bool force = false); ///< every pending record; stops at the first conflict
    void revert(); ///< drops the current record's pending edits
    void revertAll();
    bool hasPending() const;
    bool isPending(qint64 recno) const;

    /// Conflict resolution: takes the stored value of a field into this view's copy of the current record
    /// as if it had been read so, dropping any pending edit of that field.
    void takeStored(const QString &field);
    QVariant storedValue(const QString &field) const; ///< reads the value on disk now
    /// Rereads the current record as stored now (another view or program may have stored it), keeping
    /// every field with a pending edit here as it is. Returns the fields whose value changed; a failed
    /// read changes nothing and is kept as failure().
    QStringList catchUp();

    CommitResult lastConflict() const { return m_lastConflict; }
    /// For commands that store pending edits on their way (setting the newsletter record again before a
    /// print): throws the StoreError of the last implicit commit when it failed on an error, not a conflict.
    void throwIfStoreFailed() const;

    /// The first failure met since the last takeFailure() (or successful refresh), for the person; empty
    /// when none. Code that must not go on from a partial read (printing, sending) checks it.
    QString failure() const { return m_failure; }
    QString takeFailure();
    /// The message of the damage found in this table's own file, once any read met it; empty while none
    /// was. A damaged table lists no records from then on.
    QString damage() const { return m_damage; }

    /// The statement that lists a table's record numbers in the order of a tag ("" or an unknown tag: the
    /// stored order); liveOnly leaves out records marked deleted.
    static QString orderStatement(const TableDef &def, const QString &tag, bool liveOnly);

signals:
    void implicitCommitFailed(const store::CommitResult &result);
    void currentChanged(qint64 recno);
    void dataChanged(); ///< any stored or pending change, or a refresh

private:
    QList<qint64> readOrder() const; ///< throws StoreError
    QVariantList readRecord(qint64 recno) const; ///< throws StoreError
    const QVariantList *cached(qint64 recno) const;
    void readBlock(qint64 recno) const; ///< throws StoreError
    void reread(qint64 recno) const;
    bool moveTo(int pos, bool rereadNow = false);
    bool leaveCurrent();
    CommitResult commitRecord(qint64 recno, bool force);
    CommitResult tryCommitRecord(qint64 recno, bool force);
    /// The binds of Connection::insertRowSql() for a record with these field values (missing ones blank).
    QVariantList rowBinds(qint64 recno, const QVariantList &values) const;
    void writeNow(qint64 recno, int fieldIndex, const QVariant &value);
    QVariant normalise(int fieldIndex, const QVariant &value) const;
    int knownField(const QString &field) const; ///< -1 (and a failure told) for a field the table lacks
    /// Keeps and tells a failure. A read tells it once until it is taken or a refresh succeeds (a list
    /// redrawn after the message must not bring it up again); a write the person asked for tells it always.
    void failedWith(const StoreError &error, bool always = false) const;
    void changedNow();

    DataView &m_view;
    const TableDef &m_def;
    std::shared_ptr<Connection> m_connection;
    Cursor m_cursor;
    QString m_order;
    Buffering m_buffering = Buffering::None;
    std::unique_ptr<PendingEdits> m_pending;
    mutable RowCache m_cache; ///< values read, by record, for the records shown
    CommitResult m_lastConflict;
    bool m_changedElsewhere = false;
    mutable QString m_failure;
    /// Set once this table's own file was found damaged: its records are then never listed again in this
    /// view, even by an order that an index could serve without reaching the damaged part.
    mutable QString m_damage;
    /// The record appended last and the token of its write, held open until its first commit.
    std::pair<qint64, quint64> m_heldAppend { 0, 0 };
};

} // namespace store
