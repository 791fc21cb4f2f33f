#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace store {

class Connection;

/// Writes many records of one table file at once, beside the data views: appends through one prepared
/// statement and updates of chosen fields, all inside one transaction. The stored sort keys of the name
/// orders are worked out here, as the data views work them out, so no caller writes them itself.
/// Nothing is stored until commit(); a writer given up before that rolls its writes back.
///
/// Thread rule: newRow() may be called from any thread at once (it reads only the table's definition);
/// everything else belongs to the thread that made the writer.
class RowWriter
{
public:
    /// Opens the table's file in the data folder (made when missing); throws StoreError.
    RowWriter(const QString &dataFolder, const QString &table, int lockRetries);
    ~RowWriter();
    RowWriter(const RowWriter &) = delete;
    RowWriter &operator=(const RowWriter &) = delete;

    /// A new record's column values from its field values (a missing field is blank); the record is
    /// stored by append().
    QVariantList newRow(const QHash<QString, QVariant> &values) const;

    void begin(); ///< starts the transaction; throws StoreError
    void append(const QVariantList &row); ///< throws StoreError
    /// Writes the given fields of a stored record (unknown fields are left out); throws StoreError.
    void update(qint64 recno, const QHash<QString, QVariant> &values);
    /// One field of a stored record as it is on disk now (inside the transaction); throws StoreError.
    QVariant value(qint64 recno, const QString &field);
    /// Every value one field holds in the table's records, deleted ones too; throws StoreError.
    QVariantList column(const QString &field);
    void commit(); ///< throws StoreError; after a failure nothing was stored
    /// The table file's connection, for other writes that belong to the same transaction.
    Connection &connection() { return *m_connection; }

private:
    class Statement;
    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<Statement> m_insert;
    bool m_inTransaction = false;
};

} // namespace store
