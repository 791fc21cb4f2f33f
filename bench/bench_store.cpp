// Store figures: 10,000 contacts appended and committed, stepped through in each order, and copied
// into a scratch table, each against the same work done directly with the sqlite3 library.

#include "Bench.h"
#include "DataFolder.h"
#include "DataView.h"
#include "DirectSqlite.h"
#include "Personalisation.h"
#include "Scratch.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

constexpr int contactCount = 10000;

using bench::DirectSqlite;

// Opens a table file with the journal the store uses.
struct Direct : DirectSqlite
{
    explicit Direct(const QString &file)
        : DirectSqlite(file, 200, Journal::Wal)
    {
    }
};

// Both directAppend and directOrder prepare this, so each direct read fetches a whole contact by
// recno.
const char *rowSql
    = "SELECT fname,lname,email,hphone,cophone,cellphone,fax,address,notes,interest,birthday,cimage,"
      "newsletter FROM contacts WHERE recno = ?";

// Adds each contact in two commits, a blank row first and then its names in a transaction that
// reads the row before the update; one more read follows the commit. Returns nanoseconds.
qint64 directAppend(const QString &folder)
{
    Direct d(folder + QStringLiteral("/contacts.db"));
    sqlite3_stmt *insert
        = d.prepare("INSERT INTO contacts (fname,lname,email,hphone,cophone,cellphone,fax,address,"
                    "notes,interest,birthday,cimage,newsletter,_key_fname,_key_lname) "
                    "VALUES ('','','','','','','','','','','','',0,'','')");
    sqlite3_stmt *select = d.prepare(rowSql);
    sqlite3_stmt *update
        = d.prepare("UPDATE contacts SET fname=?, _key_fname=?, lname=?, _key_lname=?, newsletter=1 "
                    "WHERE recno=?");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < contactCount; ++i) {
        sqlite3_step(insert);
        sqlite3_reset(insert);
        const qint64 recno = sqlite3_last_insert_rowid(d.handle());
        const QByteArray first = QStringLiteral("First%1").arg(contactCount - i).toUtf8();
        // Steps of 7 scatter the last names over the records: i = 1428 gives 9996, and i = 1429
        // gives 10003 % 10000 = 3. As 7 shares no factor with 10,000, no last name occurs twice.
        const QByteArray last = QStringLiteral("Last%1").arg(i * 7 % contactCount).toUtf8();
        d.exec("BEGIN IMMEDIATE");
        DirectSqlite::readRow(select, recno);
        sqlite3_bind_text(update, 1, first.constData(), -1, SQLITE_TRANSIENT);
        // toLower() returns a temporary that is gone before sqlite3_step runs, so SQLITE_TRANSIENT
        // has SQLite keep its own copy.
        sqlite3_bind_text(update, 2, first.toLower().constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 3, last.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 4, last.toLower().constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(update, 5, recno);
        sqlite3_step(update);
        sqlite3_reset(update);
        d.exec("COMMIT");
        DirectSqlite::readRow(select, recno);
    }
    // Read before the finalize calls, so cleaning up is not counted.
    const qint64 elapsed = timer.nsecsElapsed();
    sqlite3_finalize(insert);
    sqlite3_finalize(select);
    sqlite3_finalize(update);
    return elapsed;
}

// Stores the same names as directAppend, with one commit() per contact; opening the view and the
// table falls outside the timed part.
qint64 storeAppend(const QString &folder)
{
    store::DataView view(folder);
    store::Table &c = view.open(QStringLiteral("contacts"), store::Buffering::Record);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < contactCount; ++i) {
        c.append();
        c.setValue(QStringLiteral("fname"), QStringLiteral("First%1").arg(contactCount - i));
        c.setValue(QStringLiteral("lname"), QStringLiteral("Last%1").arg(i * 7 % contactCount));
        c.setValue(QStringLiteral("newsletter"), true);
        if (!c.commit())
            qFatal("The benchmark contact could not be stored.");
    }
    return timer.nsecsElapsed();
}

qint64 directOrder(const QString &folder)
{
    Direct d(folder + QStringLiteral("/contacts.db"));
    sqlite3_stmt *select = d.prepare(rowSql);
    QElapsedTimer timer;
    timer.start();
    // Three passes to match the three of storeOrder; the first-name key is sorted a second time
    // where storeOrder uses its NEWSLETTER order.
    for (const char *key : { "_key_fname", "_key_lname", "_key_fname" }) {
        const QByteArray sql
            = QByteArray("SELECT recno FROM contacts WHERE deleted = 0 ORDER BY ") + key + ", recno";
        sqlite3_stmt *order = d.prepare(sql.constData());
        QList<qint64> recnos;
        while (sqlite3_step(order) == SQLITE_ROW)
            recnos << sqlite3_column_int64(order, 0);
        sqlite3_finalize(order);
        for (qint64 recno : recnos)
            DirectSqlite::readRow(select, recno);
    }
    const qint64 elapsed = timer.nsecsElapsed();
    sqlite3_finalize(select);
    return elapsed;
}

qint64 storeOrder(const QString &folder)
{
    store::DataView view(folder);
    store::Table &c = view.open(QStringLiteral("contacts"));
    QElapsedTimer timer;
    timer.start();
    for (const char *tag : { "FNAME", "LNAME", "NEWSLETTER" }) {
        c.setOrder(QString::fromLatin1(tag));
        c.first();
        // The body runs before next() is asked, so the first record is read too; run() fills the
        // table beforehand.
        do
            c.text(QStringLiteral("fname"));
        while (c.next());
    }
    return timer.nsecsElapsed();
}

// Rebuilds tcontacts2 in one transaction: empties it, copies the contacts over, then sets smemo
// row by row. The table has to exist already.
qint64 directScratch(const QString &folder)
{
    Direct d(folder + QStringLiteral("/tcontacts2.db"));
    const QByteArray attach
        = "ATTACH DATABASE '" + (folder + QStringLiteral("/contacts.db")).toUtf8() + "' AS src";
    QElapsedTimer timer;
    timer.start();
    d.exec(attach.constData());
    d.exec("BEGIN IMMEDIATE");
    // best() runs this function three times on the same file, so rows from the round before have
    // to go.
    d.exec("DELETE FROM tcontacts2");
    d.exec(
        "INSERT INTO main.tcontacts2 (fname,lname,email,hphone,cophone,cellphone,fax,address,notes,interest,"
        "birthday,cimage,newsletter,smemo) SELECT "
        "fname,lname,email,hphone,cophone,cellphone,fax,address,notes,"
        "interest,birthday,cimage,newsletter,'' FROM src.contacts WHERE deleted = 0 AND newsletter <> 0 "
        "ORDER BY recno");
    sqlite3_stmt *names = d.prepare("SELECT recno FROM tcontacts2");
    // Gathered up front so that the updates do not change the table while this query is still
    // walking it.
    QList<qint64> people;
    while (sqlite3_step(names) == SQLITE_ROW)
        people.append(sqlite3_column_int64(names, 0));
    sqlite3_finalize(names);
    // Row by row, with the store's own personalisation rule.
    const store::ScratchText memo = output::Personalisation::sql(QStringLiteral("Dear <CONTACTNAME>, news."));
    // recno is the last placeholder: with two binds in the memo expression they take 1 and 2, and
    // recno takes 3.
    const QByteArray sql = "UPDATE tcontacts2 SET smemo = " + memo.sql.toUtf8() + " WHERE recno = ?";
    sqlite3_stmt *update = d.prepare(sql.constData());
    QList<QByteArray> parts;
    for (const QVariant &bind : memo.binds)
        parts << bind.toString().toUtf8();
    for (qint64 recno : people) {
        for (int i = 0; i < parts.size(); ++i)
            sqlite3_bind_text(update, i + 1, parts[i].constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(update, int(parts.size()) + 1, recno);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    d.exec("COMMIT");
    // Has to follow COMMIT, since SQLite refuses to detach a database inside a transaction.
    d.exec("DETACH DATABASE src");
    return timer.nsecsElapsed();
}

qint64 storeScratch(const QString &folder)
{
    store::DataView view(folder);
    QElapsedTimer timer;
    timer.start();
    output::buildScratch(
        view, QStringLiteral("tcontacts2"), QStringLiteral("Dear <CONTACTNAME>, news."), true);
    return timer.nsecsElapsed();
}

// Returns the shortest of the rounds, the one least disturbed by other work on the machine; with
// zero rounds it would be the qint64 maximum.
template <typename F> qint64 best(F run, int rounds = 3)
{
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < rounds; ++i)
        fastest = std::min(fastest, run());
    return fastest;
}

// Each side works in its own folder. The appends come first and run once, because each call adds
// 10,000 rows and the later measurements read those rows.
void run()
{
    QTemporaryDir ours;
    QTemporaryDir direct;
    store::ensureDataFolder(ours.path());
    store::ensureDataFolder(direct.path());
    {
        // Opened through the store once, in a block of its own so that the view is gone before
        // directAppend opens its connection.
        store::DataView warm(direct.path());
        warm.open(QStringLiteral("tcontacts2"));
    }
    const qint64 a = storeAppend(ours.path());
    const qint64 b = directAppend(direct.path());
    // Time of the store over time of direct SQLite: 3 s against 2 s reports 1.500, and below 1 the
    // store is faster.
    bench::report(QStringLiteral("store_append_ratio"), double(a) / double(b));
    bench::report(QStringLiteral("store_order_ratio"), double(best([&] {
        return storeOrder(ours.path());
    })) / double(best([&] { return directOrder(direct.path()); })));
    bench::report(QStringLiteral("store_scratch_ratio"), double(best([&] {
        return storeScratch(ours.path());
    })) / double(best([&] { return directScratch(direct.path()); })));
}

bench::Registrar registrar("store", run);

} // namespace
