#pragma once

#include <QString>

#include <functional>

namespace store {
class Table;
struct CommitResult;
} // namespace store

namespace classlib {

class RecordForm;

/// Saves the current record of a table without overriding other users' changes, and resolves the
/// conflicts when another user saved the record in between: fields only the other user changed are
/// taken over silently; for fields both changed the person sees the three values and decides whether
/// to overwrite. Every save ends with one of the notices "Changes saved", "Changes Saved" or
/// "Changes abandoned", shown through ask::asker().
class ConflictSave
{
public:
    enum class Outcome {
        Saved, ///< stored at once: "Changes saved"
        TakenOver, ///< other users' values taken over silently, then stored: "Changes Saved"
        Overwritten, ///< the person chose to overwrite the other user's changes: "Changes saved"
        Abandoned, ///< the person chose to keep the other user's changes: "Changes abandoned"
        Failed ///< the store refused even the overriding commit; the person was told why
    };

    /// Saves the current record of `table`; `redraw` shows the window's values again where the outcome
    /// changed them.
    static Outcome save(store::Table &table, const std::function<void()> &redraw = {});
    /// Selects the window's primary table in its data view and saves it. Nothing happens when the
    /// window has no table to save.
    static Outcome save(RecordForm &form);

    static QString title();

private:
    static Outcome resolve(
        store::Table &table, const store::CommitResult &result, const std::function<void()> &redraw);
    static bool commitForced(store::Table &table);
};

} // namespace classlib
