#pragma once

class QWidget;

namespace classlib {

class RecordForm;

/// Finds the record window a control works for.
class FormLookup
{
public:
    /// The control's own window when it is a record window, else the active window when that is one.
    static RecordForm *formOf(const QWidget *control);
    /// An interactive change in `control`: its window's changemade becomes true.
    static void markChanged(const QWidget *control);
    /// Writes a bound control's value to its control source in its window's data view.
    static void writeBack(const QWidget *control);
};

} // namespace classlib
