#pragma once

#include <QCoreApplication>
#include <QString>

namespace classlib {

class RecordForm;

/// Moving a record window to the first, previous, next or last record, after asking about unsaved
/// changes: "Yes" saves them (conflict resolution included), "No" discards those of the current record.
class Navigator
{
public:
    enum class Move { First, Previous, Next, Last, Stay };

    /// Asks about unsaved changes, clears the window's changemade, then moves the selected table of the
    /// window's data view (Stay: the window stays on its record) and redraws. `next` on the last record
    /// and `previous` on the first stay where they are.
    static void navigate(RecordForm &form, Move move);

    static QString question()
    {
        return QCoreApplication::translate("classlib", "You have not saved changes. Save now?");
    }

private:
    static void settleChanges(RecordForm &form);
};

} // namespace classlib
