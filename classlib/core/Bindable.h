#pragma once

#include <QString>
#include <QVariant>

namespace classlib {

/// A control bound to a value: its control source names a field ("field" or "table.field") or a
/// property of an object ("this.<property>", "thisform.<property>").
class Bindable
{
public:
    virtual ~Bindable() = default;
    virtual QString controlSource() const = 0;
    virtual QVariant controlValue() const = 0;
    /// Shows a value set by code; this is not an interactive change.
    virtual void showValue(const QVariant &value) = 0;
    /// The control that holds this one (an option group for its buttons); nullptr for none.
    virtual Bindable *bindingContainer() const { return nullptr; }
};

} // namespace classlib
