#include "ContactImport.h"

#include "ChangeNotifier.h"
#include "Connection.h"
#include "ContactDuplicates.h"
#include "DataFolder.h"
#include "DataView.h"
#include "FileAccess.h"
#include "OnlineContacts.h"
#include "Schema.h"
#include "StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSqlDriver>
#include <QtConcurrent/QtConcurrentMap>

#include <sqlite3.h>

namespace contacts {

QString ImportSummary::text() const
{
    const QString contacts
        = added == 1 ? QObject::tr("1 contact added") : QObject::tr("%1 contacts added").arg(added);
    if (deleted > 0)
        return QObject::tr("%1, %2 updated, %3 deleted, %4 kept as they were.")
            .arg(contacts)
            .arg(updated)
            .arg(deleted)
            .arg(skipped);
    return QObject::tr("%1, %2 updated, %3 skipped.").arg(contacts).arg(updated).arg(skipped);
}

ContactImport::File ContactImport::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        File failed;
        failed.path = path;
        failed.read.error = QObject::tr("The file %1 could not be opened: %2. Nothing was imported.")
                                .arg(QDir::toNativeSeparators(path), file.errorString());
        return failed;
    }
    return readData(file.readAll(), path);
}

ContactImport::File ContactImport::readData(const QByteArray &data, const QString &name)
{
    File file;
    file.path = name;
    const QString shown = QDir::toNativeSeparators(name);
    if (VCardReader::looksLikeVCard(data)) {
        file.read = VCardReader::read(data);
    } else {
        const bool csvName = name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive);
        file.csv = CsvReader::parse(data);
        file.csv.folder = QFileInfo(name).absolutePath();
        file.isCsv = true;
        if (file.csv.error.isEmpty()) {
            file.mapping = CsvReader::guessMapping(file.csv.headers);
            file.mappingNeeded = CsvReader::mappingNeeded(file.mapping);
            // Columns that name nothing known over a line that holds a contact: the file has no header row.
            file.csv.headerless = file.mappingNeeded && CsvReader::looksLikeData(file.csv.headers);
            // A file with neither a recognised header nor a CSV name is most likely something else.
            if (file.mappingNeeded && !csvName)
                file.csv.error = QObject::tr("It is neither a vCard file nor a CSV file with a header row.");
        }
        file.read = file.csv.error.isEmpty() ? CsvReader::cards(file.csv, file.mapping)
                                             : CardsRead { {}, file.csv.error, {} };
    }
    if (!file.read.ok())
        file.read.error
            = QObject::tr("%1 cannot be imported. %2 Nothing was imported.").arg(shown, file.read.error);
    return file;
}

void ContactImport::remap(File &file, const QStringList &mapping, std::optional<bool> firstLineIsContact)
{
    file.csv.headerless = firstLineIsContact.value_or(file.csv.headerless);
    file.mapping = mapping;
    file.mappingNeeded = false;
    file.read = CsvReader::cards(file.csv, mapping);
    if (!file.read.ok())
        file.read.error = QObject::tr("%1 cannot be imported. %2 Nothing was imported.")
                              .arg(QDir::toNativeSeparators(file.path), file.read.error);
}

QList<ImportEntry> ContactImport::entries(store::DataView &view, const QList<ContactCard> &cards)
{
    const StoredContacts stored(view);
    QList<ImportEntry> all;
    all.reserve(cards.size());
    QHash<QString, int> seenEmail; // the same person twice in one file is shown, not decided
    QHash<QString, int> seenName;
    for (const ContactCard &card : cards) {
        ImportEntry entry;
        entry.card = card;
        const QString email = StoredContacts::emailKey(card.value(QStringLiteral("email")));
        const QString name = StoredContacts::nameKey(
            card.value(QStringLiteral("fname")), card.value(QStringLiteral("lname")));
        if (!email.isEmpty() && seenEmail.contains(email))
            entry.card.problems << QObject::tr(
                "The same e-mail address as the contact on line %1 of the file")
                                       .arg(seenEmail.value(email));
        else if (!name.isEmpty() && seenName.contains(name))
            entry.card.problems << QObject::tr("The same name as the contact on line %1 of the file")
                                       .arg(seenName.value(name));
        if (!email.isEmpty() && !seenEmail.contains(email))
            seenEmail.insert(email, card.line);
        if (!name.isEmpty() && !seenName.contains(name))
            seenName.insert(name, card.line);
        if (const StoredContacts::Match match = stored.match(card.value(QStringLiteral("fname")),
                card.value(QStringLiteral("lname")), card.value(QStringLiteral("email")));
            match.recno > 0) {
            entry.duplicateOf = match.recno;
            entry.duplicateName = match.shown;
            entry.duplicateReason = match.reason;
            entry.action = ImportAction::Skip;
        }
        all << entry;
    }
    return all;
}

QString ContactImport::photoFolder(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("contactphotos"));
}

namespace {

QString photoName(const QDir &folder, const ContactCard &card)
{
    QString base
        = (card.value(QStringLiteral("fname")) + QLatin1Char(' ') + card.value(QStringLiteral("lname")))
              .simplified()
              .toLower();
    QString safe;
    for (const QChar c : base)
        safe += c.isLetterOrNumber() ? c : QChar(QLatin1Char('-'));
    if (safe.isEmpty())
        safe = QStringLiteral("contact");
    QString name = safe + QLatin1Char('.') + card.photoSuffix;
    for (int n = 2; folder.exists(name); ++n)
        name = QStringLiteral("%1-%2.%3").arg(safe).arg(n).arg(card.photoSuffix);
    return folder.filePath(name);
}

// Writes the embedded photos; returns the path per entry (empty for none). Throws on a write failure.
QStringList writePhotos(const QString &dataFolder, const QList<ImportEntry> &entries, QStringList &written)
{
    QStringList paths;
    QDir folder(ContactImport::photoFolder(dataFolder));
    for (const ImportEntry &e : entries) {
        if (e.action == ImportAction::Skip || e.card.photo.isEmpty()) {
            paths << QString();
            continue;
        }
        if (!folder.exists() && !store::FileAccess::makeFolder(folder.path(), true))
            throw store::StoreError(QObject::tr("The folder %1 could not be made for the contacts' photos.")
                                        .arg(QDir::toNativeSeparators(folder.path())));
        const QString path = photoName(folder, e.card);
        QFile file(path); // made first with the data folder's file mode, whatever the umask
        if (!store::FileAccess::makeFile(path) || !file.open(QIODevice::WriteOnly)
            || file.write(e.card.photo) != e.card.photo.size())
            throw store::StoreError(QObject::tr("The photo %1 could not be written: %2.")
                                        .arg(QDir::toNativeSeparators(path), file.errorString()));
        written << path;
        paths << path;
    }
    return paths;
}

// Appending thousands of rows: one statement prepared on the store's own SQLite connection, inside
// the transaction the store began, bound and stepped without the SQL layer's per-row overhead.
class Inserter
{
public:
    Inserter(store::Connection &connection, const QString &sql)
    {
        const QVariant handle = connection.database().driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_db = *static_cast<sqlite3 *const *>(handle.data());
        if (!m_db
            || sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &m_statement, nullptr) != SQLITE_OK)
            throw store::StoreError(
                QObject::tr("the contacts table could not be written (%1)")
                    .arg(m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("no connection")));
    }
    ~Inserter() { sqlite3_finalize(m_statement); }
    Inserter(const Inserter &) = delete;
    Inserter &operator=(const Inserter &) = delete;

    void insert(const QVariantList &values)
    {
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &v = values[i];
            if (v.isNull()) {
                sqlite3_bind_null(m_statement, i + 1);
            } else if (v.typeId() == QMetaType::QString) {
                const QByteArray text = v.toString().toUtf8();
                sqlite3_bind_text(m_statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(m_statement, i + 1, v.toDouble());
            } else {
                sqlite3_bind_int64(m_statement, i + 1, v.toLongLong());
            }
        }
        const int step = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        if (step != SQLITE_DONE)
            throw store::StoreError(QObject::tr("the contacts table could not be written (%1)")
                                        .arg(QString::fromUtf8(sqlite3_errmsg(m_db))));
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace

namespace {

QHash<QString, QString> storedValues(const ImportEntry &e, const QString &photo)
{
    QHash<QString, QString> values;
    for (const QString &f : ContactCard::fields())
        values.insert(f, e.card.stored(f));
    values.insert(e.origin);
    if (!photo.isEmpty())
        values.insert(QStringLiteral("cimage"), photo);
    return values;
}

// A new contact's column values as the store writes them: not ticked, the placeholder picture when it
// brings none, the folded sort keys of the name orders.
QVariantList newRow(const store::Connection &connection, QHash<QString, QString> values)
{
    const store::TableDef &def = connection.def();
    if (values.value(QStringLiteral("cimage")).isEmpty())
        values.insert(QStringLiteral("cimage"), QStringLiteral("imagenotavailable.jpg"));
    QVariantList binds;
    binds.reserve(def.fields.size() + connection.foldedFields().size());
    for (int f = 0; f < def.fields.size(); ++f) {
        const QString &name = def.fields[f].name;
        binds << connection.toSql(
            f, name == QLatin1String("newsletter") ? QVariant(false) : QVariant(values.value(name)));
    }
    for (const QString &f : connection.foldedFields())
        binds << store::Connection::sortKey(values.value(f));
    return binds;
}

} // namespace

ImportSummary ContactImport::store(store::DataView &view, const QList<ImportEntry> &entries,
    const std::function<void(store::Connection &)> &alsoInside)
{
    ImportSummary summary;
    const QString table = QStringLiteral("contacts");
    const store::TableDef &def = store::Schema::table(table);
    auto connection = store::Connection::open(
        store::tableFile(view.dataFolder(), table), def, view.settings().lockRetries);
    QStringList written;
    bool inTransaction = false;
    try {
        const QStringList photos = writePhotos(view.dataFolder(), entries, written);
        QStringList columns = connection->columns();
        for (const QString &f : connection->foldedFields())
            columns << store::Connection::sortKeyColumn(f);
        const QString insert
            = QStringLiteral("INSERT INTO contacts (%1) VALUES (%2)")
                  .arg(columns.join(QLatin1Char(',')),
                      QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        // The new rows are put together side by side before the transaction, which then only writes.
        QList<int> added;
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].action == ImportAction::Add
                || (entries[i].action == ImportAction::Update && entries[i].duplicateOf <= 0))
                added << i;
        }
        const store::Connection &columnsOf = *connection;
        const QList<QVariantList> rows = QtConcurrent::blockingMapped(
            added, [&](int i) { return newRow(columnsOf, storedValues(entries[i], photos[i])); });
        connection->beginWrite();
        inTransaction = true;
        Inserter inserter(*connection, insert);
        for (const QVariantList &row : rows)
            inserter.insert(row);
        summary.added = int(rows.size());
        for (int i = 0; i < entries.size(); ++i) {
            const ImportEntry &e = entries[i];
            if (e.action == ImportAction::Skip) {
                ++summary.skipped;
            } else if (e.action == ImportAction::Update && e.duplicateOf > 0) {
                if (e.replace)
                    OnlineContacts::replace(*connection, e.duplicateOf, storedValues(e, photos[i]));
                else
                    StoredContacts::update(*connection, e.duplicateOf, storedValues(e, photos[i]));
                ++summary.updated;
            }
        }
        if (alsoInside)
            alsoInside(*connection);
        if (std::any_of(
                entries.cbegin(), entries.cend(), [](const ImportEntry &e) { return !e.origin.isEmpty(); }))
            OnlineContacts::seal(*connection);
        connection->commitWrite();
        inTransaction = false;
    } catch (const std::exception &failure) {
        if (inTransaction)
            connection->rollback();
        for (const QString &path : std::as_const(written))
            QFile::remove(path);
        const auto *storeError = dynamic_cast<const store::StoreError *>(&failure);
        summary = ImportSummary();
        summary.error = QObject::tr("The contacts could not be stored: %1 Nothing was imported.")
                            .arg(storeError ? storeError->message() : QString::fromUtf8(failure.what()));
        return summary;
    }
    store::ChangeNotifier::instance().notify(table);
    return summary;
}

} // namespace contacts
