/*
 * Checks a list model that shows stored contacts as rows with a tick box and text columns, and
 * that writes ticks and edited names back to the table. Each test fills its own ContactsFixture,
 * opens a DataView on its data and builds the model on the table the view opens. Changes come
 * through the model (setData, setAllTicked, headerClicked) or past it, through the fixture or a
 * second view. Results are read from the model and, where storage matters, from the fixture too.
 */
#include "Asker.h"
#include "ContactChoiceModel.h"
#include "ContactsFixture.h"

#include <QAbstractItemModelTester>
#include <QtTest>

// Lets the enum travel in a QVariant, which the test data table uses for its buffering column.
Q_DECLARE_METATYPE(store::Buffering)

using contacts::ContactChoiceModel;
using Column = ContactChoiceModel::Column;

class tst_ContactChoiceModel : public QObject
{
    Q_OBJECT

private:
    // The tests address columns by their place here: 0 tick, 1 first name, 2 last name, 3 e-mail.
    // For the names, the first flag allows editing, the text after it is the order a header click
    // sets, and the last flag sends that click to the first contact. The e-mail column gives none
    // of these, so it refuses edits and its header does nothing.
    static QList<Column> choiceColumns()
    {
        return { Column::tickBox(),
            Column::textField(QStringLiteral("fname"), QStringLiteral(" First Name"), true,
                QStringLiteral("NEWSLETTER"), true),
            Column::textField(
                QStringLiteral("lname"), QStringLiteral(" Last Name"), true, QStringLiteral("LNAME"), false),
            Column::textField(QStringLiteral("email"), QStringLiteral(" Email")) };
    }
    static QStringList firstNames(const ContactChoiceModel &model)
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row, 1).data().toString();
        return names;
    }
    // Entry order differs from both sort orders: alice, Bob, Carol by first name and Adams, Young,
    // Zimmer by last name, so a sort that did not happen shows. The small a would put alice last
    // if case counted. Carol and Bob start ticked, alice does not.
    QList<ContactRow> m_rows = { { "Carol", "Young", "carol@example.org", {}, true },
        { "alice", "Zimmer", "alice@example.org", {}, false },
        { "Bob", "Adams", "bob@example.org", {}, true } };

private slots:
    void passesTheModelTester()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        store::DataView view(fixture.data());
        ContactChoiceModel model(view.open(QStringLiteral("contacts")), choiceColumns());
        // The tester listens to the model's signals and checks its consistency as they arrive, so
        // the steps below matter more than the final count: sort, tick, untick all, reload.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.headerClicked(1);
        model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
        model.setAllTicked(false);
        // Dora is added behind the model's back; after reload there must be 3 + 1 = 4 rows.
        fixture.add({ "Dora", "Brown" });
        model.reload();
        QCOMPARE(model.rowCount(), 4);
    }

    void showsRowsInOrderOfEntryWithTicks()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        store::DataView view(fixture.data());
        ContactChoiceModel model(view.open(QStringLiteral("contacts")), choiceColumns());
        QCOMPARE(firstNames(model), QStringList({ "Carol", "alice", "Bob" }));
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // The tick column has no display text, or a view would draw the stored value beside the
        // box.
        QCOMPARE(model.index(0, 0).data(Qt::DisplayRole), QVariant());
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString());
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral(" Email"));
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
        QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
        QVERIFY(!(model.flags(model.index(0, 3)) & Qt::ItemIsEditable));
    }

    void storesTicksAndNamesAtOnce_data()
    {
        QTest::addColumn<store::Buffering>("buffering");
        QTest::newRow("unbuffered table") << store::Buffering::None;
        QTest::newRow("table buffered per record (a shared view)") << store::Buffering::Record;
        QTest::newRow("table buffered whole") << store::Buffering::Table;
    }

    void storesTicksAndNamesAtOnce()
    {
        QFETCH(store::Buffering, buffering);
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        store::DataView view(fixture.data());
        ContactChoiceModel model(view.open(QStringLiteral("contacts"), buffering), choiceColumns());
        QVERIFY(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(1, 2), QStringLiteral("Zimmermann"), Qt::EditRole));
        // A refused edit must return false and leave the stored address alone, which is checked
        // below.
        QVERIFY(!model.setData(model.index(1, 3), QStringLiteral("x@y"), Qt::EditRole));
        QCOMPARE(fixture.stored(recnos[1], "newsletter").toBool(), true);
        QCOMPARE(fixture.stored(recnos[1], "lname").toString(), QStringLiteral("Zimmermann"));
        QCOMPARE(fixture.stored(recnos[1], "email").toString(), QStringLiteral("alice@example.org"));
        model.setAllTicked(false);
        QCOMPARE(fixture.column(QStringLiteral("contacts"), QStringLiteral("newsletter")),
            QStringList(3, QStringLiteral("false")));
    }

    void headerClicks_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("changed");
        // The table starts on "alice" (moved there before the click).
        QTest::newRow("first name: NEWSLETTER order, first contact current")
            << 1 << QStringList { "alice", "Bob", "Carol" } << "alice" << true;
        QTest::newRow("last name: LNAME order, current stays")
            << 2 << QStringList { "Bob", "Carol", "alice" } << "alice" << true;
        QTest::newRow("email: nothing") << 3 << QStringList { "Carol", "alice", "Bob" } << "alice" << false;
        QTest::newRow("tick: nothing") << 0 << QStringList { "Carol", "alice", "Bob" } << "alice" << false;
    }

    void headerClicks()
    {
        QFETCH(int, section);
        QFETCH(QStringList, order);
        QFETCH(QString, current);
        QFETCH(bool, changed);
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        store::DataView view(fixture.data());
        store::Table &table = view.open(QStringLiteral("contacts"));
        ContactChoiceModel model(table, choiceColumns());
        model.setCurrentRow(1);
        QCOMPARE(model.headerClicked(section), changed);
        QCOMPARE(firstNames(model), order);
        QCOMPARE(table.text(QStringLiteral("fname")), current);
        // The expected row follows from the order: after the last-name click alice stands at 2,
        // after an ignored click still at 1.
        QCOMPARE(model.currentRow(), int(order.indexOf(current)));
    }

    // Starts on Carol because headerClicks starts on alice, who is also first by name and so
    // cannot show whether the click moved the current contact.
    void firstNameHeaderGoesToTheFirstContact()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        store::DataView view(fixture.data());
        store::Table &table = view.open(QStringLiteral("contacts"));
        ContactChoiceModel model(table, choiceColumns());
        model.setCurrentRow(0); // Carol
        model.headerClicked(1);
        QCOMPARE(table.text(QStringLiteral("fname")), QStringLiteral("alice"));
        QCOMPARE(model.currentRow(), 0);
    }

    void selectAllAndDeselectAllStoreEveryContact_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("Select All") << true;
        QTest::newRow("Deselect All") << false;
    }

    void selectAllAndDeselectAllStoreEveryContact()
    {
        QFETCH(bool, ticked);
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        {
            // The inner block ends the model and the view before the column is read, so the flags
            // checked afterwards do not depend on either being open.
            store::DataView view(fixture.data());
            ContactChoiceModel model(view.open(QStringLiteral("contacts")), choiceColumns());
            model.setAllTicked(ticked);
            for (int row = 0; row < model.rowCount(); ++row)
                QCOMPARE(model.index(row, 0).data(Qt::CheckStateRole).toInt(),
                    int(ticked ? Qt::Checked : Qt::Unchecked));
        }
        // What the next run reads.
        const QStringList flags = fixture.column(QStringLiteral("contacts"), QStringLiteral("newsletter"));
        QCOMPARE(flags, QStringList(3, ticked ? QStringLiteral("true") : QStringLiteral("false")));
    }

    void ticksShowInAnotherOpenList()
    {
        ContactsFixture fixture;
        fixture.addAll(m_rows);
        store::DataView first(fixture.data());
        store::DataView second(fixture.data());
        ContactChoiceModel here(first.open(QStringLiteral("contacts")), choiceColumns());
        ContactChoiceModel there(second.open(QStringLiteral("contacts")), choiceColumns());
        // The spy has to exist before the tick is set, or it could miss the signal.
        QSignalSpy redrawn(&there, &QAbstractItemModel::dataChanged);
        here.setData(here.index(1, 0), Qt::Checked, Qt::CheckStateRole);
        // QTRY runs the event loop while it waits, so the news may reach the second list after
        // setData has returned.
        QTRY_VERIFY(!redrawn.isEmpty());
        QCOMPARE(there.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    void deletedContactsLeaveTheList()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(m_rows);
        store::DataView view(fixture.data());
        ContactChoiceModel model(view.open(QStringLiteral("contacts")), choiceColumns());
        fixture.markDeleted(recnos[1]);
        QTRY_COMPARE(model.rowCount(), 2);
        QCOMPARE(firstNames(model), QStringList({ "Carol", "Bob" }));
    }

    // The e-mail window's list works on the editor's view, which opened contacts at the start of the run.
    void aListOnAnOldViewShowsContactsAddedSince()
    {
        ContactsFixture fixture;
        store::DataView editorView(fixture.data());
        // The table is opened while there are no contacts and the rows come after it, so the model
        // must not rely on what the view saw when it opened.
        store::Table &contacts = editorView.open(QStringLiteral("contacts"));
        fixture.addAll(m_rows);
        ContactChoiceModel model(contacts, choiceColumns());
        QCOMPARE(model.rowCount(), int(m_rows.size()));
    }
};

// A QCoreApplication is enough here and supplies the event loop behind the QTRY checks. The moc
// include is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_ContactChoiceModel)
#include "tst_contactchoicemodel.moc"
