// The report engine's messages when a file goes wrong: each names the file, what happened and what to
// do, never a bare "Unknown error." or a "damaged: no error occurred.".

#include "DataFolder.h"
#include "DataView.h"
#include "PageDocument.h"
#include "ReportEngine.h"
#include "StoreError.h"
#include "TestFolders.h"
#include "TestRender.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

// Each test makes its own data folder, brings about one fault there or at the output, and checks
// the sentence that comes back. Failures arrive in two ways: writeJpeg returns a store::Failure,
// while runReport throws a store::StoreError, so the tests that expect a throw call QFAIL if the
// run returns. The damage test also checks that the opened table counts no records instead of the
// readable part.
class tst_ReportFaults : public QObject
{
    Q_OBJECT

private slots:
    void aPageThatCannotBeWrittenSaysWhy()
    {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here to stand for a full disk");
        TestFolders folders;
        store::ensureDataFolder(folders.data());
        store::DataView view(folders.data());
        view.open(QStringLiteral("newsletter"));
        const auto document
            = output::runReport(view, QStringLiteral("style7"), QStringLiteral("blue"), testContext());
        // On Linux this device can be opened but refuses every write for lack of space, so the
        // fault shows only once the picture's bytes are written.
        const store::Failure failed = output::writeJpeg(*document, 0, QStringLiteral("/dev/full"), 72, 80);
        QVERIFY(failed.failed());
        const QString error = failed.sentence;
        QVERIFY2(error.contains(QStringLiteral("/dev/full")), qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("Unknown error")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("full")) && error.contains(QStringLiteral("try again")),
            qPrintable(error));
    }

    void noPagesAreMadeFromAPartialRead()
    {
        // Records that cannot be read (damaged pages of the table, its name order still whole in its
        // index) would leave people out of a phone book: the book stays empty once the damage was found,
        // whatever order is asked for next, and the report says which file is damaged instead.
        TestFolders folders;
        store::ensureDataFolder(folders.data());
        {
            store::DataView view(folders.data());
            store::Table &c = view.open(QStringLiteral("contacts"));
            // At 1000 characters of notes each, no more than four records fit a 4096-byte page, so
            // 300 records spread over at least 75 leaf pages.
            for (int i = 0; i < 300; ++i) {
                c.append();
                c.setValue(QStringLiteral("lname"), QStringLiteral("Name%1").arg(i));
                c.setValue(QStringLiteral("notes"), QString(1000, QLatin1Char('n')));
            }
        }
        const QString file = store::tableFile(folders.data(), QStringLiteral("contacts"));
        QList<int> leaves;
        {
            // The connection and its query live in this inner scope because removeDatabase below
            // needs both gone; Qt otherwise warns that the connection is still in use.
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Filtering on the table's own name leaves out the pages of its indexes, which have to
            // stay whole for this test.
            if (!q.exec(
                    QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'contacts' AND pagetype = 'leaf' "
                                   "ORDER BY pageno")))
                QSKIP("this SQLite has no dbstat table to find the table's pages");
            while (q.next())
                leaves << q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pages"));
        QVERIFY(leaves.size() > 20);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        for (int i = 10; i < 15; ++i) {
            // SQLite numbers pages from 1, so page 12 starts at byte 11 * 4096 = 45056. The 4096
            // has to equal the file's page size, or the writes would straddle pages.
            f.seek(qint64(leaves[i] - 1) * 4096);
            // A page that starts with this byte has no valid b-tree page type, so SQLite reports
            // corruption when it reads one of these five leaves.
            f.write(QByteArray(4096, '\xA5'));
        }
        f.close();

        store::DataSettings settings = store::DataSettings::full();
        settings.deletedHidden = false; // the name order is then read from its index alone
        store::DataView view(folders.data(), settings);
        store::Table &book = view.open(QStringLiteral("contacts"));
        QVERIFY(book.failure().contains(QStringLiteral("damaged")));
        // Asking for the name order after the damage was found must not bring records back through
        // the intact index.
        book.setOrder(QStringLiteral("LNAME"));
        QCOMPARE(book.count(), 0);
        try {
            output::runReport(view, QStringLiteral("phonebook"), QString(), testContext());
            QFAIL("pages were made from a partial read");
        } catch (const store::StoreError &error) {
            QVERIFY2(error.message().contains(QStringLiteral("contacts.db"))
                    && error.message().contains(QStringLiteral("damaged")),
                qPrintable(error.message()));
        }
    }

    void aLayoutFileThatIsNoLayoutSaysSo_data()
    {
        QTest::addColumn<QByteArray>("content");
        // This row is valid JSON of the wrong shape, so the parser itself has no error to report;
        // the next row breaks off in the middle and does give a parse error.
        QTest::newRow("a list, not a layout") << QByteArray("[1, 2, 3]");
        QTest::newRow("broken text") << QByteArray("{\"elements\": [");
    }
    void aLayoutFileThatIsNoLayoutSaysSo()
    {
        QFETCH(QByteArray, content);
        TestFolders folders;
        store::ensureDataFolder(folders.data());
        // QFile::remove takes away a file or a symbolic link but not a folder, so after mkpath the
        // layout is written into a real folder here and not through a link.
        QFile::remove(folders.working() + QStringLiteral("/reports"));
        QDir(folders.working()).mkpath(QStringLiteral("reports"));
        const QString path = folders.working() + QStringLiteral("/reports/style5.json");
        QFile own(path);
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write(content);
        // Closing flushes the buffered content, so the report run reads the whole file.
        own.close();
        store::DataView view(folders.data());
        view.open(QStringLiteral("newsletter"));
        try {
            output::runReport(view, QStringLiteral("style5"), QString(), testContext());
            QFAIL("a file that is no layout was used");
        } catch (const store::StoreError &error) {
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)), qPrintable(error.message()));
            // Qt words a successful parse as "no error occurred", which would be a misleading
            // reason for the list row.
            QVERIFY2(
                !error.message().contains(QStringLiteral("no error occurred")), qPrintable(error.message()));
            QVERIFY2(error.message().contains(QStringLiteral("reinstall")), qPrintable(error.message()));
        }
    }
};

QTEST_MAIN(tst_ReportFaults)

#include "tst_reportfaults.moc"
