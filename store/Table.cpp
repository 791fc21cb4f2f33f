#include "Table.h"
#include "ChangeNotifier.h"
#include "Connection.h"
#include "DataView.h"
#include "FailureNotifier.h"
#include "PendingEdits.h"
#include "StoreError.h"

#include <QCoreApplication>
#include <utility>

namespace store {

namespace {

constexpr int blockSize = 64; ///< records read in one go for a list

} // namespace

Table::Table(DataView &view, const TableDef &def, std::shared_ptr<Connection> connection)
    : m_view(view)
    , m_def(def)
    , m_connection(std::move(connection))
    , m_pending(std::make_unique<PendingEdits>(def))
{
    connect(&ChangeNotifier::instance(), &ChangeNotifier::tableChanged, this, [this](const QString &table) {
        if (table == m_def.name)
            m_changedElsewhere = true;
    });
    // A table whose records cannot be listed (a damaged page) opens empty and says so once: the windows
    // that do not need it go on, and nothing is printed or sent from it.
    try {
        m_cursor.reorder(readOrder());
    } catch (const StoreError &error) {
        failedWith(error);
    }
    moveTo(m_cursor.isEmpty() ? -1 : 0);
}

Table::~Table() = default;

QString Table::fileName() const { return m_connection->file(); }

// ---- failures --------------------------------------------------------------------------------------

void Table::failedWith(const StoreError &error, bool always) const
{
    if (error.kind() == StoreError::Kind::Damaged && error.file() == fileName())
        m_damage = error.message();
    if (!m_failure.isEmpty() && !always)
        return;
    m_failure = error.message();
    FailureNotifier::instance().notify(error);
}

QString Table::takeFailure() { return std::exchange(m_failure, QString()); }

int Table::knownField(const QString &field) const
{
    const int index = m_def.fieldIndex(field);
    if (index < 0)
        failedWith(StoreError(
            QCoreApplication::translate("store", "The table %1 has no field %2.").arg(m_def.name, field),
            fileName()));
    return index;
}

void Table::throwIfStoreFailed() const
{
    if (!m_lastConflict.ok && m_lastConflict.failure.failed())
        throw m_lastConflict.failure.asError();
}

// ---- reading ---------------------------------------------------------------------------------------

QVariantList Table::readRecord(qint64 recno) const
{
    Rows rows = m_connection->exec(m_connection->selectRowSql(), { recno });
    QVariantList values;
    // An empty list is the answer for a record number without a row; callers test for it.
    if (!rows.isEmpty()) {
        values.reserve(m_def.fields.size());
        for (int i = 0; i < m_def.fields.size(); ++i)
            values << m_connection->fromSql(i, rows.take(0, i));
    }
    return values;
}

void Table::readBlock(qint64 recno) const
{
    // Lists show rows in runs: the records that follow in the current order come along.
    const QList<qint64> &order = m_cursor.recnos();
    // A record outside the current order has index -1, and the run then starts at the top. In
    // order 5, 3, 9 with nothing cached, a request for 3 fetches 3 and 9; 5 lies before it and is
    // left out.
    const int start = std::max(0, m_cursor.indexOf(recno));
    QStringList ids { QString::number(recno) };
    for (int i = start; i < order.size() && ids.size() < blockSize; ++i) {
        if (order[i] != recno && !m_cache.contains(order[i]))
            ids << QString::number(order[i]);
    }
    Rows rows
        = m_connection->exec(QStringLiteral("SELECT recno, %1 FROM \"%2\" WHERE recno IN (%3)")
                                 .arg(m_connection->columnList(), m_def.name, ids.join(QLatin1Char(','))));
    for (int row = 0; row < rows.size(); ++row) {
        QVariantList values;
        values.reserve(m_def.fields.size());
        for (int i = 0; i < m_def.fields.size(); ++i)
            values << m_connection->fromSql(i, rows.take(row, i + 1));
        // Rows need not arrive in the order of `ids`, so each is filed under its own recno.
        m_cache.put(rows.value(row, 0).toLongLong(), values);
    }
}

const QVariantList *Table::cached(qint64 recno) const
{
    if (const QVariantList *values = m_cache.find(recno))
        return values;
    try {
        readBlock(recno);
    } catch (const StoreError &error) {
        failedWith(error);
    }
    // Still null when the read failed or the row does not exist; valueAt() then shows a blank.
    return m_cache.find(recno);
}

void Table::reread(qint64 recno) const
{
    try {
        const QVariantList fresh = readRecord(recno);
        if (!fresh.isEmpty())
            m_cache.put(recno, fresh);
    } catch (const StoreError &error) {
        failedWith(error);
    }
}

QString Table::orderStatement(const TableDef &def, const QString &tag, bool liveOnly)
{
    // The stored order of the live records walks the table itself, in record-number order: an index led
    // by the deletion mark would need a sort, and the walk reads every page, so a damaged file is found
    // when the table is opened.
    QString orderBy = QStringLiteral("recno");
    QString from
        = QStringLiteral("\"%1\"").arg(def.name) + (liveOnly ? QStringLiteral(" NOT INDEXED") : QString());
    if (const TagDef *t = def.tag(tag)) {
        from = QStringLiteral("\"%1\"").arg(def.name);
        orderBy = (t->folded ? Connection::sortKeyColumn(t->field) : QStringLiteral("\"%1\"").arg(t->field))
            + QStringLiteral(", recno");
    }
    // The condition is written as the live indexes state it, so that SQLite can serve it from them.
    const QString where = liveOnly ? QStringLiteral(" WHERE deleted = 0") : QString();
    return QStringLiteral("SELECT recno FROM %1%2 ORDER BY %3").arg(from, where, orderBy);
}

QList<qint64> Table::readOrder() const
{
    if (!m_damage.isEmpty())
        return {};
    const Rows rows = m_connection->exec(orderStatement(m_def, m_order, m_view.settings().deletedHidden));
    QList<qint64> recnos;
    recnos.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        recnos << rows.value(i, 0).toLongLong();
    return recnos;
}

void Table::refreshIfChanged()
{
    if (m_changedElsewhere)
        refresh();
}

void Table::refresh()
{
    m_changedElsewhere = false;
    try {
        m_cursor.reorder(readOrder());
        m_failure.clear();
    } catch (const StoreError &error) {
        failedWith(error); // the order read before stays
    }
    // Emptied even when the order could not be read, so later reads go to the file. Pending edits
    // are left alone.
    m_cache.clear();
    emit dataChanged();
}

QVariant Table::value(const QString &field) const
{
    // With no current record the answer is the field's blank value. An unknown field gives an
    // invalid QVariant and, unlike in valueAt(), no failure is told.
    if (!hasCurrent()) {
        const int index = m_def.fieldIndex(field);
        return index < 0 ? QVariant() : m_connection->blank(index);
    }
    return valueAt(recno(), field);
}

QVariant Table::valueAt(qint64 recno, const QString &field) const
{
    const int index = knownField(field);
    if (index < 0)
        return {};
    if (const QVariantList *pending = m_pending->values(recno))
        return pending->at(index);
    const QVariantList *values = cached(recno);
    return values && index < values->size() ? values->at(index) : m_connection->blank(index);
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
    const int index = knownField(field);
    try {
        const QVariantList stored = readRecord(recno());
        return index >= 0 && index < stored.size() ? stored[index] : QVariant();
    } catch (const StoreError &error) {
        failedWith(error);
        return {};
    }
}

QStringList Table::catchUp()
{
    if (!hasCurrent())
        return {};
    const qint64 current = recno();
    const QVariantList before = values();
    QVariantList stored;
    try {
        stored = readRecord(current);
    } catch (const StoreError &error) {
        failedWith(error);
        return {};
    }
    if (stored.isEmpty())
        return {};
    if (m_pending->contains(current))
        m_pending->takeUntouched(current, m_pending->conflicts(current, stored));
    m_cache.put(current, stored);
    QStringList changed;
    const QVariantList after = values();
    for (int i = 0; i < m_def.fields.size() && i < after.size(); ++i) {
        if (after.at(i) != before.value(i))
            changed << m_def.fields.at(i).name;
    }
    if (!changed.isEmpty())
        emit dataChanged();
    return changed;
}

// ---- moving ----------------------------------------------------------------------------------------

bool Table::leaveCurrent()
{
    if (!m_lastConflict.ok)
        m_lastConflict = {};
    if (m_buffering != Buffering::Record || !m_pending->contains(recno()))
        return true;
    CommitResult result = tryCommitRecord(recno(), false);
    if (result)
        return true;
    m_lastConflict = result;
    emit implicitCommitFailed(result);
    return false;
}

bool Table::moveTo(int pos, bool rereadNow)
{
    if (pos >= 0 && !leaveCurrent())
        return false;
    m_cursor.setPosition(pos);
    if (pos >= 0 && !m_pending->contains(recno())) {
        // A record that becomes current is read afresh unless it was read a moment ago (a list reads
        // records in runs). Its edits are compared with this reading when they are committed, so an older
        // reading can only cause a reported conflict, never a lost change.
        const qint64 r = recno();
        if (!rereadNow && !m_cache.contains(r))
            cached(r); // reads this record and the ones after it in one go
        else if (rereadNow || !m_cache.isFresh(r))
            reread(r);
    }
    emit currentChanged(recno());
    return true;
}

bool Table::first() { return !m_cursor.isEmpty() && moveTo(0); }

bool Table::last() { return !m_cursor.isEmpty() && moveTo(m_cursor.count() - 1); }

bool Table::next()
{
    const int pos = m_cursor.position();
    if (pos < 0 || pos + 1 >= m_cursor.count())
        return false;
    return moveTo(pos + 1);
}

bool Table::previous()
{
    const int pos = m_cursor.position();
    if (pos <= 0)
        return false;
    return moveTo(pos - 1);
}

bool Table::goTo(qint64 recno)
{
    const int pos = m_cursor.indexOf(recno);
    if (pos < 0)
        return false;
    // Going to the record already current is not idle: it commits a per-record buffer and reads
    // the row again.
    if (pos == m_cursor.position())
        return setAgain();
    return moveTo(pos);
}

bool Table::setAgain()
{
    if (!hasCurrent())
        return true;
    return moveTo(m_cursor.position(), true);
}

void Table::setOrder(const QString &tag)
{
    const TagDef *found = m_def.tag(tag);
    if (!tag.isEmpty() && !found) {
        failedWith(StoreError(
            QCoreApplication::translate("store", "The table %1 has no order named %2.").arg(m_def.name, tag),
            fileName()));
        return;
    }
    m_order = found ? found->name : QString();
    refresh();
}

// ---- writing ---------------------------------------------------------------------------------------

void Table::setBuffering(Buffering buffering) { m_buffering = buffering; }

void Table::setValue(const QString &field, const QVariant &value)
{
    if (!hasCurrent())
        return;
    setValueAt(recno(), field, value);
}

QVariant Table::normalise(int index, const QVariant &value) const
{
    // A trip through the stored form and back gives an edit the same shape as a value read from
    // the file, so the two can be compared.
    return m_connection->fromSql(index, m_connection->toSql(index, value));
}

void Table::changedNow()
{
    emit dataChanged();
    ChangeNotifier::instance().notify(m_def.name);
}

void Table::setValueAt(qint64 recno, const QString &field, const QVariant &value)
{
    const int index = knownField(field);
    if (index < 0)
        return;
    const FieldKind kind = m_def.fields[index].kind;
    if ((kind == FieldKind::Text || kind == FieldKind::Memo) && value.toString().size() > maxTextLength) {
        failedWith(StoreError(QCoreApplication::translate("store",
                                  "The text for %1 is %2 characters long; a field of the table %3 holds "
                                  "at most %4 characters.\n\nNothing of it was stored. Shorten the text "
                                  "and try again.")
                                  .arg(field)
                                  .arg(value.toString().size())
                                  .arg(m_def.name)
                                  .arg(maxTextLength),
                       fileName()),
            true);
        return;
    }
    const QVariant normalised = normalise(index, value);
    if (m_buffering == Buffering::None) {
        writeNow(recno, index, normalised);
        return;
    }
    if (!m_pending->contains(recno)) {
        // The first edit of a record reads it afresh (unless it was read a moment ago): later commits are
        // compared with this reading.
        const QVariantList *fresh = m_cache.isFresh(recno) ? m_cache.find(recno) : nullptr;
        QVariantList read = fresh ? *fresh : QVariantList();
        if (!fresh) {
            try {
                read = readRecord(recno);
            } catch (const StoreError &error) {
                failedWith(error, true); // the edit is not taken: say so each time
                return;
            }
        }
        if (read.isEmpty())
            return;
        m_pending->begin(recno, read);
    }
    if (m_pending->set(recno, index, normalised))
        emit dataChanged();
}

// Stores one field at once without comparing it with what other writers stored, so the last write
// wins. The sort key goes into the same UPDATE, which keeps folded orders true to the text.
void Table::writeNow(qint64 recno, int index, const QVariant &value)
{
    QString sql = QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?").arg(m_def.name, m_def.fields[index].name);
    QVariantList binds { m_connection->toSql(index, value) };
    if (m_connection->foldedFields().contains(m_def.fields[index].name)) {
        sql += QStringLiteral(", %1 = ?").arg(Connection::sortKeyColumn(m_def.fields[index].name));
        binds << Connection::sortKey(value.toString());
    }
    binds << recno;
    try {
        m_connection->exec(sql + QStringLiteral(" WHERE recno = ?"), binds);
    } catch (const StoreError &error) {
        failedWith(error, true);
        return;
    }
    m_cache.setField(recno, index, value);
    changedNow();
}

void Table::setAllVisible(const QString &field, const QVariant &value)
{
    const int index = knownField(field);
    if (index < 0)
        return;
    const QVariant normalised = normalise(index, value);
    QString sql = QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?").arg(m_def.name, m_def.fields[index].name);
    QVariantList binds { m_connection->toSql(index, normalised) };
    if (m_connection->foldedFields().contains(m_def.fields[index].name)) {
        sql += QStringLiteral(", %1 = ?").arg(Connection::sortKeyColumn(m_def.fields[index].name));
        binds << Connection::sortKey(normalised.toString());
    }
    if (m_view.settings().deletedHidden)
        sql += QStringLiteral(" WHERE deleted = 0");
    try {
        m_connection->beginWrite();
        m_connection->exec(sql, binds);
        m_connection->commitWrite();
    } catch (const StoreError &error) {
        m_connection->rollback();
        failedWith(error, true);
        return;
    }
    m_cache.setFieldOfAll(index, normalised);
    m_pending->storedForAll(index, normalised);
    changedNow();
}

QVariantList Table::rowBinds(qint64 recno, const QVariantList &values) const
{
    QVariantList binds;
    binds.reserve(m_def.fields.size() + m_connection->foldedFields().size() + 1);
    for (int i = 0; i < m_def.fields.size(); ++i)
        binds << m_connection->toSql(i, values.value(i));
    for (const QString &f : m_connection->foldedFields())
        binds << Connection::sortKey(values.value(m_def.fieldIndex(f)).toString());
    binds << recno;
    return binds;
}

qint64 Table::append()
{
    if (!leaveCurrent())
        return 0;
    qint64 recno = 0;
    try {
        // The record's number is reserved under the write lock, and the write is held open for a moment
        // with the blank record's INSERT not yet run (Connection::holdOpen): the record's first commit,
        // which usually follows at once, stores the whole record with one INSERT in its place. Anything
        // else that reads or writes this file first runs the blank INSERT, so every view of this program
        // sees the record.
        m_connection->beginWrite();
        const Rows last = m_connection->exec(m_connection->lastRecnoSql());
        recno = (last.isEmpty() ? 0 : last.value(0, 0).toLongLong()) + 1;
        m_heldAppend = { recno, m_connection->holdOpen(m_connection->insertRowSql(), rowBinds(recno, {})) };
    } catch (const StoreError &error) {
        m_connection->rollback();
        failedWith(error, true);
        return 0;
    }
    if (m_order.isEmpty()) {
        m_cursor.append(recno);
    } else {
        m_cursor.setPosition(-1);
        refresh();
    }
    QVariantList blanks;
    for (int i = 0; i < m_def.fields.size(); ++i)
        blanks << m_connection->blank(i);
    m_cache.put(recno, blanks);
    // In the stored order the new record is the last one (it has the highest number).
    m_cursor.setPosition(m_order.isEmpty() ? m_cursor.count() - 1 : m_cursor.indexOf(recno));
    emit currentChanged(recno);
    changedNow();
    return recno;
}

void Table::markDeleted()
{
    if (!hasCurrent())
        return;
    const qint64 gone = recno();
    try {
        m_connection->exec(
            QStringLiteral("UPDATE \"%1\" SET deleted = 1 WHERE recno = ?").arg(m_def.name), { gone });
    } catch (const StoreError &error) {
        failedWith(error, true);
        return;
    }
    m_pending->remove(gone);
    if (m_view.settings().deletedHidden) {
        m_cursor.removeCurrent();
        if (hasCurrent())
            moveTo(m_cursor.position());
    }
    emit currentChanged(recno());
    changedNow();
}

void Table::markAllDeleted()
{
    try {
        m_connection->exec(QStringLiteral("UPDATE \"%1\" SET deleted = 1 WHERE deleted = 0").arg(m_def.name));
    } catch (const StoreError &error) {
        failedWith(error, true);
        return;
    }
    m_pending->clear();
    if (m_view.settings().deletedHidden)
        m_cursor.clear();
    emit currentChanged(0);
    changedNow();
}

bool Table::hasPending() const { return !m_pending->isEmpty(); }

bool Table::isPending(qint64 recno) const { return m_pending->contains(recno); }

void Table::revert()
{
    if (m_pending->remove(recno()))
        emit dataChanged();
}

void Table::revertAll()
{
    if (m_pending->isEmpty())
        return;
    m_pending->clear();
    emit dataChanged();
}

void Table::takeStored(const QString &field)
{
    const int index = knownField(field);
    if (index < 0 || !hasCurrent())
        return;
    const QVariant stored = storedValue(field);
    m_pending->takeStored(recno(), index, stored);
    m_cache.setField(recno(), index, stored);
    emit dataChanged();
}

CommitResult Table::commit(bool force)
{
    if (!hasCurrent() || !m_pending->contains(recno()))
        return {};
    return commitRecord(recno(), force);
}

CommitResult Table::commitAll(bool force)
{
    for (qint64 r : m_pending->records()) {
        CommitResult result = commitRecord(r, force);
        if (!result)
            return result;
    }
    return {};
}

CommitResult Table::tryCommitRecord(qint64 recno, bool force)
{
    // Another writer's change to a field this view never touched is taken over and the commit tried
    // again; only a field both changed is left for the person.
    CommitResult result = commitRecord(recno, force);
    if (!result && !result.failure.failed() && m_pending->takeUntouched(recno, result.conflicts))
        result = commitRecord(recno, force);
    return result;
}

CommitResult Table::commitRecord(qint64 recno, bool force)
{
    if (!m_pending->contains(recno))
        return {};
    CommitResult result;
    result.recno = recno;
    try {
        const Connection::Join join = m_heldAppend.first == recno
            ? m_connection->joinHeld(m_heldAppend.second)
            : Connection::Join::None;
        m_heldAppend = {};
        const auto storeWhole = [&] {
            const QVariantList values = *m_pending->values(recno);
            m_connection->exec(m_connection->insertRowSql(), rowBinds(recno, values));
            m_connection->commitWrite();
            m_pending->remove(recno);
            m_cache.put(recno, values);
            changedNow();
        };
        if (join == Connection::Join::Insert) {
            // The appended record is not stored yet: it is stored whole, as it stands here, in one INSERT.
            storeWhole();
            return result;
        }
        const bool joined = join == Connection::Join::Joined;
        if (!joined)
            m_connection->beginWrite();
        // A record appended in the write this one took over was held under this connection's lock since,
        // and any other write here would have ended that hold: nobody else can have changed it.
        if (!joined) {
            const QVariantList stored = readRecord(recno);
            if (stored.isEmpty()) {
                // No row holds the record: the file refused both its first commit and its blank record.
                // It is stored whole now, rather than updating no row and calling that stored.
                storeWhole();
                return result;
            }
            if (!force)
                result.conflicts = m_pending->conflicts(recno, stored);
        }
        if (!result.conflicts.isEmpty()) {
            m_connection->rollback();
            result.ok = false;
            return result;
        }
        // Only the fields changed here are written: another writer's change to any other field stays.
        QStringList sets;
        QVariantList binds;
        for (const auto &[i, value] : m_pending->changes(recno)) {
            sets << QStringLiteral("\"%1\" = ?").arg(m_def.fields[i].name);
            binds << m_connection->toSql(i, value);
            if (m_connection->foldedFields().contains(m_def.fields[i].name)) {
                sets << QStringLiteral("%1 = ?").arg(Connection::sortKeyColumn(m_def.fields[i].name));
                binds << Connection::sortKey(value.toString());
            }
        }
        if (!sets.isEmpty()) {
            binds << recno;
            m_connection->exec(QStringLiteral("UPDATE \"%1\" SET %2 WHERE recno = ?")
                                   .arg(m_def.name, sets.join(QLatin1Char(','))),
                binds);
        }
        m_connection->commitWrite();
    } catch (const StoreError &error) {
        m_connection->rollback();
        result.ok = false;
        result.failure = Failure::of(error);
        return result;
    }
    m_pending->remove(recno);
    reread(recno);
    changedNow();
    return result;
}

} // namespace store
