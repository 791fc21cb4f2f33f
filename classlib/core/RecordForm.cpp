#include "RecordForm.h"

#include "DataView.h"

namespace classlib {

namespace {
// Process-wide: the library's toolbar and its methods act on the one record window active in the whole
// run, whichever window made them. The windows' thread only.
RecordForm *s_active = nullptr;
} // namespace

RecordForm::RecordForm() = default;

RecordForm::~RecordForm()
{
    // Cleared only when it points to this window, so closing another window leaves the active one
    // in place.
    if (s_active == this)
        s_active = nullptr;
}

store::Table *RecordForm::saveTable()
{
    store::DataView &view = dataView();
    if (!m_primarytable.isEmpty()) {
        if (store::Table *table = view.table(m_primarytable))
            return table;
    }
    return view.current();
}

RecordForm *RecordForm::active() { return s_active; }

void RecordForm::setActive(RecordForm *form) { s_active = form; }

} // namespace classlib
