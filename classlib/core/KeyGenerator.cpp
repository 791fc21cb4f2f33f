#include "KeyGenerator.h"

#include "Asker.h"
#include "Connection.h"
#include "DataFolder.h"
#include "DataView.h"
#include "KeySequence.h"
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
        auto connection = store::Connection::open(
            store::tableFile(view.dataFolder(), keysTable), keys.def(), view.settings().lockRetries);
        drawn = draw(*connection, name);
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

KeyGenerator::Drawn KeyGenerator::draw(store::Connection &keys, const QString &name)
{
    // The store's commits compare and write one record at a time; issuing a key must read, step and
    // write the last key, or create the name's record, as one step that no other copy of the program
    // can interleave with. SQLite's write lock, taken with BEGIN IMMEDIATE, is that step's lock; it is
    // waited for up to lockWaitMs, and the connection's own retry setting is put back afterwards.
    const int retries = keys.lockRetries();
    keys.setLockRetries(lockWaitMs / store::Connection::lockWaitMs);
    Drawn drawn;
    try {
        keys.beginWrite();
        drawn = drawLocked(keys, name);
        if (drawn.step == Step::Issued || drawn.step == Step::Created)
            keys.commitWrite();
        else
            keys.rollback();
    } catch (const store::StoreError &error) {
        keys.rollback();
        drawn = error.kind() == store::StoreError::Kind::Locked ? Drawn { Step::Locked, {} }
                                                                : Drawn { Step::Failed, error.message() };
    }
    keys.setLockRetries(retries);
    return drawn;
}

KeyGenerator::Drawn KeyGenerator::drawLocked(store::Connection &keys, const QString &name)
{
    const QString wanted = storedName(name);
    const store::Rows found = keys.exec(
        QStringLiteral("SELECT recno, ckeyname, clastkey FROM tblkeys WHERE deleted = 0 ORDER BY recno"));
    for (int row = 0; row < found.size(); ++row) {
        if (found.value(row, 1).toString().trimmed().toUpper() != wanted)
            continue;
        const QString last = found.value(row, 2).toString();
        if (!KeySequence::isValid(last))
            return { Step::Invalid, last };
        const QString next = KeySequence::next(last);
        keys.exec(
            QStringLiteral("UPDATE tblkeys SET clastkey = ? WHERE recno = ?"), { next, found.value(row, 0) });
        return { Step::Issued, next };
    }
    keys.exec(QStringLiteral("INSERT INTO tblkeys (deleted, ckeyname, clastkey, clmodwho, clmoddat) "
                             "VALUES (0, ?, ?, ?, ?)"),
        { wanted, KeySequence::firstKey(), QStringLiteral("init value"),
            QDateTime::currentDateTime().toString(Qt::ISODateWithMs) });
    return { Step::Created, KeySequence::firstKey() };
}

} // namespace classlib
