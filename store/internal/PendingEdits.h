#pragma once

#include "FieldConflict.h"
#include "Schema.h"

#include <QHash>
#include <QList>
#include <QVariant>

namespace store {

/// The edits a view holds back for its records, each with the values the record was read with, so a
/// commit can tell another writer's change (a conflict) from its own.
class PendingEdits
{
public:
    explicit PendingEdits(const TableDef &def);

    bool isEmpty() const { return m_records.isEmpty(); }
    bool contains(qint64 recno) const { return m_records.contains(recno); }
    QList<qint64> records() const { return m_records.keys(); }
    const QVariantList *values(qint64 recno) const; ///< nullptr when the record has no pending edit

    /// Starts holding edits of a record read with these values; a record already held is kept.
    void begin(qint64 recno, const QVariantList &read);
    /// Sets a field of a held record; false when the record is not held or the value is the same.
    bool set(qint64 recno, int index, const QVariant &value);
    bool remove(qint64 recno) { return m_records.remove(recno); }
    void clear() { m_records.clear(); }

    /// The fields whose value on disk differs from the value the record was read with.
    QList<FieldConflict> conflicts(qint64 recno, const QVariantList &stored) const;
    /// The fields changed here, with their values, in field order.
    QList<QPair<int, QVariant>> changes(qint64 recno) const;
    /// Takes another writer's values of the fields not changed here; true when only such fields were in
    /// conflict (nothing is left for the person to decide).
    bool takeUntouched(qint64 recno, const QList<FieldConflict> &conflicts);
    /// Takes the stored value of a field as if the record had been read so; drops an edit of it.
    void takeStored(qint64 recno, int index, const QVariant &stored);
    /// A value stored for every record at once: it is what every held record was read with.
    void storedForAll(int index, const QVariant &value);

private:
    struct Record
    {
        QVariantList read;
        QVariantList values;
        QList<bool> changed;
    };
    const TableDef &m_def;
    QHash<qint64, Record> m_records;
};

} // namespace store
