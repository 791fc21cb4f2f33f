// The newsletter editor: the text boxes: headline, side and main texts, their limits, the fit line, edits
// reaching the table.
#include "ContactDetailsFixture.h"
#include "TestRender.h"

using editor::contactdetails;
using editor::LayoutPage;
using namespace contactdetailstest;

class tst_contactdetails_texts : public ContactDetailsFixture
{
    Q_OBJECT

private slots:
    void init() { openEditor(); }
    void cleanup() { closeEditor(); }

    void headlineTypedOnPageOneShowsOnPageFive();
    void sideTextTwoSurvivesLayoutWithoutIt();
    void headlineTakesALongLineAndIsNeverRewritten();
    void boxesTakeNoMoreThanTheirField();
    void textBeyondTheLimitIsLeftOut();
    void tooLongStoredTextIsShownCutAndKept();
    void endlessWordDoesNotFreeze();
    void fitLineFollowsTheTyping();
    void pendingEditsReachTheTable_data();
    void pendingEditsReachTheTable();
    void editsStoredWhenAnotherWindowChangedTheRecord_data();
    void editsStoredWhenAnotherWindowChangedTheRecord();
    void activationMakesNewsletterCurrent();
    void headlineFollowsWhatAnotherInstanceStored_data();
    void headlineFollowsWhatAnotherInstanceStored();
};

void tst_contactdetails_texts::headlineTypedOnPageOneShowsOnPageFive()
{
    editor::BoundLineEdit *headline = m_editor->page(0)->headline();
    headline->selectAll();
    QTest::keyClicks(headline, QStringLiteral("Summer at the Lake"));
    m_editor->applyTemplateAnswer(QStringLiteral("5f"));
    QCOMPARE(m_editor->currentPage(), m_editor->page(4));
    QCOMPARE(m_editor->page(4)->headline()->text(), QStringLiteral("Summer at the Lake"));
    QCOMPARE(m_editor->page(11)->headline()->text(), QStringLiteral("Summer at the Lake"));
}

void tst_contactdetails_texts::sideTextTwoSurvivesLayoutWithoutIt()
{
    editor::BoundTextEdit *side = m_editor->page(0)->sideText(2);
    side->selectAll();
    QTest::keyClicks(side, QStringLiteral("Bake sale on Friday"));
    m_editor->applyTemplateAnswer(QStringLiteral("2f"));
    QVERIFY(!m_editor->currentPage()->sideText(2));
    QCOMPARE(m_editor->state().field(QStringLiteral("sidetwo")), QStringLiteral("Bake sale on Friday"));
    m_editor->applyTemplateAnswer(QStringLiteral("1f"));
    QCOMPARE(m_editor->currentPage()->sideText(2)->toPlainText(), QStringLiteral("Bake sale on Friday"));
    m_editor->applyTemplateAnswer(QStringLiteral("4f")); // a page shown for the first time since
    QCOMPARE(m_editor->currentPage()->sideText(2)->toPlainText(), QStringLiteral("Bake sale on Friday"));
}

// A headline of a whole line: typing at its start goes in where the cursor is, the cursor stays
// there, and what is stored is what the box shows.
void tst_contactdetails_texts::headlineTakesALongLineAndIsNeverRewritten()
{
    editor::BoundLineEdit *headline = m_editor->page(0)->headline();
    const QString line
        = QStringLiteral("The Smith Family Christmas Letter, with all the news of the year from "
                         "Anna, Ben and Grandma");
    QVERIFY(line.size() > 90);
    headline->setFocus();
    headline->selectAll();
    QTest::keyClicks(headline, line);
    QCOMPARE(headline->text(), line);
    QTest::keyClick(headline, Qt::Key_Home);
    QTest::keyClicks(headline, QStringLiteral("Our "));
    QCOMPARE(headline->text(), QStringLiteral("Our ") + line);
    QCOMPARE(headline->cursorPosition(), 4);
    QCOMPARE(m_editor->state().field(QStringLiteral("title1")), headline->text());
    QVERIFY(m_editor->storePending());
    QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("title1")),
        QStringLiteral("Our ") + line);
}

void tst_contactdetails_texts::boxesTakeNoMoreThanTheirField()
{
    editor::BoundLineEdit *headline = m_editor->page(0)->headline();
    QVERIFY(headline->maxLength() >= 120);
    headline->setFocus();
    headline->selectAll();
    const QString tooLong(headline->maxLength() + 10, QLatin1Char('x'));
    QTest::keyClicks(headline, tooLong);
    QCOMPARE(headline->text().size(), headline->maxLength());
    QCOMPARE(m_editor->state().field(QStringLiteral("title1")), headline->text());
    QCOMPARE(m_asker->texts(QStringLiteral("notice")).size(), 10);
    QVERIFY(m_asker->texts(QStringLiteral("notice"))
                .first()
                .startsWith(QStringLiteral("The headline takes at most")));
    for (editor::TitleBox *box : m_editor->page(0)->findChildren<editor::TitleBox *>())
        QCOMPARE(box->combo()->lineEdit()->maxLength(), 30);
    QCOMPARE(m_editor->page(0)->mainText()->limit(), editor::EditorState::longTextLimit);
}

// Pasting a whole book: the box keeps what it takes, says so, and stays usable.
void tst_contactdetails_texts::textBeyondTheLimitIsLeftOut()
{
    editor::BoundTextEdit *text = m_editor->page(0)->mainText();
    const QString line = QStringLiteral("A line of the family's news, as long as lines are in a letter.\n");
    QString book;
    while (book.size() < text->limit() + 500)
        book += line;
    text->selectAll();
    text->insertPlainText(book);
    QCOMPARE(text->toPlainText().size(), text->limit());
    QCOMPARE(text->toPlainText(), book.left(text->limit()));
    QCOMPARE(m_editor->state().field(QStringLiteral("memo1")), text->toPlainText());
    QCOMPARE(m_asker->texts(QStringLiteral("notice")).size(), 1);
    QVERIFY(m_asker->texts(QStringLiteral("notice")).first().contains(QStringLiteral("left out")));
    QTest::keyClicks(text, QStringLiteral("more")); // refused too: still the limit, and no crash
    QCOMPARE(text->toPlainText().size(), text->limit());
}

void tst_contactdetails_texts::tooLongStoredTextIsShownCutAndKept()
{
    m_editor.reset();
    // One paragraph of words, longer than any box takes, as another program might have stored it.
    QString huge;
    while (huge.size() < editor::EditorState::longTextLimit + 1000)
        huge += QStringLiteral("word ");
    {
        store::DataView view(m_folders->data());
        store::Table &newsletter = view.open(QStringLiteral("newsletter"));
        newsletter.setValue(QStringLiteral("memo1"), huge);
    }
    m_editor = std::make_unique<contactdetails>(testContext());
    m_editor->show();
    editor::BoundTextEdit *text = m_editor->page(0)->mainText();
    QCOMPARE(text->toPlainText().size(), text->limit());
    QVERIFY(text->isReadOnly());
    QVERIFY(!text->toolTip().isEmpty());
    QVERIFY(m_editor->storePending());
    QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("memo1")), huge);
}

// Only the shown page follows each keystroke; another page shows the same text once it is shown.
// A stored text of one endless "word" (a pasted code): shown at once, unwrapped, nothing lost.
void tst_contactdetails_texts::endlessWordDoesNotFreeze()
{
    m_editor.reset();
    const QString code(editor::EditorState::longTextLimit - 10, QLatin1Char('x'));
    {
        store::DataView view(m_folders->data());
        view.open(QStringLiteral("newsletter")).setValue(QStringLiteral("memo1"), code);
    }
    m_editor = std::make_unique<contactdetails>(testContext());
    m_editor->show();
    QCoreApplication::processEvents();
    editor::BoundTextEdit *text = m_editor->page(0)->mainText();
    QCOMPARE(text->toPlainText(), code);
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!text->isReadOnly());
}

// The line under the main text says how much will not print, a moment after the typing pauses, and
// goes when the text fits again (or a layout with more room is chosen).
void tst_contactdetails_texts::fitLineFollowsTheTyping()
{
    editor::BoundTextEdit *text = m_editor->page(0)->mainText();
    QLabel *line = m_editor->page(0)->fitLine();
    QTRY_VERIFY(!m_editor->fit().isMeasuring());
    QCOMPARE(line->text(), QString()); // the installed letter fits
    QString letter;
    for (int i = 0; i < 600; ++i)
        letter += QStringLiteral("We went to the lake again and the children learnt to sail. ");
    text->selectAll();
    text->insertPlainText(letter);
    QCOMPARE(line->text(), QString()); // not on the keystroke itself
    QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(QStringLiteral("will not print")), 10000);
    QVERIFY(line->isVisible());
    // 7,200 words, of which one page prints well under 1,500 (the text takes the room of the photo
    // frames, as none is chosen): the count is of the whole letter.
    const int leftOut = line->text().section(QLatin1Char(' '), 1, 1).toInt();
    QVERIFY2(leftOut > 5700 && leftOut < 7200, qPrintable(line->text()));
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("Short and sweet."));
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), QString(), 10000);
}

void tst_contactdetails_texts::pendingEditsReachTheTable_data()
{
    QTest::addColumn<QString>("point");
    QTest::newRow("panel's Preview / Print") << "preview";
    QTest::newRow("Preview / Print to Contacts") << "contacts";
    QTest::newRow("Exit ends the run") << "exit";
    QTest::newRow("main window closed from outside") << "close";
}

void tst_contactdetails_texts::pendingEditsReachTheTable()
{
    QFETCH(QString, point);
    shell::MainWindow window;
    auto *editor = static_cast<contactdetails *>(contactdetails::create(&window, testContext()));
    window.setCentralWidget(editor);
    window.show();
    editor->page(0)->mainText()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->page(0)->mainText(), QStringLiteral(" See you soon."));
    const QString typed = editor->state().field(QStringLiteral("memo1"));
    QVERIFY(typed.endsWith(QStringLiteral("See you soon.")));
    QVERIFY(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("memo1")) != typed);
    if (point == QLatin1String("preview")) {
        editor->button(QStringLiteral(" Preview / Print"))->click();
        editor->printPanel()->previewButton()->click();
        QCOMPARE(editor->dataView().currentName(), QStringLiteral("newsletter"));
    } else if (point == QLatin1String("contacts")) {
        editor->button(QStringLiteral(" Preview / Print"))->click();
        editor->printPanel()->contactsButton()->click();
    } else if (point == QLatin1String("exit")) {
        window.announceEnd();
    } else {
        // Closing from outside ends the program's event loop: run it, as the program does.
        QTimer::singleShot(0, &window, &QWidget::close);
        QCoreApplication::exec();
    }
    QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("memo1")), typed);
    QVERIFY(!editor->state().hasPending());
}

void tst_contactdetails_texts::editsStoredWhenAnotherWindowChangedTheRecord_data()
{
    QTest::addColumn<QString>("otherField");
    QTest::addColumn<QString>("expectedHeadline");
    QTest::newRow("a border picture chosen meanwhile") << "themepic1"
                                                       << "Typed here";
    QTest::newRow("the headline changed elsewhere too") << "title1"
                                                        << "Typed here";
}

void tst_contactdetails_texts::editsStoredWhenAnotherWindowChangedTheRecord()
{
    QFETCH(QString, otherField);
    QFETCH(QString, expectedHeadline);
    editor::BoundLineEdit *headline = m_editor->page(0)->headline();
    headline->selectAll();
    QTest::keyClicks(headline, QStringLiteral("Typed here"));
    {
        store::DataView other(m_folders->data()); // as the border-pictures window writes, unbuffered
        other.open(QStringLiteral("newsletter")).setValue(otherField, QStringLiteral("/elsewhere.jpg"));
    }
    QVERIFY(m_editor->storePending());
    QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("title1")),
        expectedHeadline);
    if (otherField != QLatin1String("title1"))
        QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), otherField),
            QStringLiteral("/elsewhere.jpg"));
    QVERIFY(!m_editor->state().hasPending());
}

void tst_contactdetails_texts::activationMakesNewsletterCurrent()
{
    m_editor->dataView().select(QStringLiteral("contacts"));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_editor->dataView().select(QStringLiteral("contacts"));
    m_editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    QCOMPARE(m_editor->dataView().currentName(), QStringLiteral("newsletter"));
}

void tst_contactdetails_texts::headlineFollowsWhatAnotherInstanceStored_data()
{
    QTest::addColumn<bool>("anotherProgram"); // else another window of this one, which sends a notice
    QTest::addColumn<bool>("typedHere");
    QTest::newRow("another instance, box untouched") << true << false;
    QTest::newRow("another window, box untouched") << false << false;
    QTest::newRow("another instance, box typed in keeps its text") << true << true;
}

// Two instances on one data folder: when one stores a new headline, the other's box shows it once it is
// activated (or at once on the store's notice, for a window of the same instance), unless that box holds
// typing of its own.
void tst_contactdetails_texts::headlineFollowsWhatAnotherInstanceStored()
{
    QFETCH(bool, anotherProgram);
    QFETCH(bool, typedHere);
    editor::BoundLineEdit *headline = m_editor->page(0)->headline();
    editor::BoundTextEdit *main = m_editor->page(0)->mainText();
    if (typedHere) {
        headline->selectAll();
        QTest::keyClicks(headline, QStringLiteral("Typed here"));
    }
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    if (anotherProgram) {
        auto writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(store::tableFile(m_folders->data(), QStringLiteral("newsletter")));
        QVERIFY(writer.open());
        QSqlQuery update(writer);
        QVERIFY(update.exec(QStringLiteral(
            "UPDATE newsletter SET title1 = 'Stored by A', memo1 = 'Text by A' WHERE recno = 1")));
        QCOMPARE(update.numRowsAffected(), 1);
        writer.close();
    } else {
        store::DataView view(m_folders->data());
        store::Table &newsletter = view.open(QStringLiteral("newsletter"));
        newsletter.setValue(QStringLiteral("title1"), QStringLiteral("Stored by A"));
        newsletter.setValue(QStringLiteral("memo1"), QStringLiteral("Text by A"));
        QTRY_COMPARE(headline->text(), QStringLiteral("Stored by A"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    m_editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    QCOMPARE(headline->text(), typedHere ? QStringLiteral("Typed here") : QStringLiteral("Stored by A"));
    QCOMPARE(main->toPlainText(), QStringLiteral("Text by A"));
    QCOMPARE(m_editor->state().field(QStringLiteral("title1")), headline->text());
    QVERIFY(m_editor->storePending());
    QCOMPARE(storedField(m_folders->data(), QStringLiteral("newsletter"), QStringLiteral("title1")),
        headline->text());
}

QTEST_MAIN(tst_contactdetails_texts)
#include "tst_contactdetails_texts.moc"
