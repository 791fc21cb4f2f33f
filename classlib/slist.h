#pragma once

#include "Bindable.h"

#include <QListWidget>

namespace classlib {

/// The library's list box: every choice of the person (click or key) sets changemade of its window.
class slist : public QListWidget, public Bindable
{
    Q_OBJECT
    Q_PROPERTY(QString controlsource READ controlSource WRITE setControlSource)

public:
    explicit slist(QWidget *parent = nullptr);

    QString controlSource() const override { return m_controlSource; }
    void setControlSource(const QString &source) { m_controlSource = source; }
    QVariant controlValue() const override;
    void showValue(const QVariant &value) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void compare(int before);

    QString m_controlSource;
};

} // namespace classlib
