#pragma once

#include "FormWidget.h"

namespace classlib {

/// A record window without toolbar in its opener's data view: navigation only.
class hvfrmntb : public FormWidget
{
    Q_OBJECT

public:
    explicit hvfrmntb(store::DataView &view, QWidget *parent = nullptr);

    void first() override;
    void previous() override;
    void next() override;
    void last() override;
};

} // namespace classlib
