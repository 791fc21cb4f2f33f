#pragma once

#include "Failure.h"
#include "VCardReader.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace contacts {

/// One record of a CSV file: its values one after another in one text, with where each ends. A file's
/// cells are many, and a text of their own each would cost several times the file.
struct CsvRow
{
    QString text;
    QList<int> ends; ///< where each value ends in text

    qsizetype size() const { return ends.size(); }
    bool isEmpty() const { return ends.isEmpty(); }
    QString operator[](qsizetype i) const { return at(i).toString(); }
    QString value(qsizetype i) const { return i >= 0 && i < size() ? (*this)[i] : QString(); }
    QStringView at(qsizetype i) const
    {
        const int start = i == 0 ? 0 : ends[i - 1];
        return QStringView(text).mid(start, ends[i] - start);
    }
    QStringList toList() const;
};

/// A CSV file as rows of texts under a header row.
struct CsvTable
{
    QStringList headers; ///< the first record, with a "Column N" for each column it lacks
    QList<CsvRow> rows; ///< the records after it, each with the values it holds (up to maxColumns)
    QList<int> lines; ///< the line each row starts on (1-based)
    int headerLine = 1;
    int widest = 0; ///< values in the widest record, also those beyond maxColumns
    bool headerless = false; ///< the first record is a contact, not the columns' names
    QString folder; ///< the file's folder, against which relative picture names are read
    QChar delimiter = QLatin1Char(',');
    store::Failure failure; ///< the file cannot be read as CSV
    /// Only the first rows are kept (for the mapping step) once the contacts are made: another mapping
    /// reads the file again.
    bool rowsDropped = false;

    int columnsLeftOut() const; ///< columns beyond maxColumns, which are not imported
};

/// Reads CSV files (RFC 4180: quoted values with doubled quotes and line breaks; UTF-8 with or without
/// a byte-order mark, UTF-16 with one, or the Windows character set of older exports; comma, semicolon
/// or tab between values) and turns their rows into contacts through a column → field mapping. The
/// column names of the common address-book and web-mail exports are recognised.
class CsvReader
{
public:
    /// A mapping target: a field of `contacts`, or one of the parts below.
    struct Target
    {
        QString key;
        QString caption;
    };
    /// What a column can be mapped to, in the order the mapping step offers them: the fields, "name"
    /// (a whole name, split), "middle", the address parts "street", "city", "region", "code",
    /// "country", "" (into the notes, with the column's name) and "-" (left out).
    static const QList<Target> &targets();

    /// Columns a file may map; the values of any further column are left out, and the preview says so.
    static constexpr int maxColumns = 200;

    /// A cancelled parse gives an empty table without an error.
    static CsvTable parse(QByteArray data, const ImportProgress &progress = {});
    /// Whether a first record that names no known column holds a contact (an e-mail address, a phone
    /// number or a date among its values) rather than the columns' names.
    static bool looksLikeData(const QStringList &record);

    /// The target each column's name stands for; "" for a column that is not recognised.
    static QStringList guessMapping(const QStringList &headers);
    /// True when no column names a contact (no name, no e-mail): the person maps the columns.
    static bool mappingNeeded(const QStringList &mapping);

    /// A cancelled run gives no cards and no error.
    static CardsRead cards(
        const CsvTable &table, const QStringList &mapping, const ImportProgress &progress = {});
    /// The same, letting go of each row once its contact is made: the table keeps its first rows only
    /// (rowsDropped), for the mapping step.
    static CardsRead takeCards(
        CsvTable &table, const QStringList &mapping, const ImportProgress &progress = {});

    /// The header row export writes; guessMapping() maps each to its field.
    static QStringList exportHeaders();
    static QString quoted(const QString &value, QChar delimiter = QLatin1Char(','));
    /// A value a spreadsheet shows as text: one that starts as a formula would ("=", "+", "@", "-", a tab
    /// or a carriage return) gets an apostrophe before it. formulaText() takes it off again, so that a
    /// value comes back from its cell as it went in, an apostrophe of its own included.
    static QString formulaSafe(const QString &value);
    static QString formulaText(const QString &cell);
};

} // namespace contacts
