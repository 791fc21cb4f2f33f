/*
 * Checks the store library's tables, each an SQLite file in a data folder, by driving them through
 * views and then reading the same files again through other views or through plain SQL
 * connections. Each case starts from its own data folder, made by init(), so no case sees
 * another's records. Two views on one folder play two users of the program. Where a second process
 * is needed, the program starts itself with "--child", and main() then runs runChild() instead of
 * the tests. Child and parent keep step by a line on standard output or by the child's exit code.
 */
#include "ChangeNotifier.h"
#include "DataFolder.h"
#include "DataView.h"
#include "Folders.h"
#include "Schema.h"
#include "Scratch.h"
#include "StoreError.h"
#include "Table.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include <unistd.h>

using namespace store;

// Lets a Buffering value travel inside a QVariant, which addColumn<Buffering>() and QFETCH need
// for the data rows of pendingEditsStayInTheirView().
Q_DECLARE_METATYPE(store::Buffering)

namespace {

// Appends one contact and leaves it stored, whatever mode the table was in: buffering is off while
// the fields are set, so no commit is needed, and the mode found is put back at the end. The new
// record stays the current one, so a caller that wants another must move to it. An unticked
// contact is the default; buildScratch() selects ticked ones, so cases about scratch tables pass
// true.
void addContact(DataView &view, const QString &first, const QString &last, bool ticked = false,
    const QString &birthday = {})
{
    Table &c = view.open(QStringLiteral("contacts"));
    // Read after open(), so the mode restored below is the one the table has once it is open.
    const Buffering was = c.buffering();
    c.setBuffering(Buffering::None);
    c.append();
    c.setValue(QStringLiteral("fname"), first);
    c.setValue(QStringLiteral("lname"), last);
    c.setValue(QStringLiteral("newsletter"), ticked);
    c.setValue(QStringLiteral("birthday"), birthday);
    c.setBuffering(was);
}

// Lists one field of the visible records in the table's current order. Records are addressed by
// number, not by stepping with next(), so the order of recnos() itself is tested.
QStringList column(Table &t, const QString &field)
{
    QStringList values;
    for (qint64 r : t.recnos())
        values << t.valueAt(r, field).toString();
    return values;
}

// Hashes the whole file, so two equal results mean that no byte was changed in between.
QByteArray digest(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Runs statements on a table file beside the program, through a connection of its own.
QStringList rawColumn(const QString &folder, const QString &sql, const QStringList &before = {})
{
    QStringList values;
    {
        // The inner block makes the connection handle and the query go out of scope before
        // removeDatabase(), which Qt requires: a connection still referenced there is reported as
        // in use, and its queries stop working.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(tableFile(folder, QStringLiteral("contacts")));
        // A file that does not open gives an empty list, which the caller's comparison then shows.
        if (raw.open()) {
            QSqlQuery q(raw);
            // The preparing statements run in order on the same connection, before the one whose
            // rows are returned. Callers that only want these pass "SELECT 1" as the query and
            // ignore the result.
            for (const QString &statement : before)
                q.exec(statement);
            q.exec(sql);
            // The first column of each row is kept. SQL NULL and empty text both come out as an
            // empty string.
            while (q.next())
                values << q.value(0).toString();
            q.finish();
        }
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return values;
}

// The second program instance of the two-process cases.
int runChild(const QStringList &args)
{
    // The arguments are the program, "--child", the mode and the folder, so mode and folder are at
    // 2 and 3. value() gives an empty string for one that is absent, and an empty mode ends in the
    // final return.
    const QString mode = args.value(2);
    const QString folder = args.value(3);
    DataView view(folder);
    Table &c = view.open(QStringLiteral("contacts"));
    // Changes the last name of the first record, as the string in
    // anotherProcessChangeIsAConflict() expects. The new value has to be in the file by the time
    // the process ends, since the parent commits right after that.
    if (mode == QLatin1String("rename-last")) {
        c.first();
        c.setValue(QStringLiteral("lname"), QStringLiteral("FromOtherProcess"));
        return 0;
    }
    if (mode == QLatin1String("append-and-wait")) {
        // Killed between an append and its first commit, without waiting for input in between.
        c.setBuffering(Buffering::Record);
        // With per-record buffering the name set next stays an edit, and the append's write is
        // still open when the parent is told.
        c.append();
        c.setValue(QStringLiteral("fname"), QStringLiteral("Typed"));
        std::printf("appended\n");
        // Standard output to a pipe is block buffered, so without the flush the parent would wait
        // in vain for the line.
        std::fflush(stdout);
        // Sleeping keeps the event loop from running. Processing events would end the held write
        // and store the blank record, and the kill would then come too late to test anything. The
        // parent waits at most 20 seconds for the line and then kills, well within these 60.
        QThread::sleep(60);
        return 0;
    }
    if (mode == QLatin1String("hold-lock")) {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db.setDatabaseName(tableFile(folder, QStringLiteral("contacts")));
        db.open();
        QSqlQuery q(db);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, whereas a plain BEGIN would wait for
        // the first write. The lock is therefore held before "locked" is printed.
        q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        std::printf("locked\n");
        std::fflush(stdout);
        // The parent's commit has to give up within these four seconds. Afterwards the rollback
        // frees the file and the parent's second commit can go through.
        QThread::sleep(4);
        q.exec(QStringLiteral("ROLLBACK"));
        return 0;
    }
    // An unknown mode ends with a non-zero code, so a misspelt one does not pass as success.
    return 2;
}

} // namespace

// Qt Test runs each private slot as a case, and a slot ending in _data supplies the rows for the
// slot of the same name. init() runs before each case and again for each row.
class TestTableStore : public QObject
{
    Q_OBJECT

private:
    // Holds all folders of the run and deletes them with their contents when the test object goes.
    // Cases that make a folder of their own use a fixed name that no other case uses.
    QTemporaryDir m_dir;
    QString m_data;

private slots:
    void init()
    {
        // The row's tag is part of the name so that rows of one case do not share records. For
        // example, the row "per record" of pendingEditsStayInTheirView gets
        // "data-pendingEditsStayInTheirViewper_record". A case without rows has no tag and adds
        // nothing.
        m_data = m_dir.path() + QStringLiteral("/data-") + QString::fromLatin1(QTest::currentTestFunction())
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        ensureDataFolder(m_data);
    }

    // A first call must create the tables with their installed records, and a second must leave
    // alone what is there. The changed title shows that the row was not rewritten, the count that
    // no second row was added.
    void firstStartCreatesInstalledDataAndSecondKeepsIt()
    {
        const QString fresh = m_dir.path() + QStringLiteral("/fresh");
        const QStringList created = ensureDataFolder(fresh);
        // The returned list names what was created, so a fresh folder gives one entry for each
        // persistent table.
        QCOMPARE(created.size(), Schema::persistentTables().size());
        {
            // This view closes before the second call, so what follows is read from the files and
            // not from its memory.
            DataView view(fresh);
            QCOMPARE(view.open(QStringLiteral("newsletter")).count(), 1);
            QCOMPARE(view.open(QStringLiteral("userdata")).count(), 1);
            QCOMPARE(view.open(QStringLiteral("packrat")).count(), 1);
            QCOMPARE(view.open(QStringLiteral("contacts")).count(), 0);
            Table &titles = view.open(QStringLiteral("sidetitle1"));
            QVERIFY(titles.count() >= 6);
            QCOMPARE(titles.text(QStringLiteral("title1")), QStringLiteral("Family News"));
            view[QStringLiteral("newsletter")].setValue(QStringLiteral("title1"), QStringLiteral("Kept"));
        }
        // An empty list: nothing was created the second time.
        QCOMPARE(ensureDataFolder(fresh), QStringList());
        DataView again(fresh);
        QCOMPARE(
            again.open(QStringLiteral("newsletter")).text(QStringLiteral("title1")), QStringLiteral("Kept"));
        QCOMPARE(again.open(QStringLiteral("newsletter")).count(), 1);
    }

    // A file that is not a table must stop the start with an error naming the file, and must keep
    // its bytes, since a person may still want to rescue it.
    void damagedTableIsReportedAndNotOverwritten()
    {
        const QString folder = m_dir.path() + QStringLiteral("/damaged");
        QDir().mkpath(folder);
        const QString file = tableFile(folder, QStringLiteral("contacts"));
        QFile junk(file);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // The text has to be there: SQLite takes a file of zero bytes for a valid empty database.
        // 38 characters repeated 200 times give 7600 bytes, more than a database header, none of
        // which start like one.
        junk.write(QByteArray("This is a shopping list, not a table.\n").repeated(200));
        junk.close();
        const QByteArray before = digest(file);
        try {
            ensureDataFolder(folder);
            // Reached only when no exception came; QFAIL then ends the case.
            QFAIL("a damaged table was accepted");
        } catch (const StoreError &error) {
            QVERIFY2(error.message().contains(QStringLiteral("contacts.db")), qPrintable(error.message()));
            QVERIFY(error.message().contains(QStringLiteral("damaged")));
            QCOMPARE(error.file(), QFileInfo(file).absoluteFilePath());
        }
        QCOMPARE(digest(file), before);
    }

    void readOnlyDataFolderIsReported()
    {
        // The superuser may write in spite of the permission bits, so the folder would not be
        // read-only and the expected error would not come.
        if (geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        const QString folder = m_dir.path() + QStringLiteral("/readonly");
        QDir().mkpath(folder);
        // Without write permission on the folder no file can be created in it, though it can still
        // be entered and listed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY_THROWS_EXCEPTION(StoreError, ensureDataFolder(folder));
        // Deleting entries from a folder needs write permission on it, so that is given back
        // before m_dir is cleaned up.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void pendingEditsStayInTheirView_data()
    {
        QTest::addColumn<Buffering>("buffering");
        QTest::addColumn<bool>("storedAtOnce");
        // Only this mode writes at the moment a field is set; the other two keep the value in
        // their own view until a commit.
        QTest::newRow("no buffering") << Buffering::None << true;
        QTest::newRow("per record") << Buffering::Record << false;
        QTest::newRow("whole table") << Buffering::Table << false;
    }
    // Follows one edit through the three modes: right after it is made, after a move to the next
    // record, and after commitAll(). What the second view sees at each step tells whether the edit
    // has reached the file.
    void pendingEditsStayInTheirView()
    {
        QFETCH(Buffering, buffering);
        QFETCH(bool, storedAtOnce);
        DataView setup(m_data);
        addContact(setup, QStringLiteral("Ann"), QStringLiteral("Lee"));
        addContact(setup, QStringLiteral("Bob"), QStringLiteral("Ray"));

        DataView mine(m_data);
        DataView other(m_data);
        // The edit goes to Ann, the first record, which is current after opening. Bob is there so
        // that next() has somewhere to go.
        Table &c = mine.open(QStringLiteral("contacts"), buffering);
        c.setValue(QStringLiteral("fname"), QStringLiteral("Annie"));
        QCOMPARE(c.text(QStringLiteral("fname")), QStringLiteral("Annie"));
        // Opened after the edit, so its first read already shows whether the edit was stored.
        Table &seen = other.open(QStringLiteral("contacts"));
        QCOMPARE(seen.text(QStringLiteral("fname")),
            storedAtOnce ? QStringLiteral("Annie") : QStringLiteral("Ann"));

        // Moving commits a per-record buffer; a whole-table buffer waits for its commit.
        QVERIFY(c.next());
        // The second view read the record before the move, so it has to take it again to show what
        // the file holds now.
        seen.setAgain();
        const bool storedAfterMove = buffering != Buffering::Table;
        QCOMPARE(seen.text(QStringLiteral("fname")),
            storedAfterMove ? QStringLiteral("Annie") : QStringLiteral("Ann"));
        // With no buffering, and with per-record buffering after the move, nothing is left to
        // commit, and the call must still report success.
        QVERIFY(c.commitAll());
        seen.setAgain();
        QCOMPARE(seen.text(QStringLiteral("fname")), QStringLiteral("Annie"));
        QVERIFY(!c.hasPending());
    }

    // commit(false) compares the whole record with what this view read, not just the fields edited
    // here. Both views start from "Lee" and an empty e-mail; the second stores two fields first,
    // so the first view's commit must be refused with two conflicts, one of them on a field it
    // never changed.
    void unforcedCommitReportsEachConflictingField()
    {
        DataView setup(m_data);
        addContact(setup, QStringLiteral("Ann"), QStringLiteral("Lee"));
        DataView mine(m_data);
        DataView other(m_data);
        Table &a = mine.open(QStringLiteral("contacts"), Buffering::Record);
        Table &b = other.open(QStringLiteral("contacts"), Buffering::Record);
        a.setValue(QStringLiteral("lname"), QStringLiteral("Mine"));
        b.setValue(QStringLiteral("lname"), QStringLiteral("Theirs"));
        b.setValue(QStringLiteral("email"), QStringLiteral("ann@example.org"));
        QVERIFY(b.commit());

        const CommitResult result = a.commit(false);
        QVERIFY(!result.ok);
        QCOMPARE(result.conflicts.size(), 2);
        // The order of the conflicts is not part of the rule, so each is looked up by field name.
        // With exactly two entries, if the first is not the one wanted, the second must be.
        const FieldConflict &lname
            = result.conflicts[0].field == QLatin1String("lname") ? result.conflicts[0] : result.conflicts[1];
        const FieldConflict &email
            = result.conflicts[0].field == QLatin1String("email") ? result.conflicts[0] : result.conflicts[1];
        // A conflict carries three values: what this view read, what it wants to store and what
        // the file holds now. Here they are "Lee", "Mine" and "Theirs".
        QCOMPARE(lname.read.toString(), QStringLiteral("Lee"));
        QCOMPARE(lname.mine.toString(), QStringLiteral("Mine"));
        QCOMPARE(lname.stored.toString(), QStringLiteral("Theirs"));
        QVERIFY(lname.changedHere);
        QCOMPARE(email.read.toString(), QString());
        QCOMPARE(email.stored.toString(), QStringLiteral("ann@example.org"));
        // changedHere separates a real clash from a field that merely moved on in the file, so a
        // caller can treat the two differently.
        QVERIFY(!email.changedHere);
        // A refused commit writes nothing and drops nothing: the edit is still pending and the
        // file still says "Theirs".
        QVERIFY(a.hasPending());
        QCOMPARE(b.storedValue(QStringLiteral("lname")).toString(), QStringLiteral("Theirs"));

        // Taking the other writer's value where this view changed nothing, then forcing, keeps both changes.
        a.takeStored(QStringLiteral("email"));
        QVERIFY(a.commit(true));
        QCOMPARE(a.storedValue(QStringLiteral("lname")).toString(), QStringLiteral("Mine"));
        QCOMPARE(a.storedValue(QStringLiteral("email")).toString(), QStringLiteral("ann@example.org"));
    }

    // Forcing overrides the conflict check but writes just the fields edited here. Writing the
    // whole record as read would put "Lee" and an empty phone back over the other view's values.
    // After the commit this view also shows those values.
    void forcedCommitKeepsFieldsItNeverTouched()
    {
        DataView setup(m_data);
        addContact(setup, QStringLiteral("Ann"), QStringLiteral("Lee"));
        DataView mine(m_data);
        DataView other(m_data);
        Table &a = mine.open(QStringLiteral("contacts"), Buffering::Record);
        Table &b = other.open(QStringLiteral("contacts"), Buffering::None);
        a.setValue(QStringLiteral("fname"), QStringLiteral("Annie"));
        b.setValue(QStringLiteral("hphone"), QStringLiteral("555-0100"));
        b.setValue(QStringLiteral("lname"), QStringLiteral("Other"));
        QVERIFY(a.commitAll(true));
        QCOMPARE(a.text(QStringLiteral("fname")), QStringLiteral("Annie"));
        QCOMPARE(a.text(QStringLiteral("hphone")), QStringLiteral("555-0100"));
        QCOMPARE(a.text(QStringLiteral("lname")), QStringLiteral("Other"));
    }

    // A move with an edit pending commits it first. When both views changed the same field, that
    // commit fails, and the move must fail with it: the position stays, the typed text stays, and
    // the signal comes once so that the user can be asked.
    void implicitCommitConflictKeepsTheEdits()
    {
        DataView setup(m_data);
        addContact(setup, QStringLiteral("Ann"), QStringLiteral("Lee"));
        addContact(setup, QStringLiteral("Bob"), QStringLiteral("Ray"));
        DataView mine(m_data);
        DataView other(m_data);
        Table &a = mine.open(QStringLiteral("contacts"), Buffering::Record);
        Table &b = other.open(QStringLiteral("contacts"));
        a.setValue(QStringLiteral("notes"), QStringLiteral("typed here"));
        b.setValue(QStringLiteral("notes"), QStringLiteral("typed there"));
        QSignalSpy failed(&a, &Table::implicitCommitFailed);
        QVERIFY(!a.next());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(a.position(), 0);
        QCOMPARE(a.text(QStringLiteral("notes")), QStringLiteral("typed here"));
        // value(0) gives an empty conflict if the list is empty, so the comparison fails instead
        // of reading past the end.
        QCOMPARE(a.lastConflict().conflicts.value(0).field, QStringLiteral("notes"));
        QVERIFY(a.hasPending());
    }

    // An implicit commit is more lenient than commit(false): fields this view did not touch are
    // taken over from the file and are no conflict. Otherwise a user would be stopped at a move by
    // changes that do not clash with anything typed.
    void implicitCommitTakesOverFieldsNotTouchedHere()
    {
        DataView setup(m_data);
        addContact(setup, QStringLiteral("Ann"), QStringLiteral("Lee"));
        DataView mine(m_data);
        DataView other(m_data);
        Table &a = mine.open(QStringLiteral("contacts"), Buffering::Record);
        Table &b = other.open(QStringLiteral("contacts"));
        b.setValue(
            QStringLiteral("cimage"), QStringLiteral("/photos/ann.jpg")); // before this view's first edit
        a.setValue(QStringLiteral("fname"), QStringLiteral("Annie"));
        b.setValue(QStringLiteral("hphone"), QStringLiteral("555-0100")); // while it is pending
        // Setting the record again counts as leaving it, so it commits the pending first name. The
        // two fields stored by the other view, one before and one after the first edit, must both
        // survive that and show up here.
        QVERIFY(a.setAgain());
        QVERIFY(!a.hasPending());
        QCOMPARE(a.text(QStringLiteral("fname")), QStringLiteral("Annie"));
        QCOMPARE(a.text(QStringLiteral("hphone")), QStringLiteral("555-0100"));
        QCOMPARE(a.text(QStringLiteral("cimage")), QStringLiteral("/photos/ann.jpg"));
        // An unforced commit asked for by name still reports every difference.
        a.setValue(QStringLiteral("fname"), QStringLiteral("Ann"));
        b.setValue(QStringLiteral("hphone"), QStringLiteral("555-0199"));
        // The only difference in the file is the phone number, which was not edited here, yet
        // commit(false) is refused. This is the line between the two kinds of commit.
        QVERIFY(!a.commit(false).ok);
    }

    // Marking a record as deleted hides it from lists, counts, orders and scratch tables, while
    // its row stays in the file. The contacts are ticked, so that a deleted one missing from the
    // scratch table is missing because of the mark.
    void deletedRecordsAreHiddenFromEveryRead()
    {
        DataView view(m_data);
        addContact(view, QStringLiteral("Ann"), QStringLiteral("Lee"), true);
        addContact(view, QStringLiteral("Bob"), QStringLiteral("Ray"), true);
        addContact(view, QStringLiteral("Cy"), QStringLiteral("Fox"), true);
        Table &c = view[QStringLiteral("contacts")];
        // The second of three, Bob, so the deletion leaves a neighbour on both sides.
        QVERIFY(c.goTo(c.recnos()[1]));
        c.markDeleted();
        QCOMPARE(c.text(QStringLiteral("fname")), QStringLiteral("Cy")); // the next one took its place
        QCOMPARE(column(c, QStringLiteral("fname")), QStringList({ "Ann", "Cy" }));
        // With Cy deleted there is no next record, so the current one has to fall back to the one
        // before it.
        c.last();
        c.markDeleted();
        QCOMPARE(c.text(QStringLiteral("fname")), QStringLiteral("Ann")); // the new last one

        // A view opened afterwards knows the marks from the file alone.
        DataView later(m_data);
        Table &again = later.open(QStringLiteral("contacts"));
        QCOMPARE(column(again, QStringLiteral("fname")), QStringList({ "Ann" }));
        again.setOrder(QStringLiteral("FNAME"));
        QCOMPARE(again.count(), 1);
        QCOMPARE(buildScratch(later, QStringLiteral("tcontacts5"), ScratchText()), 1);
        QCOMPARE(
            column(later[QStringLiteral("tcontacts5")], QStringLiteral("fname")), QStringList({ "Ann" }));
        // Still in the file.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(tableFile(m_data, QStringLiteral("contacts")));
        raw.open();
        QSqlQuery q(QStringLiteral("SELECT count(*) FROM contacts"), raw);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
        q.finish();
        raw.close();
        // Replacing the handle with an empty one drops the last copy, so the connection can be
        // removed by name. Other cases and rawColumn() reuse the name "raw", which must be free by
        // then.
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }

    // An appended record's blank write is held open so that its first commit stores it in the same
    // transaction. Whatever follows the append, the record reaches the file: with its first commit,
    // when the program next waits for input, before another write, or when its view closes.
    void anAppendedRecordReachesTheFile_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("its first commit") << "commit";
        QTest::newRow("the program waits for input") << "events";
        QTest::newRow("another view appends and commits") << "other";
        QTest::newRow("its view closes") << "close";
    }
    void anAppendedRecordReachesTheFile()
    {
        QFETCH(QString, then);
        // Held by pointer so that the last row can close the view in the middle of the case.
        auto view = std::make_unique<DataView>(m_data);
        Table &c = view->open(QStringLiteral("contacts"), Buffering::Record);
        const qint64 recno = c.append();
        QVERIFY(recno > 0);
        c.setValue(QStringLiteral("fname"), QStringLiteral("Ann"));
        // Each branch changes this list when the file should hold something other than the one
        // committed name.
        QStringList expected { QStringLiteral("Ann") };
        if (then == QLatin1String("commit")) {
            QVERIFY(c.commit());
        } else if (then == QLatin1String("events")) {
            // Stands for the program going back to wait for input, when the held write has to end
            // so that it does not keep the file locked.
            QCoreApplication::processEvents();
            expected = { QString() }; // the blank record; "Ann" is still an edit in the window
        } else if (then == QLatin1String("other")) {
            // SQLite allows one writer at a time, so the second view's append cannot start until
            // the first view's blank record is stored. That record was numbered first, and so
            // "Ann" comes before "Bob" when sorted by number.
            DataView other(m_data);
            Table &o = other.open(QStringLiteral("contacts"), Buffering::Record);
            o.append();
            o.setValue(QStringLiteral("fname"), QStringLiteral("Bob"));
            QVERIFY(o.commit());
            QVERIFY(c.commit());
            expected << QStringLiteral("Bob");
        } else {
            // Closing stores the blank record but not the typed name, which was never committed.
            view.reset();
            expected = { QString() };
        }
        // A separate connection sees committed rows only, so finding the record here proves that
        // its transaction has ended.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(tableFile(m_data, QStringLiteral("contacts")));
        QVERIFY(raw.open());
        QStringList stored;
        {
            QSqlQuery q(QStringLiteral("SELECT fname FROM contacts ORDER BY recno"), raw);
            while (q.next())
                stored << q.value(0).toString();
        }
        raw.close();
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        QCOMPARE(stored, expected);
    }

    // The first commit of an appended record stores it whole, in one INSERT, unless something read the
    // file in between, which stores the blank record first in the same write. Either way every view of
    // the program sees the record at once, and a first commit that fails keeps the edits and stores the
    // blank record, so that a later commit stores them.
    void anAppendedRecordIsSeenAndStoredWhateverComesBetween_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("refused");
        // Three things that may come between, each with and without a refusal, make six rows.
        for (const bool refused : { false, true }) {
            const char *suffix = refused ? ", its first commit refused" : "";
            QTest::addRow("nothing%s", suffix) << "nothing" << refused;
            QTest::addRow("its own view reads the file%s", suffix) << "own" << refused;
            QTest::addRow("another view reads it%s", suffix) << "other" << refused;
        }
    }
    // The two ways to store the record differ in their SQL, an INSERT of the whole record or an
    // UPDATE of a blank one already there. The case checks that file, numbering and the other view
    // come out the same in both.
    void anAppendedRecordIsSeenAndStoredWhateverComesBetween()
    {
        QFETCH(QString, between);
        QFETCH(bool, refused);
        const QString firstNames = QStringLiteral("SELECT fname FROM contacts ORDER BY recno");
        if (refused) { // the file itself refuses this one name, as a full disk would refuse any write
            // Both triggers are needed: the INSERT one catches a record stored whole, the UPDATE
            // one catches a commit onto a blank row already stored. "Ann" and the blank name pass
            // both, so only the commit of "Refused" fails.
            for (const char *when : { "INSERT", "UPDATE" })
                rawColumn(m_data, QStringLiteral("SELECT 1"),
                    { QStringLiteral(
                          "CREATE TABLE IF NOT EXISTS contacts (recno INTEGER PRIMARY KEY, deleted "
                          "INTEGER NOT NULL DEFAULT 0, fname TEXT NOT NULL DEFAULT '')"),
                        QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON contacts WHEN NEW.fname = "
                                       "'Refused' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                            .arg(QLatin1String(when)) });
        }
        DataView view(m_data);
        Table &c = view.open(QStringLiteral("contacts"), Buffering::Record);
        addContact(view, QStringLiteral("Ann"), QStringLiteral("Lee"));
        // addContact() opens the table without naming a mode, so per-record buffering is set again
        // before the append under test.
        c.setBuffering(Buffering::Record);
        DataView second(m_data);
        Table &o = second.open(QStringLiteral("contacts"));
        // The second view has its list before the append, so it must notice the new record through
        // refreshIfChanged() and not by opening.
        QCOMPARE(o.count(), 1);

        const qint64 recno = c.append();
        QCOMPARE(recno, qint64(2));
        c.setValue(QStringLiteral("fname"), refused ? QStringLiteral("Refused") : QStringLiteral("Bob"));
        // Reading the stored value goes to the file, so the blank record must be stored first. The
        // answer is the empty text, not the typed name.
        if (between == QLatin1String("own")) {
            QCOMPARE(c.storedValue(QStringLiteral("fname")).toString(), QString());
        } else if (between == QLatin1String("other")) {
            // The other view sees the record before its commit, but blank: typed text stays in the
            // view it was typed in.
            o.refreshIfChanged();
            QCOMPARE(o.count(), 2);
            QVERIFY(o.goTo(recno));
            QCOMPARE(o.text(QStringLiteral("fname")), QString());
        }
        const CommitResult first = c.commit();
        if (refused) {
            QVERIFY(!first.ok);
            // The trigger's own words must reach the message, so the user learns why the file
            // refused.
            QVERIFY2(first.failure.sentence.contains(QStringLiteral("refused")),
                qPrintable(first.failure.sentence));
            QVERIFY(c.isPending(recno)); // nothing typed is lost
            QCOMPARE(c.text(QStringLiteral("fname")), QStringLiteral("Refused"));
            // The blank row is there even when nothing read the file in between: after the failed
            // INSERT it is stored alone, which gives the later commit a row to update.
            QCOMPARE(rawColumn(m_data, firstNames), QStringList({ QStringLiteral("Ann"), QString() }));
            // A name that the triggers let through, so the same record can now be committed.
            c.setValue(QStringLiteral("fname"), QStringLiteral("Bob"));
            const CommitResult second = c.commit();
            QVERIFY2(second.ok, qPrintable(second.failure.sentence));
        } else {
            QVERIFY2(first.ok, qPrintable(first.failure.sentence));
        }
        QVERIFY(!c.hasPending());
        QCOMPARE(
            rawColumn(m_data, firstNames), QStringList({ QStringLiteral("Ann"), QStringLiteral("Bob") }));
        o.refreshIfChanged();
        QVERIFY(o.goTo(recno));
        QCOMPARE(o.text(QStringLiteral("fname")), QStringLiteral("Bob"));
        // After "Ann" as 1 and "Bob" as 2, the next is 3: the refused commit neither used up a
        // number nor gave one out twice.
        QCOMPARE(c.append(), qint64(3)); // the next number follows
    }

    // When the file refuses every write, neither the record's first commit nor its blank record is stored.
    // Once the file takes writes again, the next commit stores the record whole: what was typed is not
    // reported as stored while no row holds it.
    void aRecordTheFileNeverTookIsStoredWholeByItsNextCommit()
    {
        DataView view(m_data);
        Table &c = view.open(QStringLiteral("contacts"), Buffering::Record);
        addContact(view, QStringLiteral("Ann"), QStringLiteral("Lee"));
        c.setBuffering(Buffering::Record);
        const QString firstNames = QStringLiteral("SELECT fname FROM contacts ORDER BY recno");
        // There is no WHEN clause, so the blank record is refused as well. The trigger is made
        // after Ann is stored and does not affect her.
        rawColumn(m_data, QStringLiteral("SELECT 1"),
            { QStringLiteral("CREATE TRIGGER refuse_all BEFORE INSERT ON contacts BEGIN SELECT RAISE(ABORT, "
                             "'refused'); END") });
        const qint64 recno = c.append();
        c.setValue(QStringLiteral("fname"), QStringLiteral("Bob"));
        c.setValue(QStringLiteral("lname"), QStringLiteral("Ray"));
        QVERIFY(!c.commit().ok);
        QVERIFY(c.isPending(recno));
        // Just Ann: unlike in the case before, there is no blank row that a later UPDATE could
        // find.
        QCOMPARE(rawColumn(m_data, firstNames), QStringList({ QStringLiteral("Ann") }));

        rawColumn(m_data, QStringLiteral("SELECT 1"), { QStringLiteral("DROP TRIGGER refuse_all") });
        // Nothing is typed again. An UPDATE here would match no row and could still pass for
        // success, so the commit has to insert the record.
        const CommitResult later = c.commit();
        QVERIFY2(later.ok, qPrintable(later.failure.sentence));
        QVERIFY(!c.hasPending());
        QCOMPARE(
            rawColumn(m_data, firstNames), QStringList({ QStringLiteral("Ann"), QStringLiteral("Bob") }));
        // The second typed field shows that the record was stored whole, and the condition that it
        // kept the number append() gave it.
        QCOMPARE(rawColumn(m_data, QStringLiteral("SELECT lname FROM contacts WHERE recno = %1").arg(recno)),
            QStringList({ QStringLiteral("Ray") }));
        DataView other(m_data);
        Table &o = other.open(QStringLiteral("contacts"));
        QVERIFY(o.goTo(recno));
        QCOMPARE(o.text(QStringLiteral("fname")), QStringLiteral("Bob"));
    }

    // Texts reach the file as the person typed them, every character (accents, other scripts, emoji)
    // included, and come back the same through another view and through another program's connection.
    void textsKeepEveryCharacter()
    {
        const QString typed = QStringLiteral("Zoë Ångström 日本 😀 \u00a0end");
        {
            DataView view(m_data);
            Table &c = view.open(QStringLiteral("contacts"), Buffering::Record);
            c.append();
            c.setValue(QStringLiteral("fname"), typed);
            QVERIFY(c.commit());
            c.append();
            // The second record also has a line break inside a field. Its first name is left
            // blank, hence the empty second entry in the raw list below.
            c.setValue(QStringLiteral("notes"), typed + QStringLiteral("\n") + typed);
            QVERIFY(c.commit());
        }
        QCOMPARE(rawColumn(m_data, QStringLiteral("SELECT fname FROM contacts ORDER BY recno")),
            QStringList({ typed, QString() }));
        DataView later(m_data);
        Table &c = later.open(QStringLiteral("contacts"));
        QVERIFY(c.first());
        QCOMPARE(c.text(QStringLiteral("fname")), typed);
        QVERIFY(c.next());
        QCOMPARE(c.text(QStringLiteral("notes")), typed + QStringLiteral("\n") + typed);
    }

    // A program killed between an append and its first commit leaves the file whole and unlocked, without
    // the record: the write it held open never ended.
    void aKillBetweenAppendAndCommitLeavesTheFileWhole()
    {
        {
            // This view closes before the child starts, so the parent holds no connection to the
            // file while the child appends.
            DataView view(m_data);
            addContact(view, QStringLiteral("Ann"), QStringLiteral("Lee"));
        }
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--child"), QStringLiteral("append-and-wait"), m_data });
        // Waits until the child has made its append; a kill before that would test nothing.
        QVERIFY(child.waitForReadyRead(20000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("appended"));
        // On Unix this is SIGKILL: no destructor runs in the child, so closing its view cannot
        // store the blank record.
        child.kill();
        QVERIFY(child.waitForFinished(20000));

        // SQLite answers with the single row "ok" when it finds the file sound.
        QCOMPARE(rawColumn(m_data, QStringLiteral("PRAGMA integrity_check")), QStringList { "ok" });
        DataView view(m_data);
        Table &c = view.open(QStringLiteral("contacts"), Buffering::Record);
        QCOMPARE(column(c, QStringLiteral("fname")), QStringList { "Ann" });
        // Getting number 2 shows that the lost append did not use it up, and that no lock was left
        // behind.
        QCOMPARE(c.append(), qint64(2));
        c.setValue(QStringLiteral("fname"), QStringLiteral("Bob"));
        QVERIFY(c.commit());
        QCOMPARE(rawColumn(m_data, QStringLiteral("SELECT fname FROM contacts ORDER BY recno")),
            QStringList({ QStringLiteral("Ann"), QStringLiteral("Bob") }));
    }

    // The lists follow from the order in which the case adds its contacts: zoe Zed, Élodie Émery,
    // adam Young, Bea Brown, adam Old. The two adams make a tie that record numbers must settle.
    void orders_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("stored order") << ""
                                      << "fname" << QStringList { "zoe", "Élodie", "adam", "Bea", "adam" };
        QTest::newRow("FNAME: case and accents ignored, then record number")
            << "FNAME"
            << "fname" << QStringList { "adam", "adam", "Bea", "Élodie", "zoe" };
        // Listed by last name because that tells the two adams apart: Young is record 3 and Old is
        // record 5, so Young comes first although Old precedes it in the alphabet.
        QTest::newRow("NEWSLETTER: by first name too")
            << "NEWSLETTER"
            << "lname" << QStringList { "Young", "Old", "Brown", "Émery", "Zed" };
        // Émery stands between Brown and Old. By character code it would come after Zed.
        QTest::newRow("LNAME") << "LNAME"
                               << "lname" << QStringList { "Brown", "Émery", "Old", "Young", "Zed" };
    }
    void orders()
    {
        QFETCH(QString, tag);
        QFETCH(QString, field);
        QFETCH(QStringList, expected);
        DataView view(m_data);
        addContact(view, QStringLiteral("zoe"), QStringLiteral("Zed"));
        addContact(view, QStringLiteral("Élodie"), QStringLiteral("Émery"));
        addContact(view, QStringLiteral("adam"), QStringLiteral("Young"));
        addContact(view, QStringLiteral("Bea"), QStringLiteral("Brown"));
        addContact(view, QStringLiteral("adam"), QStringLiteral("Old"));
        Table &c = view[QStringLiteral("contacts")];
        c.setOrder(tag);
        QCOMPARE(column(c, field), expected);
        // The same order must hold when stepping with first() and next() as when reading the list
        // of numbers.
        QVERIFY(c.first());
        QStringList stepped { c.text(field) };
        while (c.next())
            stepped << c.text(field);
        QCOMPARE(stepped, expected);
    }

    // A named order is read from an index alone: no scan of the table rows, no sort of its own. Without
    // that, ordering a large book costs more per record the larger it grows.
    void everyNamedOrderIsServedByAnIndex_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("liveOnly");
        for (const QString &table : { QStringLiteral("contacts"), QStringLiteral("sidetitle2") }) {
            QTest::newRow(qPrintable(table + QStringLiteral(", deleted records hidden"))) << table << true;
            QTest::newRow(qPrintable(table + QStringLiteral(", deleted records shown"))) << table << false;
        }
    }
    void everyNamedOrderIsServedByAnIndex()
    {
        QFETCH(QString, table);
        QFETCH(bool, liveOnly);
        const TableDef &def = Schema::table(table);
        // Without tags the loop below would check nothing and the case would pass.
        QVERIFY(!def.tags.isEmpty());
        {
            // Opened and closed first, so the plain connection below finds the file as a view
            // leaves it.
            DataView view(m_data);
            view.open(table);
        }
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plan"));
            db.setDatabaseName(tableFile(m_data, table));
            QVERIFY(db.open());
            for (const TagDef &tag : def.tags) {
                QSqlQuery q(db);
                // EXPLAIN QUERY PLAN reports how SQLite would run the statement without running
                // it. The description of each step is in the fourth column, hence value(3) below.
                QVERIFY(q.exec(
                    QStringLiteral("EXPLAIN QUERY PLAN ") + Table::orderStatement(def, tag.name, liveOnly)));
                QStringList plan;
                while (q.next())
                    plan << q.value(3).toString();
                const QString steps = plan.join(QLatin1String("; "));
                // SQLite uses these words when all the columns wanted are in the index, so the
                // table rows are not visited.
                QVERIFY2(steps.contains(QLatin1String("COVERING INDEX")),
                    qPrintable(tag.name + QStringLiteral(": ") + steps));
                // A temporary B-tree means that SQLite sorts the rows itself because the index
                // does not deliver them in order.
                QVERIFY2(!steps.contains(QLatin1String("TEMP B-TREE")),
                    qPrintable(tag.name + QStringLiteral(": ") + steps));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plan"));
    }

    // Unlike the orders by name, this one minds case: capitals come before small letters, so the
    // three titles sort as Apples, Zebra, apples. They are added in another order, so stored order
    // would fail.
    void titleOrderIsCharacterCodeOrder()
    {
        DataView view(m_data);
        Table &t = view.open(QStringLiteral("sidetitle2"));
        t.setBuffering(Buffering::None);
        for (const char *title : { "apples", "Zebra", "Apples" }) {
            t.append();
            t.setValue(QStringLiteral("title1"), QString::fromLatin1(title));
        }
        t.setOrder(QStringLiteral("title1"));
        const QStringList titles = column(t, QStringLiteral("title1"));
        QStringList sorted = titles;
        // QString's < compares character codes without regard to the locale, which makes it the
        // measure for the table's order.
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a < b; });
        QCOMPARE(titles, sorted);
        QVERIFY(titles.indexOf(QStringLiteral("Zebra")) < titles.indexOf(QStringLiteral("apples")));
    }

    // Follows scratch tables through their use: selection, text, order, numbering and refilling.
    // Of the four contacts added, Bob is not ticked and Dee is deleted, so two records are
    // expected each time.
    void scratchBuilds()
    {
        DataView view(m_data);
        // The caller says what smemo holds, as SQL over the contact's row with the values it binds.
        const ScratchText greeting { QStringLiteral("? || trim(fname) || ?"),
            { QStringLiteral("Hi "), QStringLiteral("!") } };
        // With no contacts yet, the build gives zero records and an empty table, not an error.
        QCOMPARE(buildScratch(view, QStringLiteral("tcontacts"), greeting), 0);
        QVERIFY(view[QStringLiteral("tcontacts")].isEmpty());

        // The spaces around the name show that trim() works on the text alone: smemo reads "Hi
        // Ann!", while fname keeps its spaces.
        addContact(view, QStringLiteral("  Ann "), QStringLiteral("Lee"), true, QStringLiteral("12/01/1990"));
        addContact(view, QStringLiteral("Bob"), QStringLiteral("Ray"), false);
        addContact(view, QStringLiteral("Cy"), QStringLiteral("Fox"), true, QStringLiteral("01/15/2001"));
        addContact(view, QStringLiteral("Dee"), QStringLiteral("Gone"), true);
        Table &c = view[QStringLiteral("contacts")];
        c.last();
        c.markDeleted();

        QCOMPARE(buildScratch(view, QStringLiteral("tcontacts"), greeting), 2);
        Table &t = view[QStringLiteral("tcontacts")];
        QCOMPARE(column(t, QStringLiteral("smemo")), QStringList({ "Hi Ann!", "Hi Cy!" }));
        QCOMPARE(t.recnos(), QList<qint64>({ 1, 2 }));
        QCOMPARE(t.position(), 0);

        // The birthday order goes by the day in the year: Cy, 15 January 2001, comes before Ann, 1
        // December 1990. By full date Ann would be first.
        QCOMPARE(buildScratch(view, QStringLiteral("tcontacts5"), ScratchText(), ScratchOrder::Birthday), 2);
        QCOMPARE(column(view[QStringLiteral("tcontacts5")], QStringLiteral("fname")),
            QStringList({ "Cy", "  Ann " }));
        QCOMPARE(
            column(view[QStringLiteral("tcontacts5")], QStringLiteral("smemo")), QStringList({ "", "" }));

        // The e-mail run refills tcontacts with one visible record per contact.
        buildScratch(
            view, QStringLiteral("tcontacts2"), ScratchText { QStringLiteral("?"), { QStringLiteral("x") } });
        Table &rows = view[QStringLiteral("tcontacts2")];
        rows.first();
        // Copies the current record of tcontacts2, so the move in between decides which contact
        // comes next. After Ann and then Cy, only Cy is visible.
        refillOneRecord(view, QStringLiteral("tcontacts"), QStringLiteral("tcontacts2"));
        rows.next();
        refillOneRecord(view, QStringLiteral("tcontacts"), QStringLiteral("tcontacts2"));
        QCOMPARE(t.count(), 1);
        QCOMPARE(t.text(QStringLiteral("fname")), QStringLiteral("Cy"));
        QCOMPARE(t.text(QStringLiteral("smemo")), QStringLiteral("x"));
        // Refilling goes on counting: the build gave 1 and 2, the two refills 3 and 4. A full
        // build starts again at 1, as checked below.
        QCOMPARE(t.recno(), qint64(4));
        // ... and the next print run replaces all of them.
        QCOMPARE(buildScratch(view, QStringLiteral("tcontacts"), ScratchText()), 2);
        QCOMPARE(t.recnos(), QList<qint64>({ 1, 2 }));
    }

    // The tick is made in the view but not committed when the scratch table is built, and the file
    // last had it unticked. The user expects what is on screen to count.
    void ticksPendingInTheViewAreSelected()
    {
        DataView view(m_data);
        addContact(view, QStringLiteral("Ann"), QStringLiteral("Lee"), false);
        Table &c = view[QStringLiteral("contacts")];
        c.setBuffering(Buffering::Record);
        c.first();
        c.setValue(QStringLiteral("newsletter"), true);
        QCOMPARE(buildScratch(view, QStringLiteral("tcontacts2"), ScratchText()), 1);
    }

    void settingAFieldOfEveryRecord()
    {
        DataView view(m_data);
        addContact(view, QStringLiteral("Ann"), QStringLiteral("Lee"), false);
        addContact(view, QStringLiteral("Bob"), QStringLiteral("Ray"), false);
        addContact(view, QStringLiteral("Cy"), QStringLiteral("Fox"), false);
        Table &c = view[QStringLiteral("contacts")];
        c.first();
        c.markDeleted();
        c.setBuffering(Buffering::Record);
        c.setValue(QStringLiteral("notes"), QStringLiteral("pending"));
        // Ticks both visible records while Bob, the current one, has an edit pending in another
        // field. Ann is deleted and must not be ticked.
        c.setAllVisible(QStringLiteral("newsletter"), true);
        QVERIFY(c.isPending(c.recno()));
        // An unforced commit would be refused if the new tick looked like another writer's change,
        // and writing back the value read earlier would clear it. Neither may happen.
        QVERIFY(c.commitAll(false)); // the pending record does not undo the new ticks
        QCOMPARE(queryList(view, QStringLiteral("contacts"), QStringLiteral("newsletter")).size(), 2);
        DataView later(m_data);
        Table &all = later.open(QStringLiteral("contacts"));
        all.setOrder(QString());
        QStringList ticks;
        // Without a condition field both visible records are returned, so a missing tick would
        // show up as "false" and not as a shorter list.
        for (const QVariantMap &row : queryList(later, QStringLiteral("contacts")))
            ticks << row.value(QStringLiteral("newsletter")).toString();
        QCOMPARE(ticks, QStringList({ "true", "true" }));
        QCOMPARE(buildScratch(later, QStringLiteral("tcontacts5"), ScratchText()), 2);
    }

    void queriesIntoATemporaryList()
    {
        DataView view(m_data);
        addContact(view, QStringLiteral("bea"), QStringLiteral("B"), true);
        addContact(view, QStringLiteral("Al"), QStringLiteral("A"), false);
        addContact(view, QStringLiteral("Cy"), QStringLiteral("C"), true);
        addContact(view, QStringLiteral("Al"), QStringLiteral("D"), true);
        Table &c = view[QStringLiteral("contacts")];
        c.first();
        c.markDeleted();
        QStringList names;
        // The third argument names a field that must be true, the fourth the order. bea is deleted
        // and the Al with last name A is not ticked, which leaves "AlD" and "CyC".
        for (const QVariantMap &row : queryList(
                 view, QStringLiteral("contacts"), QStringLiteral("newsletter"), QStringLiteral("fname")))
            names << row.value(QStringLiteral("fname")).toString()
                    + row.value(QStringLiteral("lname")).toString();
        QCOMPARE(names, QStringList({ "AlD", "CyC" }));
        QCOMPARE(queryList(view, QStringLiteral("contacts")).size(), 3);
    }

    void storingAValueOfTheCurrentRecord()
    {
        DataView view(m_data);
        Table &t = view.open(QStringLiteral("sidetitle1"), Buffering::Record);
        DataView other(m_data);
        // Stored in the same record after the first view opened it, so an unforced store would
        // find a conflict.
        other.open(QStringLiteral("sidetitle1"))
            .setValue(QStringLiteral("title1"), QStringLiteral("Other user"));
        // Forced: the value given wins over what another view stored meanwhile.
        QVERIFY(storeCurrentValue(
            view, QStringLiteral("sidetitle1"), QStringLiteral("title1"), QStringLiteral("Mine")));
        QCOMPARE(t.storedValue(QStringLiteral("title1")).toString(), QStringLiteral("Mine"));
        QVERIFY(!t.hasPending());

        // With no record left there is no current one to write to, so the call reports false and
        // does not create one.
        t.markAllDeleted();
        QVERIFY(!storeCurrentValue(
            view, QStringLiteral("sidetitle1"), QStringLiteral("title1"), QStringLiteral("Nowhere")));
    }

    void commitsAreAnnounced()
    {
        DataView view(m_data);
        QSignalSpy changed(&ChangeNotifier::instance(), &ChangeNotifier::tableChanged);
        addContact(view, QStringLiteral("Ann"), QStringLiteral("Lee"));
        // Just a lower bound, because addContact() writes several fields without buffering and may
        // be announced more than once.
        QVERIFY(changed.size() >= 1);
        QCOMPARE(changed.last().value(0).toString(), QStringLiteral("contacts"));
    }

    void anotherProcessChangeIsAConflict()
    {
        DataView view(m_data);
        addContact(view, QStringLiteral("Ann"), QStringLiteral("Lee"));
        Table &c = view.open(QStringLiteral("contacts"));
        c.setBuffering(Buffering::Record);
        c.first();
        c.setValue(QStringLiteral("lname"), QStringLiteral("Mine"));
        // execute() waits for the child to end, so its change is in the file before the commit
        // below. The exit code 0 confirms that the mode was known.
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                     { QStringLiteral("--child"), QStringLiteral("rename-last"), m_data }),
            0);
        const CommitResult result = c.commit(false);
        QVERIFY(!result.ok);
        QCOMPARE(result.conflicts.value(0).stored.toString(), QStringLiteral("FromOtherProcess"));
        QVERIFY(c.commit(true));
        QCOMPARE(c.storedValue(QStringLiteral("lname")).toString(), QStringLiteral("Mine"));
    }

    void lockStillRefusedAfterRetriesIsAClearError()
    {
        DataView view(m_data);
        addContact(view, QStringLiteral("Ann"), QStringLiteral("Lee"));
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--child"), QStringLiteral("hold-lock"), m_data });
        // The line from the child means that the lock is taken; a commit tried earlier might slip
        // in before it.
        QVERIFY(holder.waitForReadyRead(10000));
        Table &c = view[QStringLiteral("contacts")];
        c.setBuffering(Buffering::Record);
        c.setValue(QStringLiteral("lname"), QStringLiteral("Mine"));
        // Forced, so the lock is the only thing that can refuse it.
        const CommitResult refused = c.commit(true);
        QVERIFY2(!refused.ok, "the commit went through a held lock");
        QVERIFY2(refused.failure.sentence.contains(QStringLiteral("in use by another copy")),
            qPrintable(refused.failure.sentence));
        QVERIFY2(refused.failure.sentence.contains(QStringLiteral("contacts.db")),
            qPrintable(refused.failure.sentence));
        // A locked file is a failure and not a conflict, so the user must not be asked to choose
        // between values.
        QVERIFY(refused.conflicts.isEmpty());
        QVERIFY(c.hasPending()); // nothing typed is lost
        QVERIFY(holder.waitForFinished(10000));
        // Once the child has ended, the same edit goes in without being typed again.
        QVERIFY(c.commit(true));
    }

    // Images are looked up by name first in the working folder and then in the data folder, both
    // beside the program's own folder.
    void searchPath()
    {
        const QString root = m_dir.path() + QStringLiteral("/folders");
        QDir().mkpath(root + QStringLiteral("/bin"));
        QDir().mkpath(root + QStringLiteral("/sources/images"));
        QDir().mkpath(root + QStringLiteral("/data"));
        const Folders folders(root + QStringLiteral("/bin"));
        QCOMPARE(folders.working(), root + QStringLiteral("/sources"));
        QCOMPARE(folders.data(), root + QStringLiteral("/data"));
        for (const QString &file : { root + QStringLiteral("/data/both.jpg"),
                 root + QStringLiteral("/sources/both.jpg"), root + QStringLiteral("/data/dataonly.jpg"),
                 root + QStringLiteral("/sources/images/icon.ico") }) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The file is in both folders, and the working folder wins.
        QCOMPARE(folders.resolve(QStringLiteral("both.jpg")), root + QStringLiteral("/sources/both.jpg"));
        QCOMPARE(
            folders.resolve(QStringLiteral("dataonly.jpg")), root + QStringLiteral("/data/dataonly.jpg"));
        // Stored paths may use backslashes, which must be turned into the separators used here.
        QCOMPARE(folders.resolve(QStringLiteral("images\\icon.ico")),
            root + QStringLiteral("/sources/images/icon.ico"));
        // A name found nowhere gives an empty string, not a path to a file that does not exist.
        QCOMPARE(folders.resolve(QStringLiteral("nowhere.jpg")), QString());
    }
};

int main(int argc, char **argv)
{
    // The application object comes first because both branches use it: the child reads its
    // arguments from it, and the tests start the child by its path.
    QCoreApplication app(argc, argv);
    // Checked before Qt Test gets the arguments, which would not know "--child".
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return runChild(app.arguments());
    TestTableStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tablestore.moc"
