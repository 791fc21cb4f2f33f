#pragma once

#include "Bindable.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>

namespace classlib {

/// The library's option group of two buttons, the first one selected. Every choice of the person sets
/// changemade of its window; a button turns cyan while it has the focus and silver grey when it loses
/// it. Its value is the number of the chosen button, from 1.
class soptgrp : public QWidget, public Bindable
{
    Q_OBJECT
    Q_PROPERTY(QString controlsource READ controlSource WRITE setControlSource)

public:
    explicit soptgrp(QWidget *parent = nullptr);

    QString controlSource() const override { return m_controlSource; }
    void setControlSource(const QString &source) { m_controlSource = source; }
    QVariant controlValue() const override { return m_group.checkedId(); }
    void showValue(const QVariant &value) override;
    QRadioButton *button(int number) const; ///< from 1
    int buttonCount() const { return int(m_group.buttons().size()); }

protected:
    soptgrp(int buttons, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chosen();

    QString m_controlSource;
    QButtonGroup m_group;
};

} // namespace classlib
