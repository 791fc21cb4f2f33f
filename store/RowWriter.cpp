/*
 * Turns field names and values into SQL for one table and runs it on a Connection. Rows shaped by
 * newRow() go through one kept Statement, while updates and reads use Connection::exec on the same
 * connection and so see rows not yet committed. The flag m_inTransaction links begin(), commit()
 * and the destructor, which rolls back while it is set. A field's position in the TableDef picks
 * its conversion in toSql and fromSql.
 */
#include "RowWriter.h"

#include "Connection.h"
#include "DataFolder.h"
#include "StoreError.h"

#include <QObject>
#include <QSqlDriver>

#include <QCoreApplication>
#include <sqlite3.h>

namespace store {

// One statement prepared on the store's own SQLite connection, inside the transaction the store began,
// bound and stepped without the SQL layer's per-row overhead: thousands of rows cost their writing only.
class RowWriter::Statement
{
public:
    // The raw handle belongs to the Qt connection, so this statement must be finalised before that
    // connection closes. A throw here leaks nothing, because a failed prepare leaves the statement
    // pointer null.
    Statement(Connection &connection, const QString &sql)
    {
        // The type name is checked before the cast, since data() only points at whatever type the
        // variant holds; without a match m_db stays null and the constructor throws.
        const QVariant handle = connection.database().driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_db = *static_cast<sqlite3 *const *>(handle.data());
        if (!m_db
            || sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &m_statement, nullptr) != SQLITE_OK)
            throw StoreError(failure(connection.file()));
        m_file = connection.file();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Bindings survive sqlite3_reset, so a list shorter than the parameters would repeat the
    // previous row's values in the columns left over.
    void run(const QVariantList &values)
    {
        for (int i = 0; i < values.size(); ++i)
            bind(i + 1, values[i]);
        // An INSERT returns no rows, so one step must end in SQLITE_DONE. The reset comes before
        // the test, which leaves the statement ready for another row either way.
        const int step = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        if (step != SQLITE_DONE)
            throw StoreError(failure(m_file));
    }

private:
    // The null test comes first, whatever the type. What is neither text nor double is stored as
    // an integer: true becomes 1, and a type with no number form becomes 0.
    void bind(int at, const QVariant &v)
    {
        if (v.isNull()) {
            sqlite3_bind_null(m_statement, at);
        } else if (v.typeId() == QMetaType::QString) {
            const QByteArray text = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, as `text` is gone before run() steps
            // the statement.
            sqlite3_bind_text(m_statement, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(m_statement, at, v.toDouble());
        } else {
            sqlite3_bind_int64(m_statement, at, v.toLongLong());
        }
    }
    QString failure(const QString &file) const
    {
        return QObject::tr("The table file %1 could not be written (%2).")
            .arg(file,
                m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                     : QCoreApplication::translate("store", "no connection"));
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_file;
};

RowWriter::RowWriter(const QString &dataFolder, const QString &table, int lockRetries)
{
    const TableDef &def = Schema::table(table);
    m_connection = Connection::open(tableFile(dataFolder, def.name), def, lockRetries);
    // The connection may be the one the data views of this thread share: their setting comes back.
    m_retriesBefore = m_connection->lockRetries();
    m_connection->setLockRetries(lockRetries);
}

RowWriter::~RowWriter()
{
    m_insert.reset();
    if (m_inTransaction) {
        // An exception leaving a destructor would end the program, so none may escape the
        // rollback.
        try {
            m_connection->rollback();
        } catch (...) { // a rollback that fails leaves the file as SQLite's journal left it: unchanged
        }
    }
    m_connection->setLockRetries(m_retriesBefore);
}

const TableDef &RowWriter::def() const { return m_connection->def(); }

QString RowWriter::sortKey(const QString &text) { return Connection::sortKey(text); }

// The list carries no names, so its order must match the columns in append(): table fields first,
// then the sort keys. Names in `values` are matched exactly, letter case included, and one that
// fits no field is ignored.
QVariantList RowWriter::newRow(const QHash<QString, QVariant> &values) const
{
    const TableDef &def = m_connection->def();
    QVariantList binds;
    binds.reserve(def.fields.size() + m_connection->foldedFields().size());
    for (int f = 0; f < def.fields.size(); ++f)
        binds << m_connection->toSql(f, values.value(def.fields[f].name));
    for (const QString &f : m_connection->foldedFields())
        binds << Connection::sortKey(values.value(f).toString());
    return binds;
}

// The flag is set only after beginWrite() returns, so a begin that throws leaves nothing to roll
// back.
void RowWriter::begin()
{
    m_connection->beginWrite();
    m_inTransaction = true;
}

void RowWriter::append(const QVariantList &row)
{
    if (!m_insert) {
        QStringList columns = m_connection->columns();
        for (const QString &f : m_connection->foldedFields())
            columns << Connection::sortKeyColumn(f);
        m_insert = std::make_unique<Statement>(*m_connection,
            QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                .arg(m_connection->def().name, columns.join(QLatin1Char(',')),
                    QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))));
    }
    m_insert->run(row);
}

// The placeholders have no names, so `sets` and `binds` must grow in step: a folded field adds two
// of each, and recno comes last for the WHERE.
void RowWriter::update(qint64 recno, const QHash<QString, QVariant> &values)
{
    const TableDef &def = m_connection->def();
    QStringList sets;
    QVariantList binds;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int index = def.fieldIndex(it.key());
        // "deleted" is a column outside the field list, so it has index -1 and is let through by
        // name.
        if (index < 0 && it.key() != QLatin1String("deleted"))
            continue;
        sets << QStringLiteral("\"%1\" = ?").arg(it.key());
        binds << (index < 0 ? QVariant(it.value().toBool() ? 1 : 0) : m_connection->toSql(index, it.value()));
        if (m_connection->foldedFields().contains(it.key())) {
            sets << QStringLiteral("%1 = ?").arg(Connection::sortKeyColumn(it.key()));
            binds << Connection::sortKey(it.value().toString());
        }
    }
    if (sets.isEmpty())
        return;
    binds << recno;
    m_connection->exec(
        QStringLiteral("UPDATE \"%1\" SET %2 WHERE recno = ?").arg(def.name, sets.join(QStringLiteral(", "))),
        binds);
}

QVariant RowWriter::value(qint64 recno, const QString &field)
{
    const int index = m_connection->def().fieldIndex(field);
    // SQLite may read a double-quoted name that is no column as a string literal, so an unknown
    // field must stop here or its own name could come back as the value.
    if (index < 0)
        return {};
    const Rows read = m_connection->exec(
        QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE recno = ?").arg(field, m_connection->def().name),
        { recno });
    return read.isEmpty() ? QVariant() : m_connection->fromSql(index, read.value(0, 0));
}

QVariantList RowWriter::column(const QString &field)
{
    const int index = m_connection->def().fieldIndex(field);
    if (index < 0)
        return {};
    const Rows read = m_connection->exec(
        QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(field, m_connection->def().name));
    QVariantList all;
    all.reserve(read.size());
    for (int r = 0; r < read.size(); ++r)
        all << m_connection->fromSql(index, read.value(r, 0));
    return all;
}

QList<RowWriter::Record> RowWriter::select(const QStringList &fields, const QList<Match> &where)
{
    const TableDef &def = m_connection->def();
    // Gives the field's position, or -1 for "deleted", which the code below converts as 0 or 1.
    const auto known = [&](const QString &field) {
        const int index = def.fieldIndex(field);
        if (index < 0 && field != QLatin1String("deleted"))
            throw StoreError(
                QCoreApplication::translate("store", "The table %1 has no field %2.").arg(def.name, field),
                m_connection->file());
        return index;
    };
    QList<int> indexes;
    QStringList columns { QStringLiteral("recno") };
    for (const QString &f : fields) {
        indexes << known(f);
        columns << QStringLiteral("\"%1\"").arg(f);
    }
    QStringList conditions;
    QVariantList binds;
    for (const Match &m : where) {
        const int index = known(m.field);
        const QVariant value
            = index < 0 ? QVariant(m.value.toBool() ? 1 : 0) : m_connection->toSql(index, m.value);
        const QString column = QStringLiteral("\"%1\"").arg(m.field);
        // A NULL column fails both = and <>, so equality with an empty text needs the extra IS
        // NULL. With <>, an empty text leaves out empty and NULL fields alike. Both forms hold one
        // placeholder for the one bind below.
        if (m.equal && value.typeId() == QMetaType::QString && value.toString().isEmpty())
            conditions << QStringLiteral("(%1 = ? OR %1 IS NULL)").arg(column);
        else
            conditions << column + (m.equal ? QStringLiteral(" = ?") : QStringLiteral(" <> ?"));
        binds << value;
    }
    QString sql = QStringLiteral("SELECT %1 FROM \"%2\"").arg(columns.join(QLatin1Char(',')), def.name);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY recno");
    Rows read = m_connection->exec(sql, binds);
    QList<Record> records;
    records.reserve(read.size());
    for (int r = 0; r < read.size(); ++r) {
        Record record { read.value(r, 0).toLongLong(), {} };
        record.values.reserve(indexes.size());
        for (int c = 0; c < indexes.size(); ++c) {
            // Column 0 is recno, so requested field c sits in column c + 1.
            QVariant value = read.take(r, c + 1);
            record.values << (indexes[c] < 0 ? QVariant(value.toLongLong() != 0)
                                             : m_connection->fromSql(indexes[c], value));
        }
        records << std::move(record);
    }
    return records;
}

// If commitWrite() throws, the flag stays set and the destructor rolls back. The statement is
// finalised first, and a later append() would prepare a new one.
void RowWriter::commit()
{
    m_insert.reset();
    m_connection->commitWrite();
    m_inTransaction = false;
}

} // namespace store
