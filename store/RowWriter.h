#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace store {

class Connection;
struct TableDef;

/// Reads and writes many records of one table file at once, beside the data views: appends through one
/// prepared statement and updates of chosen fields, all inside one transaction, and reads of chosen
/// fields of the records that match. The stored sort keys of the name orders are worked out here, as the
/// data views work them out, so no caller writes them itself (nor any SQL). Nothing is stored until
/// commit(); a writer given up before that rolls its writes back.
///
/// Thread rule: newRow() may be called from any thread at once (it reads only the table's definition);
/// everything else belongs to the thread that made the writer.
class RowWriter
{
public:
    /// Opens the table's file in the data folder (made when missing); throws StoreError. A lock another
    /// writer holds is waited for `lockRetries` times (lockWaitMs each) while the writer lives.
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

    /// A condition on one field of the records select() reads: its value equals (or differs from) the
    /// given one; an empty text also matches a field without a value. "deleted" asks for the mark.
    struct Match
    {
        QString field;
        QVariant value;
        bool equal = true;
    };
    struct Record
    {
        qint64 recno = 0;
        QVariantList values; ///< the fields asked for, in the order asked
    };
    /// The given fields of every record that meets all the conditions, deleted ones included unless a
    /// condition leaves them out, in record order; throws StoreError (an unknown field among them too).
    QList<Record> select(const QStringList &fields, const QList<Match> &where = {});

    const TableDef &def() const;
    /// The stored sort key of a name order's field holding this text (letter case and accents folded).
    static QString sortKey(const QString &text);
    /// How long one refused lock is waited for before it is tried again, in milliseconds.
    static constexpr int lockWaitMs = 250;

private:
    class Statement;
    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<Statement> m_insert;
    bool m_inTransaction = false;
    int m_retriesBefore = 0; ///< the connection's own retry setting, put back when the writer goes
};

} // namespace store
