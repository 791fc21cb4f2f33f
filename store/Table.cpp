#include "Table.h"
#include "ChangeNotifier.h"
#include "Connection.h"
#include "DataView.h"
#include "StoreError.h"

#include <QSqlRecord>

namespace store {

Table::Table(DataView &view, const TableDef &def, std::shared_ptr<Connection> connection)
    : m_view(view)
    , m_def(def)
    , m_connection(std::move(connection))
{
    m_clock.start();
    connect(&ChangeNotifier::instance(), &ChangeNotifier::tableChanged, this, [this](const QString &table) {
        if (table == m_def.name)
            m_changedElsewhere = true;
    });
    refresh();
    moveTo(m_recnos.isEmpty() ? -1 : 0);
}

Table::~Table() = default;

QString Table::fileName() const
{
    return m_connection->file();
}

// ---- reading ---------------------------------------------------------------------------------------

QVariantList Table::readRecord(qint64 recno) const
{
    QSqlQuery &query = m_connection->exec(m_connection->selectRowSql(), {recno});
    QVariantList values;
    if (query.next()) {
        values.reserve(m_def.fields.size());
        for (int i = 0; i < m_def.fields.size(); ++i)
            values << m_connection->fromSql(i, query.value(i));
    }
    // An open statement would hold a read snapshot and hide other writers' later changes.
    query.finish();
    return values;
}

const QVariantList &Table::cached(qint64 recno) const
{
    auto it = m_cache.constFind(recno);
    if (it != m_cache.constEnd())
        return it.value();
    // Read a block of the records that follow in the current order: lists show rows in runs.
    const int start = std::max(0, int(m_recnos.indexOf(recno)));
    QStringList ids;
    ids << QString::number(recno);
    for (int i = start; i < m_recnos.size() && ids.size() < 64; ++i) {
        if (!m_cache.contains(m_recnos[i]))
            ids << QString::number(m_recnos[i]);
    }
    QSqlQuery &query = m_connection->exec(QStringLiteral("SELECT recno, %1 FROM \"%2\" WHERE recno IN (%3)")
                                             .arg(m_connection->columnList(), m_def.name,
                                                  ids.join(QLatin1Char(','))));
    while (query.next()) {
        QVariantList values;
        values.reserve(m_def.fields.size());
        for (int i = 0; i < m_def.fields.size(); ++i)
            values << m_connection->fromSql(i, query.value(i + 1));
        const qint64 r = query.value(0).toLongLong();
        m_cache.insert(r, values);
        m_readAt.insert(r, m_clock.elapsed());
    }
    query.finish();
    if (m_cache.size() > 20000) {
        m_cache.clear();
        m_readAt.clear();
    }
    it = m_cache.constFind(recno);
    if (it == m_cache.constEnd()) {
        static const QVariantList none;
        return none;
    }
    return it.value();
}

void Table::refreshIfChanged()
{
    if (m_changedElsewhere)
        refresh();
}

void Table::refresh()
{
    m_changedElsewhere = false;
    QString orderBy = QStringLiteral("recno");
    if (const TagDef *tag = m_def.tag(m_order)) {
        orderBy = (tag->folded ? Connection::sortKeyColumn(tag->field) : QStringLiteral("\"%1\"").arg(tag->field))
            + QStringLiteral(", recno");
    }
    const QString where = m_view.settings().deletedHidden ? QStringLiteral(" WHERE deleted = 0") : QString();
    QSqlQuery &query = m_connection->exec(
        QStringLiteral("SELECT recno FROM \"%1\"%2 ORDER BY %3").arg(m_def.name, where, orderBy));
    const qint64 current = recno();
    m_recnos.clear();
    while (query.next())
        m_recnos << query.value(0).toLongLong();
    query.finish();
    m_cache.clear();
    m_readAt.clear();
    m_pos = int(m_recnos.indexOf(current));
    if (m_pos < 0 && current > 0 && !m_recnos.isEmpty())
        m_pos = 0;
    emit dataChanged();
}

qint64 Table::recno() const
{
    return m_pos >= 0 && m_pos < m_recnos.size() ? m_recnos[m_pos] : 0;
}

QVariant Table::value(const QString &field) const
{
    if (!hasCurrent())
        return m_connection->blank(m_def.fieldIndex(field) < 0 ? 0 : m_def.fieldIndex(field));
    return valueAt(recno(), field);
}

QVariant Table::valueAt(qint64 recno, const QString &field) const
{
    const int index = m_def.fieldIndex(field);
    if (index < 0)
        throw StoreError(QStringLiteral("The table %1 has no field %2.").arg(m_def.name, field));
    auto pending = m_pending.constFind(recno);
    if (pending != m_pending.constEnd())
        return pending->values[index];
    const QVariantList &values = cached(recno);
    return index < values.size() ? values[index] : m_connection->blank(index);
}

QVariantList Table::values() const
{
    QVariantList all;
    for (const FieldDef &f : m_def.fields)
        all << value(f.name);
    return all;
}

QVariant Table::storedValue(const QString &field) const
{
    const int index = m_def.fieldIndex(field);
    const QVariantList stored = readRecord(recno());
    return index >= 0 && index < stored.size() ? stored[index] : QVariant();
}

// ---- moving ----------------------------------------------------------------------------------------

bool Table::leaveCurrent()
{
    if (m_buffering != Buffering::Record || !m_pending.contains(recno()))
        return true;
    CommitResult result = commitRecord(recno(), false);
    if (!result && takeUntouched(result))
        result = commitRecord(recno(), false);
    if (result)
        return true;
    m_lastConflict = result;
    emit implicitCommitFailed(result);
    return false;
}

bool Table::moveTo(int pos, bool reread)
{
    if (pos >= 0 && !leaveCurrent())
        return false;
    m_pos = pos;
    if (pos >= 0 && !m_pending.contains(recno())) {
        // A record that becomes current is read afresh unless it was read a moment ago (a list reads
        // records in runs). Its edits are compared with this reading when they are committed, so an older
        // reading can only cause a reported conflict, never a lost change.
        const qint64 r = recno();
        if (!reread && !m_cache.contains(r)) {
            cached(r); // reads this record and the ones after it in one go
        } else if (reread || !isFresh(r)) {
            const QVariantList fresh = readRecord(r);
            if (!fresh.isEmpty()) {
                m_cache.insert(r, fresh);
                m_readAt.insert(r, m_clock.elapsed());
            }
        }
    }
    emit currentChanged(recno());
    return true;
}

bool Table::isFresh(qint64 recno) const
{
    const auto readAt = m_readAt.constFind(recno);
    return m_cache.contains(recno) && readAt != m_readAt.constEnd() && m_clock.elapsed() - readAt.value() <= 300;
}

bool Table::first()
{
    return !m_recnos.isEmpty() && moveTo(0);
}

bool Table::last()
{
    return !m_recnos.isEmpty() && moveTo(int(m_recnos.size()) - 1);
}

bool Table::next()
{
    if (m_pos < 0 || m_pos + 1 >= m_recnos.size())
        return false;
    return moveTo(m_pos + 1);
}

bool Table::previous()
{
    if (m_pos <= 0)
        return false;
    return moveTo(m_pos - 1);
}

bool Table::goTo(qint64 recno)
{
    const int pos = int(m_recnos.indexOf(recno));
    if (pos < 0)
        return false;
    if (pos == m_pos)
        return setAgain();
    return moveTo(pos);
}

bool Table::setAgain()
{
    if (!hasCurrent())
        return true;
    return moveTo(m_pos, true);
}

void Table::setOrder(const QString &tag)
{
    if (!tag.isEmpty() && !m_def.tag(tag))
        throw StoreError(QStringLiteral("The table %1 has no order named %2.").arg(m_def.name, tag));
    m_order = tag.isEmpty() ? QString() : m_def.tag(tag)->name;
    refresh();
}

// ---- writing ---------------------------------------------------------------------------------------

void Table::setBuffering(Buffering buffering)
{
    m_buffering = buffering;
}

bool Table::isChanged(const QString &field) const
{
    auto it = m_pending.constFind(recno());
    const int index = m_def.fieldIndex(field);
    return it != m_pending.constEnd() && index >= 0 && it->changed[index];
}

void Table::setValue(const QString &field, const QVariant &value)
{
    if (!hasCurrent())
        return;
    setValueAt(recno(), field, value);
}

QVariant Table::normalise(int index, const QVariant &value) const
{
    return m_connection->fromSql(index, m_connection->toSql(index, value));
}

void Table::setValueAt(qint64 recno, const QString &field, const QVariant &value)
{
    const int index = m_def.fieldIndex(field);
    if (index < 0)
        throw StoreError(QStringLiteral("The table %1 has no field %2.").arg(m_def.name, field));
    const QVariant normalised = normalise(index, value);
    if (m_buffering == Buffering::None) {
        writeNow(recno, index, normalised);
        return;
    }
    auto it = m_pending.find(recno);
    if (it == m_pending.end()) {
        // The first edit of a record reads it afresh (unless it was read a moment ago): later commits are
        // compared with this reading.
        QVariantList read = isFresh(recno) ? m_cache.value(recno) : readRecord(recno);
        if (read.isEmpty())
            return;
        Pending pending{read, read, QList<bool>(m_def.fields.size(), false)};
        it = m_pending.insert(recno, pending);
    }
    if (it->values[index] == normalised)
        return;
    it->values[index] = normalised;
    it->changed[index] = true;
    emit dataChanged();
}

void Table::writeNow(qint64 recno, int index, const QVariant &value)
{
    QString sql = QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?").arg(m_def.name, m_def.fields[index].name);
    QVariantList binds{m_connection->toSql(index, value)};
    if (m_connection->foldedFields().contains(m_def.fields[index].name)) {
        sql += QStringLiteral(", %1 = ?").arg(Connection::sortKeyColumn(m_def.fields[index].name));
        binds << Connection::sortKey(value.toString());
    }
    binds << recno;
    m_connection->exec(sql + QStringLiteral(" WHERE recno = ?"), binds);
    auto cachedRow = m_cache.find(recno);
    if (cachedRow != m_cache.end() && index < cachedRow->size())
        (*cachedRow)[index] = value;
    emit dataChanged();
    ChangeNotifier::instance().notify(m_def.name);
}

void Table::setAllVisible(const QString &field, const QVariant &value)
{
    const int index = m_def.fieldIndex(field);
    if (index < 0)
        throw StoreError(QStringLiteral("The table %1 has no field %2.").arg(m_def.name, field));
    const QVariant normalised = normalise(index, value);
    QString sql = QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?").arg(m_def.name, m_def.fields[index].name);
    QVariantList binds{m_connection->toSql(index, normalised)};
    if (m_connection->foldedFields().contains(m_def.fields[index].name)) {
        sql += QStringLiteral(", %1 = ?").arg(Connection::sortKeyColumn(m_def.fields[index].name));
        binds << Connection::sortKey(normalised.toString());
    }
    if (m_view.settings().deletedHidden)
        sql += QStringLiteral(" WHERE deleted = 0");
    m_connection->beginWrite();
    try {
        m_connection->exec(sql, binds);
        m_connection->commitWrite();
    } catch (...) {
        m_connection->rollback();
        throw;
    }
    for (auto row = m_cache.begin(); row != m_cache.end(); ++row) {
        if (index < row->size())
            (*row)[index] = normalised;
    }
    for (Pending &pending : m_pending) {
        pending.read[index] = normalised;
        pending.values[index] = normalised;
        pending.changed[index] = false;
    }
    emit dataChanged();
    ChangeNotifier::instance().notify(m_def.name);
}

qint64 Table::append()
{
    if (!leaveCurrent())
        return 0;
    QStringList columns = m_connection->columns();
    QVariantList binds;
    for (int i = 0; i < m_def.fields.size(); ++i)
        binds << m_connection->toSql(i, QVariant());
    for (const QString &f : m_connection->foldedFields()) {
        columns << Connection::sortKeyColumn(f);
        binds << QStringLiteral("");
    }
    QStringList marks(columns.size(), QStringLiteral("?"));
    QSqlQuery &query = m_connection->exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                             .arg(m_def.name, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                         binds);
    const qint64 recno = query.lastInsertId().toLongLong();
    query.finish();
    if (m_order.isEmpty()) {
        m_recnos << recno;
    } else {
        m_pos = -1;
        refresh();
    }
    QVariantList blanks;
    for (int i = 0; i < m_def.fields.size(); ++i)
        blanks << m_connection->blank(i);
    m_cache.insert(recno, blanks);
    m_readAt.insert(recno, m_clock.elapsed());
    m_pos = int(m_recnos.indexOf(recno));
    emit currentChanged(recno);
    emit dataChanged();
    ChangeNotifier::instance().notify(m_def.name);
    return recno;
}

void Table::markDeleted()
{
    if (!hasCurrent())
        return;
    const qint64 gone = recno();
    m_connection->exec(QStringLiteral("UPDATE \"%1\" SET deleted = 1 WHERE recno = ?").arg(m_def.name), {gone});
    m_pending.remove(gone);
    if (m_view.settings().deletedHidden) {
        m_recnos.removeAt(m_pos);
        if (m_pos >= m_recnos.size())
            m_pos = int(m_recnos.size()) - 1;
        if (m_pos >= 0)
            moveTo(m_pos);
    }
    emit currentChanged(recno());
    emit dataChanged();
    ChangeNotifier::instance().notify(m_def.name);
}

void Table::markAllDeleted()
{
    m_connection->exec(QStringLiteral("UPDATE \"%1\" SET deleted = 1 WHERE deleted = 0").arg(m_def.name));
    m_pending.clear();
    if (m_view.settings().deletedHidden) {
        m_recnos.clear();
        m_pos = -1;
    }
    emit currentChanged(0);
    emit dataChanged();
    ChangeNotifier::instance().notify(m_def.name);
}

void Table::revert()
{
    if (m_pending.remove(recno()))
        emit dataChanged();
}

void Table::revertAll()
{
    if (m_pending.isEmpty())
        return;
    m_pending.clear();
    emit dataChanged();
}

bool Table::takeUntouched(const CommitResult &conflict)
{
    // Another writer's change to a field this view never touched is taken over silently; only a field
    // that both changed is a conflict the person has to decide.
    auto it = m_pending.find(conflict.recno);
    if (it == m_pending.end())
        return false;
    bool onlyUntouched = !conflict.conflicts.isEmpty();
    for (const FieldConflict &c : conflict.conflicts) {
        if (c.changedHere) {
            onlyUntouched = false;
            continue;
        }
        const int index = m_def.fieldIndex(c.field);
        it->read[index] = c.stored;
        it->values[index] = c.stored;
    }
    return onlyUntouched;
}

void Table::takeStored(const QString &field)
{
    const int index = m_def.fieldIndex(field);
    if (index < 0 || !hasCurrent())
        return;
    const QVariant stored = storedValue(field);
    auto it = m_pending.find(recno());
    if (it != m_pending.end()) {
        it->read[index] = stored;
        it->values[index] = stored;
        it->changed[index] = false;
    }
    auto row = m_cache.find(recno());
    if (row != m_cache.end() && index < row->size())
        (*row)[index] = stored;
    emit dataChanged();
}

CommitResult Table::commit(bool force)
{
    if (!hasCurrent() || !m_pending.contains(recno()))
        return {};
    return commitRecord(recno(), force);
}

CommitResult Table::commitAll(bool force)
{
    const QList<qint64> pending = m_pending.keys();
    for (qint64 r : pending) {
        CommitResult result = commitRecord(r, force);
        if (!result)
            return result;
    }
    return {};
}

CommitResult Table::commitRecord(qint64 recno, bool force)
{
    auto it = m_pending.find(recno);
    if (it == m_pending.end())
        return {};
    CommitResult result;
    result.recno = recno;
    m_connection->beginWrite();
    try {
        const QVariantList stored = readRecord(recno);
        if (!force && !stored.isEmpty()) {
            for (int i = 0; i < m_def.fields.size(); ++i) {
                if (stored[i] != it->read[i])
                    result.conflicts << FieldConflict{m_def.fields[i].name, it->read[i], it->values[i], stored[i],
                                                      it->changed[i]};
            }
        }
        if (!result.conflicts.isEmpty()) {
            m_connection->rollback();
            result.ok = false;
            return result;
        }
        // Only the fields changed here are written: another writer's change to any other field stays.
        QStringList sets;
        QVariantList binds;
        for (int i = 0; i < m_def.fields.size(); ++i) {
            if (!it->changed[i])
                continue;
            sets << QStringLiteral("\"%1\" = ?").arg(m_def.fields[i].name);
            binds << m_connection->toSql(i, it->values[i]);
            if (m_connection->foldedFields().contains(m_def.fields[i].name)) {
                sets << QStringLiteral("%1 = ?").arg(Connection::sortKeyColumn(m_def.fields[i].name));
                binds << Connection::sortKey(it->values[i].toString());
            }
        }
        if (!sets.isEmpty()) {
            binds << recno;
            m_connection->exec(
                QStringLiteral("UPDATE \"%1\" SET %2 WHERE recno = ?").arg(m_def.name, sets.join(QLatin1Char(','))), binds);
        }
        m_connection->commitWrite();
    } catch (...) {
        m_connection->rollback();
        throw;
    }
    m_pending.erase(it);
    const QVariantList fresh = readRecord(recno);
    if (!fresh.isEmpty()) {
        m_cache.insert(recno, fresh);
        m_readAt.insert(recno, m_clock.elapsed());
    }
    emit dataChanged();
    ChangeNotifier::instance().notify(m_def.name);
    return result;
}

void Table::copyFrom(const Table &source)
{
    const int n = std::min(m_def.fields.size(), source.def().fields.size());
    for (int i = 0; i < n; ++i)
        setValue(m_def.fields[i].name, source.value(source.def().fields[i].name));
}

} // namespace store
