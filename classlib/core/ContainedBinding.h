#pragma once

#include "Bindable.h"

namespace classlib {

/// A control with a binding property but no source of its own, such as a button of an option group:
/// it stands for the control that holds it.
class ContainedBinding : public Bindable
{
public:
    explicit ContainedBinding(Bindable *container = nullptr)
        : m_container(container)
    {
    }
    void setContainer(Bindable *container) { m_container = container; }
    QString controlSource() const override { return {}; }
    QVariant controlValue() const override { return {}; }
    void showValue(const QVariant &) override { }
    Bindable *bindingContainer() const override { return m_container; }

private:
    Bindable *m_container = nullptr;
};

} // namespace classlib
