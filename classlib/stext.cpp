/*
 * Marks the window changed on each typed edit and writes back when editing finishes; setText emits
 * no textEdited, so showing a value marks nothing.
 */
#include "stext.h"

#include "FormLookup.h"

namespace classlib {

stext::stext(QWidget *parent)
    : FocusBox(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { FormLookup::markChanged(this); });
    connect(this, &QLineEdit::editingFinished, this, [this] { FormLookup::writeBack(this); });
}

} // namespace classlib
