#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace store {

class DataView;

/// What a scratch build writes into each copied contact's smemo: an SQL expression over the contact row
/// (its columns by name) and the values it binds, in order. The callers own what it says (the print and
/// e-mail runs pass the personalised main text, output::Personalisation); the default is an empty text.
struct ScratchText
{
    QString sql = QStringLiteral("''");
    QVariantList binds;
};

enum class ScratchOrder { Stored, Birthday };

/// Rewrites a scratch contact table (tcontacts, tcontacts2 or tcontacts5) of the view's data folder in
/// one transaction: every visible ticked contact in stored order (or by birthday), with smemo set to
/// `text` evaluated over the contact's row. Opens the table in the view if needed, refreshes it and
/// positions it on its first record. Returns the number of rows written.
int buildScratch(DataView &view, const QString &scratchTable, const ScratchText &text,
    ScratchOrder order = ScratchOrder::Stored);

/// A scratch build's rows: how many, and for each record of the scratch table the record in `contacts`
/// it was copied from.
struct ScratchRows
{
    int count = 0;
    QList<qint64> sources; ///< the contact record of scratch record 1, 2, ...
    /// The contact record scratch record `recno` was copied from; 0 for a record the build did not write.
    qint64 contactOf(qint64 recno) const
    {
        return recno >= 1 && recno <= sources.size() ? sources[recno - 1] : 0;
    }
};

/// buildScratch, telling whose each row is.
ScratchRows buildScratchRows(DataView &view, const QString &scratchTable, const ScratchText &text,
    ScratchOrder order = ScratchOrder::Stored);

/// Queries the stored, visible records of a table into a temporary list: each record as field → value
/// (plus "recno"), optionally only those whose logical field `onlyTrue` is true, optionally ordered
/// ascending by a field in character-code order (then by record number).
QList<QVariantMap> queryList(
    DataView &view, const QString &table, const QString &onlyTrue = {}, const QString &orderBy = {});

/// Writes `value` into `field` of the current record of `table` and commits it forced. Returns false
/// when the table has no current record; throws StoreError when the file refused the commit.
bool storeCurrentValue(DataView &view, const QString &table, const QString &field, const QVariant &value);

/// Makes scratch table `target` hold exactly one visible record, a copy of the current record of
/// `source` (the other records are marked deleted). Used to render one contact's page.
void refillOneRecord(DataView &view, const QString &target, const QString &source);

} // namespace store
