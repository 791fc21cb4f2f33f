// The store's bulk reader and writer: what the code beside the data views (import, the online address
// book, the key generator, the spelling's names) asks of a table file without SQL of its own.

#include "DataFolder.h"
#include "DataView.h"
#include "RowWriter.h"
#include "StoreError.h"
#include "Table.h"

#include <QTemporaryDir>
#include <QTest>

using Match = store::RowWriter::Match;

class tst_RowWriter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Ann and Cy come from the book "b" and "other"; Bob was typed here; Cy is deleted.
    QList<qint64> writeThree()
    {
        store::RowWriter writer(m_dir.path(), QStringLiteral("contacts"), 5);
        writer.begin();
        const auto add = [&](const char *name, const char *book, const char *href) {
            writer.append(writer.newRow({ { QStringLiteral("fname"), QString::fromUtf8(name) },
                { QStringLiteral("davbook"), QString::fromLatin1(book) },
                { QStringLiteral("davhref"), QString::fromLatin1(href) } }));
        };
        add("Ann", "b", "h1");
        add("Bob", "b", "");
        add("Cy", "other", "h3");
        writer.commit();
        QList<qint64> recnos;
        for (const store::RowWriter::Record &r : writer.select({}))
            recnos << r.recno;
        writer.begin();
        writer.update(recnos.value(2), { { QStringLiteral("deleted"), true } });
        writer.commit();
        return recnos;
    }

    static QStringList names(const QList<store::RowWriter::Record> &records)
    {
        QStringList found;
        for (const store::RowWriter::Record &r : records)
            found << r.values.value(0).toString();
        return found;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(store::tableFile(m_dir.path(), QStringLiteral("contacts")));
    }

    void selectGivesTheMatchingRecordsInRecordOrder_data()
    {
        QTest::addColumn<QList<Match>>("where");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("everything, the deleted one too")
            << QList<Match> {} << QStringList { "Ann", "Bob", "Cy" };
        QTest::newRow("not deleted") << QList<Match> { { QStringLiteral("deleted"), false } }
                                     << QStringList { "Ann", "Bob" };
        QTest::newRow("deleted") << QList<Match> { { QStringLiteral("deleted"), true } }
                                 << QStringList { "Cy" };
        QTest::newRow("linked to a card") << QList<Match> { { QStringLiteral("davhref"), QString(), false } }
                                          << QStringList { "Ann", "Cy" };
        QTest::newRow("typed here") << QList<Match> { { QStringLiteral("davhref"), QString() } }
                                    << QStringList { "Bob" };
        QTest::newRow("from the book, linked, not deleted") << QList<Match> {
            { QStringLiteral("deleted"), false }, { QStringLiteral("davbook"), QStringLiteral("b") },
            { QStringLiteral("davhref"), QString(), false }
        } << QStringList { "Ann" };
        QTest::newRow("a value nobody has")
            << QList<Match> { { QStringLiteral("davbook"), QStringLiteral("x' OR 1=1 --") } }
            << QStringList {};
    }
    void selectGivesTheMatchingRecordsInRecordOrder()
    {
        QFETCH(QList<Match>, where);
        QFETCH(QStringList, expected);
        writeThree();
        store::RowWriter reader(m_dir.path(), QStringLiteral("contacts"), 5);
        QCOMPARE(names(reader.select({ QStringLiteral("fname") }, where)), expected);
    }

    // What the writer stores is what the data views read, the sort keys of the name orders included.
    void writesReachTheDataViewsWithTheirSortKeys()
    {
        const QList<qint64> recnos = writeThree();
        {
            store::RowWriter writer(m_dir.path(), QStringLiteral("contacts"), 5);
            writer.begin();
            // Stale keys ("ann", "bob") or unfolded ones ("É" after "Z") would put Zoe first.
            writer.update(recnos.value(0), { { QStringLiteral("fname"), QStringLiteral("Zoe") } });
            writer.update(recnos.value(1), { { QStringLiteral("fname"), QStringLiteral("Élodie") } });
            writer.commit();
        }
        store::DataView view(m_dir.path());
        store::Table &contacts = view.open(QStringLiteral("contacts"));
        contacts.setOrder(QStringLiteral("FNAME"));
        QStringList shown;
        for (qint64 r : contacts.recnos())
            shown << contacts.valueAt(r, QStringLiteral("fname")).toString();
        QCOMPARE(shown, (QStringList { "Élodie", "Zoe" }));
    }

    // A field the table does not have is refused by name, never passed on as SQL.
    void anUnknownFieldIsRefused()
    {
        writeThree();
        store::RowWriter reader(m_dir.path(), QStringLiteral("contacts"), 5);
        QVERIFY_THROWS_EXCEPTION(
            store::StoreError, reader.select({ QStringLiteral("fname\" FROM contacts --") }));
        QVERIFY_THROWS_EXCEPTION(store::StoreError,
            reader.select({ QStringLiteral("fname") }, { { QStringLiteral("nosuchfield"), 1 } }));
    }

    // Nothing is stored until commit: a writer given up rolls its writes back.
    void aWriterGivenUpStoresNothing()
    {
        writeThree();
        {
            store::RowWriter writer(m_dir.path(), QStringLiteral("contacts"), 5);
            writer.begin();
            writer.append(writer.newRow({ { QStringLiteral("fname"), QStringLiteral("Dee") } }));
        }
        store::RowWriter reader(m_dir.path(), QStringLiteral("contacts"), 5);
        QCOMPARE(names(reader.select({ QStringLiteral("fname") })), (QStringList { "Ann", "Bob", "Cy" }));
    }
};

QTEST_GUILESS_MAIN(tst_RowWriter)

#include "tst_rowwriter.moc"
