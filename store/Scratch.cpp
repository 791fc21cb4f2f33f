#include "Scratch.h"
#include "ChangeNotifier.h"
#include "Connection.h"
#include "DataFolder.h"
#include "DataView.h"
#include "StoreError.h"

#include <QCoreApplication>

namespace store {

namespace {

// Ticks the person just made in this view are part of the selection.
void storeTicks(DataView &view)
{
    if (Table *contacts = view.table(QStringLiteral("contacts")); contacts && contacts->hasPending()) {
        if (const CommitResult stored = contacts->commitAll(true); !stored)
            throw stored.failure.asError();
    }
}

} // namespace

namespace {

// The scratch table is emptied and filled in one statement, in the order asked for. SQLite numbers the
// rows of an empty table 1, 2, ... in the order they are inserted, so record N of the scratch table is
// row N of the selection: the rows' contact records, read in the same order in the same transaction,
// tell whose each row is. A build whose last record number is not its row count would break that and
// is refused rather than mislabelled.
ScratchRows build(DataView &view, const QString &scratchTable, const ScratchText &memo, ScratchOrder order,
    bool withSources)
{
    storeTicks(view);
    const TableDef &def = Schema::table(scratchTable);
    auto connection
        = Connection::open(tableFile(view.dataFolder(), def.name), def, view.settings().lockRetries);
    auto contacts = Connection::open(tableFile(view.dataFolder(), QStringLiteral("contacts")),
        Schema::table(QStringLiteral("contacts")), view.settings().lockRetries);
    QStringList fields = Schema::table(QStringLiteral("contacts")).fieldNames();
    for (QString &f : fields)
        f = QStringLiteral("\"%1\"").arg(f);
    const QString source = tableFile(view.dataFolder(), QStringLiteral("contacts"));
    connection->exec(QStringLiteral("ATTACH DATABASE ? AS src"), { source });
    ScratchRows rows;
    try {
        connection->beginWrite();
        connection->exec(QStringLiteral("DELETE FROM \"%1\"").arg(def.name));
        const QString where = view.settings().deletedHidden ? QStringLiteral("deleted = 0 AND ") : QString();
        const QString orderBy
            = order == ScratchOrder::Birthday ? QStringLiteral("birthday, recno") : QStringLiteral("recno");
        const Rows copied
            = connection->exec(QStringLiteral("INSERT INTO main.\"%1\" (%2, smemo) SELECT %2, %3 FROM "
                                              "src.contacts WHERE %4newsletter <> 0 ORDER BY %5")
                                   .arg(def.name, fields.join(QLatin1Char(',')), memo.sql, where, orderBy),
                memo.binds);
        rows.count = copied.changedRows();
        if (rows.count > 0 && copied.lastInsertId() != rows.count)
            throw StoreError(
                QCoreApplication::translate("store::Scratch", "The selection in %1 could not be numbered.")
                    .arg(def.name),
                tableFile(view.dataFolder(), def.name));
        if (withSources) {
            const Rows sources = connection->exec(
                QStringLiteral("SELECT recno FROM src.contacts WHERE %1newsletter <> 0 ORDER BY %2")
                    .arg(where, orderBy));
            rows.sources.reserve(sources.size());
            for (int r = 0; r < sources.size(); ++r)
                rows.sources << sources.value(r, 0).toLongLong();
        }
        connection->commitWrite();
    } catch (const StoreError &) {
        connection->rollback();
        connection->exec(QStringLiteral("DETACH DATABASE src"));
        contacts->checkWhole(); // a damaged contact book is named as such, not the scratch table
        throw;
    }
    connection->exec(QStringLiteral("DETACH DATABASE src"));
    // A table opened only now reads the new rows as it opens; one open already reads them again.
    if (Table *open = view.table(def.name)) {
        view.open(def.name);
        open->revertAll();
        open->refresh();
        open->first();
    } else {
        view.open(def.name).first();
    }
    ChangeNotifier::instance().notify(def.name);
    return rows;
}

} // namespace

int buildScratch(DataView &view, const QString &scratchTable, const ScratchText &memo, ScratchOrder order)
{
    return build(view, scratchTable, memo, order, false).count;
}

ScratchRows buildScratchRows(
    DataView &view, const QString &scratchTable, const ScratchText &memo, ScratchOrder order)
{
    return build(view, scratchTable, memo, order, true);
}

QList<QVariantMap> queryList(
    DataView &view, const QString &table, const QString &onlyTrue, const QString &orderBy)
{
    const TableDef &def = Schema::table(table);
    auto connection
        = Connection::open(tableFile(view.dataFolder(), def.name), def, view.settings().lockRetries);
    QStringList where;
    if (view.settings().deletedHidden)
        where << QStringLiteral("deleted = 0");
    // def.field throws on an unknown name and gives the schema's spelling, so the caller's text
    // itself does not enter the SQL.
    if (!onlyTrue.isEmpty())
        where << QStringLiteral("\"%1\" <> 0").arg(def.field(onlyTrue).name);
    QString sql = QStringLiteral("SELECT recno, %1 FROM \"%2\"").arg(connection->columnList(), def.name);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QLatin1String(" AND "));
    // recno breaks ties, so equal values keep a fixed order. BINARY compares character codes: Zoe
    // comes before anna.
    sql += orderBy.isEmpty()
        ? QStringLiteral(" ORDER BY recno")
        : QStringLiteral(" ORDER BY \"%1\" COLLATE BINARY, recno").arg(def.field(orderBy).name);
    const Rows found = connection->exec(sql);
    QList<QVariantMap> rows;
    rows.reserve(found.size());
    for (int r = 0; r < found.size(); ++r) {
        QVariantMap row { { QStringLiteral("recno"), found.value(r, 0) } };
        // Column 0 is recno, so field i stands in column i + 1; in contacts, newsletter at
        // position 12 is read from column 13.
        for (int i = 0; i < def.fields.size(); ++i)
            row.insert(def.fields[i].name, connection->fromSql(i, found.value(r, i + 1)));
        rows << row;
    }
    return rows;
}

bool storeCurrentValue(DataView &view, const QString &tableName, const QString &field, const QVariant &value)
{
    Table &table = view[tableName];
    if (!table.hasCurrent())
        return false;
    table.setValue(field, value);
    if (const CommitResult stored = table.commitAll(true); !stored)
        throw stored.failure.asError();
    return true;
}

void refillOneRecord(DataView &view, const QString &targetName, const QString &sourceName)
{
    Table &source = view[sourceName];
    Table &target = view.open(targetName);
    view.select(targetName);
    auto connection = Connection::open(target.fileName(), target.def(), view.settings().lockRetries);
    // Fields are paired by position, not by name, and the longer table's rest is left out:
    // contacts with 13 fields into tcontacts with 14 fills all but smemo.
    const int n = std::min(target.def().fields.size(), source.def().fields.size());
    QStringList columns;
    QStringList marks;
    QVariantList binds;
    for (int i = 0; i < n; ++i) {
        columns << QStringLiteral("\"%1\"").arg(target.def().fields[i].name);
        marks << QStringLiteral("?");
        binds << connection->toSql(i, source.value(source.def().fields[i].name));
    }
    connection->beginWrite();
    try {
        // Only the record hidden last time is kept hidden: a run over many contacts must not grow the file.
        connection->exec(QStringLiteral("DELETE FROM \"%1\" WHERE deleted <> 0").arg(target.name()));
        // This has to follow the DELETE; the other way round, the record hidden now would be
        // removed at once.
        connection->exec(
            QStringLiteral("UPDATE \"%1\" SET deleted = 1 WHERE deleted = 0").arg(target.name()));
        connection->exec(
            QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                .arg(target.name(), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            binds);
        connection->commitWrite();
    } catch (...) {
        connection->rollback();
        throw;
    }
    target.revertAll();
    target.refresh();
    target.first();
    ChangeNotifier::instance().notify(target.name());
}

} // namespace store
