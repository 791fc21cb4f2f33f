#pragma once

#include <QTableView>

namespace classlib {

/// The library's grid: read-only.
class sgrid : public QTableView
{
    Q_OBJECT

public:
    explicit sgrid(QWidget *parent = nullptr);
};

} // namespace classlib
