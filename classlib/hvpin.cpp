#include "hvpin.h"

#include "FormLookup.h"

#include <QLineEdit>

namespace classlib {

hvpin::hvpin(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setDecimals(0);
    setRange(-1e9, 1e9);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { FormLookup::markChanged(this); });
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { FormLookup::writeBack(this); });
}

void hvpin::stepBy(int steps)
{
    // Only the person steps the spinner (arrows, keys, wheel); code sets the value directly.
    const double before = value();
    QDoubleSpinBox::stepBy(steps);
    if (value() != before) {
        FormLookup::markChanged(this);
        FormLookup::writeBack(this);
    }
}

} // namespace classlib
