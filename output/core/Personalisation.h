#pragma once

#include "Scratch.h"

#include <QString>

namespace output {

/// The personalisation of the newsletter's main text for one contact: the main text with its first
/// "<CONTACTNAME>" (any letter case) replaced by the contact's first name without the blanks, tabs and
/// line breaks around it. It is written once, in SQL, and runs inside SQLite as the scratch builds copy
/// each contact, so the printed and e-mailed pages read it from the contact's row.
class Personalisation
{
public:
    /// The main text of a copy for no contact (the newsletter printed or previewed as it is): its first
    /// "<CONTACTNAME>" replaced by the name set for such copies (the newsletter's `plainname`, trimmed),
    /// "friends" while none is set.
    static QString plainCopy(const QString &mainText, const QString &plainName);
    /// The name that stands on copies for no contact: `plainname` trimmed, or "friends".
    static QString plainName(const QString &stored);

    /// The rule as the SQL a scratch build writes into smemo. `firstName` is the SQL that gives the first
    /// name, a column of the contact row.
    static store::ScratchText sql(
        const QString &mainText, const QString &firstName = QStringLiteral("fname"));
};

/// Rewrites a scratch contact table from the ticked contacts (store::buildScratch), with smemo the
/// personalised main text when `personalise` is true and empty otherwise.
int buildScratch(store::DataView &view, const QString &scratchTable, const QString &mainText,
    bool personalise, store::ScratchOrder order = store::ScratchOrder::Stored);

/// The same, telling whose each row is (store::buildScratchRows).
store::ScratchRows buildScratchRows(
    store::DataView &view, const QString &scratchTable, const QString &mainText, bool personalise);

} // namespace output
