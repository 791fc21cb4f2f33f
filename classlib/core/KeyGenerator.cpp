#include "KeyGenerator.h"

#include "Asker.h"
#include "DataView.h"
#include "KeySequence.h"
#include "RowWriter.h"
#include "Schema.h"
#include "StoreError.h"

#include <QCoreApplication>
#include <QDateTime>

namespace classlib {

namespace {

const QString keysTable = QStringLiteral("tblkeys");

} // namespace

QString KeyGenerator::storedName(const QString &name)
{
    const int width = store::Schema::table(keysTable).field(QStringLiteral("ckeyname")).width;
    return name.trimmed().toUpper().left(width);
}

QString KeyGenerator::hvaddrec(store::DataView &view, const QString &name)
{
    const QString previous = view.currentName();
    Drawn drawn;
    try {
        store::Table &keys = view.open(keysTable, store::Buffering::Record);
        keys.setBuffering(store::Buffering::Record);
        {
            // Waits for another copy of the program up to lockWaitMs; the view's own setting comes back.
            store::RowWriter writer(view.dataFolder(), keysTable, lockWaitMs / store::RowWriter::lockWaitMs);
            drawn = draw(writer, name);
        }
        keys.refresh();
    } catch (const store::StoreError &error) {
        drawn = { Step::Failed, error.message() };
    }
    if (!previous.isEmpty())
        view.select(previous);

    // The messages come after the keys table is free again: nobody waits while the person reads.
    using ask::Asker;
    switch (drawn.step) {
    case Step::Created:
        ask::asker().message(
            title(), QCoreApplication::translate("classlib", "Creating Key field for ") + name);
        return drawn.key;
    case Step::Locked:
        ask::asker().message(title(),
            QCoreApplication::translate("classlib", "Someone else has the Key table locked - try again"),
            Asker::Buttons::Ok, Asker::Icon::Exclamation);
        return {};
    case Step::Invalid:
        ask::asker().message(title(),
            QCoreApplication::translate("classlib", "The last key value is not valid (") + drawn.key
                + QStringLiteral(") ")
                + QCoreApplication::translate("classlib", "Please call your developer with this message"),
            Asker::Buttons::Ok, Asker::Icon::Exclamation);
        return {};
    case Step::Failed:
        ask::asker().message(title(), drawn.key, Asker::Buttons::Ok, Asker::Icon::Critical);
        return {};
    case Step::Issued:
        break;
    }
    return drawn.key;
}

KeyGenerator::Drawn KeyGenerator::draw(store::RowWriter &keys, const QString &name)
{
    // The store's commits compare and write one record at a time; issuing a key must read, step and
    // write the last key, or create the name's record, as one step that no other copy of the program
    // can interleave with. SQLite's write lock, taken when the writer begins, is that step's lock; a key
    // that is not issued leaves nothing behind (the writer rolls back what it did not commit).
    try {
        keys.begin();
        const Drawn drawn = drawLocked(keys, name);
        if (drawn.step == Step::Issued || drawn.step == Step::Created)
            keys.commit();
        return drawn;
    } catch (const store::StoreError &error) {
        return error.kind() == store::StoreError::Kind::Locked ? Drawn { Step::Locked, {} }
                                                               : Drawn { Step::Failed, error.message() };
    }
}

KeyGenerator::Drawn KeyGenerator::drawLocked(store::RowWriter &keys, const QString &name)
{
    const QString wanted = storedName(name);
    const QList<store::RowWriter::Record> found = keys.select(
        { QStringLiteral("ckeyname"), QStringLiteral("clastkey") }, { { QStringLiteral("deleted"), false } });
    for (const store::RowWriter::Record &record : found) {
        if (record.values[0].toString().trimmed().toUpper() != wanted)
            continue;
        const QString last = record.values[1].toString();
        if (!KeySequence::isValid(last))
            return { Step::Invalid, last };
        const QString next = KeySequence::next(last);
        keys.update(record.recno, { { QStringLiteral("clastkey"), next } });
        return { Step::Issued, next };
    }
    keys.append(keys.newRow(
        { { QStringLiteral("ckeyname"), wanted }, { QStringLiteral("clastkey"), KeySequence::firstKey() },
            { QStringLiteral("clmodwho"), QStringLiteral("init value") },
            { QStringLiteral("clmoddat"), QDateTime::currentDateTime() } }));
    return { Step::Created, KeySequence::firstKey() };
}

} // namespace classlib
