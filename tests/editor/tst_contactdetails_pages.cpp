// The newsletter editor: the layout pages: what each holds, the print panel, the template and theme answers,
// the sketches, small screens.
#include "ContactDetailsFixture.h"
#include "TestRender.h"

using editor::contactdetails;
using editor::LayoutPage;
using namespace contactdetailstest;

// Checks how the editor's twelve layout pages are built, chosen, filled and measured, along with
// the print panel, colour and border settings around them. The usual path is
// applyTemplateAnswer(), which takes a layout code followed by "t" or "f" for the extra page, and
// then a look at currentPage(). The pages show one shared newsletter, so text typed on one turns
// up on another when that one is shown. Page indexes count from 0, while side texts, picture slots
// and title tables count from 1. Each test function gets a fresh editor from init(), once for each
// data row.
class tst_contactdetails_pages : public ContactDetailsFixture
{
    Q_OBJECT

private slots:
    void init() { openEditor(); }
    void cleanup() { closeEditor(); }

    void opensOnPageOneWithPanelHidden();
    void pagesHoldWhatTheirLayoutHas_data();
    void pagesHoldWhatTheirLayoutHas();
    void templateAnswerShowsItsPage_data();
    void templateAnswerShowsItsPage();
    void printPanelVisibility_data();
    void printPanelVisibility();
    void hiddenPagesCatchUpWhenShown();
    void pageStandsAsItsSketchAndPrintedPage_data();
    void pageStandsAsItsSketchAndPrintedPage();
    void currentLayoutShowsBesideSelectTemplate();
    void fitsASmallScreen();
    void fitsASmallScreenWithTheLongestTitles();
    void borderSamplesFollowTheChosenPictures();
    void noColourGoesToTheContactBookAsASpace();
    void borderAnswerSetsTheFlag();
};

void tst_contactdetails_pages::opensOnPageOneWithPanelHidden()
{
    QCOMPARE(m_editor->objectName(), QStringLiteral("contactdetails"));
    QCOMPARE(m_editor->pageCount(), 12);
    QCOMPARE(m_editor->currentPage(), m_editor->page(0));
    QVERIFY(m_editor->page(0)->isVisible());
    QVERIFY(!m_editor->page(1)->isVisible());
    QVERIFY(!m_editor->printPanel()->isVisible());
    // These settings are read by name through QObject::property(), so the names themselves are
    // under test here, not just the getters used elsewhere.
    QCOMPARE(m_editor->property("whichpage").toString(), QStringLiteral("1"));
    QCOMPARE(m_editor->property("extraimages").toString(), QStringLiteral("f"));
    QCOMPARE(m_editor->property("swhatbackcolor").toString(), QStringLiteral("blue"));
    // Empty means that the border question has not been answered yet; an answer turns it into "t"
    // or "f".
    QCOMPARE(m_editor->property("tborder").toString(), QString());
    QCOMPARE(m_editor->property("picturelocation").toString(), QString());
    QCOMPARE(m_editor->dataView().currentName(), QStringLiteral("newsletter"));
    QCOMPARE(m_editor->page(0)->headline()->text(), QStringLiteral("The Family News"));
    QCOMPARE(m_editor->page(0)->tabs()->currentIndex(), 0);
    QCOMPARE(m_editor->page(0)->tabs()->tabText(0), QStringLiteral("Side Column"));
    const QStringList commands { "  Contact Book", "  Ideas", " Preview / Print", " Email",
        " Select Template", " Help" };
    // The label is given as the failure message, so a button that cannot be found is named in the
    // test's output.
    for (const QString &text : commands)
        QVERIFY2(m_editor->button(text), qPrintable(text));
}

void tst_contactdetails_pages::pagesHoldWhatTheirLayoutHas_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QList<int>>("sideTexts");
    QTest::addColumn<QList<int>>("pictureSlots");
    QTest::addColumn<QList<int>>("titleBoxes"); // how many boxes of table 1, 2 and 3

    // The row name starts with the layout's code, while the first value is the page's index: code
    // 1 is index 0, A is 9 and C is 11.
    QTest::newRow("1: side column and images")
        << 0 << QStringList { "Side Column", "Images" } << QList<int> { 1, 2 } << QList<int> { 1, 2, 3, 4 }
        << QList<int> { 1, 1, 1 };
    // The box counts 1, 0, 1 mean that this page has no box for title table 2, just as it has no
    // second side text.
    QTest::newRow("2: side one only") << 1 << QStringList { "Side Column", "Images" } << QList<int> { 1 }
                                      << QList<int> { 1, 2, 3, 4 } << QList<int> { 1, 0, 1 };
    QTest::newRow("3: six pictures on two tabs")
        << 2 << QStringList { "Images 1", "Images 2" } << QList<int> {} << QList<int> { 1, 2, 3, 4, 5, 6 }
        << QList<int> { 0, 0, 1 };
    // Table 3 counts 2 because each of the two tabs carries its own box for the same title.
    QTest::newRow("4: title three on both tabs")
        << 3 << QStringList { "Side Column", "Images" } << QList<int> { 1, 2, 3 } << QList<int> { 1, 2, 3, 4 }
        << QList<int> { 1, 1, 2 };
    QTest::newRow("5: three side texts, no pictures")
        << 4 << QStringList {} << QList<int> { 1, 2, 3 } << QList<int> {} << QList<int> { 1, 1, 1 };
    QTest::newRow("6: main text only")
        << 5 << QStringList {} << QList<int> {} << QList<int> {} << QList<int> { 0, 0, 0 };
    QTest::newRow("7: one picture") << 6 << QStringList {} << QList<int> {} << QList<int> { 1 }
                                    << QList<int> { 0, 0, 0 };
    QTest::newRow("A: two pictures and title three")
        << 9 << QStringList {} << QList<int> {} << QList<int> { 1, 2 } << QList<int> { 0, 0, 1 };
    QTest::newRow("B: side one and one picture")
        << 10 << QStringList {} << QList<int> { 1 } << QList<int> { 1 } << QList<int> { 1, 0, 0 };
    QTest::newRow("C: side one and four pictures")
        << 11 << QStringList {} << QList<int> { 1 } << QList<int> { 1, 2, 3, 4 } << QList<int> { 1, 0, 1 };
}

void tst_contactdetails_pages::pagesHoldWhatTheirLayoutHas()
{
    QFETCH(int, page);
    QFETCH(QStringList, tabs);
    QFETCH(QList<int>, sideTexts);
    QFETCH(QList<int>, pictureSlots);
    QFETCH(QList<int>, titleBoxes);
    const LayoutPage *shown = m_editor->page(page);
    QStringList tabTexts;
    // A page without tabs returns null from tabs(). The loop then never starts, and the empty list
    // matches the row's empty list.
    for (int i = 0; shown->tabs() && i < shown->tabs()->count(); ++i)
        tabTexts << shown->tabs()->tabText(i);
    QCOMPARE(tabTexts, tabs);
    QList<int> sides, shownSlots;
    for (int k = 1; k <= 3; ++k) {
        // A side text the layout lacks comes back as null, so the numbers collected are those
        // present, in rising order.
        if (const editor::BoundTextEdit *side = shown->sideText(k)) {
            sides << k;
            QCOMPARE(side->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
    }
    // Asks for all six numbers whatever the layout, so a slot too many fails the comparison as
    // surely as a missing one.
    for (int n = 1; n <= 6; ++n) {
        if (shown->pictureSlot(n))
            shownSlots << n;
    }
    QCOMPARE(sides, sideTexts);
    QCOMPARE(shownSlots, pictureSlots);
    QList<int> boxes;
    // Gives three counts in table order, with 0 for a table that has no box on this page.
    for (int k = 1; k <= 3; ++k)
        boxes << int(shown->titleBoxes(k).size());
    QCOMPARE(boxes, titleBoxes);
}

void tst_contactdetails_pages::templateAnswerShowsItsPage_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("extraimages");
    // "C" picks the page at index 11 and "t" goes to extraimages.
    QTest::newRow("C with the extra page shows page 12") << "Ct" << 11 << "t";
    QTest::newRow("A without it shows page 10") << "Af" << 9 << "f";
    QTest::newRow("9 shows page 9") << "9f" << 8 << "f";
    // Codes are case-sensitive. The letter "c" is still stored in whichpage, but the page shown
    // stays at index 0.
    QTest::newRow("a lower-case letter is no code: page stays") << "cf" << 0 << "f";
}

void tst_contactdetails_pages::templateAnswerShowsItsPage()
{
    QFETCH(QString, answer);
    QFETCH(int, page);
    QFETCH(QString, extraimages);
    // The panel is opened first, so that the last check shows the answer closing it, even when the
    // code picks no page.
    m_editor->button(QStringLiteral(" Preview / Print"))->click();
    m_editor->applyTemplateAnswer(answer);
    QCOMPARE(m_editor->whichpage(), answer.left(1));
    QCOMPARE(m_editor->extraimages(), extraimages);
    QCOMPARE(m_editor->currentPage(), m_editor->page(page));
    QVERIFY(!m_editor->printPanel()->isVisible());
}

void tst_contactdetails_pages::printPanelVisibility_data()
{
    // "editor", "page", "type" and the two "panel" values are marks for branches in the test; the
    // others are labels of buttons to click.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("visible");
    QTest::newRow("click on the editor's background hides") << "editor" << false;
    QTest::newRow("click on the page's background hides") << "page" << false;
    QTest::newRow("Email hides") << " Email" << false;
    QTest::newRow("Help leaves it") << " Help" << true;
    QTest::newRow("typing leaves it") << "type" << true;
    QTest::newRow("its Preview / Print hides") << "panel preview" << false;
    QTest::newRow("its print to contacts hides") << "panel contacts" << false;
}

void tst_contactdetails_pages::printPanelVisibility()
{
    QFETCH(QString, action);
    QFETCH(bool, visible);
    m_editor->button(QStringLiteral(" Preview / Print"))->click();
    // Without this check the rows that expect a hidden panel would pass even if it had never
    // opened.
    QVERIFY(m_editor->printPanel()->isVisible());
    // A point two pixels in from the corner is meant to hit the editor's own background rather
    // than a widget lying on it.
    if (action == QLatin1String("editor"))
        QTest::mouseClick(m_editor.get(), Qt::LeftButton, {}, QPoint(2, 2));
    else if (action == QLatin1String("page"))
        QTest::mouseClick(m_editor->currentPage(), Qt::LeftButton, {}, QPoint(1, 1));
    else if (action == QLatin1String("type"))
        QTest::keyClicks(m_editor->currentPage()->headline(), QStringLiteral("x"));
    else if (action == QLatin1String("panel preview"))
        m_editor->printPanel()->previewButton()->click();
    else if (action == QLatin1String("panel contacts"))
        m_editor->printPanel()->contactsButton()->click();
    else
        m_editor->button(action)->click();
    QCOMPARE(m_editor->printPanel()->isVisible(), visible);
}

void tst_contactdetails_pages::hiddenPagesCatchUpWhenShown()
{
    editor::BoundTextEdit *text = m_editor->page(0)->mainText();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("Dear <CONTACTNAME>,"));
    // A hidden page is not refilled at each keystroke; its box is only marked stale. Index 6 is
    // layout 7, the page shown next.
    QVERIFY(m_editor->page(6)->mainText()->isStale());
    // The box typed in already holds the newest text, so it must not be marked with the others.
    QVERIFY(!text->isStale());
    m_editor->applyTemplateAnswer(QStringLiteral("7f"));
    // Showing the page has to bring the text over and clear the mark. Plain text is compared, so
    // <CONTACTNAME> must survive as typed characters and not be taken for markup.
    QCOMPARE(m_editor->currentPage()->mainText()->toPlainText(), text->toPlainText());
    QVERIFY(!m_editor->currentPage()->mainText()->isStale());
}

namespace {

// Where a box stands on its page, or a block on its sketch, as a rectangle to compare with others.
QRectF placeOn(QWidget *widget, QWidget *page)
{
    // mapTo() needs the page to be an ancestor of the widget. Mapping onto the page gives boxes
    // nested at different depths the same origin, so they can be compared.
    return QRectF(widget->mapTo(page, QPoint(0, 0)), QSizeF(widget->size()));
}

enum class Relation { RightOf, Below };

// Looks at one axis only: RightOf ignores heights and Below ignores sideways position. One unit of
// overlap is allowed: if b ends at 200, a may start at 199 but not at 198. Both rectangles must
// use the same coordinates, so widgets are compared with widgets and sketch blocks with sketch
// blocks.
bool stands(const QRectF &a, Relation relation, const QRectF &b)
{
    return relation == Relation::RightOf ? a.left() >= b.right() - 1 : a.top() >= b.bottom() - 1;
}

// Finds the nth block of one kind, counting from 0 in the order blocksFor() lists them.
QRectF sketchBlock(const QString &code, editor::LayoutSketch::Kind kind, int nth)
{
    int seen = 0;
    for (const auto &block : editor::LayoutSketch::blocksFor(code)) {
        // The count goes up only when the kind matches, because && stops early. For Picture and
        // nth 1, the first picture raises seen to 1 and the second is returned; text blocks in
        // between do not count.
        if (block.kind == kind && seen++ == nth)
            return block.place;
    }
    // With no such block the result is a null rectangle at the origin, not an error.
    return {};
}

} // namespace

// Layouts 5, 9 and B: the editor's page, the picker's sketch and the printed page agree on where the
// text, the pictures and the side columns stand.
void tst_contactdetails_pages::pageStandsAsItsSketchAndPrintedPage_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("5: three side columns in a row under the text") << "5";
    QTest::newRow("9: two pictures, one over the other, right of the text") << "9";
    QTest::newRow("B: the picture over the text, the side column right of both") << "B";
}

void tst_contactdetails_pages::pageStandsAsItsSketchAndPrintedPage()
{
    QFETCH(QString, code);
    using Kind = editor::LayoutSketch::Kind;
    m_editor->applyTemplateAnswer(code + QStringLiteral("f"));
    LayoutPage *page = m_editor->currentPage();
    // Handles the layout events still waiting after the page change, so that the boxes have their
    // final places before they are measured.
    QCoreApplication::processEvents();
    const QRectF text = placeOn(page->mainText(), page);
    const QRectF sketchText = sketchBlock(code, Kind::Text, 0);
    if (code == QLatin1String("5")) {
        for (int side = 1; side <= 3; ++side) {
            QVERIFY(stands(placeOn(page->sideText(side), page), Relation::Below, text));
            // Side texts count from 1 and sketch blocks from 0, so side 3 is compared with block
            // 2.
            QVERIFY(stands(sketchBlock(code, Kind::SideText, side - 1), Relation::Below, sketchText));
        }
        // All three columns lying below the text does not put them in a row, so their order from
        // left to right is checked as well.
        QVERIFY(
            stands(placeOn(page->sideText(2), page), Relation::RightOf, placeOn(page->sideText(1), page)));
        QVERIFY(
            stands(placeOn(page->sideText(3), page), Relation::RightOf, placeOn(page->sideText(2), page)));
    } else if (code == QLatin1String("9")) {
        const QRectF first = placeOn(page->pictureSlot(1), page),
                     second = placeOn(page->pictureSlot(2), page);
        QVERIFY(stands(first, Relation::RightOf, text));
        QVERIFY(stands(second, Relation::RightOf, text));
        // Both pictures are right of the text already; this check is what makes them a stack
        // rather than a pair side by side.
        QVERIFY(stands(second, Relation::Below, first));
        QVERIFY(stands(sketchBlock(code, Kind::Picture, 0), Relation::RightOf, sketchText));
        QVERIFY(stands(
            sketchBlock(code, Kind::Picture, 1), Relation::Below, sketchBlock(code, Kind::Picture, 0)));
    } else {
        const QRectF picture = placeOn(page->pictureSlot(1), page), side = placeOn(page->sideText(1), page);
        QVERIFY(stands(text, Relation::Below, picture));
        QVERIFY(stands(side, Relation::RightOf, text));
        // The side column has to clear the picture as well as the text, since the two may differ
        // in width.
        QVERIFY(stands(side, Relation::RightOf, picture));
        QVERIFY(stands(sketchText, Relation::Below, sketchBlock(code, Kind::Picture, 0)));
        QVERIFY(stands(sketchBlock(code, Kind::SideText, 0), Relation::RightOf, sketchText));
    }
}

void tst_contactdetails_pages::currentLayoutShowsBesideSelectTemplate()
{
    // Layout 1 is in force before any answer, so the sketch and the name must be right from the
    // start and not only after a change.
    QCOMPARE(m_editor->currentSketch()->code(), QStringLiteral("1"));
    QVERIFY(m_editor->currentLayoutName()->text().startsWith(QStringLiteral("Layout 1: ")));
    m_editor->applyTemplateAnswer(QStringLiteral("Bf"));
    QCOMPARE(m_editor->currentSketch()->code(), QStringLiteral("B"));
    QVERIFY(m_editor->currentLayoutName()->text().startsWith(QStringLiteral("Layout B: ")));
    // As plain text the label shows its characters literally, where QLabel's automatic mode could
    // read some of them as markup.
    QCOMPARE(m_editor->currentLayoutName()->textFormat(), Qt::PlainText);
}

// On a 1024x768 screen, less a desktop panel, the title bar and the menu bar, every layout page and
// the command column can be shown whole.
void tst_contactdetails_pages::fitsASmallScreen()
{
    // Leaves 1012 by 670 pixels: 12 come off the width and 40 + 30 + 28 = 98 off the height.
    const QSize room(1024 - 12, 768 - 40 - 30 - 28);
    for (int i = 0; i < m_editor->pageCount(); ++i) {
        // Each layout is made current before measuring, so the figure belongs to the page that the
        // message names. This relies on the catalogue having an entry for each page index.
        m_editor->applyTemplateAnswer(editor::LayoutCatalogue::pages().at(i).code + QStringLiteral("f"));
        // The smallest size the editor's layout asks for, whatever size the window has now.
        const QSize needed = m_editor->minimumSizeHint();
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
            qPrintable(
                QStringLiteral("page %1 needs %2x%3").arg(i + 1).arg(needed.width()).arg(needed.height())));
    }
}

// A title box takes 30 characters; titles that long scroll or are cut short inside their box instead of
// widening the window past a 1024 x 768 screen.
void tst_contactdetails_pages::fitsASmallScreenWithTheLongestTitles()
{
    // The titles must be in the data folder before the editor is created, so the fixture's editor
    // goes and a new one is built further down.
    m_editor.reset();
    // W and M are among the widest letters in proportional fonts, so this is close to the worst
    // case: 10 + 1 + 10 + 1 + 8 = 30 characters.
    const QString longest = QStringLiteral("WWWWWWWWWW MMMMMMMMMM WWWWWWWW");
    QCOMPARE(longest.size(), 30);
    for (int box = 1; box <= 3; ++box) {
        store::DataView view(m_folders->data());
        store::Table &titles = view.open(QStringLiteral("sidetitle%1").arg(box));
        // The value is set on the row just appended, so each of the three title tables gains one
        // long title.
        titles.append();
        titles.setValue(QStringLiteral("title1"), longest);
    }
    shell::MainWindow window;
    auto *editor = static_cast<contactdetails *>(contactdetails::create(&window, testContext()));
    window.setCentralWidget(editor);
    window.show();
    // Being on screen is enough here; no keys are sent, so the window need not be active.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int room = 1024 - 12;
    for (int i = 0; i < editor->pageCount(); ++i) {
        editor->applyTemplateAnswer(editor::LayoutCatalogue::pages().at(i).code + QStringLiteral("f"));
        // Long titles are tested in two places, the stored rows and the edit field, as either
        // could make a combo box ask for more width.
        for (editor::TitleBox *box : editor->currentPage()->findChildren<editor::TitleBox *>())
            box->combo()->setEditText(longest);
        // Measures the whole main window, not just the editor inside it, and only its width.
        QVERIFY2(window.minimumSizeHint().width() <= room,
            qPrintable(
                QStringLiteral("page %1 needs %2 px").arg(i + 1).arg(window.minimumSizeHint().width())));
    }
}

// The main window's four border samples show the border pictures chosen, not always the pumpkins.
void tst_contactdetails_pages::borderSamplesFollowTheChosenPictures()
{
    // Gathers the file names of the sample frames in child order. Folders are left out, so the
    // expected lists do not depend on where the pictures lie.
    const auto samples = [this] {
        QStringList paths;
        for (auto *sample :
            m_editor->findChild<editor::BorderThemeArea *>()->findChildren<editor::PictureFrame *>())
            paths << QFileInfo(sample->path()).fileName();
        return paths;
    };
    // With nothing chosen, the four samples alternate between two pumpkin pictures.
    QCOMPARE(samples(),
        QStringList({ "pumpkinsmall1.gif", "pumpkinsmall.gif", "pumpkinsmall1.gif", "pumpkinsmall.gif" }));
    {
        store::DataView borders(m_folders->data()); // as the border-pictures window stores them
        store::Table &newsletter = borders.open(QStringLiteral("newsletter"));
        // Seven pictures are stored, but the four samples take only the first four.
        for (int slot = 1; slot <= 7; ++slot)
            newsletter.setValue(QStringLiteral("themepic%1").arg(slot),
                m_folders->root() + QStringLiteral("/snowflakes%1.png").arg(slot));
    }
    // Sent by hand in place of closing the border-pictures window. The view above is already gone
    // by then, as its block has ended.
    emit m_editor->findChild<editor::BorderThemeArea *>()->borderImagesClosed();
    QCOMPARE(samples(),
        QStringList({ "snowflakes1.png", "snowflakes2.png", "snowflakes3.png", "snowflakes4.png" }));
}

void tst_contactdetails_pages::noColourGoesToTheContactBookAsASpace()
{
    m_editor->colourArea()->setThemeColour(QString());
    QCOMPARE(m_editor->swhatbackcolor(), QString());
    m_editor->button(QStringLiteral("  Contact Book"))->click();
    // Opening the contact book changes the editor's own value from empty to a single space, and
    // the window gets that same space.
    QCOMPARE(m_editor->swhatbackcolor(), QStringLiteral(" "));
    auto *book = m_editor->findChild<contacts::contactbook *>();
    QVERIFY(book);
    QCOMPARE(book->swhatbackcolor(), QStringLiteral(" "));
    // The space does not stick: the next colour chosen replaces it.
    m_editor->colourArea()->setThemeColour(QStringLiteral("green"));
    QCOMPARE(m_editor->swhatbackcolor(), QStringLiteral("green"));
}

void tst_contactdetails_pages::borderAnswerSetsTheFlag()
{
    // The flag has three values: empty before any answer, then "t" for Yes or "f" for No.
    QCOMPARE(m_editor->tborder(), QString());
    QRadioButton *yes = nullptr;
    QRadioButton *no = nullptr;
    // The buttons are told apart by their captions, and any other radio button in the area is
    // passed over.
    for (QRadioButton *option : m_editor->borderArea()->findChildren<QRadioButton *>()) {
        if (option->text() == QLatin1String("Yes"))
            yes = option;
        else if (option->text() == QLatin1String("No"))
            no = option;
    }
    // Both must have been found, because the clicks below go straight through these pointers.
    QVERIFY(yes && no);
    yes->click();
    QCOMPARE(m_editor->tborder(), QStringLiteral("t"));
    no->click();
    QCOMPARE(m_editor->tborder(), QStringLiteral("f"));
}

QTEST_MAIN(tst_contactdetails_pages)
#include "tst_contactdetails_pages.moc"
