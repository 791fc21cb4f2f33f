/*
 * Reports changes made by the person only: activated() covers choices from the list, and
 * keyPressEvent() compares the text before and after a key. showValue() sets off neither.
 */
#include "scombobx.h"

#include "FormLookup.h"

#include <QKeyEvent>

namespace classlib {

scombobx::scombobx(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, &scombobx::changedByPerson);
}

void scombobx::showValue(const QVariant &value)
{
    const int index = findText(value.toString());
    // A value missing from the list leaves a box that is not editable unchanged.
    if (index >= 0)
        setCurrentIndex(index);
    else if (isEditable())
        setEditText(value.toString());
}

void scombobx::keyPressEvent(QKeyEvent *event)
{
    const QString before = currentText();
    QComboBox::keyPressEvent(event);
    if (currentText() != before)
        changedByPerson();
}

void scombobx::changedByPerson()
{
    FormLookup::markChanged(this);
    FormLookup::writeBack(this);
}

} // namespace classlib
