#pragma once

#include "FocusBox.h"

#include <QPlainTextEdit>

namespace classlib {

/// The library's edit box for long texts: cyan while it has the focus, like the text box, but typing in
/// it does not set changemade of its window.
class sedit : public FocusBox<QPlainTextEdit>
{
    Q_OBJECT
    Q_PROPERTY(QString controlsource READ controlSource WRITE setControlSource)

public:
    explicit sedit(QWidget *parent = nullptr);

    QVariant controlValue() const override { return toPlainText(); }
    void showValue(const QVariant &value) override { setPlainText(value.toString()); }

protected:
    void leavingBox() override;
};

} // namespace classlib
