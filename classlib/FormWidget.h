#pragma once

#include "ContainedBinding.h"
#include "RecordForm.h"

#include <QWidget>

#include <memory>

namespace store {
class DataView;
} // namespace store

namespace classlib {

/// A record window as a widget: the window's state as properties, its data view (shared with the
/// window that opened it, or its own), the bound controls it redraws, and the actions the navigation
/// toolbar calls. The window classes of the library build on it.
class FormWidget : public QWidget, public RecordForm
{
    Q_OBJECT
    Q_PROPERTY(bool changemade READ changemade WRITE setChangemade)
    Q_PROPERTY(QString primarytable READ primarytable WRITE setPrimarytable)
    Q_PROPERTY(QString ctoolbar READ ctoolbar WRITE setCtoolbar)

public:
    ~FormWidget() override;

    store::DataView &dataView() override { return *m_view; }
    Bindable *activeControl() override;
    QObject *bindingObject() override { return this; }
    void redraw() override;
    void refocus() override;

    virtual void first() { }
    virtual void previous() { }
    virtual void next() { }
    virtual void last() { }
    virtual void save() { }
    virtual void revert() { }

protected:
    /// `view` is the opener's data view; without one the window gets a private view of the data folder.
    FormWidget(store::DataView *view, const QString &dataFolder, QWidget *parent);
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    /// Runs once, when the window is first shown, after the concrete window has opened its tables.
    virtual void initialise() { }
    /// Drops the current record's pending edits of the selected table and shows the stored values.
    void revertCurrent();

private:
    std::unique_ptr<store::DataView> m_ownView;
    store::DataView *m_view = nullptr;
    ContainedBinding m_containedButton;
    bool m_initialised = false;
};

} // namespace classlib
