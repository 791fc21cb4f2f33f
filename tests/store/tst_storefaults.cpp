// The store under bad input: damaged, foreign, missing and half-made table files, file permissions,
// and values too large for a field. Each case uses real files in a temporary folder.

#include "DataFolder.h"
#include "DataView.h"
#include "FailureNotifier.h"
#include "FileModes.h"
#include "Scratch.h"
#include "StoreError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace store;

namespace {

// Returns the SHA-256 of the whole file, or an empty array when the file can't be opened.
// linkedTableFileIsRefused relies on that difference to tell a dangling link from one with a
// target, since even a file of no bytes has a hash.
QByteArray digest(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Runs statements on a file with a connection of its own (another program's, or a test's hand).
bool runSql(const QString &file, const QStringList &statements)
{
    bool ok = true;
    {
        // The inner block ends the life of the database handle and its queries before
        // removeDatabase is called. Qt warns and leaves queries unusable when a connection is
        // removed while something still holds it.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by-hand"));
        db.setDatabaseName(file);
        ok = db.open();
        // Once the opening or a statement fails, the && skips the remaining statements. There is
        // no transaction around them, so statements that ran before a failure stay in the file.
        for (const QString &sql : statements)
            ok = ok && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("by-hand"));
    return ok;
}

// Asks SQLite for the names of the tables in a file. An empty list can mean a file that could not
// be read as well as one without tables.
QStringList tablesIn(const QString &file)
{
    QStringList names;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tables-in"));
        db.setDatabaseName(file);
        // Read-only, so that looking at a file neither creates nor changes it. The option has to
        // be set before open(), because it has no effect on a connection already open.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
            while (query.next())
                names << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tables-in"));
    return names;
}

// Gives the permission bits alone: the mask 0777 drops setuid, setgid and sticky, so a folder with
// mode 02770 would come back as 0770. A path that can't be examined gives -1, which equals no real
// mode. Links are followed.
int mode(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Turns a refusal into text to compare: the message of the StoreError that the work throws, or an
// empty string when it throws none. Exceptions of other types pass through and fail the test.
QString message(const std::function<void()> &work)
{
    try {
        work();
    } catch (const StoreError &error) {
        return error.message();
    }
    return {};
}

} // namespace

// The cases share one temporary folder, but each works in a data folder of its own below it, so
// damage done in one can't reach the next. Most follow one pattern: let ensureDataFolder build the
// tables, spoil a file behind the store's back, then open it with a new DataView and look at what
// is reported and what is left on disk.
class TestStoreFaults : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Only a path until a case creates the folder, because some cases must put a file or a mode in
    // place before the store first sees it.
    QString m_data;

private slots:
    void init()
    {
        // Runs before every test function and every data row. The row's tag is joined to the
        // function's name with its spaces replaced, for example
        // "olderWorldReadableTablesAreTightenedreadable_by_all". Without data rows the tag is null
        // and adds nothing.
        m_data = m_dir.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction())
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    }

    void damagedPageIsReportedAndNothingIsReadFromIt()
    {
        ensureDataFolder(m_data);
        {
            DataView view(m_data);
            Table &c = view.open(QStringLiteral("contacts"));
            // 400 records with 1000 characters of notes make at least 400,000 bytes, more than the
            // 90 pages of 4096 bytes (368,640) checked below. The view closes at the end of the
            // block, so the records are in the main file before its bytes are overwritten.
            for (int i = 0; i < 400; ++i) {
                c.append();
                c.setValue(QStringLiteral("fname"), QStringLiteral("Name%1").arg(i));
                c.setValue(QStringLiteral("notes"), QString(1000, QLatin1Char('n')));
                c.setValue(QStringLiteral("newsletter"), true);
            }
        }
        const QString file = tableFile(m_data, QStringLiteral("contacts"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.size() > 90 * 4096);
        // Overwrites bytes 122,880 to 245,759. The start of the file, with SQLite's header, stays
        // intact, so the file still passes for a database and the damage shows only when the
        // records are read.
        for (int page = 30; page < 60; ++page) {
            f.seek(qint64(page) * 4096);
            f.write(QByteArray(4096, '\xA5'));
        }
        f.close();
        {
            // The book opens empty and says once why; it does not list the part it could read.
            QSignalSpy told(&FailureNotifier::instance(), &FailureNotifier::failed);
            DataView view(m_data);
            Table &book = view.open(QStringLiteral("contacts"));
            QCOMPARE(book.count(), 0);
            QCOMPARE(told.size(), 1);
            QVERIFY2(book.failure().contains(QStringLiteral("contacts.db"))
                    && book.failure().contains(QStringLiteral("damaged")),
                qPrintable(book.failure()));
            // A new order makes the table look at its records again. It must stay empty and must
            // not report the same damage a second time.
            book.setOrder(QStringLiteral("LNAME"));
            QCOMPARE(book.count(), 0);
            QCOMPARE(told.size(), 1);
        }
        // These two read the damaged table on the way to something else. They have no table to
        // show empty, so the failure arrives as a thrown StoreError, which message() catches, and
        // each starts with a fresh view.
        for (const auto &[what, work] :
            std::initializer_list<std::pair<const char *, std::function<void()>>> {
                { "building a scratch table",
                    [&] {
                        DataView view(m_data);
                        buildScratch(view, QStringLiteral("tcontacts2"), ScratchText());
                    } },
                { "a temporary list", [&] {
                     DataView view(m_data);
                     queryList(view, QStringLiteral("contacts"));
                 } } }) {
            const QString text = message(work);
            QVERIFY2(text.contains(QStringLiteral("contacts.db")),
                qPrintable(QString::fromLatin1(what) + QStringLiteral(": ") + text));
            QVERIFY2(text.contains(QStringLiteral("damaged")), qPrintable(text));
            // The text must also offer a way out: a copy of the file, and SQLite's .recover
            // command.
            QVERIFY2(text.contains(QStringLiteral("copy")) && text.contains(QStringLiteral(".recover")),
                qPrintable(text));
        }
    }

    void foreignFileIsRefusedAndLeftAsItWas_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("a table of its own")
            << QStringList { QStringLiteral("CREATE TABLE recipes (id INTEGER, name TEXT)"),
                   QStringLiteral("INSERT INTO recipes VALUES (1, 'soup')") };
        // The table's name matches but its columns do not, so a check for a table called
        // "contacts" would not be enough to recognise the store's own file.
        QTest::newRow("a contacts table of its own")
            << QStringList { QStringLiteral("CREATE TABLE contacts (id INTEGER PRIMARY KEY, who TEXT)"),
                   QStringLiteral("INSERT INTO contacts (who) VALUES ('Ann')") };
    }
    void foreignFileIsRefusedAndLeftAsItWas()
    {
        QFETCH(QStringList, statements);
        // The folder is made by hand because ensureDataFolder would put a real contacts.db there
        // first.
        QDir().mkpath(m_data);
        const QString file = tableFile(m_data, QStringLiteral("contacts"));
        QVERIFY(runSql(file, statements));
        const QByteArray before = digest(file);
        const QString text = message([&] { ensureDataFolder(m_data); });
        QVERIFY2(
            text.contains(QStringLiteral("contacts.db")) && text.contains(QStringLiteral("another program")),
            qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Nothing was written")));
        QCOMPARE(digest(file), before);
        // The digest covers the main file only. A write-ahead log beside it would show that the
        // store had begun to work on the file all the same.
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("-wal")));
    }

    void newTablesAreWholeAndTheirOwnersOnly()
    {
        // The folder does not exist yet, so the list of created tables must be the full list of
        // persistent ones, in the same order.
        const QStringList created = ensureDataFolder(m_data);
        QCOMPARE(created, Schema::persistentTables());
        QCOMPARE(mode(m_data), 0700);
        for (const QString &name : Schema::persistentTables())
            QCOMPARE(mode(tableFile(m_data, name)), 0600);
        // Tables are built under a ".part" name. The Hidden filter makes sure that a leftover with
        // a leading dot would be seen too.
        QCOMPARE(
            QDir(m_data).entryList({ QStringLiteral("*.part*") }, QDir::Files | QDir::Hidden), QStringList());
        DataView view(m_data);
        QCOMPARE(view.open(QStringLiteral("newsletter")).count(), 1);
        view.open(QStringLiteral("tcontacts"));
        QCOMPARE(mode(tableFile(m_data, QStringLiteral("tcontacts"))), 0600);
        // SQLite removes the log when the last connection closes, so its mode has to be read while
        // the view is still open.
        QCOMPARE(mode(tableFile(m_data, QStringLiteral("newsletter")) + QStringLiteral("-wal")), 0600);
    }

    void aSharedFolderKeepsItsPermissions()
    {
        QDir().mkpath(m_data);
        QFile::setPermissions(m_data,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                | QFile::ExeGroup);
        ensureDataFolder(m_data);
        QCOMPARE(mode(m_data), 0770);
        // Group access to the folder marks it as shared, so its tables must not be narrowed to the
        // owner. The exact mode is left open here; tableFilesKeepToTheirOwner checks exact modes.
        QVERIFY(mode(tableFile(m_data, QStringLiteral("contacts"))) != 0600);
    }

    // Whatever the umask and the folder's mode, the tables (their journals included) are the person's
    // only; in a folder the person made to share (group-writable, setgid) they are the group's too.
    void tableFilesKeepToTheirOwner_data() { FileModes::addRows(); }
    void tableFilesKeepToTheirOwner()
    {
        QFETCH(int, umask);
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        // Set before the folder is made, so that the folder and every file in it are created under
        // this umask.
        FileModes::Umask startedUnder(umask);
        QVERIFY(FileModes::makeFolder(m_data, folderMode));
        ensureDataFolder(m_data);
        for (const QString &name : Schema::persistentTables())
            QCOMPARE(FileModes::modeOf(tableFile(m_data, name)), fileMode);
        DataView view(m_data);
        // The append writes to contacts, which brings its -wal and -shm files into being. Both are
        // compared below while the view keeps them there.
        view.open(QStringLiteral("contacts")).append();
        view.open(QStringLiteral("tcontacts"));
        for (const QString &file : { tableFile(m_data, QStringLiteral("tcontacts")),
                 tableFile(m_data, QStringLiteral("contacts")) + QStringLiteral("-wal"),
                 tableFile(m_data, QStringLiteral("contacts")) + QStringLiteral("-shm") })
            QCOMPARE(FileModes::modeOf(file), fileMode);
        QCOMPARE(FileModes::modeOf(m_data), folderMode); // the person's folder is left as made
    }

    // Files made by earlier versions under the umask lose what others could read at their next opening;
    // nothing is ever added (a file made read-only stays so).
    void olderWorldReadableTablesAreTightened_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // The result is the old mode with the group's and others' bits taken away: 0644 & 0700 is
        // 0600, and 0444 & 0700 is 0400, which leaves the owner without a write bit.
        QTest::newRow("readable by all") << 0644 << 0600;
        QTest::newRow("writable by the group") << 0664 << 0600;
        QTest::newRow("read-only for all") << 0444 << 0400;
    }
    void olderWorldReadableTablesAreTightened()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        ensureDataFolder(m_data);
        const QString file = tableFile(m_data, QStringLiteral("contacts"));
        // The new file is already the owner's only, so the older, wider mode has to be put on by
        // hand. Opening the table is then the step that narrows it.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(before)) == 0);
        DataView view(m_data);
        view.open(QStringLiteral("contacts"));
        QCOMPARE(FileModes::modeOf(file), after);
    }

    // A table file that is a symbolic link is refused, named: a dangling one would make a table outside
    // the data folder, one to another table would write this table into that one.
    void linkedTableFileIsRefused_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("target");
        // Targets are relative to the folder holding the link, so "../outside.db" lies beside the
        // data folder, inside the temporary one.
        QTest::newRow("dangling, out of the folder") << "contacts"
                                                     << "../outside.db";
        QTest::newRow("to another table") << "tcontacts"
                                          << "contacts.db";
        QTest::newRow("to a table of the same name elsewhere") << "newsletter"
                                                               << "../copy/newsletter.db";
    }
    void linkedTableFileIsRefused()
    {
        QFETCH(QString, table);
        QFETCH(QString, target);
        ensureDataFolder(m_data);
        QDir().mkpath(m_dir.filePath(QStringLiteral("copy")));
        QFile::copy(tableFile(m_data, QStringLiteral("newsletter")),
            m_dir.filePath(QStringLiteral("copy/newsletter.db")));
        const QString file = tableFile(m_data, table);
        // A link can't be made over an existing file, so the real table goes first.
        QFile::remove(file);
        QVERIFY(QFile::link(target, file));
        const QString resolved = QDir(m_data).absoluteFilePath(target);
        const QByteArray targetBefore = digest(resolved);
        QString refused = message([&] { ensureDataFolder(m_data); });
        // Either step may be the one that refuses: preparing the folder, or opening the table. The
        // view is tried only when the first step raised nothing.
        if (refused.isEmpty())
            refused = message([&] {
                DataView view(m_data);
                view.open(table);
            });
        QVERIFY2(refused.contains(QDir::toNativeSeparators(file)), qPrintable(refused));
        QVERIFY(refused.contains(QStringLiteral("link")));
        QVERIFY(QFileInfo(file).isSymLink());
        if (targetBefore.isEmpty()) {
            QVERIFY(!QFileInfo::exists(resolved)); // the dangling link made nothing
        } else {
            QCOMPARE(digest(resolved), targetBefore);
            // The target must hold its own table and no other, for example just "contacts" in
            // contacts.db. SQLite reads a pending log together with the main file, so this can
            // show a table that the digest would miss.
            QCOMPARE(tablesIn(resolved), QStringList { QFileInfo(resolved).baseName() });
        }
    }

    void aSingleRecordTableGetsItsRecordBack()
    {
        ensureDataFolder(m_data);
        {
            DataView view(m_data);
            // Two ways to lose the only record: newsletter's is marked deleted through the store,
            // while packrat's row is really removed by another connection.
            view.open(QStringLiteral("newsletter")).markAllDeleted();
            QVERIFY(runSql(
                tableFile(m_data, QStringLiteral("packrat")), { QStringLiteral("DELETE FROM packrat") }));
        }
        // The table files were there all along, so none counts as created, even though two of them
        // need their record back.
        QCOMPARE(ensureDataFolder(m_data), QStringList());
        DataView view(m_data);
        QCOMPARE(view.open(QStringLiteral("newsletter")).count(), 1);
        QCOMPARE(view.open(QStringLiteral("packrat")).count(), 1);
        // The untouched table is the counterpart: it must keep its one record and not gain a
        // second.
        QCOMPARE(view.open(QStringLiteral("userdata")).count(), 1);
    }

    void aTableMissingAtStartIsNamedOnce()
    {
        ensureDataFolder(m_data);
        // When every table was just created, this is a first start and nothing has been lost, so
        // there is no notice.
        QCOMPARE(remadeTablesNotice(m_data, Schema::persistentTables()), QString()); // the first start
        QVERIFY(QFile::remove(tableFile(m_data, QStringLiteral("contacts"))));
        // The log and its index belong to the removed file and must not be left beside the new
        // one.
        QFile::remove(tableFile(m_data, QStringLiteral("contacts")) + QStringLiteral("-wal"));
        QFile::remove(tableFile(m_data, QStringLiteral("contacts")) + QStringLiteral("-shm"));
        const QStringList created = ensureDataFolder(m_data);
        QCOMPARE(created, QStringList { QStringLiteral("contacts") });
        const QString notice = remadeTablesNotice(m_data, created);
        QVERIFY2(notice.contains(QDir::toNativeSeparators(tableFile(m_data, QStringLiteral("contacts")))),
            qPrintable(notice));
        QVERIFY(!notice.contains(QStringLiteral("newsletter.db")));
        QCOMPARE(ensureDataFolder(m_data), QStringList());
    }

    void aHalfMadeTableFromAnEarlierStartIsNotTaken()
    {
        // A stop while the file was being built leaves at most a part file; the table is built again.
        ensureDataFolder(m_data);
        const QString file = tableFile(m_data, QStringLiteral("newsletter"));
        for (const QString &suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") })
            QFile::remove(file + suffix);
        // The leftover carries this process's own id, for example newsletter.db.part-4711 for
        // process 4711, so the name may already be taken when the table is built again.
        QFile part(file + QStringLiteral(".part-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(part.open(QIODevice::WriteOnly));
        // These are 15 bytes of SQLite's 16-byte header string: the beginning of a database file,
        // but not one that can be opened.
        part.write("SQLite format 3");
        part.close();
        QCOMPARE(ensureDataFolder(m_data), QStringList { QStringLiteral("newsletter") });
        QVERIFY(!part.exists());
        DataView view(m_data);
        QCOMPARE(view.open(QStringLiteral("newsletter")).count(), 1);
    }

    void aFileMadeWritableAgainIsWrittenOnTheNextTry()
    {
        ensureDataFolder(m_data);
        // One file for each way of writing tried below: a buffered commit, an append that stores
        // at once, and a command that stores a value on its way.
        const QStringList files { tableFile(m_data, QStringLiteral("newsletter")),
            tableFile(m_data, QStringLiteral("contacts")), tableFile(m_data, QStringLiteral("sidetitle1")) };
        // The superuser writes past permission bits; the immutable flag stops even it.
        const bool root = ::geteuid() == 0;
        auto setWritable = [&](bool writable) {
            bool ok = true;
            for (const QString &file : files) {
                ok = ok
                    && (root ? QProcess::execute(QStringLiteral("chattr"),
                                   { writable ? QStringLiteral("-i") : QStringLiteral("+i"), file })
                                == 0
                             : QFile::setPermissions(
                                 file, writable ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner));
            }
            return ok;
        };
        // Some of the files may have been changed before one failed, so they are all set back
        // before the test is skipped.
        if (!setWritable(false)) {
            setWritable(true);
            QSKIP("this file system cannot make a file read-only for this user");
        }
        // Also runs when a check returns early. Files left immutable would keep the temporary
        // folder from being removed.
        const auto cleanup = qScopeGuard([&] { setWritable(true); });
        {
            DataView view(m_data);
            // With record buffering the typed value waits in memory, so setValue succeeds and the
            // refusal comes only from commit().
            Table &n = view.open(QStringLiteral("newsletter"), Buffering::Record);
            n.setValue(QStringLiteral("title1"), QStringLiteral("Typed"));
            const CommitResult refused = n.commit();
            QVERIFY(!refused.ok);
            QVERIFY2(refused.failure.sentence.contains(QStringLiteral("newsletter.db"))
                    && refused.failure.sentence.contains(QStringLiteral("read-only")),
                qPrintable(refused.failure.sentence));
            QVERIFY(n.hasPending()); // nothing typed is lost

            Table &c = view.open(QStringLiteral("contacts"));
            // Created after the refused commit above, so it counts the two failed appends and
            // nothing earlier.
            QSignalSpy told(&FailureNotifier::instance(), &FailureNotifier::failed);
            QCOMPARE(c.append(), qint64(0)); // appending stores at once: refused, and said so
            QVERIFY2(c.failure().contains(QStringLiteral("read-only")), qPrintable(c.failure()));
            QCOMPARE(c.append(), qint64(0)); // each try the person makes is answered
            QCOMPARE(told.size(), 2);

            // A command that stores on its way fails with the reason instead of going on.
            view.open(QStringLiteral("sidetitle1"), Buffering::Record);
            const QString title = message([&] {
                storeCurrentValue(
                    view, QStringLiteral("sidetitle1"), QStringLiteral("title1"), QStringLiteral("X"));
            });
            QVERIFY2(title.contains(QStringLiteral("sidetitle1.db")), qPrintable(title));

            QVERIFY(setWritable(true)); // the person fixes it: the next try opens the files again
            // The same view and table are used again without reopening them. The commit writes the
            // value still pending from the refused one.
            const CommitResult stored = n.commit();
            QVERIFY2(stored.ok, qPrintable(stored.failure.sentence));
            QVERIFY(c.append() > 0);
        }
        DataView later(m_data);
        QCOMPARE(
            later.open(QStringLiteral("newsletter")).text(QStringLiteral("title1")), QStringLiteral("Typed"));
        // Exactly one: the two refused appends left no record behind, and the last one was stored.
        QCOMPARE(later.open(QStringLiteral("contacts")).count(), 1);
    }

    void aTextTooLargeForAFieldIsRefusedOnce()
    {
        ensureDataFolder(m_data);
        QSignalSpy told(&FailureNotifier::instance(), &FailureNotifier::failed);
        DataView view(m_data);
        Table &n = view.open(QStringLiteral("newsletter"), Buffering::Record);
        n.setValue(QStringLiteral("memo1"), QStringLiteral("Kept"));
        QVERIFY(n.commit());
        // One character over the limit. "Kept" was committed first so that the checks below can
        // show that the old value stands and nothing is left pending.
        n.setValue(QStringLiteral("memo1"), QString(maxTextLength + 1, QLatin1Char('x')));
        QCOMPARE(n.text(QStringLiteral("memo1")), QStringLiteral("Kept"));
        QVERIFY(!n.hasPending());
        QCOMPARE(told.size(), 1);
        QVERIFY2(n.failure().contains(QStringLiteral("memo1")), qPrintable(n.failure()));
        n.valueAt(n.recno(), QStringLiteral("nosuchfield"));
        QCOMPARE(told.size(), 1); // told once until the failure is taken
        // Taking the failure clears it and lets the next one be announced: the same unknown field
        // that stayed silent above now raises the count from 1 to 2.
        QVERIFY(!n.takeFailure().isEmpty());
        QCOMPARE(n.valueAt(n.recno(), QStringLiteral("nosuchfield")), QVariant());
        QCOMPARE(told.size(), 2);
        QVERIFY(n.failure().contains(QStringLiteral("nosuchfield")));
        // A large text within the limit is stored and read back whole.
        const QString large(maxTextLength, QLatin1Char('y'));
        // Exactly at the limit, so the largest permitted length is tested on both sides. A second
        // view reads it back from the file rather than from this view's memory.
        n.setValue(QStringLiteral("memo1"), large);
        QVERIFY(n.commit());
        DataView later(m_data);
        QCOMPARE(later.open(QStringLiteral("newsletter")).text(QStringLiteral("memo1")).size(), large.size());
    }
};

// Starts a QCoreApplication, which the SQL driver and the signal spies can work with; no display
// is needed.
QTEST_GUILESS_MAIN(TestStoreFaults)

#include "tst_storefaults.moc"
