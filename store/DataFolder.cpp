/*
 * Brings a data folder to the state the rest of the store relies on: one database file for each
 * persistent table, each of which has been opened once. ensureDataFolder makes the folder and
 * tests it for writing, then takes the tables in turn, building a missing file from the installed
 * JSON before it opens the file like the others. The list of names it returns is the input of
 * remadeTablesNotice, which decides whether the person needs to be told. Failures leave as
 * exceptions, so tables handled before the failing one stay in place.
 */
#include "DataFolder.h"
#include "Connection.h"
#include "FileAccess.h"
#include "StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

// The installed content is compiled into the static library; it must be registered by hand.
static void initSeed() { Q_INIT_RESOURCE(seed); }

namespace store {

QString tableFile(const QString &dataFolder, const QString &table)
{
    // The name is lowered so that one table has one file on a case-sensitive file system too:
    // "UserData" and "userdata" both give userdata.db.
    return QDir(dataFolder).filePath(table.toLower() + QStringLiteral(".db"));
}

namespace {

// Looked up with a case-sensitive contains(), so the spelling here must be that of
// Schema::persistentTables().
const QStringList singleRecordTables { QStringLiteral("newsletter"), QStringLiteral("userdata"),
    QStringLiteral("packrat") };

// The result maps a table name to the array of its records, each an object keyed by field name.
QJsonObject installedContent()
{
    initSeed();
    QFile seed(QStringLiteral(":/store/seed.json"));
    if (!seed.open(QIODevice::ReadOnly))
        throw StoreError(QCoreApplication::translate(
            "store", "The program's installed table content is missing; reinstall the program."));
    return QJsonDocument::fromJson(seed.readAll()).object();
}

// Tests by really writing a byte, since permission flags say nothing about a full disk. The flush
// matters: without it the byte could sit in Qt's buffer and the failure would go unseen. The probe
// file removes itself when it goes out of scope.
void checkWritable(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    if (!probe.open() || probe.write("x", 1) != 1 || !probe.flush())
        throw StoreError(QCoreApplication::translate("store",
                             "The data folder %1 cannot be written (it is read-only or its disk is "
                             "full).\n\nThe program keeps your newsletter and contacts there, so it "
                             "cannot go on. Free some space on that disk, or ask the owner of the "
                             "folder for write permission, or copy the folder to a place you can "
                             "write to.")
                             .arg(QDir::toNativeSeparators(folder)),
            folder);
}

// Inserts the records in one transaction, so either all of them arrive or none. Columns, marks and
// binds are three parallel lists that must grow together: a table with four fields, one of them
// folded, gives five of each.
void fill(Connection &connection, const QJsonArray &records)
{
    const TableDef &def = connection.def();
    connection.beginWrite();
    try {
        for (const QJsonValue &value : records) {
            const QJsonObject record = value.toObject();
            QStringList columns;
            QStringList marks;
            QVariantList binds;
            for (int i = 0; i < def.fields.size(); ++i) {
                columns << QStringLiteral("\"%1\"").arg(def.fields[i].name);
                marks << QStringLiteral("?");
                // A field that the record lacks yields an invalid QVariant here, and toSql decides
                // what is stored for it.
                binds << connection.toSql(i, record.value(def.fields[i].name).toVariant());
            }
            // Folded fields have a second column holding their sort key. It is filled here from
            // the same text as the field itself; without it the row would lack the key for that
            // field.
            for (const QString &f : connection.foldedFields()) {
                columns << Connection::sortKeyColumn(f);
                marks << QStringLiteral("?");
                binds << Connection::sortKey(record.value(f).toString());
            }
            connection.exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                .arg(def.name, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                binds);
        }
        connection.commitWrite();
    } catch (...) {
        // The rethrow passes the first error on unchanged once the transaction is undone.
        connection.rollback();
        throw;
    }
}

// Builds the table under a temporary name in the same folder, as one file without a journal beside it,
// and renames it into place: the table file either is whole or is not there.
void build(const QString &file, const TableDef &def, const QJsonArray &records)
{
    // Named for this process: two copies of the program starting at once each build their own.
    const QString part = file + QStringLiteral(".part-%1").arg(QCoreApplication::applicationPid());
    // Process numbers are reused, so a run that stopped half way may have left files under this
    // very name. A leftover log or journal must go as well, because SQLite would take it as
    // belonging to the new database.
    for (const QString &stale : { part, part + QStringLiteral("-wal"), part + QStringLiteral("-shm"),
             part + QStringLiteral("-journal") })
        QFile::remove(stale);
    {
        // The inner block gives up this handle before the rename below; Windows does not let an
        // open database file be renamed.
        auto connection = Connection::open(part, def, 5);
        fill(*connection, records);
        // Only the main file is renamed, so everything still in the write-ahead log has to be
        // moved into it first. Leaving WAL mode then does away with the -wal and -shm files.
        connection->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        connection->exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    }
    // QFile::rename does not overwrite. If another copy of the program was first, its file stays,
    // this one is thrown away, and the caller goes on with the file that is there.
    if (!QFile::rename(part, file)) {
        QFile::remove(part);
        if (!QFileInfo::exists(file)) // another copy of the program may have made it at this moment
            throw StoreError(QCoreApplication::translate("store",
                                 "The table file %1 cannot be made in the data folder (it may be full "
                                 "or read-only).\n\nFree some space or ask for write permission, then "
                                 "start the program again.")
                                 .arg(QDir::toNativeSeparators(file)),
                file);
    }
}

// A single-record table whose record is gone (or never came) gets its installed record back: every
// reader and writer works on that one record.
void restoreSingleRecord(Connection &connection, const QJsonArray &records)
{
    // Rows marked deleted are not counted: a table whose only row has deleted = 1 gives 0, and the
    // installed record is added beside that row.
    const Rows visible = connection.exec(
        QStringLiteral("SELECT count(*) FROM \"%1\" WHERE deleted = 0").arg(connection.def().name));
    if (!visible.isEmpty() && visible.value(0, 0).toInt() == 0)
        fill(connection, records);
}

} // namespace

QStringList ensureDataFolder(const QString &dataFolder, std::vector<std::shared_ptr<void>> *keepOpen)
{
    // The folder has to exist before the write probe can be made in it.
    if (!FileAccess::makeFolder(dataFolder))
        throw StoreError(QCoreApplication::translate("store",
                             "The data folder %1 cannot be created. Check that its parent folder exists "
                             "and that you may write to it.")
                             .arg(QDir::toNativeSeparators(dataFolder)),
            dataFolder);
    checkWritable(dataFolder);
    QStringList created;
    QJsonObject content;
    // Reads the installed content at the first call and keeps it for later tables. The call for a
    // single-record table is made before its rows are counted, so the content is read even when
    // nothing needs restoring.
    auto installed = [&](const QString &name) {
        if (content.isEmpty())
            content = installedContent();
        return content.value(name).toArray();
    };
    for (const QString &name : Schema::persistentTables()) {
        const QString file = tableFile(dataFolder, name);
        const TableDef &def = Schema::table(name);
        // Comes before the existence test because that test follows symbolic links: a link whose
        // target is gone would look like a missing table.
        FileAccess::refuseLink(file);
        if (!QFileInfo::exists(file)) {
            build(file, def, installed(name));
            created << name;
        }
        // A file built a moment ago takes the same path as an old one. Without keepOpen this
        // handle is dropped at the end of the round.
        auto connection = Connection::open(file, def, 5);
        if (singleRecordTables.contains(name))
            restoreSingleRecord(*connection, installed(name));
        if (keepOpen)
            keepOpen->push_back(std::move(connection));
    }
    return created;
}

QString remadeTablesNotice(const QString &dataFolder, const QStringList &created)
{
    // The names in created come from persistentTables(), so equal sizes mean that every table is
    // new. That is a first start, not a loss, and needs no message.
    if (created.isEmpty() || created.size() == Schema::persistentTables().size())
        return {};
    QStringList files;
    for (const QString &name : created)
        files << QDir::toNativeSeparators(tableFile(dataFolder, name));
    if (files.size() == 1)
        return QCoreApplication::translate("store",
            "The table file %1 was missing from the data folder, so it was made anew with the "
            "content the program is installed with.\n\nIf you have a copy of it, close the "
            "program and put the copy in its place.")
            .arg(files.first());
    return QCoreApplication::translate("store",
        "These table files were missing from the data folder, so they were made anew with the "
        "content the program is installed with:\n\n%1\n\nIf you have a copy of them, close the "
        "program and put the copies in their place.")
        .arg(files.join(QLatin1Char('\n')));
}

} // namespace store
