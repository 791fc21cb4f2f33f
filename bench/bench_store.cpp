// Store figures: 10,000 contacts appended and committed, stepped through in each order, and copied
// into a scratch table, each against the same work done the plain, fastest way with the sqlite3 library.

#include "Bench.h"
#include "DataFolder.h"
#include "DataView.h"
#include "DirectSqlite.h"
#include "Personalisation.h"
#include "Schema.h"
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

// The same appends done the plain way: one INSERT of the whole record per contact, each its own
// transaction on the same journal and sync setting as the store, so each is as durable as a store commit.
qint64 directAppend(const QString &folder)
{
    Direct d(folder + QStringLiteral("/contacts.db"));
    sqlite3_stmt *insert
        = d.prepare("INSERT INTO contacts (fname,lname,email,hphone,cophone,cellphone,fax,address,"
                    "notes,interest,birthday,cimage,newsletter,_key_fname,_key_lname) "
                    "VALUES (?,?,'','','','','','','','','','',1,?,?)");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < contactCount; ++i) {
        const QByteArray first = QStringLiteral("First%1").arg(contactCount - i).toUtf8();
        const QByteArray last = QStringLiteral("Last%1").arg(i * 7 % contactCount).toUtf8();
        const QByteArray firstKey = store::foldedText(QString::fromUtf8(first)).toUtf8();
        const QByteArray lastKey = store::foldedText(QString::fromUtf8(last)).toUtf8();
        sqlite3_bind_text(insert, 1, first.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, last.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, firstKey.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, lastKey.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    const qint64 elapsed = timer.nsecsElapsed();
    sqlite3_finalize(insert);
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

// The same job the fastest plain way: one INSERT ... SELECT that personalises each row while copying it,
// in one transaction, with the count read back as the store does.
qint64 directScratch(const QString &folder)
{
    Direct d(folder + QStringLiteral("/tcontacts2.db"));
    const QByteArray attach
        = "ATTACH DATABASE '" + (folder + QStringLiteral("/contacts.db")).toUtf8() + "' AS src";
    const store::ScratchText memo = output::Personalisation::sql(QStringLiteral("Dear <CONTACTNAME>, news."));
    QList<QByteArray> parts;
    for (const QVariant &bind : memo.binds)
        parts << bind.toString().toUtf8();
    QElapsedTimer timer;
    timer.start();
    d.exec(attach.constData());
    d.exec("BEGIN IMMEDIATE");
    d.exec("DELETE FROM tcontacts2");
    const QByteArray sql
        = "INSERT INTO main.tcontacts2 "
          "(fname,lname,email,hphone,cophone,cellphone,fax,address,notes,interest,"
          "birthday,cimage,newsletter,smemo) SELECT "
          "fname,lname,email,hphone,cophone,cellphone,fax,address,notes,interest,birthday,cimage,newsletter,"
        + memo.sql.toUtf8() + " FROM src.contacts WHERE deleted = 0 AND newsletter <> 0 ORDER BY recno";
    sqlite3_stmt *copy = d.prepare(sql);
    for (int i = 0; i < parts.size(); ++i)
        sqlite3_bind_text(copy, i + 1, parts[i].constData(), -1, SQLITE_TRANSIENT);
    sqlite3_step(copy);
    sqlite3_finalize(copy);
    sqlite3_stmt *count = d.prepare("SELECT count(*) FROM tcontacts2");
    sqlite3_step(count);
    sqlite3_finalize(count);
    d.exec("COMMIT");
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

void run()
{
    QTemporaryDir ours;
    QTemporaryDir direct;
    store::ensureDataFolder(ours.path());
    store::ensureDataFolder(direct.path());
    {
        store::DataView warm(direct.path());
        warm.open(QStringLiteral("tcontacts2"));
    }
    // The appends, like the other figures, are the best of three rounds on each side, side by side: the
    // first round fills the tables the later figures read, the others start from empty tables again.
    qint64 a = storeAppend(ours.path());
    qint64 b = directAppend(direct.path());
    for (int round = 1; round < 3; ++round) {
        QTemporaryDir ourRound;
        QTemporaryDir directRound;
        store::ensureDataFolder(ourRound.path());
        store::ensureDataFolder(directRound.path());
        a = std::min(a, storeAppend(ourRound.path()));
        b = std::min(b, directAppend(directRound.path()));
    }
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
