/*
 * Marks the window changed and writes the value back on a click; setChecked() does not emit
 * clicked(), so showValue() triggers neither.
 */
#include "scmdchk.h"

#include "FormLookup.h"

namespace classlib {

scmdchk::scmdchk(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    setAccessibleName(text);
    connect(this, &QCheckBox::clicked, this, [this] {
        FormLookup::markChanged(this);
        FormLookup::writeBack(this);
    });
}

} // namespace classlib
