#pragma once

#include "Bindable.h"
#include "FocusColour.h"

#include <QFocusEvent>

namespace classlib {

/// What the library's text and edit boxes share: a control source naming the field or property they
/// edit, and the cyan background while they have the focus. `Box` is the Qt widget they are made from.
template <typename Box> class FocusBox : public Box, public Bindable
{
public:
    explicit FocusBox(QWidget *parent = nullptr)
        : Box(parent)
    {
    }

    QString controlSource() const override { return m_controlSource; }
    void setControlSource(const QString &source) { m_controlSource = source; }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        FocusColour::enterBox(this);
        Box::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        FocusColour::leaveBox(this);
        leavingBox();
        Box::focusOutEvent(event);
    }

    /// The focus is leaving and the colour has been taken back; the widget has not yet handled the event.
    virtual void leavingBox() { }

private:
    QString m_controlSource;
};

} // namespace classlib
