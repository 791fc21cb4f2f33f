#pragma once

#include "SearchBox.h"

namespace classlib {

/// The search box that looks the text up as typed; Escape goes back to the record current before the
/// last search and closes its window.
class gridsrch : public SearchBox
{
    Q_OBJECT

public:
    explicit gridsrch(QWidget *parent = nullptr);

protected:
    bool enterOrEscape(QKeyEvent *event) override;
};

} // namespace classlib
