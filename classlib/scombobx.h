#pragma once

#include "Bindable.h"

#include <QComboBox>

namespace classlib {

/// The library's combo box: every choice or typed change of the person sets changemade of its window.
class scombobx : public QComboBox, public Bindable
{
    Q_OBJECT
    Q_PROPERTY(QString controlsource READ controlSource WRITE setControlSource)

public:
    explicit scombobx(QWidget *parent = nullptr);

    QString controlSource() const override { return m_controlSource; }
    void setControlSource(const QString &source) { m_controlSource = source; }
    QVariant controlValue() const override { return currentText(); }
    void showValue(const QVariant &value) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void changedByPerson();

    QString m_controlSource;
};

} // namespace classlib
