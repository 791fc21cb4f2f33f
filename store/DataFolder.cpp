#include "DataFolder.h"
#include "Connection.h"
#include "StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

// The installed content is compiled into the static library; it must be registered by hand.
static void initSeed()
{
    Q_INIT_RESOURCE(seed);
}

namespace store {

QString tableFile(const QString &dataFolder, const QString &table)
{
    return QDir(dataFolder).filePath(table.toLower() + QStringLiteral(".db"));
}

namespace {

QJsonObject installedContent()
{
    initSeed();
    QFile seed(QStringLiteral(":/store/seed.json"));
    if (!seed.open(QIODevice::ReadOnly))
        throw StoreError(QStringLiteral("The program's installed table content is missing; reinstall the program."));
    return QJsonDocument::fromJson(seed.readAll()).object();
}

void checkWritable(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    if (!probe.open())
        throw StoreError(QStringLiteral("The data folder %1 cannot be written.\n\nThe program keeps your newsletter "
                                        "and contacts there, so it cannot go on. Ask the owner of the folder for "
                                        "write permission, or copy the folder to a place you can write to.")
                             .arg(QDir::toNativeSeparators(folder)),
                         folder);
}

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
                binds << connection.toSql(i, record.value(def.fields[i].name).toVariant());
            }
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
        connection.rollback();
        throw;
    }
}

} // namespace

QStringList ensureDataFolder(const QString &dataFolder)
{
    if (!QDir().mkpath(dataFolder))
        throw StoreError(QStringLiteral("The data folder %1 cannot be created. Check that its parent folder exists "
                                        "and that you may write to it.")
                             .arg(QDir::toNativeSeparators(dataFolder)),
                         dataFolder);
    checkWritable(dataFolder);
    QStringList created;
    QJsonObject content;
    for (const QString &name : Schema::persistentTables()) {
        const QString file = tableFile(dataFolder, name);
        const bool existed = QFileInfo::exists(file);
        auto connection = Connection::open(file, Schema::table(name), 5);
        if (existed)
            continue;
        if (content.isEmpty())
            content = installedContent();
        fill(*connection, content.value(name).toArray());
        created << name;
    }
    return created;
}

} // namespace store
