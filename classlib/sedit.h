#pragma once

#include "Bindable.h"

#include <QPlainTextEdit>

namespace classlib {

/// The library's edit box for long texts: cyan while it has the focus, like the text box, but typing in
/// it does not set changemade of its window.
class sedit : public QPlainTextEdit, public Bindable
{
    Q_OBJECT
    Q_PROPERTY(QString controlsource READ controlSource WRITE setControlSource)

public:
    explicit sedit(QWidget *parent = nullptr);

    QString controlSource() const override { return m_controlSource; }
    void setControlSource(const QString &source) { m_controlSource = source; }
    QVariant controlValue() const override { return toPlainText(); }
    void showValue(const QVariant &value) override { setPlainText(value.toString()); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_controlSource;
};

} // namespace classlib
