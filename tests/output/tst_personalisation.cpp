// The personalisation of the main text, as the print and e-mail runs have SQLite apply it to each contact.
#include "DataFolder.h"
#include "DataView.h"
#include "Personalisation.h"
#include "TestFolders.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// Checks how a contact's name replaces the placeholder in the main text, by three routes. One
// evaluates the generated SQL expression alone in an in-memory database, one calls plainCopy for
// the copy that goes to no contact, and one builds the scratch tables from a stored contact. The
// first and the last share one table of cases, so the expression and the tables built with it must
// agree. Each case gets a data folder of its own.
class tst_Personalisation : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every data row, not just once per test, so a contact added for one
    // row is gone for the next.
    void init()
    {
        m_folders = std::make_unique<TestFolders>();
        store::ensureDataFolder(m_folders->data());
    }
    void cleanup() { m_folders.reset(); }

    void rule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::newRow("upper case") << "Dear <CONTACTNAME>,"
                                    << "Ann"
                                    << "Dear Ann,";
        QTest::newRow("mixed case") << "Dear <ContactName>,"
                                    << "Ann"
                                    << "Dear Ann,";
        // Only the first placeholder is replaced, whatever its case; the second stays in the text
        // as typed.
        QTest::newRow("only the first") << "<CONTACTNAME> and <contactname>"
                                        << "Bo"
                                        << "Bo and <contactname>";
        QTest::newRow("name trimmed") << "Hi <CONTACTNAME>!"
                                      << "  Cy  "
                                      << "Hi Cy!";
        // Needs more than SQLite's plain trim(), which removes spaces only.
        QTest::newRow("tabs and line breaks trimmed") << "Hi <CONTACTNAME>!"
                                                      << "\tDi\r\n"
                                                      << "Hi Di!";
        // A blank name leaves nothing in its place, so the space before the mark stays: "Hi !".
        // This differs from the copy for no contact, where a blank name becomes "friends".
        QTest::newRow("blank name removes it") << "Hi <CONTACTNAME>!"
                                               << "   "
                                               << "Hi !";
        QTest::newRow("no placeholder") << "Hello all"
                                        << "Dee"
                                        << "Hello all";
        QTest::newRow("surrounding case kept") << "DEAR <contactname> ok"
                                               << "eve"
                                               << "DEAR eve ok";
        QTest::newRow("empty text") << ""
                                    << "Fay"
                                    << "";
    }

    // The rule as SQLite evaluates it over a row with one first name.
    void rule()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, result);
        // The result is an SQL expression together with the values for its placeholders; both are
        // needed to run it.
        const store::ScratchText memo = output::Personalisation::sql(text);
        QString personalised;
        {
            // The block makes the query and the connection handle go out of scope before
            // removeDatabase(), which warns of a connection still in use otherwise.
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rule"));
            db.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The common table expression supplies a single row, named c with a column fname, in
            // place of the contacts table.
            QVERIFY(
                query.prepare(QStringLiteral("WITH c(fname) AS (SELECT ?) SELECT %1 FROM c").arg(memo.sql)));
            // Values are bound by position. The question mark for the name comes first in the
            // statement, so the name has to be bound ahead of the expression's own values.
            query.addBindValue(name);
            for (const QVariant &bind : memo.binds)
                query.addBindValue(bind);
            // next() must follow exec(), as the result starts out positioned before its first row.
            QVERIFY(query.exec() && query.next());
            personalised = query.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("rule"));
        QCOMPARE(personalised, result);
    }

    // The copy printed for no contact: the name set for such copies, "friends" while none is.
    void plainCopy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::newRow("none set") << "Dear <CONTACTNAME>,"
                                  << ""
                                  << "Dear friends,";
        // A name of only spaces and tabs counts as none set, so it gives "friends" and not a gap.
        QTest::newRow("blank set") << "Dear <CONTACTNAME>,"
                                   << " \t "
                                   << "Dear friends,";
        QTest::newRow("a name set") << "Dear <ContactName>,"
                                    << "the Millers"
                                    << "Dear the Millers,";
        QTest::newRow("name trimmed") << "Hi <contactname>!"
                                      << "  Grandma\n"
                                      << "Hi Grandma!";
        QTest::newRow("only the first") << "<CONTACTNAME> and <CONTACTNAME>"
                                        << "all"
                                        << "all and <CONTACTNAME>";
        QTest::newRow("no placeholder") << "Hello all"
                                        << ""
                                        << "Hello all";
    }
    // Takes the name as an argument and returns the finished text, so no database is involved.
    void plainCopy()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, result);
        QCOMPARE(output::Personalisation::plainCopy(text, name), result);
    }

    // What the print to contacts and the e-mail run build: each ticked contact's row with its own text.
    void scratchTextFollowsTheRule_data() { rule_data(); }
    // Runs the cases of rule() through a real contact row, so storing the name and building the
    // table are covered as well as the expression.
    void scratchTextFollowsTheRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, result);
        store::DataView view(m_folders->data());
        store::Table &contacts = view.open(QStringLiteral("contacts"));
        contacts.append();
        contacts.setValue(QStringLiteral("fname"), name);
        contacts.setValue(QStringLiteral("lname"), QStringLiteral("Lee"));
        // The tick that puts the contact into the run; buildScratch below must then count exactly
        // one.
        contacts.setValue(QStringLiteral("newsletter"), true);
        // The contact is written before the scratch tables are built from it.
        QVERIFY(contacts.commitAll(false));
        for (const QString table : { "tcontacts", "tcontacts2" }) {
            QCOMPARE(output::buildScratch(view, table, text, true), 1);
            QCOMPARE(view[table].text(QStringLiteral("smemo")), result);
            // Building again with false must leave the text empty although the run just before
            // filled it, so nothing of the earlier build may remain.
            QCOMPARE(output::buildScratch(view, table, text, false), 1);
            QCOMPARE(view[table].text(QStringLiteral("smemo")), QString());
        }
    }

private:
    std::unique_ptr<TestFolders> m_folders;
};

// Only the database and strings are used, so an application object without a GUI is enough and the
// test runs without a display.
QTEST_GUILESS_MAIN(tst_Personalisation)
#include "tst_personalisation.moc"
