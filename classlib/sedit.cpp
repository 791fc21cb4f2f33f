/*
 * Writes the text back when the box is left, not at each keystroke.
 */
#include "sedit.h"

#include "FormLookup.h"

namespace classlib {

sedit::sedit(QWidget *parent)
    : FocusBox(parent)
{
}

void sedit::leavingBox() { FormLookup::writeBack(this); }

} // namespace classlib
