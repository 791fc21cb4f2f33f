/*
 * Reads a vCard or CSV file into contact cards, compares them with the stored contacts and writes
 * the accepted ones in one transaction. preview() runs readFile(), readData() and entries() in
 * turn; a CSV whose columns are not recognised comes back without entries, and previewAgain()
 * takes it up once the columns are mapped. store() then follows the action of each entry. Reading
 * reports trouble as values, and store() turns exceptions into the same kind of failure. A
 * cancelled read carries no failure, so callers have to ask the progress object.
 */
#include "ContactImport.h"

#include "ChangeNotifier.h"
#include "ContactDuplicates.h"
#include "DataView.h"
#include "ImportPhotos.h"
#include "OnlineContacts.h"
#include "RowWriter.h"
#include "Schema.h"
#include "StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QtConcurrent/QtConcurrentMap>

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

namespace {

QString tooLarge(const QString &path)
{
    return QObject::tr("The file %1 is larger than %2 MB, the most an import reads. Nothing was imported. "
                       "Export the contacts in smaller parts from the other program.")
        .arg(QDir::toNativeSeparators(path))
        .arg(ContactImport::maxFileBytes >> 20);
}

// The bytes of a file to import, or why not (no failure when cancelled).
struct FileBytes
{
    // An empty file gives an empty array here, which differs from no value: readFile() takes no
    // value as failed or cancelled.
    std::optional<QByteArray> bytes;
    store::Failure failure;
};

// The whole file, read in pieces so that a cancel is heard; more than the limit is refused on the way
// (a device or a pipe says no size beforehand).
FileBytes readWhole(QFile &file, const ImportProgress &progress)
{
    constexpr qint64 piece = 4 << 20;
    const qint64 size = file.size();
    QByteArray data;
    data.reserve(std::min(size, ContactImport::maxFileBytes) + 1);
    qint64 have = 0;
    for (;;) {
        if (progress.cancelled())
            return {};
        // The buffer grows by a whole piece before the read and got tells how much of it is real,
        // so the surplus is cut off after the loop. A file of 5 MB takes reads of 4 MB, 1 MB and
        // 0, and the last resize brings 9 MB down to 5.
        data.resize(have + piece);
        const qint64 got = file.read(data.data() + have, piece);
        if (got < 0)
            return { std::nullopt,
                { QObject::tr("The file %1 could not be read: %2. Nothing was imported.")
                        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()),
                    file.fileName() } };
        have += got;
        if (have > ContactImport::maxFileBytes)
            return { std::nullopt, { tooLarge(file.fileName()), file.fileName() } };
        progress.step(have, size);
        if (got == 0)
            break;
    }
    data.resize(have);
    data.squeeze();
    return { std::move(data), {} };
}

// Why a file cannot be imported, as the person reads it: the file, what is wrong with it, and that
// nothing was imported.
store::Failure cannotImport(const QString &shown, const QString &path, const store::Failure &why)
{
    // Both texts go into one arg() call, so a "%2" in a file name is not mistaken for a
    // placeholder. The kind is passed on so that a caller can still tell failures apart.
    return { QObject::tr("%1 cannot be imported. %2 Nothing was imported.").arg(shown, why.sentence), path,
        why.kind };
}

FileBytes fileBytes(const QString &path, const ImportProgress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { std::nullopt,
            { QObject::tr("The file %1 could not be opened: %2. Nothing was imported.")
                    .arg(QDir::toNativeSeparators(path), file.errorString()),
                path } };
    // Refuses a file of known size before reading it; readWhole() checks again because the size
    // can be unknown or grow.
    if (file.size() > ContactImport::maxFileBytes)
        return { std::nullopt, { tooLarge(path), path } };
    return readWhole(file, progress);
}

} // namespace

ContactImport::File ContactImport::readFile(
    const QString &path, const ImportProgress &progress, bool keepRows)
{
    File failed;
    failed.path = path;
    FileBytes data = fileBytes(path, progress.part(0, 100));
    // After a cancel data.failure is empty, so this File carries no error. The sentences of
    // fileBytes() are complete already and do not pass through cannotImport().
    if (!data.bytes) {
        failed.read.failure = data.failure;
        return failed;
    }
    return readData(std::move(*data.bytes), path, progress.part(100, 1000), keepRows);
}

ContactImport::File ContactImport::readData(
    QByteArray data, const QString &name, const ImportProgress &progress, bool keepRows)
{
    File file;
    file.path = name;
    const QString shown = QDir::toNativeSeparators(name);
    // The content decides, so a vCard is recognised whatever the file is called. The name counts
    // later, for a CSV whose columns are not recognised: with .csv, .txt or .tsv the person may
    // map them, otherwise the file is refused.
    if (VCardReader::looksLikeVCard(data)) {
        file.read = VCardReader::read(data, progress);
    } else {
        const bool csvName = name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive);
        file.csv = CsvReader::parse(std::move(data), progress.part(0, 500));
        file.csv.folder = QFileInfo(name).absolutePath();
        file.isCsv = true;
        if (!file.csv.failure.failed() && !progress.cancelled()) {
            file.mapping = CsvReader::guessMapping(file.csv.headers);
            file.mappingNeeded = CsvReader::mappingNeeded(file.mapping);
            // Columns that name nothing known over a line that holds a contact: the file has no header row.
            file.csv.headerless = file.mappingNeeded && CsvReader::looksLikeData(file.csv.headers);
            // A file with neither a recognised header nor a CSV name is most likely something else.
            if (file.mappingNeeded && !csvName)
                file.csv.failure
                    = { QObject::tr("It is neither a vCard file nor a CSV file with a header row."), name };
        }
        // The person maps the columns first; the contacts are made once they have.
        if (progress.cancelled())
            return file;
        // Both branches carry a CSV failure over to read.failure, because that is where
        // previewOf() and the wrapping below look.
        if (!file.mappingNeeded)
            file.read = !file.csv.failure.failed()
                ? (keepRows ? CsvReader::cards(file.csv, file.mapping, progress.part(500, 1000))
                            : CsvReader::takeCards(file.csv, file.mapping, progress.part(500, 1000)))
                : CardsRead { {}, file.csv.failure, {} };
        else
            file.read.failure = file.csv.failure;
    }
    if (!file.read.ok())
        file.read.failure = cannotImport(shown, name, file.read.failure);
    return file;
}

// Needs the complete rows in file.csv. A File trimmed by previewOf() holds just three, which is
// why previewAgain() reads it again before calling this. Without a value for firstLineIsContact
// the guess made by readData() stands.
void ContactImport::remap(File &file, const QStringList &mapping, std::optional<bool> firstLineIsContact,
    const ImportProgress &progress)
{
    file.csv.headerless = firstLineIsContact.value_or(file.csv.headerless);
    file.mapping = mapping;
    file.mappingNeeded = false;
    file.read = CsvReader::cards(file.csv, mapping, progress);
    if (!file.read.ok())
        file.read.failure = cannotImport(QDir::toNativeSeparators(file.path), file.path, file.read.failure);
}

QList<ImportEntry> ContactImport::entries(store::DataView &view, const QList<ContactCard> &cards)
{
    return entries(StoredContacts(view), cards);
}

QList<ImportEntry> ContactImport::entries(
    const StoredContacts &stored, const QList<ContactCard> &cards, const ImportProgress &progress)
{
    QList<ImportEntry> all;
    all.reserve(cards.size());
    QHash<QString, int> seenEmail; // the same person twice in one file is shown, not decided
    QHash<QString, int> seenName;
    for (const ContactCard &card : cards) {
        if (all.size() % 1024 == 0) {
            if (progress.cancelled())
                return {};
            progress.step(all.size(), cards.size());
        }
        ImportEntry entry;
        entry.card = card;
        const QString email = StoredContacts::emailKey(card.value(QStringLiteral("email")));
        const QString name = StoredContacts::nameKey(
            card.value(QStringLiteral("fname")), card.value(QStringLiteral("lname")));
        // At most one such remark is added per card, with the e-mail address taking precedence
        // over the name.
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
            // Skip is a proposal: store() goes by the action the entry has when it arrives, so
            // changing it to Update writes to the contact in duplicateOf.
            entry.duplicateOf = match.recno;
            entry.duplicateName = match.shown;
            entry.duplicateReason = match.reason;
            entry.action = ImportAction::Skip;
        }
        all << entry;
    }
    progress.step(1, 1);
    return all;
}

namespace {

// The entries of a file read, unless it was cancelled or cannot be imported.
ContactImport::Preview previewOf(
    ContactImport::File file, const StoredContacts &stored, const ImportProgress &progress)
{
    ContactImport::Preview preview;
    if (!progress.cancelled() && file.read.ok() && !file.mappingNeeded)
        preview.entries = ContactImport::entries(stored, file.read.cards, progress);
    // Asked after entries(), which returns an empty list when cancelled halfway; otherwise that
    // would pass for a file without contacts. A cancelled preview leaves its file out.
    preview.cancelled = progress.cancelled();
    file.read.cards.clear(); // the entries hold them now
    // The rows cost several times the file: the mapping step needs only the first ones.
    if (file.isCsv && !file.mappingNeeded && file.csv.rows.size() > 3) {
        // Rows and lines are cut together so that they keep matching. rowsDropped tells
        // previewAgain() that a new mapping has to read the file again; a file still waiting for
        // its mapping keeps its rows whole.
        file.csv.rows.resize(3);
        file.csv.rows.squeeze();
        file.csv.lines.resize(3);
        file.csv.rowsDropped = true;
    }
    if (!preview.cancelled)
        preview.file = std::move(file);
    return preview;
}

} // namespace

ContactImport::Preview ContactImport::preview(
    const QString &path, const StoredContacts &stored, const ImportProgress &progress)
{
    return previewOf(readFile(path, progress.part(0, 900), false), stored, progress.part(900, 1000));
}

ContactImport::Preview ContactImport::previewAgain(File file, const QStringList &mapping,
    bool firstLineIsContact, const StoredContacts &stored, const ImportProgress &progress)
{
    const bool readAgain = file.csv.rowsDropped;
    if (readAgain) {
        // Only the first rows were kept: the rows are read from the file again.
        const FileBytes data = fileBytes(file.path, progress.part(0, 100));
        CsvTable table = data.bytes ? CsvReader::parse(*data.bytes, progress.part(100, 500)) : CsvTable();
        // file.csv is left alone here and stays marked as trimmed, so a later attempt reads the
        // file again. A parse failure still needs the full sentence, while one from fileBytes()
        // has it already.
        if (!data.bytes || table.failure.failed() || progress.cancelled()) {
            file.read = CardsRead { {}, data.bytes ? table.failure : data.failure, {} };
            if (data.bytes && !progress.cancelled())
                file.read.failure
                    = cannotImport(QDir::toNativeSeparators(file.path), file.path, file.read.failure);
            return previewOf(std::move(file), stored, progress.part(900, 1000));
        }
        // parse() is given nothing but bytes, so the folder has to be carried over from the old
        // table; whether the first line is a contact is set by remap().
        table.folder = file.csv.folder;
        file.csv = std::move(table);
    }
    remap(file, mapping, firstLineIsContact, progress.part(readAgain ? 500 : 0, 900));
    return previewOf(std::move(file), stored, progress.part(900, 1000));
}

QString ContactImport::photoFolder(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("contactphotos"));
}

namespace {

// Writes the photos the entries bring; returns the path per entry (empty for none).
QStringList writePhotos(ImportPhotos &photos, const QList<ImportEntry> &entries)
{
    // One path goes in for each entry, an empty one where nothing is written, because store() uses
    // the same index for both lists.
    QStringList paths;
    paths.reserve(entries.size());
    for (const ImportEntry &e : entries) {
        if (e.action == ImportAction::Skip || e.card.photo.isEmpty()) {
            paths << QString();
            continue;
        }
        const QString name = e.card.value(QStringLiteral("fname")) + QLatin1Char(' ')
            + e.card.value(QStringLiteral("lname"));
        paths << photos.write(name, e.card.photo, e.card.photoSuffix);
    }
    return paths;
}

QHash<QString, QString> storedValues(const ImportEntry &e, const QString &photo)
{
    QHash<QString, QString> values;
    for (const QString &f : ContactCard::fields())
        values.insert(f, e.card.stored(f));
    // Later inserts replace earlier ones: origin wins over the card's fields, and the photo just
    // written wins over both. Without a written photo, a cimage from the others stays.
    values.insert(e.origin);
    if (!photo.isEmpty())
        values.insert(QStringLiteral("cimage"), photo);
    return values;
}

// A new contact's field values: not ticked, the placeholder picture when it brings none.
QHash<QString, QVariant> newContact(const QHash<QString, QString> &values)
{
    QHash<QString, QVariant> row;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.insert(it.key(), it.value());
    if (values.value(QStringLiteral("cimage")).isEmpty())
        row.insert(QStringLiteral("cimage"), QStringLiteral("imagenotavailable.jpg"));
    // Set last, so an imported newsletter value cannot tick the contact.
    row.insert(QStringLiteral("newsletter"), false);
    return row;
}

// An Update with no stored contact to go to is added as new. The conditions in store() must stay
// the counterpart of this, or an entry could be stored twice or not at all.
bool isAdded(const ImportEntry &e)
{
    return e.action == ImportAction::Add || (e.action == ImportAction::Update && e.duplicateOf <= 0);
}

// The photos of an import that was killed, which no contact names, go before a new one starts.
void removeUnfinishedPhotos(const QString &dataFolder, store::RowWriter &writer)
{
    if (!ImportPhotos::hasUnfinished(dataFolder))
        return;
    QSet<QString> named;
    for (const QVariant &v : writer.column(QStringLiteral("cimage")))
        named.insert(v.toString());
    ImportPhotos::removeUnfinished(
        dataFolder, [&named](const QString &path) { return named.contains(path); });
}

} // namespace

void ContactImport::removeUnfinishedPhotos(const QString &dataFolder, int lockRetries)
{
    if (!ImportPhotos::hasUnfinished(dataFolder))
        return;
    store::RowWriter writer(dataFolder, QStringLiteral("contacts"), lockRetries);
    // The namespace has to be named: inside the class the plain name finds this static method,
    // which hides the free function.
    contacts::removeUnfinishedPhotos(dataFolder, writer);
}

ImportSummary ContactImport::store(store::DataView &view, const QList<ImportEntry> &entries,
    const std::function<void(store::RowWriter &)> &alsoInside)
{
    ImportSummary summary;
    try {
        store::RowWriter writer(view.dataFolder(), QStringLiteral("contacts"), view.settings().lockRetries);
        // Leftovers have to go before this import writes its own photos, which no contact names
        // until the rows are stored.
        contacts::removeUnfinishedPhotos(view.dataFolder(), writer);
        ImportPhotos photos(view.dataFolder());
        const QStringList paths = writePhotos(photos, entries);
        QList<int> added;
        for (int i = 0; i < entries.size(); ++i) {
            if (isAdded(entries[i]))
                added << i;
        }
        // The new rows are put together side by side, a few thousand at a time so that they never cost
        // more than a part of the contacts they come from.
        const store::TableDef &def = writer.def();
        // Runs on several threads at once, so it may read the entries, paths and writer but must
        // not change them; appending stays on the calling thread.
        const auto newRow = [&](int i) {
            QVariantList row = writer.newRow(newContact(storedValues(entries[i], paths[i])));
            if (!entries[i].origin.isEmpty())
                OnlineContacts::sealRow(def, row);
            return row;
        };
        constexpr qsizetype chunk = 4096;
        writer.begin();
        // With 10,000 new contacts the rounds hold 4096, 4096 and 1808. blockingMapped() returns
        // its results in input order, so the contacts are appended in the order of the entries.
        for (qsizetype from = 0; from < added.size(); from += chunk) {
            for (const QVariantList &row : QtConcurrent::blockingMapped(added.mid(from, chunk), newRow))
                writer.append(row);
        }
        summary.added = int(added.size());
        for (int i = 0; i < entries.size(); ++i) {
            const ImportEntry &e = entries[i];
            if (e.action == ImportAction::Skip) {
                ++summary.skipped;
            } else if (e.action == ImportAction::Update && e.duplicateOf > 0) {
                if (e.replace)
                    OnlineContacts::replace(writer, e.duplicateOf, storedValues(e, paths[i]));
                else
                    StoredContacts::update(writer, e.duplicateOf, storedValues(e, paths[i]));
                ++summary.updated;
            }
        }
        // Called before commit(), so the caller's changes stand or fall with the import, and a
        // std::exception thrown from it fails the whole import.
        if (alsoInside)
            alsoInside(writer);
        if (std::any_of(
                entries.cbegin(), entries.cend(), [](const ImportEntry &e) { return !e.origin.isEmpty(); }))
            OnlineContacts::seal(writer);
        // The order matters: the photos are kept once the contacts naming them are committed. If
        // the program stops between the two, the next clean-up still finds those photos named by
        // contacts and leaves them.
        writer.commit();
        photos.keep();
    } catch (const std::exception &failure) {
        const auto *storeError = dynamic_cast<const store::StoreError *>(&failure);
        // Counts gathered before the error are cleared, so the summary does not claim contacts
        // that were not stored.
        summary = ImportSummary();
        summary.failure = { QObject::tr("The contacts could not be stored: %1 Nothing was imported.")
                                .arg(storeError ? storeError->message() : QString::fromUtf8(failure.what())),
            storeError ? storeError->file() : QString(),
            storeError ? storeError->kind() : store::StoreError::Kind::Other };
        return summary;
    }
    // Reached after a commit alone, as the handler above returns early, so a failed import
    // announces no change.
    store::ChangeNotifier::instance().notify(QStringLiteral("contacts"));
    return summary;
}

} // namespace contacts
