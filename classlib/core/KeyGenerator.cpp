#include "KeyGenerator.h"

#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"
#include "KeySequence.h"
#include "Schema.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace classlib {

namespace {

const QString keysTable = QStringLiteral("tblkeys");

/// A connection of its own to the keys file for one draw, removed again afterwards.
class KeysConnection
{
public:
    explicit KeysConnection(const QString &file)
    {
        static QAtomicInt serial;
        m_name = QStringLiteral("classlib-keys-%1").arg(serial.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(KeyGenerator::lockWaitMs));
        db.open();
    }
    ~KeysConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

} // namespace

QString KeyGenerator::storedName(const QString &name)
{
    const int width = store::Schema::table(keysTable).field(QStringLiteral("ckeyname")).width;
    return name.trimmed().toUpper().left(width);
}

QString KeyGenerator::hvaddrec(store::DataView &view, const QString &name)
{
    const QString previous = view.currentName();
    store::Table &keys = view.open(keysTable, store::Buffering::Record);
    keys.setBuffering(store::Buffering::Record);
    const Drawn drawn = draw(store::tableFile(view.dataFolder(), keysTable), name);
    keys.refresh();
    if (!previous.isEmpty())
        view.select(previous);

    // The messages come after the keys table is free again: nobody waits while the person reads.
    using store::Asker;
    switch (drawn.step) {
    case Step::Created:
        store::asker().message(title(), QStringLiteral("Creating Key field for ") + name);
        return drawn.key;
    case Step::Locked:
        store::asker().message(title(), QStringLiteral("Someone else has the Key table locked - try again"),
            Asker::Buttons::Ok, Asker::Icon::Exclamation);
        return {};
    case Step::Invalid:
        store::asker().message(title(),
            QStringLiteral("The last key value is not valid (") + drawn.key + QStringLiteral(") ")
                + QStringLiteral("Please call your developer with this message"),
            Asker::Buttons::Ok, Asker::Icon::Exclamation);
        return {};
    case Step::Issued:
        break;
    }
    return drawn.key;
}

KeyGenerator::Drawn KeyGenerator::draw(const QString &file, const QString &name)
{
    // The store's commits compare and write one record at a time; issuing a key must read, step and
    // write the last key, or create the name's record, as one step that no other copy of the program
    // can interleave with. SQLite's write lock, taken with BEGIN IMMEDIATE, is that step's lock.
    KeysConnection connection(file);
    QSqlDatabase db = connection.database();
    QSqlQuery begin(db);
    if (!db.isOpen() || !begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return { Step::Locked, {} };
    Drawn drawn;
    try {
        drawn = drawLocked(db, name);
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    QSqlQuery end(db);
    const bool wrote = drawn.step == Step::Issued || drawn.step == Step::Created;
    if (!end.exec(wrote ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) && wrote) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return { Step::Locked, {} };
    }
    return drawn;
}

KeyGenerator::Drawn KeyGenerator::drawLocked(QSqlDatabase &db, const QString &name)
{
    const QString wanted = storedName(name);
    QSqlQuery find(db);
    find.exec(
        QStringLiteral("SELECT recno, ckeyname, clastkey FROM tblkeys WHERE deleted = 0 ORDER BY recno"));
    while (find.next()) {
        if (find.value(1).toString().trimmed().toUpper() != wanted)
            continue;
        const qint64 recno = find.value(0).toLongLong();
        const QString last = find.value(2).toString();
        find.finish();
        if (!KeySequence::isValid(last))
            return { Step::Invalid, last };
        const QString next = KeySequence::next(last);
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE tblkeys SET clastkey = ? WHERE recno = ?"));
        update.addBindValue(next);
        update.addBindValue(recno);
        if (!update.exec())
            return { Step::Locked, {} };
        return { Step::Issued, next };
    }
    find.finish();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO tblkeys (deleted, ckeyname, clastkey, clmodwho, clmoddat) "
                                  "VALUES (0, ?, ?, ?, ?)"));
    insert.addBindValue(wanted);
    insert.addBindValue(KeySequence::firstKey());
    insert.addBindValue(QStringLiteral("init value"));
    insert.addBindValue(QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    if (!insert.exec())
        return { Step::Locked, {} };
    return { Step::Created, KeySequence::firstKey() };
}

} // namespace classlib
