/*
 * Saves a table's current record, first without force, and settles a refused commit field by
 * field. Both save() overloads end in the same commit, and a refusal goes to resolve(), which
 * takes over stored values or asks the person. Only then does commitForced() write with override,
 * so nobody's conflicting edit is overwritten before the question is answered. The redraw callback
 * may be empty.
 */
#include "ConflictSave.h"

#include "Asker.h"
#include "ConflictText.h"
#include "DataView.h"
#include "RecordForm.h"
#include "Table.h"
#include <QCoreApplication>

namespace classlib {

namespace {

// The result points into `result.conflicts`, so it is valid only as long as that commit result.
// Field names match without regard to letter case.
const store::FieldConflict *conflictOf(const store::CommitResult &result, const QString &field)
{
    for (const store::FieldConflict &conflict : result.conflicts) {
        if (conflict.field.compare(field, Qt::CaseInsensitive) == 0)
            return &conflict;
    }
    return nullptr;
}

void redrawIfAsked(const std::function<void()> &redraw)
{
    if (redraw)
        redraw();
}

} // namespace

QString ConflictSave::title() { return QCoreApplication::translate("classlib", "Save Changes"); }

ConflictSave::Outcome ConflictSave::save(RecordForm &form)
{
    store::Table *table = form.saveTable();
    if (!table)
        return Outcome::Failed;
    form.dataView().select(table->name());
    return save(*table, [&form] { form.redraw(); });
}

ConflictSave::Outcome ConflictSave::save(store::Table &table, const std::function<void()> &redraw)
{
    const store::CommitResult result = table.commit(false);
    if (result) {
        ask::asker().notice(QCoreApplication::translate("classlib", "Changes saved"));
        return Outcome::Saved;
    }
    return resolve(table, result, redraw);
}

// Walks the fields in table order, so messages appear in that order. With two conflicts, one
// changed only by the other user and one changed by both, the first is taken over silently, the
// second raises `messages` to 1, and the overwrite question follows once for the whole record.
ConflictSave::Outcome ConflictSave::resolve(
    store::Table &table, const store::CommitResult &result, const std::function<void()> &redraw)
{
    int messages = 0;
    for (const store::FieldDef &field : table.def().fields) {
        const store::FieldConflict *conflict = conflictOf(result, field.name);
        if (!conflict)
            continue;
        if (!conflict->changedHere) {
            table.takeStored(field.name);
            continue;
        }
        ask::asker().message(title(), ConflictText::message(field, *conflict));
        ++messages;
    }
    using ask::Asker;
    if (messages > 0) {
        // No is the default button, so overwriting takes a deliberate Yes.
        const auto answer = ask::asker().message(title(), ConflictText::overwriteQuestion(),
            Asker::Buttons::YesNo, Asker::Icon::Exclamation, Asker::Button::No);
        if (answer == Asker::Button::Yes) {
            if (!commitForced(table))
                return Outcome::Failed;
            ask::asker().notice(QCoreApplication::translate("classlib", "Changes saved"));
            return Outcome::Overwritten;
        }
        // Reverting drops all pending edits of the record, including fields without a conflict.
        table.revert();
        table.setAgain(); // nothing is pending now: this reads the stored values afresh
        redrawIfAsked(redraw);
        ask::asker().notice(QCoreApplication::translate("classlib", "Changes abandoned"));
        return Outcome::Abandoned;
    }
    // Reached when no field needed the person's decision, also when the commit failed without
    // listing a conflict. The redraw comes before the check because values taken over above must
    // show even if this commit fails.
    const bool stored = commitForced(table);
    redrawIfAsked(redraw);
    if (!stored)
        return Outcome::Failed;
    ask::asker().notice(QCoreApplication::translate("classlib", "Changes Saved"));
    return Outcome::TakenOver;
}

bool ConflictSave::commitForced(store::Table &table)
{
    // The overriding commit can still fail (a disk or lock failure); saying "saved" then would hide
    // lost changes, so the person is told instead.
    const store::CommitResult result = table.commitAll(true);
    if (result)
        return true;
    ask::asker().message(title(),
        QCoreApplication::translate("classlib", "The changes could not be saved.\n")
            + result.failure.sentence,
        ask::Asker::Buttons::Ok, ask::Asker::Icon::Critical);
    return false;
}

} // namespace classlib
