// The editor's logic without its windows: how much each field takes, and that what is set is stored.
#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"
#include "EditorState.h"
#include "TestFolders.h"
#include "TitleList.h"
#include "TitleRule.h"

#include <QtTest>

#include <memory>

class tst_editorcore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so a row that
    // stores something starts from its own TestFolders object. The data folder has to be set up
    // here, before a test opens a view on it.
    void init()
    {
        m_folders = std::make_unique<TestFolders>();
        store::ensureDataFolder(m_folders->data());
    }
    // Runs after a failed test too. The states, lists and views are locals of the tests, so they
    // are gone before the folders go.
    void cleanup() { m_folders.reset(); }

    void fieldLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("atLeast");
        QTest::addColumn<int>("atMost");
        // The two bounds leave the headline limit free to move between 120 and 1000. Where both
        // bounds are equal, as for the main text and the caption, the row pins the exact limit.
        QTest::newRow("headline: a whole line") << "title1" << 120 << 1000;
        QTest::newRow("main text: far above any letter") << "memo1" << 1000000 << 1000000;
        QTest::newRow("side text") << "sideone" << 100000 << 1000000;
        QTest::newRow("caption") << "caption1" << 60 << 60;
    }
    void fieldLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, atLeast);
        QFETCH(int, atMost);
        editor::EditorState state(m_folders->data());
        QVERIFY(state.fieldLimit(field) >= atLeast);
        QVERIFY(state.fieldLimit(field) <= atMost);
    }

    void sideTitlesTakeThirty()
    {
        editor::EditorState state(m_folders->data());
        for (int box = 1; box <= 3; ++box)
            QCOMPARE(state.titleLimit(box), 30);
    }

    // What a box of the field's limit shows is what is stored, to the last character.
    void aValueOfTheLimitIsStoredWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("headline") << "title1";
        QTest::newRow("main text") << "memo1";
    }
    void aValueOfTheLimitIsStoredWhole()
    {
        QFETCH(QString, field);
        // The state lives only inside this lambda, so it is destroyed before the second view opens
        // and the comparison sees only what reached the table. QVERIFY cannot be used here because
        // it returns no value; a failed store comes back as a text that cannot match.
        const QString value = [&]() -> QString {
            editor::EditorState state(m_folders->data());
            QString text;
            // The piece is 14 characters long, so the loop usually overshoots. For a limit of
            // 1000000 it stops at 71429 pieces, 1000006 characters, and the cut leaves a text
            // ending in "Lots of ". The trailing space must therefore survive storing as well.
            while (text.size() < state.fieldLimit(field))
                text += QStringLiteral("Lots of news. ");
            text.truncate(state.fieldLimit(field));
            state.setField(field, text);
            if (!state.storePending())
                return QStringLiteral("storing failed");
            return text;
        }();
        store::DataView other(m_folders->data());
        QCOMPARE(other.open(QStringLiteral("newsletter")).text(field), value);
    }

    // A title just added takes its place in the window's order at once, before the window stores it.
    void addedTitleTakesItsPlaceAtOnce()
    {
        editor::TitleList list(2, m_folders->data());
        const QStringList before = list.titles();
        QVERIFY(before.size() >= 2);
        list.add();
        list.type(QStringLiteral("Zz Last of All"));
        QVERIFY(list.first());
        QCOMPARE(list.title(), before.first());
        QCOMPARE(list.titles(), before + QStringList { QStringLiteral("Zz Last of All") });
        QVERIFY(list.last());
        QCOMPARE(list.title(), QStringLiteral("Zz Last of All"));
        // Positions count from zero: with two titles before the add, the new one stands at 2.
        QCOMPARE(list.position(), int(before.size()));
        // "<<" then "Edit" renames the first title, not the one just added.
        QVERIFY(list.first());
        QVERIFY(list.edit());
        list.type(QStringLiteral("Aa First"));
        QVERIFY(list.next());
        QVERIFY(list.titles().contains(QStringLiteral("Zz Last of All")));
        QCOMPARE(list.titles().first(), QStringLiteral("Aa First"));
        QVERIFY(list.store());
        editor::TitleList reopened(2, m_folders->data());
        QCOMPARE(reopened.titles(), list.titles());
    }

    // A chosen side-column title is trimmed, cut to the room the pages have and stored over whatever
    // another window stored meanwhile.
    void storingAChosenTitle()
    {
        // This view opens the table before the other one writes to it, so the first store below
        // meets a record that changed after it was opened. It must succeed all the same.
        store::DataView view(m_folders->data());
        store::Table &t = view.open(QStringLiteral("sidetitle1"), store::Buffering::Record);
        const QString second = t.valueAt(t.recnos()[1], QStringLiteral("title1")).toString();
        store::DataView other(m_folders->data());
        other.open(QStringLiteral("sidetitle1"))
            .setValue(QStringLiteral("title1"), QStringLiteral("Other user"));
        QVERIFY(editor::storeChosenTitle(
            view, QStringLiteral("sidetitle1"), QStringLiteral("   ") + second + QStringLiteral("  ")));
        QCOMPARE(t.storedValue(QStringLiteral("title1")).toString(), second);
        QVERIFY(editor::storeChosenTitle(view, QStringLiteral("sidetitle1"), QString(40, QLatin1Char('x'))));
        QCOMPARE(t.storedValue(QStringLiteral("title1")).toString(),
            QString(editor::maxTitleLength, QLatin1Char('x')));

        // With all records deleted there is none to take the title, and the call must report that
        // by returning false.
        t.markAllDeleted();
        QVERIFY(!editor::storeChosenTitle(view, QStringLiteral("sidetitle1"), QStringLiteral("Nowhere")));
    }

private:
    std::unique_ptr<TestFolders> m_folders;
};

// No widget may be created in these tests: this main sets up a QCoreApplication only.
QTEST_GUILESS_MAIN(tst_editorcore)
#include "tst_editorcore.moc"
