// The template picker: the choice it holds, the marks it shows, and the answer it gives however it closes.

#include "Asker.h"
#include "DataFolder.h"
#include "LayoutSketch.h"
#include "TemplateChoice.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "additionalimages.h"
#include "templates.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using editor::TemplateChoice;
using editor::templates;

// Layouts are named by one-character codes, 1 to 9 and then A to C, and an answer is that code
// followed by t or f, such as 8t. The first tests exercise TemplateChoice alone. The later ones
// drive a shown picker by clicks and find its widgets by object name, so renaming option, sketch,
// yes, no, ok or selectpictures widgets breaks them. Each test builds its own picker, while the
// folders and the asker last for the whole run.
class TestTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void choiceMarks_data();
    void choiceMarks();
    void choiceAnswer_data();
    void choiceAnswer();
    void lowerCaseLetterIsNoLayout();

    void closedAtOnceAnswersWhatItWasGiven_data();
    void closedAtOnceAnswersWhatItWasGiven();
    void everyWayOfClosingAnswersTheSame_data();
    void everyWayOfClosingAnswersTheSame();
    void chooseWaitsForTheAnswer();
    void layoutOfSecondTabMarkedOnlyThere();
    void oneMarkAcrossBothTabs();
    void sketchClickMarksItsLayout();
    void selectPicturesFollowsTheFlag_data();
    void selectPicturesFollowsTheFlag();
    void marksSurviveAdditionalImages();
    void sketchShowsItsLayoutsSlots_data();
    void sketchShowsItsLayoutsSlots();
    void tabsStayStillWhenSelectPicturesAppears();
    void bigPictureStandsAboveOrBelowTheText_data();
    void bigPictureStandsAboveOrBelowTheText();

private:
    static QList<QRadioButton *> checkedLayouts(const templates &picker);
    static void closeModalSoon();

    // Declared before the asker, so that even without cleanupTestCase the asker is destroyed first
    // and the folders last.
    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
};

void TestTemplates::initTestCase()
{
    // The folders come first because the next call needs their data path.
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    m_asker = std::make_unique<ask::ScriptedAsker>();
}

void TestTemplates::cleanupTestCase()
{
    // Released in the reverse order of initTestCase, so the asker is gone before the folders are.
    m_asker.reset();
    m_folders.reset();
}

// Looks up every known code by object name through the whole picker, so both tabs are searched,
// and returns the checked options in code order. Comparing the result with a one-element list
// therefore proves two things at once: the expected option is checked and no other is.
QList<QRadioButton *> TestTemplates::checkedLayouts(const templates &picker)
{
    QList<QRadioButton *> checked;
    for (const QString &code : TemplateChoice::codes()) {
        auto *option = picker.findChild<QRadioButton *>(QStringLiteral("option") + code);
        // A code without an option is passed over here; the callers' comparison with the expected
        // option still fails if that one is not checked.
        if (option && option->isChecked())
            checked.append(option);
    }
    return checked;
}

// Closes the modal window that opens next, once the event loop runs it.
void TestTemplates::closeModalSoon()
{
    // Must be called before the modal window opens: the opening call blocks, and the zero timer
    // can then fire only inside that window's own event loop.
    QTimer::singleShot(0, qApp, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
}

void TestTemplates::choiceMarks_data()
{
    QTest::addColumn<QString>("whichpage");
    QTest::addColumn<QString>("extraimages");
    // The zero-based position of the code, or -1 when the code is unknown.
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("answer");

    using Answer = TemplateChoice::Marks::Answer;
    // The digits 1 to 9 take positions 0 to 8, so code 1 gives 0 and code 9 gives 8; the letters
    // follow, which puts C at 11.
    QTest::newRow("first layout, no page") << "1"
                                           << "f" << 0 << int(Answer::No);
    QTest::newRow("nine is the third of the second tab") << "9"
                                                         << "f" << 8 << int(Answer::No);
    QTest::newRow("last layout with the page") << "C"
                                               << "t" << 11 << int(Answer::Yes);
    // The two marks are worked out independently: Z gives no layout, yet t still gives Yes.
    QTest::newRow("unknown code leaves the options") << "Z"
                                                     << "t" << -1 << int(Answer::Yes);
    // The reverse case: 4 is still found at position 3, while x settles neither Yes nor No.
    QTest::newRow("unknown flag leaves Yes and No") << "4"
                                                    << "x" << 3 << int(Answer::Leave);
}

void TestTemplates::choiceMarks()
{
    QFETCH(QString, whichpage);
    QFETCH(QString, extraimages);
    QFETCH(int, layout);
    QFETCH(int, answer);
    const TemplateChoice::Marks marks = TemplateChoice(whichpage, extraimages).marks();
    QCOMPARE(marks.layout, layout);
    QCOMPARE(int(marks.answer), answer);
}

void TestTemplates::choiceAnswer_data()
{
    QTest::addColumn<QString>("whichpage");
    QTest::addColumn<QString>("extraimages");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("attach"); // -1 untouched, 0 No, 1 Yes
    QTest::addColumn<QString>("answer");

    // With nothing chosen and the flag untouched, the answer is the two given values joined: 7 and
    // f make 7f.
    QTest::newRow("as given") << "7"
                              << "f"
                              << "" << -1 << "7f";
    QTest::newRow("layout changed") << "7"
                                    << "f"
                                    << "B" << -1 << "Bf";
    QTest::newRow("Yes chosen") << "3"
                                << "f"
                                << "" << 1 << "3t";
    // Both halves replaced: A becomes 2 and t becomes f, so nothing of the given At remains.
    QTest::newRow("No chosen after t") << "A"
                                       << "t"
                                       << "2" << 0 << "2f";
    // Unlike marks(), which can leave the question open, an answer always ends in t or f here, and
    // a flag that is not t counts as f.
    QTest::newRow("flag other than t answers f") << "5"
                                                 << ""
                                                 << "" << -1 << "5f";
    // Codes are case-sensitive, so choosing b is ignored and the earlier 6 stays, giving 6t.
    QTest::newRow("unknown layout is not chosen") << "6"
                                                  << "t"
                                                  << "b" << -1 << "6t";
}

void TestTemplates::choiceAnswer()
{
    QFETCH(QString, whichpage);
    QFETCH(QString, extraimages);
    QFETCH(QString, chosen);
    QFETCH(int, attach);
    QFETCH(QString, answer);
    TemplateChoice choice(whichpage, extraimages);
    // An empty value means the row makes no choice at all, which is different from choosing an
    // unknown code.
    if (!chosen.isEmpty())
        choice.chooseLayout(chosen);
    // -1 skips the call so that the given flag is tested as it stands; 0 passes false and 1 passes
    // true.
    if (attach >= 0)
        choice.setAttachImages(attach == 1);
    QCOMPARE(choice.answer(), answer);
}

void TestTemplates::lowerCaseLetterIsNoLayout()
{
    QCOMPARE(TemplateChoice::indexOf("a"), -1);
    QCOMPARE(TemplateChoice::indexOf("A"), 9);
    // The tenth layout is A, not 10: a code is a single character.
    QCOMPARE(TemplateChoice::indexOf("10"), -1);
    // Code 9 has index 8. The first tab holds indexes 0 to 5, so 8 falls on tab 1, at place 8 - 6
    // = 2.
    QCOMPARE(TemplateChoice::tabOf(TemplateChoice::indexOf("9")), 1);
    QCOMPARE(TemplateChoice::placeOnTab(TemplateChoice::indexOf("9")), 2);
}

void TestTemplates::closedAtOnceAnswersWhatItWasGiven_data()
{
    QTest::addColumn<QString>("whichpage");
    QTest::addColumn<QString>("extraimages");
    QTest::addColumn<QString>("answer");
    QTest::newRow("seven without the page") << "7"
                                            << "f"
                                            << "7f";
    QTest::newRow("C with the page") << "C"
                                     << "t"
                                     << "Ct";
    QTest::newRow("first layout") << "1"
                                  << "f"
                                  << "1f";
}

void TestTemplates::closedAtOnceAnswersWhatItWasGiven()
{
    QFETCH(QString, whichpage);
    QFETCH(QString, extraimages);
    QFETCH(QString, answer);
    // The picker lives on the stack, so its answer can still be read after the window has closed.
    templates picker(whichpage, extraimages, testContext());
    picker.show();
    QTest::mouseClick(picker.findChild<QPushButton *>("ok"), Qt::LeftButton);
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.answer(), answer);
}

void TestTemplates::everyWayOfClosingAnswersTheSame_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape") << "escape";
}

// Starts from 2f and changes both halves before closing, so a way of closing that dropped the
// changes would answer 2f instead of 8t.
void TestTemplates::everyWayOfClosingAnswersTheSame()
{
    QFETCH(QString, how);
    templates picker("2", "f", testContext());
    picker.show();
    // Option 8 has index 7 and sits on the second tab, which must be in front before the option
    // can be clicked.
    picker.findChild<QTabWidget *>()->setCurrentIndex(1);
    QTest::mouseClick(picker.findChild<QRadioButton *>("option8"), Qt::LeftButton);
    QTest::mouseClick(picker.findChild<QRadioButton *>("yes"), Qt::LeftButton);
    if (how == "ok")
        QTest::mouseClick(picker.findChild<QPushButton *>("ok"), Qt::LeftButton);
    else if (how == "close")
        QVERIFY(picker.close());
    else
        QTest::keyClick(&picker, Qt::Key_Escape);
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.answer(), QStringLiteral("8t"));
}

void TestTemplates::chooseWaitsForTheAnswer()
{
    // Queued before choose(), which does not return until the picker is closed.
    closeModalSoon(); // the close box of the picker
    QCOMPARE(templates::choose(nullptr, "9", "t", testContext()), QStringLiteral("9t"));
}

void TestTemplates::layoutOfSecondTabMarkedOnlyThere()
{
    templates picker("9", "f", testContext());
    picker.show();
    auto *tabs = picker.findChild<QTabWidget *>();
    // The picker opens on the first tab even when the given layout is on the second, so at first
    // no checked option is in view.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Templates Page 1"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Templates Page 2"));
    for (QRadioButton *option : tabs->widget(0)->findChildren<QRadioButton *>())
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    const QList<QRadioButton *> secondTab = tabs->widget(1)->findChildren<QRadioButton *>();
    QCOMPARE(secondTab.size(), 6);
    QCOMPARE(checkedLayouts(picker), { picker.findChild<QRadioButton *>("option9") });
    // The same place that placeOnTab gives for code 9; this relies on the options being children
    // of the tab in code order.
    QCOMPARE(secondTab.indexOf(picker.findChild<QRadioButton *>("option9")), 2);
}

void TestTemplates::tabsStayStillWhenSelectPicturesAppears()
{
    templates picker("1", "f", testContext());
    picker.show();
    // The geometry is taken only once the window is exposed, so that the first layout pass is not
    // mistaken for a shift.
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto *tabs = picker.findChild<QTabWidget *>();
    const QRect before = tabs->geometry();
    auto *yes = picker.findChild<QRadioButton *>(QStringLiteral("yes"));
    QVERIFY(yes);
    QTest::mouseClick(yes, Qt::LeftButton);
    QVERIFY(picker.findChild<QPushButton *>(QStringLiteral("selectpictures"))->isVisible());
    // Showing a button posts a layout request; it has to be processed before comparing, or the
    // tabs would seem still merely because nothing had been laid out again.
    QCoreApplication::processEvents();
    QCOMPARE(tabs->geometry(), before);
}

// Qt makes radio buttons exclusive only among siblings, and the two tabs are separate parents, so
// exclusivity across them has to be kept by the picker. Choosing B and then 4 must uncheck B on
// the tab that is out of sight.
void TestTemplates::oneMarkAcrossBothTabs()
{
    templates picker("1", "f", testContext());
    picker.show();
    auto *tabs = picker.findChild<QTabWidget *>();
    tabs->setCurrentIndex(1);
    QTest::mouseClick(picker.findChild<QRadioButton *>("optionB"), Qt::LeftButton);
    tabs->setCurrentIndex(0);
    QTest::mouseClick(picker.findChild<QRadioButton *>("option4"), Qt::LeftButton);
    QCOMPARE(checkedLayouts(picker), { picker.findChild<QRadioButton *>("option4") });
    QCOMPARE(picker.answer(), QStringLiteral("4f"));
    // A sketch carries a mark of its own besides the radio button, so both sketches are checked as
    // well.
    QVERIFY(picker.findChild<editor::LayoutSketch *>("sketch4")->isMarked());
    QVERIFY(!picker.findChild<editor::LayoutSketch *>("sketchB")->isMarked()); // no stale mark
}

void TestTemplates::sketchClickMarksItsLayout()
{
    templates picker("1", "f", testContext());
    picker.show();
    picker.findChild<QTabWidget *>()->setCurrentIndex(1);
    auto *sketch = picker.findChild<editor::LayoutSketch *>("sketchB");
    QVERIFY(sketch->isVisible());
    // Aims at the middle of the drawn page, in the sketch's own coordinates, rather than at the
    // widget's centre.
    QTest::mouseClick(sketch, Qt::LeftButton, {}, sketch->pageRect().center());
    QCOMPARE(checkedLayouts(picker), { picker.findChild<QRadioButton *>("optionB") });
    QCOMPARE(picker.answer(), QStringLiteral("Bf"));
}

void TestTemplates::selectPicturesFollowsTheFlag_data()
{
    QTest::addColumn<QString>("extraimages");
    QTest::addColumn<bool>("yes");
    QTest::newRow("t: Yes and the button from the start") << "t" << true;
    QTest::newRow("f: No and no button") << "f" << false;
}

void TestTemplates::selectPicturesFollowsTheFlag()
{
    QFETCH(QString, extraimages);
    QFETCH(bool, yes);
    templates picker("3", extraimages, testContext());
    auto *selectPictures = picker.findChild<QPushButton *>("selectpictures");
    QCOMPARE(selectPictures->text(), QStringLiteral(" Select Pictures"));
    // isVisible() is false for a child of a hidden window, so the button's visibility is tested
    // only after this.
    picker.show();
    QCOMPARE(picker.findChild<QRadioButton *>("yes")->isChecked(), yes);
    QCOMPARE(picker.findChild<QRadioButton *>("no")->isChecked(), !yes);
    QCOMPARE(selectPictures->isVisible(), yes);

    // Clicks whichever answer is not set, so each row covers one direction of the switch.
    QTest::mouseClick(picker.findChild<QRadioButton *>(yes ? "no" : "yes"), Qt::LeftButton);
    QCOMPARE(selectPictures->isVisible(), !yes); // at once
}

void TestTemplates::marksSurviveAdditionalImages()
{
    templates picker("2", "f", testContext());
    picker.show();
    picker.findChild<QTabWidget *>()->setCurrentIndex(1);
    QTest::mouseClick(picker.findChild<QRadioButton *>("optionA"), Qt::LeftButton);
    QTest::mouseClick(picker.findChild<QRadioButton *>("yes"), Qt::LeftButton);

    bool opened = false;
    // Runs inside the modal window's event loop, started by the click below. Capturing a local by
    // reference is sound because that click returns only after the window has closed. A window
    // with the wrong name is closed too, so the test fails on the flag instead of hanging.
    QTimer::singleShot(0, qApp, [&opened] {
        QWidget *modal = QApplication::activeModalWidget();
        opened = modal && modal->objectName() == QLatin1String("additionalimages");
        if (modal)
            modal->close();
    });
    QTest::mouseClick(picker.findChild<QPushButton *>("selectpictures"), Qt::LeftButton);
    QVERIFY(opened);

    // Sent directly, so the picker handles it before the checks whatever the window system
    // reports. The marks must still be A and Yes afterwards, not the 2 and f the picker was built
    // with.
    QEvent activation(QEvent::ActivationChange); // the picker regains focus
    QApplication::sendEvent(&picker, &activation);
    picker.activateWindow();
    QCOMPARE(checkedLayouts(picker), { picker.findChild<QRadioButton *>("optionA") });
    QVERIFY(picker.findChild<QRadioButton *>("yes")->isChecked());
    QVERIFY(picker.findChild<QPushButton *>("selectpictures")->isVisible());
    QVERIFY(picker.close());
    QCOMPARE(picker.answer(), QStringLiteral("At"));
}

void TestTemplates::sketchShowsItsLayoutsSlots_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("sideColumns");
    // Each entry is the code, its number of pictures of either size, and its number of side
    // columns.
    const QList<std::tuple<const char *, int, int>> layouts { { "1", 4, 2 }, { "2", 4, 1 }, { "3", 6, 0 },
        { "4", 4, 3 }, { "5", 0, 3 }, { "6", 0, 0 }, { "7", 1, 0 }, { "8", 1, 0 }, { "9", 2, 0 },
        { "A", 2, 0 }, { "B", 1, 1 }, { "C", 4, 1 } };
    for (const auto &[code, pictures, sides] : layouts)
        QTest::newRow(code) << QString::fromLatin1(code) << pictures << sides;
}

void TestTemplates::sketchShowsItsLayoutsSlots()
{
    QFETCH(QString, code);
    QFETCH(int, pictures);
    QFETCH(int, sideColumns);
    using Kind = editor::LayoutSketch::Kind;
    int pictureCount = 0, sideCount = 0, headlines = 0;
    for (const auto &block : editor::LayoutSketch::blocksFor(code)) {
        // Each comparison adds 0 or 1. A big picture counts as a picture, which is why layout 7
        // expects one.
        pictureCount += block.kind == Kind::Picture || block.kind == Kind::BigPicture;
        sideCount += block.kind == Kind::SideText;
        headlines += block.kind == Kind::Headline;
        // Places are fractions of the page, so every block has to lie within the unit square.
        QVERIFY(QRectF(0, 0, 1, 1).contains(block.place));
    }
    QCOMPARE(pictureCount, pictures);
    QCOMPARE(sideCount, sideColumns);
    // Every layout has exactly one headline, so this needs no column in the table.
    QCOMPARE(headlines, 1);
}

void TestTemplates::bigPictureStandsAboveOrBelowTheText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("pictureOnTop");
    QTest::newRow("7: picture on top") << "7" << true;
    QTest::newRow("8: picture at the bottom") << "8" << false;
}

void TestTemplates::bigPictureStandsAboveOrBelowTheText()
{
    QFETCH(QString, code);
    QFETCH(bool, pictureOnTop);
    using Kind = editor::LayoutSketch::Kind;
    // -1 stands for not found; a layout lacking either block then fails the check after the loop
    // instead of passing the comparison by chance.
    qreal pictureTop = -1, textTop = -1;
    for (const auto &block : editor::LayoutSketch::blocksFor(code)) {
        if (block.kind == Kind::BigPicture)
            pictureTop = block.place.top();
        if (block.kind == Kind::Text)
            textTop = block.place.top();
    }
    QVERIFY(pictureTop >= 0 && textTop >= 0);
    // Tops grow downwards, so the smaller one is higher on the page: true is expected for 7 and
    // false for 8.
    QCOMPARE(pictureTop < textTop, pictureOnTop);
}

QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
