#pragma once

#include "Bindable.h"

#include <QDoubleSpinBox>

namespace classlib {

/// The library's spinner: every step or typed change of the person sets changemade of its window.
class hvpin : public QDoubleSpinBox, public Bindable
{
    Q_OBJECT
    Q_PROPERTY(QString controlsource READ controlSource WRITE setControlSource)

public:
    explicit hvpin(QWidget *parent = nullptr);

    QString controlSource() const override { return m_controlSource; }
    void setControlSource(const QString &source) { m_controlSource = source; }
    QVariant controlValue() const override { return value(); }
    void showValue(const QVariant &number) override { setValue(number.toDouble()); }
    void stepBy(int steps) override;

private:
    QString m_controlSource;
};

} // namespace classlib
