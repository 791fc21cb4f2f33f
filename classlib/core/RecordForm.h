#pragma once

#include <QString>

class QObject;

namespace store {
class DataView;
class Table;
} // namespace store

namespace classlib {

class Bindable;

/// What the record-editing logic needs of a window: its state (whether the user changed a value, the
/// table that save commits, the toolbar it shows), its data view, and a few services only a window can
/// give. The window classes implement it; tests implement it without a screen.
class RecordForm
{
public:
    RecordForm();
    virtual ~RecordForm();
    RecordForm(const RecordForm &) = delete;
    RecordForm &operator=(const RecordForm &) = delete;

    bool changemade() const { return m_changemade; }
    void setChangemade(bool changed) { m_changemade = changed; }
    QString primarytable() const { return m_primarytable; }
    void setPrimarytable(const QString &table) { m_primarytable = table; }
    QString ctoolbar() const { return m_ctoolbar; }
    void setCtoolbar(const QString &toolbar) { m_ctoolbar = toolbar; }

    /// The data view the window's tables live in (its own, or its opener's).
    virtual store::DataView &dataView() = 0;
    /// The primary table when it is set and open, else the selected table; nullptr when neither.
    store::Table *saveTable();
    /// The control that has the focus, when it is bound to a value; nullptr otherwise.
    virtual Bindable *activeControl() { return nullptr; }
    /// The object whose property a control source "this.<property>" or "thisform.<property>" names.
    virtual QObject *bindingObject() { return nullptr; }
    /// Shows the current values again.
    virtual void redraw() { }
    /// Gives the focus to the active control again, so that a value still being typed reaches its field.
    virtual void refocus() { }

    /// The record window the person works in last; nullptr when none is open.
    static RecordForm *active();
    static void setActive(RecordForm *form);

private:
    bool m_changemade = false;
    QString m_primarytable;
    QString m_ctoolbar;
};

} // namespace classlib
