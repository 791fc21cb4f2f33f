#pragma once

#include "Schema.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>

#include <memory>

namespace store {

class Connection;
class DataView;

enum class Buffering { None, Record, Table };

/// One field on which an unforced commit met another writer's change.
struct FieldConflict
{
    QString field;
    QVariant read;   ///< the value this view read the record with
    QVariant mine;   ///< this view's value (pending edit, or the value read when unchanged here)
    QVariant stored; ///< the value on disk now
    bool changedHere = false;
};

/// The outcome of a commit. Converts to true on success.
struct CommitResult
{
    bool ok = true;
    QList<FieldConflict> conflicts; ///< fields another writer changed since this view read them
    qint64 recno = 0;               ///< the record the conflicts belong to
    QString error;                  ///< set when the commit failed for another reason (locks, disk)
    explicit operator bool() const { return ok; }
};

/// A table opened in a data view: its current record, order, buffering and pending edits.
/// Record numbers follow the order of entry. Records marked deleted are hidden from every read.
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
    bool next();     ///< false (and stays on the last record) at the end
    bool previous(); ///< false (and stays on the first record) at the beginning
    bool goTo(qint64 recno); ///< false when the record is not visible
    bool setAgain(); ///< "sets the current record again": commits a per-record buffer, rereads it
    bool isEmpty() const { return m_recnos.isEmpty(); }
    bool hasCurrent() const { return m_pos >= 0; }
    qint64 recno() const; ///< 0 when there is no current record
    int position() const { return m_pos; } ///< index of the current record in the current order, -1 if none
    int count() const { return int(m_recnos.size()); }
    const QList<qint64> &recnos() const { return m_recnos; } ///< visible records in the current order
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

    qint64 append(); ///< appends a blank record (stored at once) and makes it current
    /// Marks the current record deleted (stored at once). The record that took its place in the current
    /// order becomes current, or the new last one when it was the last; no record when none is left.
    void markDeleted();
    void markAllDeleted();

    Buffering buffering() const { return m_buffering; }
    void setBuffering(Buffering buffering); ///< commits nothing; pending edits are kept

    CommitResult commit(bool force = false);    ///< the current record's pending edits
    CommitResult commitAll(bool force = false); ///< every pending record; stops at the first conflict
    void revert();    ///< drops the current record's pending edits
    void revertAll();
    bool hasPending() const { return !m_pending.isEmpty(); }
    bool isPending(qint64 recno) const { return m_pending.contains(recno); }
    bool isChanged(const QString &field) const; ///< pending edit of the current record's field

    /// Conflict resolution: takes the stored value of a field into this view's copy of the current record
    /// as if it had been read so, dropping any pending edit of that field.
    void takeStored(const QString &field);
    QVariant storedValue(const QString &field) const; ///< reads the value on disk now

    /// Copies every field of the source's current record, long texts included, into this table's
    /// current record, field by field in order (fields are matched by position).
    void copyFrom(const Table &source);

    CommitResult lastConflict() const { return m_lastConflict; }

signals:
    void implicitCommitFailed(const store::CommitResult &result);
    void currentChanged(qint64 recno);
    void dataChanged(); ///< any stored or pending change, or a refresh

private:
    struct Pending
    {
        QVariantList read;
        QVariantList values;
        QList<bool> changed;
    };
    QVariantList readRecord(qint64 recno) const;
    const QVariantList &cached(qint64 recno) const;
    bool moveTo(int pos, bool reread = false);
    bool leaveCurrent();
    bool isFresh(qint64 recno) const; ///< read less than a moment ago
    bool takeUntouched(const CommitResult &conflict);
    CommitResult commitRecord(qint64 recno, bool force);
    void writeNow(qint64 recno, int fieldIndex, const QVariant &value);
    QVariant normalise(int fieldIndex, const QVariant &value) const;

    DataView &m_view;
    const TableDef &m_def;
    std::shared_ptr<Connection> m_connection;
    QList<qint64> m_recnos;
    int m_pos = -1;
    QString m_order;
    Buffering m_buffering = Buffering::None;
    QHash<qint64, Pending> m_pending;
    mutable QHash<qint64, QVariantList> m_cache; ///< values read, by record, for the records shown
    mutable QHash<qint64, qint64> m_readAt;      ///< when each cached record was read (ms on m_clock)
    QElapsedTimer m_clock;
    CommitResult m_lastConflict;
    bool m_changedElsewhere = false;
};

} // namespace store
