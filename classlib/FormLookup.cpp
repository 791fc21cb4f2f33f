/*
 * Resolves a control to its record window at each call, and marks changes or writes values through
 * that window; without one, both actions do nothing.
 */
#include "FormLookup.h"

#include "Bindable.h"
#include "ControlSource.h"
#include "RecordForm.h"

#include <QApplication>
#include <QWidget>

namespace classlib {

RecordForm *FormLookup::formOf(const QWidget *control)
{
    if (control) {
        if (auto *form = dynamic_cast<RecordForm *>(control->window()))
            return form;
    }
    return dynamic_cast<RecordForm *>(QApplication::activeWindow());
}

void FormLookup::markChanged(const QWidget *control)
{
    if (RecordForm *form = formOf(control))
        form->setChangemade(true);
}

void FormLookup::writeBack(const QWidget *control)
{
    // A cross-cast from the widget to its Bindable side; it gives null for controls that are not
    // bindable.
    auto *bound = dynamic_cast<const Bindable *>(control);
    RecordForm *form = formOf(control);
    if (bound && form && !bound->controlSource().isEmpty())
        ControlSource::write(*form, bound->controlSource(), bound->controlValue());
}

} // namespace classlib
