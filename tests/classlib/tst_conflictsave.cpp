/*
 * Drives ConflictSave::save() with two data views on one temporary data folder, and checks the
 * texts of ConflictText on values made up here. The conflict tests edit a field through the
 * buffered view, let the second view store a competing value, queue answers for the scripted asker
 * and then call save(). The competing write comes after the edit, since the edit fixes the reading
 * that the commit is compared with. Results are checked in the messages shown, in the form's table
 * and in the file.
 */
#include "ConflictSave.h"
#include "ConflictText.h"
#include "DataFolder.h"
#include "TestFolders.h"
#include "TestForm.h"

#include "Asker.h"

#include <QDate>
#include <QTest>

using ask::Asker;
using classlib::ConflictSave;
using classlib::ConflictText;
using Outcome = ConflictSave::Outcome;

// Lets QVariant, which carries the values of a data column, hold a FieldKind.
Q_DECLARE_METATYPE(store::FieldKind)

/// Two windows on one contact: "mine" edits with buffering, "other" writes straight to the table.
class TstConflictSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noCompetingChangeSavesAtOnce();
    void otherUsersFieldIsTakenOverSilently();
    void bothChangedATextField_data();
    void bothChangedATextField();
    void longTextAndLogicalConflictsShowOnlyTheName_data();
    void longTextAndLogicalConflictsShowOnlyTheName();
    void valuesAreWrittenByKind_data();
    void valuesAreWrittenByKind();
    void numericConflictMessage();

private:
    QString stored(const QString &field);

    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
    std::unique_ptr<TestForm> m_mine;
    std::unique_ptr<store::DataView> m_other;
    // Borrowed from the two views and of no use once cleanup() has reset them.
    store::Table *m_mineTable = nullptr;
    store::Table *m_otherTable = nullptr;
};

void TstConflictSave::init()
{
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    m_asker = std::make_unique<ask::ScriptedAsker>();
    m_other = std::make_unique<store::DataView>(m_folders->data());
    m_otherTable = &m_other->open(QStringLiteral("contacts"));
    // The contact is stored before the buffered window opens, so that window first reads Anna
    // Smith.
    m_otherTable->append();
    m_otherTable->setValue(QStringLiteral("fname"), QStringLiteral("Anna"));
    m_otherTable->setValue(QStringLiteral("lname"), QStringLiteral("Smith"));
    m_otherTable->setValue(QStringLiteral("notes"), QStringLiteral("first notes"));
    m_mine = std::make_unique<TestForm>(m_folders->data());
    m_mine->setPrimarytable(QStringLiteral("contacts"));
    // Per-record buffering holds the edits back until save(); written straight through, they could
    // not conflict.
    m_mineTable = &m_mine->dataView().open(QStringLiteral("contacts"), store::Buffering::Record);
    m_mineTable->first();
}

void TstConflictSave::cleanup()
{
    // The views go before the folder, so neither still has its table open when the folder object
    // is destroyed.
    m_mine.reset();
    m_other.reset();
    m_asker.reset();
    m_folders.reset();
}

QString TstConflictSave::stored(const QString &field)
{
    // A new view is opened for each call, so the answer does not come from the pending edits of
    // the buffered window. The table opens on its first record, and init() adds just one.
    store::DataView reader(m_folders->data());
    store::Table &table = reader.open(QStringLiteral("contacts"));
    return table.text(field);
}

void TstConflictSave::noCompetingChangeSavesAtOnce()
{
    m_mineTable->setValue(QStringLiteral("lname"), QStringLiteral("Jones"));
    QCOMPARE(ConflictSave::save(*m_mine), Outcome::Saved);
    QCOMPARE(m_asker->texts({}), QStringList { QStringLiteral("Changes saved") });
    QCOMPARE(stored(QStringLiteral("lname")), QStringLiteral("Jones"));
}

void TstConflictSave::otherUsersFieldIsTakenOverSilently()
{
    m_mineTable->setValue(QStringLiteral("lname"), QStringLiteral("Jones"));
    // A different field from the one edited above, so the commit can take Berta over and still
    // store Jones.
    m_otherTable->setValue(QStringLiteral("fname"), QStringLiteral("Berta"));
    QCOMPARE(ConflictSave::save(*m_mine), Outcome::TakenOver);
    QCOMPARE(m_asker->texts({}), QStringList { QStringLiteral("Changes Saved") });
    QCOMPARE(stored(QStringLiteral("fname")), QStringLiteral("Berta"));
    QCOMPARE(stored(QStringLiteral("lname")), QStringLiteral("Jones"));
    QCOMPARE(m_mineTable->text(QStringLiteral("fname")), QStringLiteral("Berta"));
    // One redraw, because the window must now show a first name it did not set itself.
    QCOMPARE(m_mine->redraws, 1);
    QVERIFY(!m_mineTable->hasPending());
}

void TstConflictSave::bothChangedATextField_data()
{
    QTest::addColumn<Asker::Button>("answer");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<int>("redraws");
    // The stored name keeps its outer spaces although the message shows it trimmed. No redraw is
    // expected, as the table already holds the window's own text.
    QTest::newRow("Yes overwrites the other user's change")
        << Asker::Button::Yes << Outcome::Overwritten << QStringLiteral("Changes saved")
        << QStringLiteral("  Smithers ") << QStringLiteral("  Smithers ") << 0;
    // The other user's name replaces the edit in the window, hence one redraw.
    QTest::newRow("No keeps the other user's change")
        << Asker::Button::No << Outcome::Abandoned << QStringLiteral("Changes abandoned")
        << QStringLiteral(" Smythe") << QStringLiteral(" Smythe") << 1;
}

void TstConflictSave::bothChangedATextField()
{
    QFETCH(Asker::Button, answer);
    QFETCH(Outcome, outcome);
    QFETCH(QString, notice);
    QFETCH(QString, storedName);
    QFETCH(QString, shownName);
    QFETCH(int, redraws);
    m_mineTable->setValue(QStringLiteral("lname"), QStringLiteral("  Smithers "));
    m_otherTable->setValue(QStringLiteral("lname"), QStringLiteral(" Smythe"));
    // Answers are queued in the order of the dialogs: Ok for the conflict message, then the reply
    // to the overwrite question. The notice that comes third has none queued.
    m_asker->answer(Asker::Button::Ok);
    m_asker->answer(answer);

    QCOMPARE(ConflictSave::save(*m_mine), outcome);

    QCOMPARE(m_asker->shown.size(), 3);
    const auto &conflict = m_asker->shown[0];
    QCOMPARE(conflict.text,
        QStringLiteral("LNAME has been changed by another user.\n"
                       "Original Value: Smith\n"
                       "Your New Value: Smithers\n"
                       "Other User's Value: Smythe"));
    QCOMPARE(conflict.buttons, Asker::Buttons::Ok);
    QCOMPARE(conflict.icon, Asker::Icon::Information);
    const auto &question = m_asker->shown[1];
    QCOMPARE(question.text,
        QStringLiteral("Do you want to overwrite the other user's changes with your changes?"));
    QCOMPARE(question.buttons, Asker::Buttons::YesNo);
    QCOMPARE(question.icon, Asker::Icon::Exclamation);
    QCOMPARE(question.defaultButton, Asker::Button::No);
    QCOMPARE(m_asker->shown[2].kind, QStringLiteral("notice"));
    QCOMPARE(m_asker->shown[2].text, notice);
    QCOMPARE(stored(QStringLiteral("lname")), storedName);
    QCOMPARE(m_mineTable->text(QStringLiteral("lname")), shownName);
    QCOMPARE(m_mine->redraws, redraws);
}

void TstConflictSave::longTextAndLogicalConflictsShowOnlyTheName_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("mine");
    QTest::addColumn<QVariant>("other");
    QTest::addColumn<QString>("message");
    // The expected message ends after its first line: none of the values is listed.
    QTest::newRow("long text") << QStringLiteral("notes") << QVariant(QStringLiteral("my notes"))
                               << QVariant(QStringLiteral("their notes"))
                               << QStringLiteral("NOTES has been changed by another user.\n");
    // Both windows set the same value, and a conflict is still expected: what counts is that the
    // stored value changed since it was read, not that the two differ.
    QTest::newRow("logical") << QStringLiteral("newsletter") << QVariant(true) << QVariant(true)
                             << QStringLiteral("NEWSLETTER has been changed by another user.\n");
}

void TstConflictSave::longTextAndLogicalConflictsShowOnlyTheName()
{
    QFETCH(QString, field);
    QFETCH(QVariant, mine);
    QFETCH(QVariant, other);
    QFETCH(QString, message);
    m_mineTable->setValue(field, mine);
    m_otherTable->setValue(field, other);
    m_asker->answer(Asker::Button::Ok);
    m_asker->answer(Asker::Button::Yes);
    QCOMPARE(ConflictSave::save(*m_mine), Outcome::Overwritten);
    QCOMPARE(m_asker->texts(QStringLiteral("message")).first(), message);
    QCOMPARE(m_asker->texts(QStringLiteral("notice")), QStringList { QStringLiteral("Changes saved") });
}

void TstConflictSave::valuesAreWrittenByKind_data()
{
    using store::FieldKind;
    QTest::addColumn<store::FieldKind>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("text trimmed") << FieldKind::Text << QVariant(QStringLiteral("  Anna  "))
                                  << QStringLiteral("Anna");
    // Padding and rounding are both covered: 12.5 gains a digit, 3.14159 loses three.
    QTest::newRow("numeric two decimals") << FieldKind::Numeric << QVariant(12.5) << QStringLiteral("12.50");
    QTest::newRow("numeric rounds") << FieldKind::Numeric << QVariant(3.14159) << QStringLiteral("3.14");
    QTest::newRow("negative numeric") << FieldKind::Numeric << QVariant(-7.0) << QStringLiteral("-7.00");
    QTest::newRow("currency four decimals")
        << FieldKind::Currency << QVariant(3.5) << QStringLiteral("3.5000");
    // Day and month differ, so a swapped order would show: 7 March must give 03/07.
    QTest::newRow("date month first")
        << FieldKind::Date << QVariant(QDate(2026, 3, 7)) << QStringLiteral("03/07/2026");
    // An afternoon hour tests the 12-hour clock: 14:05:09 becomes 02:05:09 PM.
    QTest::newRow("date-time") << FieldKind::DateTime
                               << QVariant(QDateTime(QDate(2026, 12, 1), QTime(14, 5, 9)))
                               << QStringLiteral("12/01/2026 02:05:09 PM");
}

void TstConflictSave::valuesAreWrittenByKind()
{
    QFETCH(store::FieldKind, kind);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(ConflictText::value(kind, value), text);
}

void TstConflictSave::numericConflictMessage()
{
    const store::FieldDef price { QStringLiteral("price"), store::FieldKind::Numeric, 0 };
    // The three values stand in the order of the message: original 12.5, own 13.0, other user's
    // 7.25. The conflict is made by hand, so no save takes part.
    const store::FieldConflict conflict { QStringLiteral("price"), 12.5, 13.0, 7.25, true };
    QCOMPARE(ConflictText::message(price, conflict),
        QStringLiteral("PRICE has been changed by another user.\n"
                       "Original Value: 12.50\n"
                       "Your New Value: 13.00\n"
                       "Other User's Value: 7.25"));
}

// Runs without a GUI application. The moc file is included below because the class with Q_OBJECT
// is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TstConflictSave)
#include "tst_conflictsave.moc"
