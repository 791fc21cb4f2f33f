#pragma once

#include "Failure.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

namespace store {
class Folders;
class DataView;
} // namespace store

namespace contacts {

/// Writing contacts out for another program: vCard 4.0 with the photo embedded, or CSV (UTF-8 with a
/// header row of the column names import recognises).
class ContactExport
{
public:
    enum class Format { VCard, Csv };
    enum class Which { All, Ticked };

    /// The stored contacts to export, in stored order.
    static QList<QVariantMap> contacts(store::DataView &view, Which which);

    /// Photos named without a folder are found along the folders' search path.
    static QByteArray vCard(const QList<QVariantMap> &contacts, const store::Folders &folders);
    static QByteArray csv(const QList<QVariantMap> &contacts);

    /// A CSV file and the photos that go beside it: each photo's file and its name relative to the CSV.
    struct CsvFile
    {
        QByteArray bytes;
        QList<QPair<QString, QString>> photos; ///< (the photo's file, "<folder>/<name>")
    };
    /// The CSV text with each contact's photo named inside `photoFolder` (relative to the CSV file); an
    /// empty folder keeps the stored names.
    static CsvFile csv(
        const QList<QVariantMap> &contacts, const QString &photoFolder, const store::Folders &folders);
    /// Writes the CSV file and its photos into the folder "<name> photos" beside it, so that the file
    /// keeps its pictures on another computer. Returns what failed, if anything, in words.
    static store::Failure writeCsv(
        const QString &path, const QList<QVariantMap> &contacts, const store::Folders &folders);

    /// Writes the file whole (through a temporary file, so a failure leaves no half file). Returns what
    /// went wrong, if anything, in words that name the file.
    static store::Failure write(const QString &path, const QByteArray &bytes);

    /// One vCard text value escaped (backslash, comma, semicolon, line breaks).
    static QString escaped(const QString &value);
};

} // namespace contacts
