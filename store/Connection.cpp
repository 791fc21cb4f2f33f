#include "Connection.h"
#include "StoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QThread>
#include <QWeakPointer>

#include <sys/vfs.h>

namespace store {

namespace {

QHash<QString, std::weak_ptr<Connection>> &openConnections()
{
    static QHash<QString, std::weak_ptr<Connection>> all;
    return all;
}

bool isBusy(const QSqlError &error)
{
    bool numeric = false;
    const int primary = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (numeric && (primary == 5 || primary == 6)) // SQLITE_BUSY, SQLITE_LOCKED
        return true;
    return error.databaseText().contains(QLatin1String("locked"));
}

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
    static int serial = 0;
    m_name = QStringLiteral("fendry-%1-%2").arg(def.name).arg(++serial);
    for (const FieldDef &f : def.fields)
        m_columns << QStringLiteral("\"%1\"").arg(f.name);
    m_columnList = m_columns.join(QLatin1Char(','));
    m_selectRow = QStringLiteral("SELECT %1 FROM \"%2\" WHERE recno = ?").arg(m_columnList, def.name);
    for (const TagDef &tag : def.tags) {
        if (tag.folded && !m_folded.contains(tag.field))
            m_folded << tag.field;
    }
    connect();
    createOrUpgrade();
}

Connection::~Connection()
{
    openConnections().remove(m_file);
    m_prepared.clear();
    m_once = QSqlQuery();
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

bool Connection::onNetworkFileSystem(const QString &folder)
{
    struct statfs info{};
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE (sshfs and friends)
    case 0x564c:       // NCP
    case 0x73757245UL: // Coda
    case 0x5346414FUL: // AFS
        return true;
    default:
        return false;
    }
}

void Connection::connect()
{
    const QFileInfo info(m_file);
    if (!info.absoluteDir().exists())
        throw StoreError(QStringLiteral("The data folder %1 does not exist.").arg(info.absolutePath()), m_file);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    if (!db.isValid())
        throw StoreError(QStringLiteral("The table store cannot start: the SQLite driver for Qt is missing. "
                                        "Install the package libqt6sql6-sqlite."));
    db.setDatabaseName(m_file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
    if (!db.open())
        fail(QStringLiteral("open"), db.lastError());
    // The first statement reads the file header: a file that is no table fails here, before any write.
    exec(QStringLiteral("SELECT count(*) FROM sqlite_master")).finish();
    m_wal = !onNetworkFileSystem(info.absolutePath());
    if (info.isWritable() || !info.exists()) {
        exec(m_wal ? QStringLiteral("PRAGMA journal_mode=WAL") : QStringLiteral("PRAGMA journal_mode=DELETE"));
        exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
}

void Connection::createOrUpgrade()
{
    QSqlQuery &info = exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(m_def.name));
    QStringList present;
    while (info.next())
        present << info.value(1).toString().toLower();
    info.finish();
    if (present.isEmpty()) {
        QStringList columns{QStringLiteral("recno INTEGER PRIMARY KEY"),
                            QStringLiteral("deleted INTEGER NOT NULL DEFAULT 0")};
        for (const FieldDef &f : m_def.fields)
            columns << QStringLiteral("\"%1\" %2").arg(f.name, sqlType(f.kind));
        for (const QString &f : foldedFields())
            columns << sortKeyColumn(f) + QStringLiteral(" TEXT NOT NULL DEFAULT ''");
        // Another program instance may be making the same file at this moment.
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2)").arg(m_def.name, columns.join(QLatin1String(", "))));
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
    for (const TagDef &tag : m_def.tags) {
        const QString column = tag.folded ? sortKeyColumn(tag.field) : QStringLiteral("\"%1\"").arg(tag.field);
        exec(QStringLiteral("CREATE INDEX IF NOT EXISTS \"tag_%1\" ON \"%2\" (%3, recno)")
                 .arg(tag.name, m_def.name, column));
    }
}

void Connection::addColumn(const QString &definition)
{
    QSqlQuery query(database());
    if (query.exec(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2").arg(m_def.name, definition)))
        return;
    // Another instance upgrading the same file at the same moment added it first.
    if (!query.lastError().databaseText().contains(QLatin1String("duplicate column")))
        fail(QStringLiteral("alter"), query.lastError());
}

QSqlQuery &Connection::exec(const QString &sql, const QVariantList &binds)
{
    QSqlDatabase db = database();
    // Statements with parameters and the transaction statements run many times: they are prepared once.
    const bool reuse = !binds.isEmpty() || sql == QLatin1String("BEGIN IMMEDIATE") || sql == QLatin1String("COMMIT");
    for (int attempt = 0;; ++attempt) {
        QSqlQuery *query = &m_once;
        if (reuse) {
            auto prepared = m_prepared.find(sql);
            if (prepared == m_prepared.end()) {
                QSqlQuery fresh(db);
                fresh.setForwardOnly(true);
                if (!fresh.prepare(sql))
                    fail(sql.section(QLatin1Char(' '), 0, 0).toLower(), fresh.lastError());
                prepared = m_prepared.emplace(sql, std::move(fresh)).first;
            }
            query = &prepared->second;
            for (int i = 0; i < binds.size(); ++i)
                query->bindValue(i, binds[i]);
        } else {
            m_once = QSqlQuery(db);
            m_once.setForwardOnly(true);
        }
        const bool ok = reuse ? query->exec() : query->exec(sql);
        if (ok)
            return *query;
        const QSqlError error = query->lastError();
        if (!isBusy(error) || attempt >= m_retries)
            fail(sql.section(QLatin1Char(' '), 0, 0).toLower(), error);
        QThread::msleep(50);
    }
}

void Connection::beginWrite()
{
    exec(QStringLiteral("BEGIN IMMEDIATE"));
}

void Connection::commitWrite()
{
    exec(QStringLiteral("COMMIT"));
}

void Connection::rollback()
{
    QSqlQuery query(database());
    query.exec(QStringLiteral("ROLLBACK"));
}

void Connection::fail(const QString &operation, const QSqlError &error) const
{
    const QString code = error.nativeErrorCode();
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const QString name = QDir::toNativeSeparators(m_file);
    if (code == QLatin1String("26") || code == QLatin1String("11") || text.contains(QLatin1String("not a database"))
        || text.contains(QLatin1String("malformed")))
        throw StoreError(QStringLiteral("The table file %1 is damaged or is not a table of this program.\n\n"
                                        "Nothing was written to it. Move the file to another folder (keep it as a "
                                        "copy) and start the program again: the table is then made anew.")
                             .arg(name),
                         m_file);
    if (code == QLatin1String("8") || text.contains(QLatin1String("readonly")) || text.contains(QLatin1String("read-only")))
        throw StoreError(QStringLiteral("The table file %1 cannot be written: the file or its data folder is "
                                        "read-only.\n\nAsk the owner of the folder for write permission, or "
                                        "move the data folder to a place you can write to.")
                             .arg(name),
                         m_file);
    if (isBusy(error))
        throw StoreError(QStringLiteral("The table file %1 is in use by another copy of the program and stayed "
                                        "locked after %2 retries.\n\nWait a moment and try again.")
                             .arg(name)
                             .arg(m_retries),
                         m_file);
    if (code == QLatin1String("13") || text.contains(QLatin1String("full")))
        throw StoreError(QStringLiteral("The disk holding %1 is full. Free some space and try again.").arg(name), m_file);
    if (code == QLatin1String("14") || operation == QLatin1String("open"))
        throw StoreError(QStringLiteral("The table file %1 cannot be opened (%2). Check that the data folder "
                                        "exists and that you may read and write it.")
                             .arg(name, text),
                         m_file);
    throw StoreError(QStringLiteral("The table file %1 could not be read or written (%2: %3).").arg(name, operation, text),
                     m_file);
}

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
        return value.toDateTime().isValid() ? value.toDateTime().toString(Qt::ISODateWithMs) : QStringLiteral("");
    default: {
        // A null text would be stored as NULL; the fields hold empty texts instead.
        QString text = value.toString();
        if (text.isNull())
            text = QStringLiteral("");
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

QVariant Connection::blank(int field) const
{
    return fromSql(field, toSql(field, QVariant()));
}

QString Connection::sortKey(const QString &text)
{
    // Letter case and accents do not count: "Élodie" sorts with the E's, before "Zoe".
    return foldedText(text.trimmed());
}

} // namespace store
