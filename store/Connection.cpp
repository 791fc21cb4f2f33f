#include "Connection.h"
#include "FailureNotifier.h"
#include "SqliteRules.h"
#include "StoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>
#include <QWeakPointer>

#include <QCoreApplication>
#include <atomic>
#include <sqlite3.h>
#include <utility>

namespace store {

namespace {

// Thread rule: confined. A Qt SQL connection may be used only on the thread that made it, so each thread
// keeps its own registry and shares a file's connection only among its own views; another thread that
// opens the same file gets a connection of its own (SQLite's locks keep the two apart).
QHash<QString, std::weak_ptr<Connection>> &openConnections()
{
    thread_local QHash<QString, std::weak_ptr<Connection>> all;
    return all;
}

using sqlite::isBusy;

// SQLite adds a NOT NULL column to an existing table only with a default that is not null, so each
// type has one. The defaults read back through fromSql() as false, 0, an invalid date or an empty
// text.
QString sqlType(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Logical:
        return QStringLiteral("INTEGER NOT NULL DEFAULT 0");
    case FieldKind::Numeric:
    case FieldKind::Currency:
        return QStringLiteral("REAL NOT NULL DEFAULT 0");
    default:
        return QStringLiteral("TEXT NOT NULL DEFAULT ''");
    }
}

} // namespace

// The absolute path is the key, so a relative and a full spelling of one file share a connection;
// symbolic links are not resolved. When a live connection is found, `def` and `lockRetries` are
// ignored and its own stay in force.
std::shared_ptr<Connection> Connection::open(const QString &file, const TableDef &def, int lockRetries)
{
    const QString key = QFileInfo(file).absoluteFilePath();
    if (auto existing = openConnections().value(key).lock())
        return existing;
    std::shared_ptr<Connection> connection(new Connection(key, def, lockRetries));
    openConnections().insert(key, connection);
    return connection;
}

Connection::Connection(const QString &file, const TableDef &def, int retries)
    : m_file(file)
    , m_def(def)
    , m_retries(retries)
{
    static std::atomic<int> serial { 0 }; // thread rule: any thread, atomic; names stay unique process-wide
    m_name = QStringLiteral("fendry-%1-%2").arg(def.name).arg(++serial);
    for (const FieldDef &f : def.fields)
        m_columns << QStringLiteral("\"%1\"").arg(f.name);
    m_columnList = m_columns.join(QLatin1Char(','));
    m_selectRow = QStringLiteral("SELECT %1 FROM \"%2\" WHERE recno = ?").arg(m_columnList, def.name);
    for (const TagDef &tag : def.tags) {
        if (tag.folded && !m_folded.contains(tag.field))
            m_folded << tag.field;
    }
    QStringList inserted = m_columns;
    for (const QString &f : m_folded)
        inserted << sortKeyColumn(f);
    inserted << QStringLiteral("recno");
    m_insertRow = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                      .arg(def.name, inserted.join(QLatin1Char(',')),
                          QStringList(inserted.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    m_lastRecno = QStringLiteral("SELECT max(recno) FROM \"%1\"").arg(def.name);
    connect();
    createOrUpgrade();
}

Connection::~Connection()
{
    releaseHeld();
    // The last owner may let go on another thread: only an entry that no longer leads anywhere goes.
    auto &registry = openConnections();
    if (auto entry = registry.find(m_file); entry != registry.end() && entry->expired())
        registry.erase(entry);
    disconnect();
}

void Connection::disconnect()
{
    m_prepared.clear(); // before the connection closes: SQLite keeps it open while a statement lives
    m_db = nullptr;
    sqlite::close(m_name);
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

void Connection::connect()
{
    const QFileInfo info(m_file);
    if (!info.absoluteDir().exists())
        throw StoreError(QCoreApplication::translate("store",
                             "The data folder %1 does not exist.\n\nStart the program again: it makes "
                             "the folder anew. If your tables were there, put back a copy of the folder.")
                             .arg(QDir::toNativeSeparators(info.absolutePath())),
            m_file);
    const bool existed = info.exists() && info.size() > 0;
    sqlite::makeFile(m_file);
    QSqlDatabase db = sqlite::open(m_name, m_file, m_retries);
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_db = *static_cast<sqlite3 *const *>(handle.data());
    // The first statements read the file header and its list of tables: a file that is no table of this
    // program fails here, before anything (the journal mode included) is written to it.
    refuseForeignFile(existed);
    sqlite::restrictFiles(m_file);
    m_openedReadOnly = !QFileInfo(m_file).isWritable();
    m_wal = sqlite::useWal(info.absolutePath());
    if (!m_openedReadOnly) {
        exec(
            m_wal ? QStringLiteral("PRAGMA journal_mode=WAL") : QStringLiteral("PRAGMA journal_mode=DELETE"));
        exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
}

void Connection::refuseForeignFile(bool existed)
{
    const Rows objects = exec(QStringLiteral("SELECT type, name FROM sqlite_master"));
    if (!existed)
        return;
    bool ours = true;
    for (int i = 0; i < objects.size() && ours; ++i) {
        const QString type = objects.value(i, 0).toString();
        const QString name = objects.value(i, 1).toString();
        if (type == QLatin1String("table") && name.compare(m_def.name, Qt::CaseInsensitive) != 0
            && !name.startsWith(QLatin1String("sqlite_")))
            ours = false;
    }
    if (ours && !objects.isEmpty()) {
        const Rows columns = exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(m_def.name));
        QStringList present;
        for (int i = 0; i < columns.size(); ++i)
            present << columns.value(i, 1).toString().toLower();
        ours = present.isEmpty()
            || (present.contains(QLatin1String("recno")) && present.contains(QLatin1String("deleted")));
    }
    if (ours)
        return;
    const QString name = QDir::toNativeSeparators(m_file);
    throw StoreError(QCoreApplication::translate("store",
                         "The file %1 is a table file of another program, not the %2 table of this "
                         "program.\n\nNothing was written to it. Move it to another folder (it may "
                         "belong to another program) and start the program again: the table is then "
                         "made anew. If you have a copy of your own %3, put it back in its place.")
                         .arg(name, m_def.name, QFileInfo(m_file).fileName()),
        m_file, StoreError::Kind::Foreign);
}

// Returns true only after a reconnect. Inside a write it does nothing, because closing the
// connection would drop the open transaction. A reconnect destroys the prepared queries, so
// pointers to them must not be used afterwards.
bool Connection::reopenIfWritableNow()
{
    if (!m_openedReadOnly || m_inWrite || !QFileInfo(m_file).isWritable())
        return false;
    disconnect();
    connect();
    return true;
}

void Connection::createOrUpgrade()
{
    const Rows info = exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(m_def.name));
    QStringList present;
    for (int i = 0; i < info.size(); ++i)
        present << info.value(i, 1).toString().toLower();
    if (present.isEmpty()) {
        QStringList columns { QStringLiteral("recno INTEGER PRIMARY KEY"),
            QStringLiteral("deleted INTEGER NOT NULL DEFAULT 0") };
        for (const FieldDef &f : m_def.fields)
            columns << QStringLiteral("\"%1\" %2").arg(f.name, sqlType(f.kind));
        for (const QString &f : foldedFields())
            columns << sortKeyColumn(f) + QStringLiteral(" TEXT NOT NULL DEFAULT ''");
        // Another program instance may be making the same file at this moment.
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2)")
                 .arg(m_def.name, columns.join(QLatin1String(", "))));
    } else {
        // Files written by an older version gain the fields added since.
        for (const FieldDef &f : m_def.fields) {
            if (!present.contains(f.name))
                addColumn(QStringLiteral("\"%1\" %2").arg(f.name, sqlType(f.kind)));
        }
        for (const QString &f : foldedFields()) {
            if (!present.contains(QStringLiteral("_key_") + f))
                addColumn(sortKeyColumn(f) + QStringLiteral(" TEXT NOT NULL DEFAULT ''"));
        }
    }
    // Each order gets two indexes: one over every record (for a view that shows deleted ones), and one led
    // by the deletion mark, which serves "WHERE deleted = 0 ORDER BY key, recno" alone, without reading a
    // table row. Orders on the same field share that second index.
    QStringList live;
    for (const TagDef &tag : m_def.tags) {
        const QString column
            = tag.folded ? sortKeyColumn(tag.field) : QStringLiteral("\"%1\"").arg(tag.field);
        exec(QStringLiteral("CREATE INDEX IF NOT EXISTS \"tag_%1\" ON \"%2\" (%3, recno)")
                 .arg(tag.name, m_def.name, column));
        if (live.contains(column))
            continue;
        live << column;
        exec(QStringLiteral("CREATE INDEX IF NOT EXISTS \"live_%1\" ON \"%2\" (deleted, %3, recno)")
                 .arg(QString(column).remove(QLatin1Char('"')), m_def.name, column));
    }
}

// Runs its own query instead of exec(), so the duplicate column error can be examined before
// anything is thrown.
void Connection::addColumn(const QString &definition)
{
    QSqlQuery query(database());
    if (query.exec(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2").arg(m_def.name, definition)))
        return;
    // Another instance upgrading the same file at the same moment added it first.
    if (!query.lastError().databaseText().contains(QLatin1String("duplicate column")))
        fail(QStringLiteral("alter"), query.lastError());
}

Rows Connection::exec(const QString &sql, const QVariantList &binds)
{
    if (m_held) {
        if (!sql.startsWith(QLatin1String("SELECT")) && !sql.startsWith(QLatin1String("PRAGMA"))) {
            // Another write ends a held one first, so that it is not kept waiting behind a write of its own.
            releaseHeld();
        } else if (!m_heldSql.isEmpty()) {
            // A read sees the held record: its statement runs first (the write stays held).
            const quint64 held = std::exchange(m_held, 0);
            try {
                exec(std::exchange(m_heldSql, QString()), std::exchange(m_heldBinds, {}));
                m_held = held;
            } catch (const StoreError &error) {
                rollback();
                FailureNotifier::instance().notify(error);
            }
        }
    }
    // Statements with parameters and the statements of every write run many times: they are prepared
    // once. Statements run on SQLite's own connection, without the SQL layer's per-statement work.
    const bool reuse = !binds.isEmpty() || sql == QLatin1String("BEGIN IMMEDIATE")
        || sql == QLatin1String("COMMIT") || sql == QLatin1String("SAVEPOINT joined")
        || sql == QLatin1String("RELEASE joined") || sql == m_lastRecno;
    for (int attempt = 0;; ++attempt) {
        Statement once;
        sqlite3_stmt *statement = nullptr;
        int rc = SQLITE_OK;
        if (reuse) {
            auto prepared = m_prepared.find(sql);
            if (prepared == m_prepared.end()) {
                rc = prepare(sql, once);
                if (rc == SQLITE_OK)
                    prepared = m_prepared.emplace(sql, std::move(once)).first;
            }
            if (rc == SQLITE_OK)
                statement = prepared->second.get();
        } else {
            rc = prepare(sql, once);
            statement = once.get();
        }
        const bool prepared = rc == SQLITE_OK;
        if (prepared) {
            for (int i = 0; i < binds.size(); ++i)
                bind(statement, i + 1, binds[i]);
            Rows rows;
            rows.m_columns = sqlite3_column_count(statement);
            // A read that stops early (a damaged page, a lock) ends in its error; a partial list is no list.
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
                for (int c = 0; c < rows.m_columns; ++c)
                    rows.m_values << columnValue(statement, c);
            }
            if (rc == SQLITE_DONE) {
                rows.m_lastInsertId = sqlite3_last_insert_rowid(m_db);
                rows.m_changed = rows.m_columns > 0 ? 0 : sqlite3_changes(m_db);
                // A statement left running would hold a read snapshot and hide other writers' changes.
                sqlite3_reset(statement);
                return rows;
            }
        }
        const QSqlError error(
            prepared ? QStringLiteral("Unable to fetch row") : QStringLiteral("Unable to execute statement"),
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString(), QSqlError::StatementError,
            QString::number(rc & 0xff));
        if (statement)
            sqlite3_reset(statement);
        once.reset();
        if ((rc & 0xff) == SQLITE_READONLY && reopenIfWritableNow())
            continue; // the file was read-only when it was opened and may be written now
        if (!isBusy(error) || attempt >= m_retries)
            fail(sql.section(QLatin1Char(' '), 0, 0).toLower(), error);
        QThread::msleep(50);
    }
}

int Connection::prepare(const QString &sql, Statement &into) const
{
    if (!m_db)
        return SQLITE_MISUSE;
    sqlite3_stmt *statement = nullptr;
    const void *tail = nullptr;
    const int rc
        = sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * sizeof(char16_t)), &statement, &tail);
    into.reset(statement);
    if (rc != SQLITE_OK)
        return rc;
    if (!statement)
        return SQLITE_MISUSE; // nothing but blanks or a comment
    // One statement a call: anything after the first would silently not run.
    const QString rest = QString(reinterpret_cast<const QChar *>(tail),
        sql.size() - (static_cast<const char16_t *>(tail) - reinterpret_cast<const char16_t *>(sql.utf16())));
    return rest.trimmed().isEmpty() ? SQLITE_OK : SQLITE_MISUSE;
}

void Connection::bind(sqlite3_stmt *statement, int at, const QVariant &value)
{
    // As the SQL layer binds them: a null value, or a null text, is NULL.
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        sqlite3_bind_int64(statement, at, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(statement, at, value.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        if (bytes.isNull())
            sqlite3_bind_null(statement, at);
        else
            sqlite3_bind_blob(statement, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    default:
        break;
    }
    // Texts go in as UTF-8, the file's own encoding: SQLite does not convert them again.
    const QString text = value.isValid() ? value.toString() : QString();
    if (text.isNull()) {
        sqlite3_bind_null(statement, at);
    } else {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(statement, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
}

QVariant Connection::columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return {};
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
            sqlite3_column_bytes(statement, column));
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    }
}

void Connection::beginWrite()
{
    releaseHeld();
    reopenIfWritableNow();
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_inWrite = true;
}

void Connection::commitWrite()
{
    if (m_joined) {
        m_joined = false;
        exec(QStringLiteral("RELEASE joined"));
    }
    exec(QStringLiteral("COMMIT"));
    m_inWrite = false;
    if (m_heldTaken) {
        m_heldTaken = false;
        m_heldSql.clear();
        m_heldBinds.clear();
    }
}

void Connection::rollback()
{
    QSqlQuery query(database());
    if (m_joined) { // the held part (the appended record) stays and is stored
        m_joined = false;
        if (query.exec(QStringLiteral("ROLLBACK TO joined")) && query.exec(QStringLiteral("RELEASE joined"))
            && query.exec(QStringLiteral("COMMIT"))) {
            m_inWrite = false;
            return;
        }
    }
    if (m_heldTaken) {
        // The write took the held statement's place and failed: the held (blank) record is stored instead,
        // over whatever the failed part left of its own record. A write that SQLite already ended is begun
        // again, and then the number is taken only while no other writer took it in between.
        m_heldTaken = false;
        QString sql = std::exchange(m_heldSql, QString());
        const QVariantList binds = std::exchange(m_heldBinds, {});
        sqlite3 *db = m_db;
        try {
            if (db && sqlite3_get_autocommit(db))
                exec(QStringLiteral("BEGIN IMMEDIATE"));
            else
                sql.replace(0, 6, QStringLiteral("INSERT OR REPLACE"));
            exec(sql, binds);
            exec(QStringLiteral("COMMIT"));
            m_inWrite = false;
            return;
        } catch (const StoreError &) { // nothing of the record can be stored: the write ends below
        }
    }
    m_inWrite = false;
    query.exec(QStringLiteral("ROLLBACK"));
}

quint64 Connection::holdOpen(const QString &insertSql, const QVariantList &binds)
{
    // A file that was read-only when it was opened refuses the write now, while the person is there.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || m_openedReadOnly) {
        exec(insertSql, binds);
        commitWrite();
        return 0;
    }
    m_heldSql = insertSql;
    m_heldBinds = binds;
    m_held = ++m_holds;
    // One release waits in the queue at a time: whatever is held when the windows' thread next waits for
    // input is committed then.
    if (!m_releasePosted) {
        m_releasePosted = true;
        QTimer::singleShot(0, app, [weak = weak_from_this()] {
            if (auto connection = weak.lock()) {
                connection->m_releasePosted = false;
                connection->releaseHeld();
            }
        });
    }
    return m_held;
}

Connection::Join Connection::joinHeld(quint64 token)
{
    if (!m_held || m_held != token)
        return Join::None;
    m_held = 0;
    if (!m_heldSql.isEmpty()) {
        m_heldTaken = true; // its statement is kept until the commit, for rollback()
        return Join::Insert;
    }
    try {
        exec(QStringLiteral("SAVEPOINT joined"));
    } catch (const StoreError &) {
        m_held = token;
        releaseHeld();
        return Join::None;
    }
    m_joined = true;
    return Join::Joined;
}

void Connection::releaseHeld()
{
    if (!m_held)
        return;
    m_held = 0;
    try {
        if (!m_heldSql.isEmpty())
            exec(std::exchange(m_heldSql, QString()), std::exchange(m_heldBinds, {}));
        commitWrite();
    } catch (const StoreError &error) {
        rollback();
        FailureNotifier::instance().notify(error);
    }
}

void Connection::fail(const QString &operation, const QSqlError &error) const
{
    sqlite::fail(m_file, operation, error, m_retries);
}

void Connection::checkWhole()
{
    // The 1 stops the check at the first problem; a whole file answers with the single row "ok".
    // The empty error passed on carries no code, so fail() recognises the damage by the operation
    // name "check".
    const Rows found = exec(QStringLiteral("PRAGMA quick_check(1)"));
    if (found.isEmpty() || found.value(0, 0).toString() != QLatin1String("ok"))
        fail(QStringLiteral("check"), QSqlError());
}

// `field` is an index into m_def.fields, which is also the column's place in m_columnList. Dates
// become ISO text, whose text order is time order: 5 March 2024 is stored as "2024-03-05". An
// invalid date becomes an empty text, which fromSql() reads back as invalid.
QVariant Connection::toSql(int field, const QVariant &value) const
{
    const FieldDef &f = m_def.fields[field];
    switch (f.kind) {
    case FieldKind::Logical:
        return value.toBool() ? 1 : 0;
    case FieldKind::Numeric:
    case FieldKind::Currency:
        return value.toDouble();
    case FieldKind::Date:
        return value.toDate().isValid() ? value.toDate().toString(Qt::ISODate) : QStringLiteral("");
    case FieldKind::DateTime:
        return value.toDateTime().isValid() ? value.toDateTime().toString(Qt::ISODateWithMs)
                                            : QStringLiteral("");
    default: {
        // A null text would be stored as NULL; the fields hold empty texts instead.
        QString text = value.toString();
        if (text.isNull())
            text = QStringLiteral("");
        // A width of 0 means no limit. A longer text loses its end without an error: with width
        // 10, twelve characters keep the first ten.
        if (f.width > 0 && text.size() > f.width)
            text.truncate(f.width);
        return text;
    }
    }
}

QVariant Connection::fromSql(int field, const QVariant &value) const
{
    switch (m_def.fields[field].kind) {
    case FieldKind::Logical:
        return value.toLongLong() != 0;
    case FieldKind::Numeric:
    case FieldKind::Currency:
        return value.toDouble();
    case FieldKind::Date:
        return QDate::fromString(value.toString(), Qt::ISODate);
    case FieldKind::DateTime:
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    default:
        return value.isNull() ? QString() : value.toString();
    }
}

// Sends a missing value through both conversions, so a blank equals what a stored blank reads back
// as: false, 0, an invalid date or an empty text.
QVariant Connection::blank(int field) const { return fromSql(field, toSql(field, QVariant())); }

// Blanks at either end are dropped before folding, so " Zoe " and "Zoe" get the same key.
QString Connection::sortKey(const QString &text)
{
    // Letter case and accents do not count: "Élodie" sorts with the E's, before "Zoe".
    return foldedText(text.trimmed());
}

} // namespace store
