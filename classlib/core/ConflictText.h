#pragma once

#include "Schema.h"
#include "Table.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace classlib {

/// The texts the save shows for a field that another user changed too.
class ConflictText
{
public:
    /// A value as the message writes it: text trimmed, numbers with two decimals, currency with four,
    /// dates and date-times in the program's date format (MM/DD/YYYY).
    static QString value(store::FieldKind kind, const QVariant &value);
    /// True for the kinds whose values the message shows (text, numbers, currency, dates).
    static bool showsValues(store::FieldKind kind);
    /// The message for one field: its name in capitals with " has been changed by another user.", then
    /// the original, this user's and the other user's values, or only the first line for long texts,
    /// logical fields and the like.
    static QString message(const store::FieldDef &field, const store::FieldConflict &conflict);

    static QString overwriteQuestion()
    {
        return QCoreApplication::translate(
            "classlib", "Do you want to overwrite the other user's changes with your changes?");
    }
};

} // namespace classlib
