#pragma once

#include <QString>
#include <QVariant>

namespace classlib {

class Bindable;
class RecordForm;

/// Reads and writes the value a control source names, in a window's data view.
class ControlSource
{
public:
    /// Writes the value of the window's active control to its control source, so that a value still
    /// being edited is part of the save. A control without a source of its own (a button of an option
    /// group) stands for its container; a control with none at all is left alone.
    static void pushActive(RecordForm &form);
    /// Writes `value` to what `source` names. A field is written only when the value differs, so that
    /// an unchanged value does not count as this user's change.
    static void write(RecordForm &form, const QString &source, const QVariant &value);
    /// The value `source` names; invalid when it names nothing.
    static QVariant read(RecordForm &form, const QString &source);
    /// Shows the value of the control's source in it.
    static void refresh(RecordForm &form, Bindable &control);

    static bool namesProperty(const QString &source) { return source.contains(QStringLiteral("this")); }
};

} // namespace classlib
