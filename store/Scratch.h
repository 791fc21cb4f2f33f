#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace store {

class DataView;

/// The personalised main text as an SQL expression over a contact row, with the values it binds: the
/// main text with its first "<CONTACTNAME>" (any letter case) replaced by the first name without the
/// blanks, tabs and line breaks around it. `firstName` is the SQL that gives the first name (a column,
/// or "?" bound before these binds). The scratch builds run it as they copy each contact.
struct PersonalisedText
{
    QString sql;
    QVariantList binds;
};
PersonalisedText personalisedText(const QString &mainText, const QString &firstName = QStringLiteral("fname"));

enum class ScratchOrder { Stored, Birthday };

/// Rewrites a scratch contact table (tcontacts, tcontacts2 or tcontacts5) of the view's data folder in
/// one transaction: every visible ticked contact in stored order (or by birthday), with smemo set to the
/// personalised main text when personalise is true, empty otherwise. Opens the table in the view if
/// needed, refreshes it and positions it on its first record. Returns the number of rows written.
int buildScratch(DataView &view, const QString &scratchTable, const QString &mainText, bool personalise,
                 ScratchOrder order = ScratchOrder::Stored);

/// Queries the stored, visible records of a table into a temporary list: each record as field → value
/// (plus "recno"), optionally only those whose logical field `onlyTrue` is true, optionally ordered
/// ascending by a field in character-code order (then by record number).
QList<QVariantMap> queryList(DataView &view, const QString &table, const QString &onlyTrue = {},
                             const QString &orderBy = {});

/// Stores a chosen side-column title: trimmed, cut to 30 characters, written into the current record
/// of the side-title table and committed forced. Returns false when the table has no current record;
/// throws StoreError when the file refused the commit.
bool storeChosenTitle(DataView &view, const QString &sideTitleTable, const QString &text);

/// Makes scratch table `target` hold exactly one visible record, a copy of the current record of
/// `source` (the other records are marked deleted). Used to render one contact's page.
void refillOneRecord(DataView &view, const QString &target, const QString &source);

} // namespace store
