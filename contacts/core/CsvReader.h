#pragma once

#include "VCardReader.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace contacts {

/// A CSV file as rows of texts under a header row.
struct CsvTable
{
    QStringList headers;
    QList<QStringList> rows; ///< each as long as headers
    QList<int> lines; ///< the line each row starts on (1-based)
    QChar delimiter = QLatin1Char(',');
    QString error; ///< set when the file cannot be read as CSV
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
    static QString captionOf(const QString &key);

    static CsvTable parse(const QByteArray &data);

    /// The target each column's name stands for; "" for a column that is not recognised.
    static QStringList guessMapping(const QStringList &headers);
    /// True when no column names a contact (no name, no e-mail): the person maps the columns.
    static bool mappingNeeded(const QStringList &mapping);

    static CardsRead cards(const CsvTable &table, const QStringList &mapping);

    /// The header row export writes; guessMapping() maps each to its field.
    static QStringList exportHeaders();
    static QString quoted(const QString &value, QChar delimiter = QLatin1Char(','));
};

} // namespace contacts
