#pragma once

#include <QColor>
#include <QTabWidget>

namespace classlib {

/// A page frame with two pages whose active page shows its caption in yellow and the other in white.
class hvpagef2 : public QTabWidget
{
    Q_OBJECT

public:
    explicit hvpagef2(QWidget *parent = nullptr);

    static QColor activeCaption() { return QColor(255, 255, 0); }
    static QColor leftCaption() { return QColor(255, 255, 255); }

private:
    void pageChanged(int page);

    int m_previous = 0;
};

} // namespace classlib
