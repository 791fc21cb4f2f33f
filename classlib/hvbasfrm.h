#pragma once

#include "FormWidget.h"

namespace classlib {

/// The base record window: save() writes the active control's value to its source, then saves the
/// current record of the primary table with conflict resolution; changemade is left as it is.
class hvbasfrm : public FormWidget
{
    Q_OBJECT

public:
    /// Works in the data view of the window that opens it.
    explicit hvbasfrm(store::DataView &view, QWidget *parent = nullptr);

    void save() override;

protected:
    /// For the windows built on this one that keep a private data view of the data folder.
    hvbasfrm(const QString &dataFolder, QWidget *parent);
};

} // namespace classlib
