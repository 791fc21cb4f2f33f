#pragma once

#include "Bindable.h"

#include <QLineEdit>

namespace classlib {

/// The library's text box: every change the person types sets changemade of its window; it shows cyan
/// while it has the focus. Its control source names the field or property it edits.
class stext : public QLineEdit, public Bindable
{
    Q_OBJECT
    Q_PROPERTY(QString controlsource READ controlSource WRITE setControlSource)

public:
    explicit stext(QWidget *parent = nullptr);

    QString controlSource() const override { return m_controlSource; }
    void setControlSource(const QString &source) { m_controlSource = source; }
    QVariant controlValue() const override { return text(); }
    void showValue(const QVariant &value) override { setText(value.toString()); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_controlSource;
};

} // namespace classlib
