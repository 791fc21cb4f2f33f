#pragma once

#include <QTimer>

namespace classlib {

/// The library's timer; it adds no behaviour.
class stimer : public QTimer
{
    Q_OBJECT

public:
    explicit stimer(QObject *parent = nullptr);
};

} // namespace classlib
