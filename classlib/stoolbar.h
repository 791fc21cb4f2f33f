#pragma once

#include <QToolBar>

namespace classlib {

/// The library's toolbar; it adds no behaviour.
class stoolbar : public QToolBar
{
    Q_OBJECT

public:
    explicit stoolbar(QWidget *parent = nullptr);
};

} // namespace classlib
