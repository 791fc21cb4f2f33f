#pragma once

#include "SearchBox.h"

namespace classlib {

/// The search box that looks the typed text up in capitals; Enter closes its window.
class txtgridbase : public SearchBox
{
    Q_OBJECT

public:
    explicit txtgridbase(QWidget *parent = nullptr);

protected:
    bool enterOrEscape(QKeyEvent *event) override;
};

} // namespace classlib
