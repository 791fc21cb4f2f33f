/*
 * Settles unsaved edits before moving a window's table to another record. navigate() calls
 * settleChanges() first, because saving and reverting must act on the record that is still
 * current, and only then moves and redraws.
 */
#include "Navigator.h"

#include "Asker.h"
#include "ConflictSave.h"
#include "DataView.h"
#include "RecordForm.h"

namespace classlib {

void Navigator::navigate(RecordForm &form, Move move)
{
    settleChanges(form);
    // Cleared for Stay as well, so the question does not come back until something sets changemade
    // again.
    form.setChangemade(false);
    if (move == Move::Stay)
        return;
    // The selected table is moved even when a primary table is set; saveTable() is only the
    // fallback.
    store::Table *table = form.dataView().current();
    if (!table)
        table = form.saveTable();
    if (!table)
        return;
    switch (move) {
    case Move::First:
        table->first();
        break;
    case Move::Previous:
        table->previous();
        break;
    case Move::Next:
        table->next();
        break;
    case Move::Last:
        table->last();
        break;
    case Move::Stay:
        break;
    }
    form.redraw();
}

void Navigator::settleChanges(RecordForm &form)
{
    if (!form.changemade())
        return;
    using ask::Asker;
    const auto answer = ask::asker().message(ConflictSave::title(), question(), Asker::Buttons::YesNo,
        Asker::Icon::Exclamation, Asker::Button::No);
    if (answer == Asker::Button::Yes) {
        form.refocus();
        ConflictSave::save(form);
        return;
    }
    if (store::Table *table = form.dataView().current())
        table->revert();
}

} // namespace classlib
