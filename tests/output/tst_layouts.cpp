// Every report layout loads and renders over a realistic data folder, and its pages show what its
// family reads.

#include "PageDocument.h"
#include "Personalisation.h"
#include "PicturePrimitive.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportFixture.h"
#include "StoreError.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "TextPrimitive.h"

#include <QFontDatabase>
#include <QTest>

using output::PageDocument;
using output::PicturePrimitive;
using output::TextPrimitive;

namespace {

// Returns the first item of the given role on a page (counted from 0) as text. The result is null
// both when the page has no such item and when the item is not a text, so the tests use it as a
// presence check as well. It must be checked before it is followed.
const TextPrimitive *textOf(const PageDocument &document, int page, const QString &role)
{
    return dynamic_cast<const TextPrimitive *>(document.first(page, role));
}

// Does the same as textOf for pictures: a role that exists but holds text also comes back as null.
const PicturePrimitive *pictureOf(const PageDocument &document, int page, const QString &role)
{
    return dynamic_cast<const PicturePrimitive *>(document.first(page, role));
}

// Tells the seven layouts that list people from those that print the newsletter. They read the
// scratch table tcontacts5, which has to be built before the report runs, and their pages carry a
// "name" item where the others carry a "headline".
bool isContactBook(const QString &name)
{
    return QStringList { "phonebook", "phonebookpics", "addressbook", "addressbookdetails", "addresslabels",
        "envelope", "birthdaylist" }
        .contains(name);
}

} // namespace

// Runs layouts through output::runReport and checks the resulting PageDocument by the roles of its
// items. One folder set, filled once with three contacts and a newsletter, serves the tests that
// leave both as they are. Tests that edit a contact or the newsletter, need another number of
// contacts or put in layout files of their own make a local TestFolders, and init() then points
// the program back to the shared set.
class tst_Layouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyLayout_data();
    void everyLayout();
    void slotsFollowTheEditor_data();
    void slotsFollowTheEditor();
    void contactBookCounts_data();
    void contactBookCounts();
    void birthdayListKeepsTheScratchOrder();
    void birthdayListReadsAlike();
    void envelopeAddresses();
    void missingLayoutIsAClearError();
    void userCopyOnTheSearchPathWins();
    void labelsOnRealStock();
    void refusedLayoutFiles_data();
    void refusedLayoutFiles();
    void extremeLayoutFiles_data();
    void extremeLayoutFiles();

private:
    // Puts the newsletter, its pictures, the given number of contacts, the return address and the
    // first side title into a data folder.
    void fill(store::DataView &view, int contacts);
    // Lives from initTestCase to the end of the run, so what one test writes into its data is
    // still there for the next.
    std::unique_ptr<TestFolders> m_folders;
};

// Makes the shared data once for all tests. The font check comes first because text cannot be laid
// out without any font family; if it fails, QTest runs none of the test functions. The data folder
// has to exist before a DataView is opened on it.
void tst_Layouts::initTestCase()
{
    QVERIFY(!QFontDatabase::families().isEmpty());
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    store::DataView view(m_folders->data());
    fill(view, 3);
}

// QTest calls this before every test function and before every data row, so the order of the tests
// does not matter for the folders in use.
void tst_Layouts::init()
{
    // Tests with a folder set of their own leave the program's folders pointing there.
    const QString root = m_folders->root();
    testFolders() = store::Folders(
        root + QStringLiteral("/bin"), root + QStringLiteral("/sources"), root + QStringLiteral("/data"));
}

// The literal texts here are expected again further down: "Coming Up" is what slotsFollowTheEditor
// looks for in sidetitle1. A change here needs the same change there.
void tst_Layouts::fill(store::DataView &view, int contacts)
{
    fixture::fillNewsletter(view, m_folders->root() + QStringLiteral("/pictures"), QSize(480, 320));
    fixture::addContacts(view, contacts, m_folders->root() + QStringLiteral("/faces"));
    fixture::setReturnAddress(view, QStringLiteral("The Hendersons\n12 Oak Lane\nPortland, OR 97201"));
    // The table is opened before storeCurrentValue writes to it through the view.
    view.open(QStringLiteral("sidetitle1"));
    store::storeCurrentValue(
        view, QStringLiteral("sidetitle1"), QStringLiteral("title1"), QStringLiteral("Coming Up"));
}

// Takes its rows from the program's own list of reports, so a new layout is tested without a new
// row here.
void tst_Layouts::everyLayout_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : output::reportNames())
        QTest::newRow(qPrintable(name)) << name;
}

// Runs one layout over the data its family reads, then checks the roles that family must show. The
// checks on title, page count and rendering apply to every layout.
void tst_Layouts::everyLayout()
{
    QFETCH(QString, name);
    // The rows come from this same list, so a layout dropped from it would merely mean one row
    // fewer. The fixed count makes that fail, and it has to be changed whenever a layout is added
    // or removed.
    QCOMPARE(output::reportNames().size(), 56);
    store::DataView view(m_folders->data());
    // A name ending in "a" marks a layout made out to the contacts one by one. It reads the
    // scratch table tcontacts, built here with a long main text, while the plain layouts read the
    // newsletter table directly.
    const bool oneContact = name.endsWith(QLatin1Char('a')) && name != QLatin1String("additionalimages");
    // Each family's table must be ready in the view before runReport: a scratch table is built,
    // the newsletter only opened.
    if (isContactBook(name))
        output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false);
    else if (oneContact)
        output::buildScratch(view, QStringLiteral("tcontacts"), fixture::longMainText(), true);
    else
        view.open(QStringLiteral("newsletter"));
    const auto document = output::runReport(view, name, QStringLiteral("purple"), testContext());
    QVERIFY(document->pageCount() >= 1);
    QCOMPARE(document->reportName(), name);
    QCOMPARE(document->title(), output::reportTitle(name));
    // A reader sees the title, so it must not be the bare technical name of the layout, such as
    // one containing "style".
    QVERIFY(!document->title().contains(QLatin1String("style"))
        && document->title() != QLatin1String("envelope"));

    if (name == QLatin1String("additionalimages")) {
        // Picture N, its caption N and the file extraN.jpg belong together, with N from 1 to 12.
        // Comparing the paths catches pictures that are present but in the wrong place.
        for (int i = 1; i <= 12; ++i) {
            const auto *picture = pictureOf(*document, 0, QStringLiteral("bimage%1").arg(i));
            QVERIFY(picture);
            QCOMPARE(picture->path(), m_folders->root() + QStringLiteral("/pictures/extra%1.jpg").arg(i));
            QVERIFY(textOf(*document, 0, QStringLiteral("caption%1").arg(i)));
            // The y axis runs downwards, so a caption below its picture has a top no smaller than
            // the picture's bottom. Touching edges pass.
            QVERIFY(picture->frame().bottom()
                <= textOf(*document, 0, QStringLiteral("caption%1").arg(i))->frame().top());
        }
    } else if (isContactBook(name)) {
        const auto *first = textOf(*document, 0, QStringLiteral("name"));
        QVERIFY(first);
        // Alice Martin is the first of the fixture's contacts, so she also has to lead the list
        // built without a special order.
        QCOMPARE(first->text(), QStringLiteral("Alice Martin"));
    } else {
        const auto *headline = textOf(*document, 0, QStringLiteral("headline"));
        QVERIFY(headline);
        QCOMPARE(headline->text(), QStringLiteral("The Henderson Family News"));
        QVERIFY(document->first(0, QStringLiteral("headlineband")));
        const auto *main = textOf(*document, 0, QStringLiteral("main"));
        QVERIFY(main);
        // Only the first line is compared. In the one-contact layouts the placeholder has become
        // the contact's first name; in the plain newsletter it must stay as typed, since nobody is
        // addressed.
        QCOMPARE(main->text().section(QLatin1Char('\n'), 0, 0),
            oneContact ? QStringLiteral("Dear Alice,") : QStringLiteral("Dear <CONTACTNAME>,"));
        // Three pages match the three contacts that initTestCase put into the shared folder; the
        // plain newsletter has to stay on one page.
        QCOMPARE(document->pageCount(), oneContact ? 3 : 1);
        const bool bordered = name.startsWith(QLatin1String("theme"));
        // Comparing presence with the expected value works both ways: a themed layout without one
        // of its seven border pictures fails, and so does any other layout that has one.
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(bool(pictureOf(*document, 0, QStringLiteral("themepic%1").arg(i))), bordered);
        // With both the top left and the bottom right corner on the paper, the whole frame is on
        // it. QRectF::contains counts the edges as inside, so an item may reach right to the edge.
        // On failure the role names the item.
        const QRectF paper(QPointF(), document->pageSizePoints(0));
        for (const auto &item : document->page(0).items)
            QVERIFY2(paper.contains(item->frame().topLeft()) && paper.contains(item->frame().bottomRight()),
                qPrintable(item->role()));
    }
    // Rendering at 40 dots per inch keeps the many rows quick. A point is 1/72 inch, so a page of
    // 612 by 792 points must give 612 * 40 / 72 = 340 by 440 pixels.
    const QImage page = output::renderPage(*document, 0, 40);
    QVERIFY(!page.isNull());
    QCOMPARE(page.size(), (document->pageSizePoints(0) * 40 / 72).toSize());
}

// Each row lists the slots one layout shows. Slots left out of a row are expected to be absent, so
// these values are exact and not minimums.
void tst_Layouts::slotsFollowTheEditor_data()
{
    QTest::addColumn<QString>("name");
    // The digits name the side texts: "12" stands for side1 and side2 without side3, and an empty
    // string for none.
    QTest::addColumn<QString>("sides"); // side texts shown
    // Pictures are filled from the first slot on: 4 means picture1 to picture4 are there and
    // picture5 and picture6 are not.
    QTest::addColumn<int>("pictures");
    QTest::addColumn<bool>("thirdTitle");
    QTest::newRow("1") << "style1"
                       << "12" << 4 << true;
    QTest::newRow("2") << "style2"
                       << "1" << 4 << true;
    QTest::newRow("3") << "style3"
                       << "" << 6 << true;
    QTest::newRow("4") << "style4"
                       << "123" << 4 << true;
    QTest::newRow("5") << "style5"
                       << "123" << 0 << true;
    QTest::newRow("6") << "style6"
                       << "" << 0 << false;
    QTest::newRow("7") << "style1imagetop"
                       << "" << 1 << false;
    QTest::newRow("8") << "style1imagebottom"
                       << "" << 1 << false;
    QTest::newRow("9") << "style7"
                       << "" << 2 << true;
    QTest::newRow("A") << "style7bottom"
                       << "" << 2 << true;
    QTest::newRow("B") << "style8"
                       << "1" << 1 << false;
    QTest::newRow("C") << "style9"
                       << "1" << 4 << true;
}

// Compares each slot in both directions, present and absent, and the content of the present ones
// with the newsletter record they are read from.
void tst_Layouts::slotsFollowTheEditor()
{
    QFETCH(QString, name);
    QFETCH(QString, sides);
    QFETCH(int, pictures);
    QFETCH(bool, thirdTitle);
    store::DataView view(m_folders->data());
    view.open(QStringLiteral("newsletter"));
    const auto document = output::runReport(view, name, QStringLiteral("blue"), testContext());
    // The roles are numbered from 1 and the fields spelled out, so side2 is checked against
    // sideFields[1], "sidetwo".
    const QStringList sideFields { "sideone", "sidetwo", "sidethree" };
    for (int i = 1; i <= 3; ++i) {
        const auto *side = textOf(*document, 0, QStringLiteral("side%1").arg(i));
        QCOMPARE(bool(side), sides.contains(QString::number(i)));
        if (side)
            QCOMPARE(side->text(), view[QStringLiteral("newsletter")].text(sideFields[i - 1]));
    }
    // The first side title goes with the first side text: neither may appear without the other.
    QCOMPARE(bool(textOf(*document, 0, QStringLiteral("sidetitle1"))), sides.contains(QLatin1Char('1')));
    if (sides.contains(QLatin1Char('1')))
        QCOMPARE(textOf(*document, 0, QStringLiteral("sidetitle1"))->text(), QStringLiteral("Coming Up"));
    QCOMPARE(bool(textOf(*document, 0, QStringLiteral("sidetitle3"))), thirdTitle);
    for (int i = 1; i <= 6; ++i) {
        const auto *picture = pictureOf(*document, 0, QStringLiteral("picture%1").arg(i));
        QCOMPARE(bool(picture), i <= pictures);
        // Slot N must show the file named in the field aimageN, so swapped pictures fail even when
        // their number is right.
        if (picture)
            QCOMPARE(
                picture->path(), view[QStringLiteral("newsletter")].text(QStringLiteral("aimage%1").arg(i)));
    }
    // This holds for style1imagetop and style1imagebottom, the two rows with a single picture and
    // no side text. style8 also has one picture, but its side text keeps it out of this check.
    if (pictures == 1 && sides.isEmpty())
        QCOMPARE(pictureOf(*document, 0, QStringLiteral("picture1"))->fit(), PicturePrimitive::Fit::Keep);
}

// Turns each line of the table into three rows, for 0, 1 and 31 contacts.
void tst_Layouts::contactBookCounts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("contacts");
    QTest::addColumn<int>("pages");
    // Even without contacts a report has one page, which carries a note. The 31 contacts are
    // chosen to go past a full page: labels at 30 a sheet need 2 pages, details at four a page
    // need 8 (seven full ones and one with three), and envelopes need one each.
    const QList<std::tuple<const char *, int, int, int>> counts {
        // name, pages for 0, 1 and 31 contacts
        { "phonebook", 1, 1, 1 }, // thirty-one rows of 20 pt fill the page
        { "phonebookpics", 1, 1, 4 },
        { "addressbook", 1, 1, 5 },
        { "addressbookdetails", 1, 1, 8 }, // four contacts a page
        { "addresslabels", 1, 1, 2 }, // with nobody ticked, the one-line note the lists show
        { "envelope", 1, 1, 31 },
        { "birthdaylist", 1, 1, 1 },
    };
    for (const auto &[name, none, one, many] : counts) {
        QTest::newRow(qPrintable(QStringLiteral("%1, no contact").arg(QLatin1String(name))))
            << name << 0 << none;
        QTest::newRow(qPrintable(QStringLiteral("%1, one contact").arg(QLatin1String(name))))
            << name << 1 << one;
        QTest::newRow(qPrintable(QStringLiteral("%1, 31 contacts").arg(QLatin1String(name))))
            << name << 31 << many;
    }
}

// Uses a fresh folder for each row because the number of contacts differs and the shared folder
// already holds three.
void tst_Layouts::contactBookCounts()
{
    QFETCH(QString, name);
    QFETCH(int, contacts);
    QFETCH(int, pages);
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::addContacts(view, contacts, folders.root() + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false);
    const auto document = output::runReport(view, name, QStringLiteral("green"), testContext());
    QCOMPARE(document->pageCount(), pages);
    // The right number of pages does not prove that everybody is on them. Adding up the names over
    // all pages shows whether a contact was dropped or printed twice at a page break.
    int names = 0;
    for (int page = 0; page < document->pageCount(); ++page)
        names += document->find(page, QStringLiteral("name")).size();
    QCOMPARE(names, contacts);
    // An empty list must say so with an "empty" item, not come out as a blank page.
    if (contacts == 0 && pages == 1)
        QVERIFY(textOf(*document, 0, QStringLiteral("empty")));
    if (name == QLatin1String("addressbookdetails") && contacts == 31) {
        // No label over an empty field: every other contact has no fax.
        int labels = 0;
        int faxes = 0;
        for (int page = 0; page < document->pageCount(); ++page) {
            labels += document->find(page, QStringLiteral("label_fax")).size();
            faxes += document->find(page, QStringLiteral("fax")).size();
        }
        // Equal counts mean no label stands alone. Of 31 contacts with every other one lacking a
        // fax, 15 have one and 16 do not; the fixed 15 also rules out that both counts are zero.
        QCOMPARE(labels, faxes);
        QCOMPARE(faxes, 15);
    }
    if (name == QLatin1String("addresslabels") && contacts == 31) {
        // A sheet holds 30 labels in three columns, so the thirty-first contact opens a second
        // sheet. Items come back along the row, which makes index 2 the last label of the first
        // row, two column steps of 198 points from index 0.
        QCOMPARE(document->find(0, QStringLiteral("name")).size(), 30);
        QCOMPARE(document->find(1, QStringLiteral("name")).size(), 1);
        // The first label of the sheet sits half an inch down, the last of the first row 2 3/4" further on.
        QCOMPARE(document->find(0, QStringLiteral("name"))[2]->frame().left()
                - document->find(0, QStringLiteral("name"))[0]->frame().left(),
            2 * 198.0);
        // The label positions are measured on a sheet of 8 1/2 by 11 inches, 612 by 792 points;
        // any other page size would shift them against the stock.
        QCOMPARE(document->pageSizePoints(0), QSizeF(612, 792));
    }
}

// The page has to take the order of the scratch table as it is. The test compares the names on the
// page with the table, then checks that the table itself is in birthday order.
void tst_Layouts::birthdayListKeepsTheScratchOrder()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::addContacts(view, 6, folders.root() + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false, store::ScratchOrder::Birthday);
    const auto document
        = output::runReport(view, QStringLiteral("birthdaylist"), QStringLiteral("tan"), testContext());
    QStringList shown;
    QStringList stored;
    store::Table &scratch = view[QStringLiteral("tcontacts5")];
    // recnos() gives the records in the table's order, and the names are put together as the
    // layout prints them, first name, space, last name.
    for (qint64 recno : scratch.recnos())
        stored << scratch.valueAt(recno, QStringLiteral("fname")).toString() + QLatin1Char(' ')
                + scratch.valueAt(recno, QStringLiteral("lname")).toString();
    // Only the first page is searched, so the comparison also needs all six people to fit on it.
    for (const auto *name : document->find(0, QStringLiteral("name")))
        shown << static_cast<const TextPrimitive *>(name)->text();
    QCOMPARE(shown, stored);
    QStringList birthdays;
    for (qint64 recno : scratch.recnos())
        birthdays << scratch.valueAt(recno, QStringLiteral("birthday")).toString();
    // The birthdays are stored as ISO dates, year first and with fixed widths, so sorting them as
    // plain strings puts them in order of date.
    QStringList sorted = birthdays;
    sorted.sort();
    QCOMPARE(birthdays, sorted);
    // Written as a date, not as typed.
    QCOMPARE(textOf(*document, 0, QStringLiteral("birthday"))->text(),
        QLocale(QLocale::English, QLocale::UnitedStates)
            .toString(QDate::fromString(birthdays.first(), Qt::ISODate), QStringLiteral("MMMM d, yyyy")));
}

// People without a birthday go last, every date reads the same way, the cell phone stands in for a
// missing home phone, and the texts of a row share one baseline.
void tst_Layouts::birthdayListReadsAlike()
{
    // The contacts are edited before the scratch table is built, because the report reads the
    // scratch table and not the contacts.
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::addContacts(view, 3, folders.root() + QStringLiteral("/faces"));
    store::Table &contacts = view[QStringLiteral("contacts")];
    contacts.first();
    // The first contact, Alice, loses her birthday and so has to move from the front of the list
    // to its end.
    contacts.setValue(QStringLiteral("birthday"), QString());
    QVERIFY(contacts.commit(true));
    contacts.next();
    // The second contact, Bob, gets a date typed without a year and no home phone. The page must
    // then read "August 17", with no year made up, and show his cell phone in the column for home
    // phones.
    contacts.setValue(QStringLiteral("birthday"), QStringLiteral("08/17"));
    contacts.setValue(QStringLiteral("hphone"), QString());
    QVERIFY(contacts.commit(true));
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false, store::ScratchOrder::Birthday);
    const auto document
        = output::runReport(view, QStringLiteral("birthdaylist"), QStringLiteral("tan"), testContext());
    const auto names = document->find(0, QStringLiteral("name"));
    QCOMPARE(names.size(), 3);
    QCOMPARE(static_cast<const TextPrimitive *>(names.last())->text(), QStringLiteral("Alice Martin"));
    QStringList dates;
    for (const auto *date : document->find(0, QStringLiteral("birthday")))
        dates << static_cast<const TextPrimitive *>(date)->text();
    QVERIFY2(dates.contains(QStringLiteral("August 17")), qPrintable(dates.join(QLatin1String(", "))));
    QStringList phones;
    for (const auto *phone : document->find(0, QStringLiteral("hphone")))
        phones << static_cast<const TextPrimitive *>(phone)->text();
    QVERIFY(phones.contains(QStringLiteral("(555) 401-3001"))); // Bob's cell phone
    // Only the two people with a birthday are compared. Since the one without stands last, entry 0
    // and 1 of the dates belong to entry 0 and 1 of the names.
    for (int row = 0; row < 2; ++row) {
        const double baseline
            = static_cast<const TextPrimitive *>(document->find(0, QStringLiteral("birthday"))[row])
                  ->lines()
                  .first()
                  .baseline.y();
        // The baseline is compared, not the frame's top, because texts of different size or weight
        // look level only when their baselines agree.
        QCOMPARE(static_cast<const TextPrimitive *>(names[row])->lines().first().baseline.y(), baseline);
    }
    // The phone book's bold name sits on its row's baseline too.
    const auto phoneBook
        = output::runReport(view, QStringLiteral("phonebook"), QStringLiteral("tan"), testContext());
    // This report reads the tcontacts5 table built above, so it needs no scratch table of its own.
    const auto *name = textOf(*phoneBook, 0, QStringLiteral("name"));
    const auto *phone = textOf(*phoneBook, 0, QStringLiteral("cellphone"));
    QVERIFY(name && phone);
    QCOMPARE(name->lines().first().baseline.y(), phone->lines().first().baseline.y());
}

void tst_Layouts::envelopeAddresses()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    const auto document = fixture::envelopeForOneContact(view, folders.root() + QStringLiteral("/faces"));
    // The size is in points and lies on its long side: 684 / 72 = 9.5 inches wide and 297 / 72 =
    // 4.125 inches high.
    QCOMPARE(document->pageSizePoints(0), QSizeF(684, 297));
    const auto *from = textOf(*document, 0, QStringLiteral("returnaddress"));
    const auto *to = textOf(*document, 0, QStringLiteral("address"));
    QVERIFY(from && to);
    QCOMPARE(from->text(), QStringLiteral("The Hendersons\n12 Oak Lane"));
    // The return address has to stay within the upper left quarter, left of 342 and above 148.5
    // points, clear of the recipient.
    QVERIFY(from->frame().right() < 684 / 2.0 && from->frame().bottom() < 297 / 2.0);
    // The recipient block stands right of the middle, its lines flush left as postal practice wants.
    QVERIFY(to->frame().left() > 684 / 3.0 && to->frame().right() < 684 - 18);
    // Every line is checked, not just the first: centred or right-aligned lines would start at
    // different x positions.
    for (const TextPrimitive::Line &line : to->lines())
        QCOMPARE(line.baseline.x(), to->frame().left());
    QVERIFY(to->text().startsWith(QStringLiteral("10 Maple Street")));
}

// An unknown layout must end in a StoreError that names it. The first call catches the error by
// hand to read its message; QFAIL is reached only if runReport returns. The second call shows that
// a name with a path in it is refused with the same type of error.
void tst_Layouts::missingLayoutIsAClearError()
{
    store::DataView view(m_folders->data());
    view.open(QStringLiteral("newsletter"));
    try {
        output::runReport(view, QStringLiteral("style99"), QStringLiteral("blue"), testContext());
        QFAIL("no error");
    } catch (const store::StoreError &error) {
        QVERIFY(error.message().contains(QStringLiteral("style99")));
    }
    QVERIFY_THROWS_EXCEPTION(
        store::StoreError, output::runReport(view, QStringLiteral("../x"), QString(), testContext()));
}

void tst_Layouts::userCopyOnTheSearchPathWins()
{
    // The working folder is searched first; a layout file put there replaces the installed one.
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    // QFile::remove takes away a file or a link, not a folder. If "reports" were left as a link,
    // the files written below would land in the folder it points to.
    QFile::remove(folders.working() + QStringLiteral("/reports"));
    QDir(folders.working()).mkpath(QStringLiteral("reports"));
    // The test's own style6 is built on style7, so the base files are copied in beside it. The
    // path is joined by the compiler, which is why FENDRY_SOURCE_DIR has to be a string literal.
    for (const QString file : { "newsletterbase.json", "style7.json" })
        QFile::copy(QStringLiteral(FENDRY_SOURCE_DIR "/reports/") + file,
            folders.working() + QStringLiteral("/reports/") + file);
    QFile own(folders.working() + QStringLiteral("/reports/style6.json"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    // The file adds a single element to style7. Finding "mine" proves that this file was read, and
    // finding picture2 proves that its base was taken in too.
    own.write(
        R"({"base": "style7", "elements": [{"type": "text", "id": "mine", "text": "Mine", "x": 40, "y": 700, "w": 200, "h": 20}]})");
    own.close();
    store::DataView view(folders.data());
    store::Table &newsletter = view.open(QStringLiteral("newsletter"));
    newsletter.first();
    // The slot picture2 shows the file named in aimage2, so a real picture is written and stored
    // there before the report runs.
    newsletter.setValue(QStringLiteral("aimage2"),
        fixture::writePhoto(folders.root() + QStringLiteral("/photo.jpg"), QSize(300, 200), 2));
    QVERIFY(newsletter.commit(true));
    const auto document = output::runReport(view, QStringLiteral("style6"), QString(), testContext());
    QVERIFY(textOf(*document, 0, QStringLiteral("mine")));
    QVERIFY(pictureOf(*document, 0, QStringLiteral("picture2"))); // from its base, style7

    // A layout file changed while the program runs is read again on the next run.
    QVERIFY(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
    own.write(
        R"({"base": "style7", "elements": [{"type": "text", "id": "changed", "text": "Changed", "x": 40, "y": 700, "w": 200, "h": 20}]})");
    own.close();
    const auto changed = output::runReport(view, QStringLiteral("style6"), QString(), testContext());
    QVERIFY(textOf(*changed, 0, QStringLiteral("changed")));
    // The old element must be gone as well; finding only the new one would not rule out that both
    // versions were merged.
    QVERIFY(!textOf(*changed, 0, QStringLiteral("mine")));
}

// Every line of a four-line address prints; a partly used sheet starts at its first free label; the
// printer's offset moves the whole page.
void tst_Layouts::labelsOnRealStock()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::addContacts(view, 3, folders.root() + QStringLiteral("/faces"));
    store::Table &contacts = view[QStringLiteral("contacts")];
    contacts.first();
    // Four lines are more than the label holds at its normal size, so this address forces the text
    // to shrink.
    contacts.setValue(QStringLiteral("address"),
        QStringLiteral("Apartment 4B\n1200 Lakeshore Boulevard West\nSpringfield, IL 62704\nUnited States"));
    QVERIFY(contacts.commit(true));
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false);
    output::SheetPlacement placement;
    // Labels are counted from 1 along the rows. With three columns, label 5 has (5 - 1) / 3 = 1
    // row above it and (5 - 1) % 3 = 1 label to its left.
    placement.firstLabel = 5;
    placement.offsetMillimetres = QPointF(2, -1.5);
    const auto document = output::runReport(
        view, QStringLiteral("addresslabels"), QStringLiteral("blue"), testContext(), placement);
    QCOMPARE(document->pageCount(), 1);
    const auto names = document->find(0, QStringLiteral("name"));
    QCOMPARE(names.size(), 3);
    // Label 5 is the middle of the second row.
    QCOMPARE(names[0]->frame().left() - 13.5, 198.0 + 14);
    // The top is 36 points of sheet margin, one row of 72 and 6 inside the label, 114 in all; the
    // left edge above is 13.5 + 198 + 14 = 225.5. The printer's offset is not part of either:
    // frames keep their place on the sheet, and the document carries the offset separately.
    QCOMPARE(names[0]->frame().top(), 36 + 72.0 + 6);
    const auto *address = static_cast<const TextPrimitive *>(document->find(0, QStringLiteral("address"))[0]);
    QVERIFY(!address->isCut());
    QCOMPARE(address->lines().size(), 4);
    // Shrinking has a lower limit: all four lines must fit without the text falling below 7
    // points.
    QVERIFY(address->pointSize() >= 7);
    // The whole label shrinks evenly: the name by the same share as the address.
    const auto *name = static_cast<const TextPrimitive *>(names[0]);
    // The normal sizes are 10.5 points for the name and 9.5 for the address. Shrunk to 80 percent
    // they would be 8.4 and 7.6, and both quotients 0.8. The tolerance allows for small rounding
    // in the sizes.
    QVERIFY(std::abs(name->pointSize() / 10.5 - address->pointSize() / 9.5) < 0.01);
    // The offset is given in millimetres and kept in points, 72 to 25.4 mm: 2 mm become about 5.67
    // points and -1.5 mm about -4.25.
    QCOMPARE(document->printOffset(), QPointF(2, -1.5) * 72 / 25.4);
    // The alignment test shows all thirty labels, moved the same way.
    const auto test = output::labelAlignmentPage(placement, testContext());
    QCOMPARE(test->find(0, QStringLiteral("label30")).size(), 1);
    QCOMPARE(test->printOffset(), document->printOffset());
    // At 72 dots per inch a point is a pixel, so an offset of several points has to show in the
    // rendered picture and not only in the document's value.
    const QImage plain = output::renderPage(*output::labelAlignmentPage({}, testContext()), 0, 72);
    const QImage moved = output::renderPage(*test, 0, 72);
    QVERIFY(plain != moved);
}

// Each row is a layout file with one value that must be refused, paired with the piece of text
// that lets the user find this value in the message.
void tst_Layouts::refusedLayoutFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("named"); // what the message must say besides the file
    QTest::newRow("base outside the reports folder")
        << QByteArray(R"({"base": "../../secret"})") << QStringLiteral("../../secret");
    QTest::newRow("base as a full path")
        << QByteArray(R"({"base": "/etc/passwd"})") << QStringLiteral("/etc/passwd");
    QTest::newRow("font size 900") << QByteArray(R"({"base": "style7", "styles": {"body": {"size": 900}}})")
                                   << QStringLiteral("900");
    QTest::newRow("grid of 100000 rows") << QByteArray(
        R"({"elements": [{"type": "grid", "id": "g", "rows": 100000, "x": 0, "y": 0, "w": 10, "h": 10}]})")
                                         << QStringLiteral("100000");
    QTest::newRow("page a mile wide")
        << QByteArray(R"({"page": {"width": 99999, "height": 792}})") << QStringLiteral("99999");
    QTest::newRow("width as text") << QByteArray(
        R"({"elements": [{"type": "rect", "id": "r", "x": 0, "y": 0, "w": "wide", "h": 10}]})")
                                   << QStringLiteral("wide");
}

// A layout file with a base outside the reports folder or a number out of all reason is refused with
// a message naming the file and the value.
void tst_Layouts::refusedLayoutFiles()
{
    // Puts the broken file in the place of style6 with its usual bases beside it, then expects
    // runReport to throw before any page is made.
    QFETCH(QByteArray, content);
    QFETCH(QString, named);
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    QFile::remove(folders.working() + QStringLiteral("/reports"));
    QDir(folders.working()).mkpath(QStringLiteral("reports"));
    for (const QString file : { "newsletterbase.json", "style7.json" })
        QFile::copy(QStringLiteral(FENDRY_SOURCE_DIR "/reports/") + file,
            folders.working() + QStringLiteral("/reports/") + file);
    // The path is kept because the error must report this very file, the copy in the working
    // folder.
    const QString path = folders.working() + QStringLiteral("/reports/style6.json");
    QFile own(path);
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write(content);
    own.close();
    store::DataView view(folders.data());
    // The newsletter is opened as for a normal run, so the error caught below comes from the
    // layout and not from a table that was not open.
    view.open(QStringLiteral("newsletter"));
    try {
        output::runReport(view, QStringLiteral("style6"), QString(), testContext());
        QFAIL("the layout was used");
    } catch (const store::StoreError &error) {
        // The message is printed when a check fails, since the texts are what this test is about.
        QVERIFY2(error.message().contains(named), qPrintable(error.message()));
        QVERIFY2(error.message().contains(QStringLiteral("style6")), qPrintable(error.message()));
        QCOMPARE(error.file(), path);
    }
}

// These values are extreme but allowed, unlike those in refusedLayoutFiles_data: the report must
// be made, though the main text has little or no room.
void tst_Layouts::extremeLayoutFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("main text at 60 pt")
        << QByteArray(R"({"base": "style7", "styles": {"body": {"size": 60}}})");
    // With the smallest size equal to the size itself, shrinking the text cannot make it fit.
    QTest::newRow("main text at 200 pt")
        << QByteArray(R"({"base": "style7", "styles": {"body": {"size": 200, "min": 200}}})");
    QTest::newRow("main frame of no size") << QByteArray(
        R"({"base": "newsletterbase", "elements": [{"type": "text", "id": "main", "x": 36, "y": 126, "w": 0, "h": 0, "style": "body", "field": "main"}]})");
    // Twelve columns have eleven gaps between them, 11 * 500 = 5500 points in a frame 100 wide, so
    // the plain sum leaves a column less than no width.
    QTest::newRow("12 columns with a gap of 500 in a width of 100") << QByteArray(
        R"({"base": "newsletterbase", "styles": {"body": {"columns": 12, "gap": 500}}, "elements": [{"type": "text", "id": "main", "x": 36, "y": 126, "w": 100, "h": 630, "style": "body", "field": "main"}]})");
}

// Layout files at the ends of every range still make their page with a long letter: the main text is
// cut with its "…" where it cannot fit.
void tst_Layouts::extremeLayoutFiles()
{
    QFETCH(QByteArray, content);
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    QFile::remove(folders.working() + QStringLiteral("/reports"));
    QDir(folders.working()).mkpath(QStringLiteral("reports"));
    for (const QString file : { "newsletterbase.json", "style7.json" })
        QFile::copy(QStringLiteral(FENDRY_SOURCE_DIR "/reports/") + file,
            folders.working() + QStringLiteral("/reports/") + file);
    QFile own(folders.working() + QStringLiteral("/reports/style6.json"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write(content);
    own.close();
    store::DataView view(folders.data());
    store::Table &newsletter = view.open(QStringLiteral("newsletter"));
    newsletter.first();
    // The letter is long enough that the main text has to be cut in every row, also in the one
    // with the mildest setting, 60 points.
    newsletter.setValue(QStringLiteral("memo1"), fixture::letter(3000));
    QVERIFY(newsletter.commit(true));
    const auto document = output::runReport(view, QStringLiteral("style6"), QString(), testContext());
    // Text that does not fit is cut on the page and must not run on to further pages.
    QCOMPARE(document->pageCount(), 1);
    const auto *main = textOf(*document, 0, QStringLiteral("main"));
    QVERIFY(main);
    QVERIFY(main->isCut());
}

// QTEST_MAIN is used because fonts and rendering need a GUI application object. The moc file is
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(tst_Layouts)
#include "tst_layouts.moc"
