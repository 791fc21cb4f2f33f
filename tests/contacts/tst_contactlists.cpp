/*
 * Drives a contact table with simulated keys and clicks, then checks the outcome in the store, the
 * model and the header. Each list test fills a fixture with four contacts and builds a List on the
 * fixture's data, so the records have to be added before the List opens its view. The last test
 * needs no table: it follows one contact book window from before its creation until after its
 * deletion.
 */
#include "Asker.h"
#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "ContactsFixture.h"
#include "OpenWindow.h"
#include "TestRender.h"
#include "contactbook.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

using contacts::ContactChoiceModel;
using contacts::ContactChoiceView;

// The tick lists as a person uses them: a first name changes only on purpose, the header shows the
// order, and the contact book opens once.
class tst_ContactLists : public QObject
{
    Q_OBJECT

    struct List
    {
        explicit List(const QString &data)
            : view(data)
            , model(view.open(QStringLiteral("contacts")),
                  { ContactChoiceModel::Column::tickBox(),
                      ContactChoiceModel::Column::textField(QStringLiteral("fname"),
                          QStringLiteral(" First Name"), true, QStringLiteral("NEWSLETTER"), true),
                      ContactChoiceModel::Column::textField(QStringLiteral("lname"),
                          QStringLiteral(" Last Name"), true, QStringLiteral("LNAME")) })
            , list(&model)
        {
            list.resize(400, 300);
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            list.setFocus();
            // Row 1, column 1 is the first name of the second contact, Alice. The key tests rely
            // on this start and compare with recnos[1].
            list.setCurrentIndex(model.index(1, 1));
        }
        QRect cell(int row, int column) const { return list.visualRect(model.index(row, column)); }
        // Null until an editor has been created, and a closed editor may linger hidden, so callers
        // test both the pointer and its visibility.
        QLineEdit *editor() const { return list.findChild<QLineEdit *>(); }

        // Order matters: the model is built from the view and the list points to the model, so
        // destruction in reverse removes the list first.
        store::DataView view;
        ContactChoiceModel model;
        ContactChoiceView list;
    };

private slots:
    // Qt Test runs this after each test function and data row, even a failed one, so no window
    // leaks into the next.
    void cleanup() { ContactsFixture::closeAllWindows(); }

    void aStrayKeyLeavesTheNameAlone()
    {
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(ContactsFixture::fourContacts());
        List l(fixture.data());
        QTest::keyClicks(&l.list, QStringLiteral("x"));
        QVERIFY(!l.editor() || !l.editor()->isVisible());
        // Had the key opened an editor, Return would commit the "x", and the stored name would no
        // longer be Alice.
        if (l.editor())
            QTest::keyClick(l.editor(), Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(fixture.stored(recnos[1], QStringLiteral("fname")).toString(), QStringLiteral("Alice"));
    }

    // Qt Test pairs this table with the function of the same name and runs that once per row. The
    // key travels as an int and is cast back.
    void f2EditsAndEscapeUndoes_data()
    {
        QTest::addColumn<int>("finish");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Enter stores") << int(Qt::Key_Return) << "Alicia";
        QTest::newRow("Escape undoes") << int(Qt::Key_Escape) << "Alice";
    }
    void f2EditsAndEscapeUndoes()
    {
        QFETCH(int, finish);
        QFETCH(QString, stored);
        ContactsFixture fixture;
        const QList<qint64> recnos = fixture.addAll(ContactsFixture::fourContacts());
        List l(fixture.data());
        QTest::keyClick(&l.list, Qt::Key_F2);
        QLineEdit *edit = l.editor();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Alicia"));
        QTest::keyClick(edit, Qt::Key(finish));
        // The view may queue the commit, so pending events run before store and model are read.
        QApplication::processEvents();
        QCOMPARE(fixture.stored(recnos[1], QStringLiteral("fname")).toString(), stored);
        QCOMPARE(l.model.index(1, 1).data().toString(), stored);
    }

    void aClickIntoTheSelectedCellEdits()
    {
        ContactsFixture fixture;
        fixture.addAll(ContactsFixture::fourContacts());
        List l(fixture.data());
        QTest::mouseClick(l.list.viewport(), Qt::LeftButton, {}, l.cell(2, 1).center()); // selects
        QTRY_VERIFY(!l.editor() || !l.editor()->isVisible());
        // Outlasts the double-click interval, so the next click counts as a second single click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(l.list.viewport(), Qt::LeftButton, {}, l.cell(2, 1).center()); // edits
        QTRY_VERIFY(l.editor() && l.editor()->isVisible());
        QCOMPARE(l.editor()->text(), QStringLiteral("Bob"));
    }

    void theHeaderMarksTheOrder()
    {
        ContactsFixture fixture;
        fixture.addAll(ContactsFixture::fourContacts());
        List l(fixture.data());
        QHeaderView *header = l.list.horizontalHeader();
        QVERIFY(!header->isSortIndicatorShown());
        auto click = [header](int section) {
            // Aims 5 pixels inside the section's left edge, at mid height.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
        };
        click(2);
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 2);
        click(0); // the tick column has no order: the mark stays
        QCOMPARE(header->sortIndicatorSection(), 2);
        click(1);
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    }

    void aSecondClickRaisesTheOpenWindow()
    {
        ContactsFixture fixture;
        ask::ScriptedAsker asker;
        QWidget owner;
        owner.show();
        QVERIFY(!contacts::raiseOpenWindow(&owner, QStringLiteral("contactbook")));
        auto *book = new contacts::contactbook(QStringLiteral("blue"), testContext(), &owner);
        book->show();
        QVERIFY(contacts::raiseOpenWindow(&owner, QStringLiteral("contactbook")));
        QCOMPARE(owner.findChildren<contacts::contactbook *>().size(), 1);
        book->close();
        // Deferred deletions wait for the event loop, which isn't running here, so they are
        // delivered by hand before the final lookup.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!contacts::raiseOpenWindow(&owner, QStringLiteral("contactbook")));
    }
};

QTEST_MAIN(tst_ContactLists)

#include "tst_contactlists.moc"
