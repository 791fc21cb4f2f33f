/*
 * Checks that the row cache stays within its bound, and that a table of a large book still gives
 * every record as stored. The first two cases drive RowCache alone; the last fills a contacts file
 * with plain SQL and reads it back through a DataView, forwards and then backwards from the end.
 * Names built from the row numbers make a wrong row visible: record n must read "Fn".
 */
#include "DataFolder.h"
#include "DataView.h"
#include "RowCache.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace store;

namespace {

// Puts contacts straight into the file in one transaction: a large book in a moment.
void insertContacts(const QString &folder, int count)
{
    {
        // A connection with a name of its own. The inner block ends it and its query before
        // removeDatabase(), which complains about a connection still in use.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filler"));
        db.setDatabaseName(tableFile(folder, QStringLiteral("contacts")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Without this each INSERT would be a transaction with its own wait for the disk.
        QVERIFY(q.exec(QStringLiteral("BEGIN")));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO contacts (fname, lname, _key_fname, _key_lname) "
                                         "VALUES (?, ?, ?, ?)")));
        // Counting starts at 1 because record numbers do: in an empty table row i gets number i,
        // which the reading case relies on.
        for (int i = 1; i <= count; ++i) {
            const QString first = QStringLiteral("F%1").arg(i);
            q.addBindValue(first);
            q.addBindValue(QStringLiteral("L"));
            // These inserts go past Table, so the _key_ columns are filled by hand with the
            // lower-case names, such as "f12" for "F12".
            q.addBindValue(first.toLower());
            q.addBindValue(QStringLiteral("l"));
            QVERIFY(q.exec());
        }
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("filler"));
}

} // namespace

class TestRowCache : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheLatestWithinItsBound_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("puts");
        QTest::newRow("one place, one row") << 1 << 1;
        QTest::newRow("one place, five rows") << 1 << 5;
        QTest::newRow("one below the bound") << 64 << 63;
        QTest::newRow("at the bound") << 64 << 64;
        QTest::newRow("one over the bound") << 64 << 65;
        QTest::newRow("default bound, 100,000 rows") << 20000 << 100000;
    }
    void keepsTheLatestWithinItsBound()
    {
        QFETCH(int, capacity);
        QFETCH(int, puts);
        RowCache cache(capacity);
        for (int r = 1; r <= puts; ++r) {
            cache.put(r, { r });
            QVERIFY(cache.size() <= capacity);
            // find() gives null for a row that is not held; 0 is then compared, which no r equals.
            QCOMPARE(cache.find(r) ? cache.find(r)->value(0).toInt() : 0, r); // the row just put is there
        }
        // With 64 places and 65 rows, 64 are kept: row 2 is the oldest left and row 1 is gone.
        // With 63 rows none had to go, and the last check asks for row 0, which was never put.
        const int kept = std::min(capacity, puts);
        QCOMPARE(cache.size(), kept);
        QVERIFY(cache.contains(puts - kept + 1));
        QVERIFY(!cache.contains(puts - kept)); // the oldest made room
    }

    void aRowPutAgainIsUpdatedInPlace()
    {
        RowCache cache(2);
        cache.put(1, { QStringLiteral("old") });
        // A repeated row number replaces the values and takes no second place, so row 2 still fits
        // beside it.
        cache.put(1, { QStringLiteral("new") });
        cache.put(2, { QStringLiteral("two") });
        QCOMPARE(cache.size(), 2);
        QCOMPARE(cache.find(1)->value(0).toString(), QStringLiteral("new"));
        cache.setField(2, 0, QStringLiteral("changed"));
        QCOMPARE(cache.find(2)->value(0).toString(), QStringLiteral("changed"));
        QVERIFY(cache.isFresh(2));
        cache.clear();
        QVERIFY(!cache.find(1));
        QVERIFY(!cache.isFresh(2));
    }

    // Every record of a large book reads as stored through a table, around the cache's bound.
    void everyRecordOfALargeBookReads_data()
    {
        QTest::addColumn<int>("contacts");
        QTest::newRow("19,999") << 19999;
        QTest::newRow("20,000") << 20000;
        QTest::newRow("20,001") << 20001;
        QTest::newRow("20,100") << 20100;
        QTest::newRow("100,000") << 100000;
    }
    void everyRecordOfALargeBookReads()
    {
        QFETCH(int, contacts);
        QTemporaryDir dir;
        ensureDataFolder(dir.path());
        insertContacts(dir.path(), contacts);
        DataView view(dir.path());
        Table &book = view.open(QStringLiteral("contacts"));
        QCOMPARE(book.count(), contacts);
        int blank = 0;
        for (qint64 recno : book.recnos()) {
            if (book.valueAt(recno, QStringLiteral("fname")).toString() != QStringLiteral("F%1").arg(recno))
                ++blank;
        }
        QCOMPARE(blank, 0);
        // Backwards, the order a list scrolled up reads in.
        for (qsizetype i = book.recnos().size() - 1; i >= 0 && i > book.recnos().size() - 300; --i) {
            // At most the last 299 records are read: of 19,999, i runs from 19,998 down to 19,700.
            const qint64 recno = book.recnos()[i];
            QCOMPARE(
                book.valueAt(recno, QStringLiteral("fname")).toString(), QStringLiteral("F%1").arg(recno));
        }
        QCOMPARE(book.failure(), QString());
    }
};

QTEST_GUILESS_MAIN(TestRowCache)

#include "tst_rowcache.moc"
