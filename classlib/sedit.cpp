#include "sedit.h"

#include "FocusColour.h"
#include "FormLookup.h"

namespace classlib {

sedit::sedit(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

void sedit::focusInEvent(QFocusEvent *event)
{
    FocusColour::enterBox(this);
    QPlainTextEdit::focusInEvent(event);
}

void sedit::focusOutEvent(QFocusEvent *event)
{
    FocusColour::leaveBox(this);
    FormLookup::writeBack(this);
    QPlainTextEdit::focusOutEvent(event);
}

} // namespace classlib
