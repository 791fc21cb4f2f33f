// The editor's logic without its windows: how much each field takes, and that what is set is stored.
#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"
#include "EditorState.h"
#include "TestFolders.h"

#include <QtTest>

#include <memory>

class tst_editorcore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folders = std::make_unique<TestFolders>();
        store::ensureDataFolder(m_folders->data());
    }
    void cleanup() { m_folders.reset(); }

    void fieldLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("atLeast");
        QTest::addColumn<int>("atMost");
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
        const QString value = [&]() -> QString {
            editor::EditorState state(m_folders->data());
            QString text;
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

private:
    std::unique_ptr<TestFolders> m_folders;
};

QTEST_GUILESS_MAIN(tst_editorcore)
#include "tst_editorcore.moc"
