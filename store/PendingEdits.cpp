/*
 * Keeps unsaved field values per record number, beside the values first read and a changed mark
 * per field. A record enters through begin and set edits it; conflicts then compares the read
 * values with those on disk, and changes lists what was edited. The three lists of a record share
 * the field order of the table definition.
 */
#include "PendingEdits.h"

namespace store {

// Holds a reference, not a copy, so def has to outlive this object.
PendingEdits::PendingEdits(const TableDef &def)
    : m_def(def)
{
}

const QVariantList *PendingEdits::values(qint64 recno) const
{
    const auto it = m_records.constFind(recno);
    return it == m_records.constEnd() ? nullptr : &it->values;
}

void PendingEdits::begin(qint64 recno, const QVariantList &read)
{
    // A second begin must not replace the first read values, or a change another writer made in
    // between would no longer show as a conflict.
    if (!m_records.contains(recno))
        m_records.insert(recno, Record { read, read, QList<bool>(read.size(), false) });
}

bool PendingEdits::set(qint64 recno, int index, const QVariant &value)
{
    auto it = m_records.find(recno);
    if (it == m_records.end() || index < 0 || index >= it->values.size() || it->values[index] == value)
        return false;
    it->values[index] = value;
    // The mark stays even when the old value is typed back: read A, set B, set A still leaves the
    // field in changes().
    it->changed[index] = true;
    return true;
}

QList<FieldConflict> PendingEdits::conflicts(qint64 recno, const QVariantList &stored) const
{
    QList<FieldConflict> found;
    const auto it = m_records.constFind(recno);
    if (it == m_records.constEnd() || stored.size() != it->read.size())
        return found;
    for (int i = 0; i < stored.size(); ++i) {
        if (stored[i] != it->read[i])
            found << FieldConflict { m_def.fields[i].name, it->read[i], it->values[i], stored[i],
                it->changed[i] };
    }
    return found;
}

QList<QPair<int, QVariant>> PendingEdits::changes(qint64 recno) const
{
    QList<QPair<int, QVariant>> found;
    const auto it = m_records.constFind(recno);
    if (it == m_records.constEnd())
        return found;
    for (int i = 0; i < it->values.size(); ++i) {
        if (it->changed[i])
            found.append({ i, it->values[i] });
    }
    return found;
}

bool PendingEdits::takeUntouched(qint64 recno, const QList<FieldConflict> &conflicts)
{
    // Another writer's change to a field this view never touched is taken over silently; only a field
    // that both changed is a conflict the person has to decide.
    auto it = m_records.find(recno);
    if (it == m_records.end())
        return false;
    bool onlyUntouched = !conflicts.isEmpty();
    for (const FieldConflict &c : conflicts) {
        if (c.changedHere) {
            // The loop goes on past a real conflict, so untouched fields are taken over even when
            // the result is false.
            onlyUntouched = false;
            continue;
        }
        const int index = m_def.fieldIndex(c.field);
        it->read[index] = c.stored;
        it->values[index] = c.stored;
    }
    return onlyUntouched;
}

void PendingEdits::takeStored(qint64 recno, int index, const QVariant &stored)
{
    auto it = m_records.find(recno);
    if (it == m_records.end() || index < 0 || index >= it->values.size())
        return;
    it->read[index] = stored;
    it->values[index] = stored;
    it->changed[index] = false;
}

void PendingEdits::storedForAll(int index, const QVariant &value)
{
    // Edits of this field are dropped in every held record, while edits of other fields stay.
    for (Record &record : m_records) {
        record.read[index] = value;
        record.values[index] = value;
        record.changed[index] = false;
    }
}

} // namespace store
