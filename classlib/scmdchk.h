#pragma once

#include "Bindable.h"

#include <QCheckBox>

namespace classlib {

/// The library's check box: every click of the person sets changemade of its window.
class scmdchk : public QCheckBox, public Bindable
{
    Q_OBJECT
    Q_PROPERTY(QString controlsource READ controlSource WRITE setControlSource)

public:
    explicit scmdchk(const QString &text = {}, QWidget *parent = nullptr);

    QString controlSource() const override { return m_controlSource; }
    void setControlSource(const QString &source) { m_controlSource = source; }
    QVariant controlValue() const override { return isChecked(); }
    void showValue(const QVariant &value) override { setChecked(value.toBool()); }

private:
    QString m_controlSource;
};

} // namespace classlib
