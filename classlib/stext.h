#pragma once

#include "FocusBox.h"

#include <QLineEdit>

namespace classlib {

/// The library's text box: every change the person types sets changemade of its window; it shows cyan
/// while it has the focus. Its control source names the field or property it edits.
class stext : public FocusBox<QLineEdit>
{
    Q_OBJECT
    Q_PROPERTY(QString controlsource READ controlSource WRITE setControlSource)

public:
    explicit stext(QWidget *parent = nullptr);

    QVariant controlValue() const override { return text(); }
    void showValue(const QVariant &value) override { setText(value.toString()); }
};

} // namespace classlib
