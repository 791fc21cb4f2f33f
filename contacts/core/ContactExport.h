#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace store {
class DataView;
}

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

    static QByteArray vCard(const QList<QVariantMap> &contacts);
    static QByteArray csv(const QList<QVariantMap> &contacts);

    /// Writes the file whole (through a temporary file, so a failure leaves no half file). Returns an
    /// empty text, or a message naming the file and what went wrong.
    static QString write(const QString &path, const QByteArray &bytes);

    /// One vCard text value escaped (backslash, comma, semicolon, line breaks).
    static QString escaped(const QString &value);
};

} // namespace contacts
