/*
 * Checks Navigator::navigate, which moves a form to another record of its primary table after
 * asking what to do with unsaved changes. Each test starts on Anna, the first of three contacts in
 * a fresh data folder. It changes the buffered record or sets the form's changemade flag, scripts
 * an answer where a question is due, navigates, and compares the record reached, the messages
 * shown and the values stored. The test form counts its redraws and refocusings, so the effect on
 * a window is checked without a GUI.
 */
#include "Asker.h"
#include "DataFolder.h"
#include "Navigator.h"
#include "TestFolders.h"
#include "TestForm.h"

#include <QTest>

using ask::Asker;
using classlib::Navigator;
using Move = Navigator::Move;

class TstNavigator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unsavedChanges_data();
    void unsavedChanges();
    void noQuestionWithoutChanges();
    void moves_data();
    void moves();
    void stayingWindowAsksAndStays();

private:
    // Reads through a new view, so edits still buffered in the form do not show. Rows count from
    // 0: Anna, Berta, Clara.
    QString storedLastName(int row);

    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
    std::unique_ptr<TestForm> m_form;
    // Belongs to the data view of m_form and is valid only as long as that form; init() sets it
    // anew for each test.
    store::Table *m_table = nullptr;
};

void TstNavigator::init()
{
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    {
        // The block ends this view before the form opens the same table.
        store::DataView writer(m_folders->data());
        store::Table &contacts = writer.open(QStringLiteral("contacts"));
        for (const char *name : { "Anna", "Berta", "Clara" }) {
            contacts.append();
            contacts.setValue(QStringLiteral("fname"), QString::fromLatin1(name));
            contacts.setValue(QStringLiteral("lname"), QStringLiteral("Smith"));
        }
    }
    m_asker = std::make_unique<ask::ScriptedAsker>();
    m_form = std::make_unique<TestForm>(m_folders->data());
    m_form->setPrimarytable(QStringLiteral("contacts"));
    // With record buffering an edit stays pending until it is saved or discarded, which is what
    // the tests about unsaved changes need.
    m_table = &m_form->dataView().open(QStringLiteral("contacts"), store::Buffering::Record);
}

void TstNavigator::cleanup()
{
    // The form goes first, since its view works on files in the folder released last.
    m_form.reset();
    m_asker.reset();
    m_folders.reset();
}

QString TstNavigator::storedLastName(int row)
{
    store::DataView reader(m_folders->data());
    store::Table &contacts = reader.open(QStringLiteral("contacts"));
    return contacts.valueAt(contacts.recnos().at(row), QStringLiteral("lname")).toString();
}

void TstNavigator::unsavedChanges_data()
{
    QTest::addColumn<Asker::Button>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("notices");
    // Saving is expected to refocus the form once and to give a notice; discarding does neither.
    QTest::addColumn<int>("refocused");
    QTest::newRow("Yes saves, then moves") << Asker::Button::Yes << QStringLiteral("Jones")
                                           << QStringList { QStringLiteral("Changes saved") } << 1;
    QTest::newRow("No discards, then moves")
        << Asker::Button::No << QStringLiteral("Smith") << QStringList {} << 0;
}

void TstNavigator::unsavedChanges()
{
    QFETCH(Asker::Button, answer);
    QFETCH(QString, stored);
    QFETCH(QStringList, notices);
    QFETCH(int, refocused);
    // Two separate things are set up: the pending value in the buffer, and the flag that makes
    // navigate() ask. The answer has to be scripted before the call.
    m_table->setValue(QStringLiteral("lname"), QStringLiteral("Jones"));
    m_form->setChangemade(true);
    m_asker->answer(answer);

    Navigator::navigate(*m_form, Move::Next);

    // The question comes first in the list; after Yes the notice follows it.
    const auto &question = m_asker->shown.first();
    QCOMPARE(question.text, QStringLiteral("You have not saved changes. Save now?"));
    QCOMPARE(question.buttons, Asker::Buttons::YesNo);
    QCOMPARE(question.icon, Asker::Icon::Exclamation);
    QCOMPARE(question.defaultButton, Asker::Button::No);
    QCOMPARE(m_asker->texts(QStringLiteral("notice")), notices);
    // Row 0 is the edited record, while the form has already moved on to Berta.
    QCOMPARE(storedLastName(0), stored);
    QCOMPARE(m_table->text(QStringLiteral("fname")), QStringLiteral("Berta"));
    QVERIFY(!m_table->hasPending());
    QVERIFY(!m_form->changemade());
    QCOMPARE(m_form->refocused, refocused);
    // Only a lower limit, unlike in moves(), where exactly one redraw is required.
    QVERIFY(m_form->redraws >= 1);
}

void TstNavigator::noQuestionWithoutChanges()
{
    Navigator::navigate(*m_form, Move::Last);
    QCOMPARE(m_asker->shown.size(), 0);
    QCOMPARE(m_table->text(QStringLiteral("fname")), QStringLiteral("Clara"));
}

void TstNavigator::moves_data()
{
    // The start is a row counted from 0, so 2 is Clara. The first two rows try to leave the table
    // at either end and must stay inside it.
    QTest::addColumn<int>("start");
    QTest::addColumn<Move>("move");
    QTest::addColumn<QString>("reached");
    QTest::newRow("next on the last stays on it") << 2 << Move::Next << QStringLiteral("Clara");
    QTest::newRow("previous on the first stays on it") << 0 << Move::Previous << QStringLiteral("Anna");
    QTest::newRow("next") << 0 << Move::Next << QStringLiteral("Berta");
    QTest::newRow("previous") << 2 << Move::Previous << QStringLiteral("Berta");
    QTest::newRow("first") << 2 << Move::First << QStringLiteral("Anna");
    QTest::newRow("last") << 0 << Move::Last << QStringLiteral("Clara");
}

void TstNavigator::moves()
{
    QFETCH(int, start);
    QFETCH(Move, move);
    QFETCH(QString, reached);
    // goTo() takes a record number, not a row, hence the lookup in recnos().
    QVERIFY(m_table->goTo(m_table->recnos().at(start)));
    Navigator::navigate(*m_form, move);
    QCOMPARE(m_table->text(QStringLiteral("fname")), reached);
    QCOMPARE(m_form->redraws, 1);
}

void TstNavigator::stayingWindowAsksAndStays()
{
    m_table->setValue(QStringLiteral("lname"), QStringLiteral("Jones"));
    m_form->setChangemade(true);
    m_asker->answer(Asker::Button::No);
    // Stay asks the same question as a real move, and No still discards the edit; only the record
    // remains the same.
    Navigator::navigate(*m_form, Move::Stay);
    QCOMPARE(m_asker->texts(QStringLiteral("message")),
        QStringList { QStringLiteral("You have not saved changes. Save now?") });
    QCOMPARE(m_table->text(QStringLiteral("fname")), QStringLiteral("Anna"));
    QVERIFY(!m_table->hasPending());
    QVERIFY(!m_form->changemade());
}

QTEST_GUILESS_MAIN(TstNavigator)
#include "tst_navigator.moc"
