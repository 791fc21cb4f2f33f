#include "stext.h"

#include "FocusColour.h"
#include "FormLookup.h"

namespace classlib {

stext::stext(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { FormLookup::markChanged(this); });
    connect(this, &QLineEdit::editingFinished, this, [this] { FormLookup::writeBack(this); });
}

void stext::focusInEvent(QFocusEvent *event)
{
    FocusColour::enterBox(this);
    QLineEdit::focusInEvent(event);
}

void stext::focusOutEvent(QFocusEvent *event)
{
    FocusColour::leaveBox(this);
    QLineEdit::focusOutEvent(event);
}

} // namespace classlib
