#pragma once

#include <QTabWidget>

namespace classlib {

/// The library's page frame with five pages; it adds no behaviour.
class spagef : public QTabWidget
{
    Q_OBJECT

public:
    explicit spagef(QWidget *parent = nullptr);
};

} // namespace classlib
