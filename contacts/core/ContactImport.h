#pragma once

#include "CsvReader.h"
#include "VCardReader.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace store {
class DataView;
class RowWriter;
} // namespace store

namespace contacts {

class StoredContacts;

/// What the person chose for one contact of an import.
enum class ImportAction { Add, Skip, Update };

/// One contact to import, with the stored contact it may duplicate.
struct ImportEntry
{
    ContactCard card;
    qint64 duplicateOf = 0; ///< record number of a likely duplicate, 0 when none
    QString duplicateName; ///< that contact's name and e-mail, for the preview
    QString duplicateReason; ///< "same e-mail" or "same name"
    ImportAction action = ImportAction::Add;
    /// Columns stored besides the card's fields: where a card of an online address book came from
    /// (`davbook`, `davhref`, `davuid`, `davetag`).
    QHash<QString, QString> origin;
    bool replace = false; ///< Update writes every field as the card has it, empty ones too
    bool onlySkip = false; ///< a card that cannot be taken (unreadable, a group): Skip is its only action
};

/// How an import ended.
struct ImportSummary
{
    int added = 0;
    int updated = 0;
    int skipped = 0;
    store::Failure failure; ///< nothing was stored
    int deleted = 0; ///< contacts deleted by an update from an online address book
    bool ok() const { return !failure.failed(); }
    QString text() const; ///< "12 contacts added, 1 updated, 2 skipped."
};

/// Importing an address-book file into `contacts`: read it (vCard or CSV), find likely duplicates
/// among the stored contacts, and store what the person chose, all in one transaction. Embedded
/// photos are written into the folder `contactphotos` of the data folder when the contacts are stored.
class ContactImport
{
public:
    /// A file read for import: vCard cards, or a CSV table with the mapping guessed from its header.
    struct File
    {
        QString path;
        bool isCsv = false;
        CsvTable csv;
        QStringList mapping; ///< CSV only: the target of each column
        bool mappingNeeded = false;
        CardsRead read; ///< the contacts (for CSV: under the current mapping)
        const store::Failure &failure() const { return read.failure; }
    };

    /// The largest file an import reads; a larger one is refused with a message that says so.
    static constexpr qint64 maxFileBytes = 200LL << 20;

    /// Reads a file; a file that is neither a vCard nor a CSV file with a header row, a truncated
    /// one, or one that cannot be read gives File::failure() naming the file and what to do. A CSV file
    /// whose columns the person maps first (mappingNeeded) has no contacts yet. A cancelled read gives
    /// what it had; the caller asks the progress whether it was cancelled.
    /// With `keepRows` false a CSV file's table keeps only its first rows once the contacts are made
    /// (see CsvReader::takeCards()), for the import window, which reads the file again for other columns.
    static File readFile(const QString &path, const ImportProgress &progress = {}, bool keepRows = true);
    static File readData(
        QByteArray data, const QString &name, const ImportProgress &progress = {}, bool keepRows = true);
    /// Turns a CSV file's rows into contacts again under another mapping; with `firstLineIsContact` the
    /// first line is a contact too (a file without a header row); without it, as guessed when read.
    static void remap(File &file, const QStringList &mapping, std::optional<bool> firstLineIsContact = {},
        const ImportProgress &progress = {});

    /// What the import window shows: the file read and its contacts as entries (none while the person
    /// still maps the columns), unless the read was cancelled.
    struct Preview
    {
        File file; ///< its cards moved into the entries
        QList<ImportEntry> entries;
        bool cancelled = false;
    };
    /// The whole read of a file for the window, made to run on a worker thread: it touches no store
    /// (the stored contacts are read beforehand) and stops soon after the progress is cancelled.
    static Preview preview(const QString &path, const StoredContacts &stored, const ImportProgress &progress);
    /// The same after the person mapped a CSV file's columns.
    static Preview previewAgain(File file, const QStringList &mapping, bool firstLineIsContact,
        const StoredContacts &stored, const ImportProgress &progress);

    /// The entries of the contacts read, each checked against the stored contacts of the view's data
    /// folder: the same e-mail address (letter case ignored), or the same first and last name (letter
    /// case and accents ignored). A likely duplicate starts as Skip, every other contact as Add. A contact
    /// that the file holds twice gets a remark naming the line of the first.
    static QList<ImportEntry> entries(store::DataView &view, const QList<ContactCard> &cards);
    static QList<ImportEntry> entries(
        const StoredContacts &stored, const QList<ContactCard> &cards, const ImportProgress &progress = {});

    /// Stores the entries in one transaction: Add appends a contact (not ticked), Update writes the
    /// imported values that are not empty over the stored contact's (notes are added below its own),
    /// Skip stores nothing. On a failure nothing is stored and no photo file is left behind.
    /// `alsoInside` runs in the same transaction, with the same writer, after the entries are written.
    static ImportSummary store(store::DataView &view, const QList<ImportEntry> &entries,
        const std::function<void(store::RowWriter &)> &alsoInside = {});

    static QString photoFolder(const QString &dataFolder); ///< <data>/contactphotos
    /// Removes the photo files an import that was killed wrote and no contact names (see ImportPhotos).
    /// Throws StoreError when the contacts cannot be read.
    static void removeUnfinishedPhotos(const QString &dataFolder, int lockRetries);
};

} // namespace contacts
