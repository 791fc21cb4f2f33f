// Lists set like a good directory, over a contact book with 3- and 4-line addresses, missing phones
// and long names: nothing below 8 pt, one type size per column throughout a report, no line left
// blank for a missing value, no row split over two pages, and labels whose long name shrinks alone.

#include "DataFolder.h"
#include "DataView.h"
#include "PageDocument.h"
#include "Personalisation.h"
#include "ReportEngine.h"
#include "Scratch.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "TextMeasure.h"
#include "TextPrimitive.h"

#include <QFontDatabase>
#include <QHash>
#include <QTest>

using output::Primitive;
using output::TextPrimitive;

namespace {

// One contact as the tests expect it to be printed. The order of the fields matters: people()
// fills the first six by position, so fax, interest and notes start out empty. An empty string
// means a missing value, and a line break inside address starts a new printed line.
struct Person
{
    QString first;
    QString last;
    QString address;
    QString home;
    QString work;
    QString cell;
    QString fax;
    QString interest;
    QString notes;
};

// Builds the same thirty contacts on each call, so a test can work out from the index alone what a
// row must show. The gaps follow different remainders and so overlap now and then: 17 % 4 is 1 and
// 17 % 5 is 2, which leaves contact 17 with a cell number alone. The cell number is never cleared,
// so no contact is without a phone.
QList<Person> people()
{
    QList<Person> list;
    for (int i = 0; i < 30; ++i) {
        Person person { QStringLiteral("Alice%1").arg(i), QStringLiteral("Martin"),
            QStringLiteral("%1 Maple Street\nSpringfield, IL 62701").arg(10 + i),
            QStringLiteral("(555) 201-%1").arg(1000 + i), QStringLiteral("(555) 301-%1").arg(2000 + i),
            QStringLiteral("(555) 401-%1").arg(3000 + i) };
        // Both places marked %1 take the same number, so contact 3 gets "Flat 4" and "4 Long
        // Meadow Road". The text has three line breaks and so four lines, against two for the
        // other contacts.
        if (i % 3 == 0)
            person.address = QStringLiteral("Flat %1, Rosewood Court\n%1 Long Meadow Road\nLittle "
                                            "Hampton on the Water\nWest Sussex BN17 5AB")
                                 .arg(i + 1);
        if (i % 4 == 1)
            person.home.clear();
        if (i % 5 == 2)
            person.work.clear();
        // The one long name of the book. Contact 7 keeps a two-line address (7 % 3 is 1) and has
        // no work number (7 % 5 is 2). Tests refer to it by this index.
        if (i == 7) {
            person.first = QStringLiteral("Maximiliana Theodora");
            person.last = QStringLiteral("Wolfeschlegelsteinhausen-Bergerdorff");
        }
        list << person;
    }
    return list;
}

// Stores the list in the contacts table in list order, one record a person, and commits once at
// the end. A test that needs other values changes its copy of people() first and passes it in.
void fill(store::DataView &view, const QList<Person> &list = people())
{
    store::Table &contacts = view.open(QStringLiteral("contacts"));
    int n = 0;
    for (const Person &person : list) {
        contacts.append();
        contacts.setValue(QStringLiteral("fname"), person.first);
        contacts.setValue(QStringLiteral("lname"), person.last);
        contacts.setValue(QStringLiteral("address"), person.address);
        contacts.setValue(QStringLiteral("hphone"), person.home);
        contacts.setValue(QStringLiteral("cophone"), person.work);
        contacts.setValue(QStringLiteral("cellphone"), person.cell);
        contacts.setValue(QStringLiteral("fax"), person.fax);
        contacts.setValue(QStringLiteral("interest"), person.interest);
        contacts.setValue(QStringLiteral("notes"), person.notes);
        contacts.setValue(QStringLiteral("email"), QStringLiteral("alice%1@example.org").arg(n));
        // Month and day are padded to two digits and stay valid dates: the day runs from 1 to 28,
        // so it exists in February too. Contact 13 gets 1970-02-14 and contact 29 gets 1970-06-02,
        // so birthday order differs from stored order.
        contacts.setValue(QStringLiteral("birthday"),
            QStringLiteral("1970-%1-%2")
                .arg(1 + n % 12, 2, 10, QLatin1Char('0'))
                .arg(1 + n % 28, 2, 10, QLatin1Char('0')));
        contacts.setValue(QStringLiteral("newsletter"), true);
        ++n;
    }
    // A failed QVERIFY returns from fill() alone: the test is marked as failed, but the calling
    // method still runs on.
    QVERIFY(contacts.commit(true));
}

// Gives the text items of one page in the order the page holds them. The pointers are borrowed
// from the document, so they must not outlive it. The kind is checked before the static_cast,
// which makes no check of its own.
QList<const TextPrimitive *> textsOf(const output::PageDocument &document, int page)
{
    QList<const TextPrimitive *> texts;
    for (const auto &item : document.page(page).items) {
        if (item->kind() == Primitive::Kind::Text)
            texts << static_cast<const TextPrimitive *>(item.get());
    }
    return texts;
}

} // namespace

// Each test fills a data folder of its own, builds the scratch table tcontacts5 from it, runs a
// report over that and measures the finished pages. No fields are shared, so the tests can run in
// any order or alone.
class tst_Directory : public QObject
{
    Q_OBJECT

private slots:
    // Text cannot be measured without fonts. When initTestCase fails, Qt Test runs none of the
    // tests, which gives one clear failure in place of many odd sizes.
    void initTestCase() { QVERIFY(!QFontDatabase::families().isEmpty()); }
    void setLikeADirectory_data();
    void setLikeADirectory();
    void missingPhoneTakesNoLine();
    void detailedBookClosesUpMissingValues();
    void addressesKeepTheirLeading_data();
    void addressesKeepTheirLeading();
    void longNameOnALabelShrinksAloneThenWraps();
    void phoneKindsKeepTheirCells();
};

// Qt Test pairs this with setLikeADirectory() by the _data suffix and runs that test once for each
// row here. The page counts belong to the thirty contacts of people(): a change to the book or to
// a row's height can change them.
void tst_Directory::setLikeADirectory_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("columnsAlike"); // one size per column (lists; labels set each name alone)
    QTest::newRow("phone book") << QStringLiteral("phonebook") << 1 << true;
    QTest::newRow("phone book with pictures") << QStringLiteral("phonebookpics") << 3 << true;
    QTest::newRow("address book") << QStringLiteral("addressbook") << 5 << true;
    QTest::newRow("detailed address book") << QStringLiteral("addressbookdetails") << 8 << true;
    QTest::newRow("birthday list") << QStringLiteral("birthdaylist") << 1 << true;
    QTest::newRow("labels") << QStringLiteral("addresslabels") << 1 << false;
}

void tst_Directory::setLikeADirectory()
{
    QFETCH(QString, report);
    QFETCH(int, pages);
    QFETCH(bool, columnsAlike);
    // Declared before the view, so that it is destroyed after it: the folder is still there while
    // the view closes.
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fill(view);
    // The birthday list is the one report here that needs its rows sorted beforehand; the others
    // take the contacts as stored.
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false,
        report == QLatin1String("birthdaylist") ? store::ScratchOrder::Birthday
                                                : store::ScratchOrder::Stored);
    view.select(QStringLiteral("tcontacts5"));
    const auto document = output::runReport(view, report, QStringLiteral("blue"), testContext());
    QCOMPARE(document->pageCount(), pages); // whole rows only: thirty rows on a page where they fit
    // Declared outside the page loop, so a column is compared with itself over the whole report
    // and not page by page.
    QHash<QString, QList<double>> sizes; // of each column, every entry's
    int names = 0;
    for (int page = 0; page < document->pageCount(); ++page) {
        const QRectF sheet(QPointF(), document->pageSizePoints(page));
        for (const TextPrimitive *text : textsOf(*document, page)) {
            const QString where
                = report + QLatin1Char('/') + text->role() + QStringLiteral(": ") + text->text();
            // The tiny allowance lets a size of 8 pt pass when it comes out of a calculation a
            // rounding error short.
            QVERIFY2(text->pointSize() >= 8 - 1e-9, qPrintable(where + QStringLiteral(" is set below 8 pt")));
            QVERIFY2(sheet.contains(text->frame()), qPrintable(where + QStringLiteral(" leaves the page")));
            // The comparison counts as 0 or 1, so this adds up the name entries over all pages.
            names += text->role() == QLatin1String("name");
            if (text->role() == QLatin1String("address"))
                QVERIFY2(!text->isCut(), qPrintable(where + QStringLiteral(" loses a line")));
            // Text without a role belongs to no column and is left out; it still had to pass the
            // size and page checks above.
            if (columnsAlike && !text->role().isEmpty())
                sizes[text->role()] << text->pointSize();
        }
    }
    QCOMPARE(names, 30); // every row whole on one page
    // Each column at one size; only an entry far longer than the others (the long name) shrinks alone.
    for (auto column = sizes.cbegin(); column != sizes.cend(); ++column) {
        const QList<double> &all = column.value();
        // Finds the most frequent size, by comparing how often two sizes occur rather than the
        // sizes themselves. With 29 entries at 10 pt and one at 8 pt it gives 10. An average or a
        // plain maximum could be pulled away by one odd entry.
        const double common = *std::max_element(
            all.cbegin(), all.cend(), [&all](double a, double b) { return all.count(a) < all.count(b); });
        int alone = 0;
        for (const double size : all) {
            alone += size != common;
            // A lone entry must be clearly smaller, not nearly equal: beside a common 10 pt, 8.5
            // passes and 9 fails. Together with the 8 pt floor this means a column at 9 pt can
            // have no exception at all, as 86 % of 9 is 7.74. Sizes are compared exactly, so
            // entries of a column must share the very same value.
            QVERIFY2(size == common || size < common * 0.86,
                qPrintable(report
                    + QStringLiteral("/%1 at %2 pt, its column at %3 pt")
                          .arg(column.key())
                          .arg(size)
                          .arg(common)));
        }
        QVERIFY2(alone <= 1, qPrintable(report + QLatin1Char('/') + column.key()));
    }
}

// The short address book lists the phone numbers under each other: a missing one leaves no blank line.
void tst_Directory::missingPhoneTakesNoLine()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fill(view);
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false);
    view.select(QStringLiteral("tcontacts5"));
    const auto document
        = output::runReport(view, QStringLiteral("addressbook"), QStringLiteral("blue"), testContext());
    // Looks at the first page alone; the e-mail entries serve as anchors to tell the rows apart.
    const QList<const Primitive *> emails = document->find(0, QStringLiteral("email"));
    QVERIFY(emails.size() > 2);
    for (const Primitive *email : emails) {
        // The phone lines of this row, top down: the first right under the e-mail, each under the last.
        QList<double> tops;
        for (const QString kind : { "hphone", "cellphone", "cophone" }) {
            for (const Primitive *phone : document->find(0, kind)) {
                // A phone belongs to this row if it starts less than 70 pt below the e-mail's top.
                // The check relies on the next row's numbers starting further down than that.
                if (phone->frame().top() > email->frame().top()
                    && phone->frame().top() < email->frame().top() + 70)
                    tops << phone->frame().top();
            }
        }
        // The numbers were gathered kind by kind, which need not be their order on the page; the
        // gaps below make sense only from top to bottom.
        std::sort(tops.begin(), tops.end());
        // Holds for each contact because the cell number is never missing. Without it, first() on
        // an empty list would be invalid.
        QVERIFY(!tops.isEmpty());
        QVERIFY2(tops.first() - email->frame().top() < 20, qPrintable(QString::number(tops.first())));
        // A gap under 16 pt leaves no room for a skipped line: the type is at least 8 pt, so two
        // line steps would come to 16 pt or more.
        for (int k = 1; k < tops.size(); ++k)
            QVERIFY2(
                tops[k] - tops[k - 1] < 16, qPrintable(QStringLiteral("a blank line over %1").arg(tops[k])));
    }
}

// The detailed address book's label and value pairs close up: a missing phone, interest or note leaves
// no empty slot (the next pair takes its place), and the e-mail follows right under the address, however
// many lines it has.
void tst_Directory::detailedBookClosesUpMissingValues()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    QList<Person> list = people();
    QHash<QString, Person> byName;
    // Spreads the optional values so that the mixes differ: contact 4 has fax, interest and notes,
    // contact 7 has notes alone, contact 3 has none of them.
    for (int i = 0; i < list.size(); ++i) {
        if (i % 6 == 4)
            list[i].fax = QStringLiteral("(555) 501-%1").arg(4000 + i);
        if (i % 2 == 0)
            list[i].interest = QStringLiteral("Gardening, choir, long walks by the sea");
        if (i % 3 == 1)
            list[i].notes = QStringLiteral("Sends a card every year");
        // Stored last, since the hash keeps a copy and would miss values set afterwards. The full
        // name works as a key because no two contacts in this list share one.
        byName.insert(list[i].first + QLatin1Char(' ') + list[i].last, list[i]);
    }
    fill(view, list);
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false);
    view.select(QStringLiteral("tcontacts5"));
    const auto document = output::runReport(
        view, QStringLiteral("addressbookdetails"), QStringLiteral("blue"), testContext());
    int rows = 0;
    for (int page = 0; page < document->pageCount(); ++page) {
        for (const Primitive *item : document->find(page, QStringLiteral("name"))) {
            const auto *name = static_cast<const TextPrimitive *>(item);
            // An unknown name gives a default Person, whose empty first name makes the next check
            // fail with the text that was found.
            const Person person = byName.value(name->text());
            QVERIFY2(!person.first.isEmpty(), qPrintable(name->text()));
            const double top = name->frame().top() - 4; // the row's
            // Finds the entry of a role inside this row, a band of 156 pt from the row's top, or
            // null if there is none. The band includes its upper edge and not its lower one, so an
            // entry at the start of the following band is not taken for this row's.
            const auto inRow = [&](const QString &role) -> const TextPrimitive * {
                for (const Primitive *each : document->find(page, role)) {
                    if (each->frame().top() >= top && each->frame().top() < top + 156)
                        return static_cast<const TextPrimitive *>(each);
                }
                return nullptr;
            };
            // Each column: the pairs present, in order, one under the other from the column's top.
            const QList<QList<std::pair<QString, QString>>> columns {
                { { QStringLiteral("hphone"), person.home }, { QStringLiteral("cophone"), person.work },
                    { QStringLiteral("cellphone"), person.cell }, { QStringLiteral("fax"), person.fax } },
                { { QStringLiteral("interest"), person.interest }, { QStringLiteral("notes"), person.notes } }
            };
            for (const auto &column : columns) {
                // Where the next label has to be, starting 32 pt below the row's top. A label, its
                // value 11 pt lower and 17 pt more make 28 pt a pair: contact 4, with all four
                // numbers, has labels at 32, 60, 88 and 116 pt.
                double next = top + 32;
                for (const auto &[role, value] : column) {
                    const TextPrimitive *label = inRow(QStringLiteral("label_") + role);
                    const TextPrimitive *shown = inRow(role);
                    const QString where = name->text() + QLatin1Char('/') + role;
                    // Label and value must both be there or both be absent, so a label left
                    // standing without its value fails as well. After these two checks the
                    // pointers can be used whenever the value is not empty.
                    QCOMPARE(label != nullptr, !value.isEmpty());
                    QCOMPARE(shown != nullptr, !value.isEmpty());
                    // next stays as it was, which is what demands the closing up. Contact 1 has no
                    // home number, so its work label is expected at 32 pt and its cell label at 60
                    // pt.
                    if (value.isEmpty())
                        continue;
                    QVERIFY2(std::abs(label->frame().top() - next) < 0.5,
                        qPrintable(where + QStringLiteral(" leaves an empty slot above it")));
                    QCOMPARE(shown->frame().top(), label->frame().top() + 11);
                    next = shown->frame().top() + 17;
                    // The interest text may wrap, so a fixed step will not do. The foot of its
                    // last line is the baseline plus the font's descent, scaled by unit() to page
                    // points, and the notes label follows 4 pt below that.
                    if (role == QLatin1String("interest")) { // a text of several lines: under its last
                        const output::TextMeasure measure(shown->font());
                        next = shown->lines().last().baseline.y()
                            + measure.metrics().descent() * measure.unit() + 4;
                    }
                }
            }
            const TextPrimitive *address = inRow(QStringLiteral("address"));
            const TextPrimitive *email = inRow(QStringLiteral("label_email"));
            QVERIFY(address && email);
            // Three line breaks must give four printed lines: one more would mean a line had
            // wrapped, one fewer that a line was lost.
            QCOMPARE(address->lines().size(), person.address.count(QLatin1Char('\n')) + 1);
            const output::TextMeasure measure(address->font());
            const double foot
                = address->lines().last().baseline.y() + measure.metrics().descent() * measure.unit();
            // The e-mail label is measured from the foot of the last address line, not from the
            // row's top, so the same range of 1 to 6 pt holds for addresses of two and of four
            // lines.
            QVERIFY2(email->frame().top() >= foot + 1 && email->frame().top() <= foot + 6,
                qPrintable(name->text()
                    + QStringLiteral(": the e-mail is %1 pt under the address")
                          .arg(email->frame().top() - foot)));
            ++rows;
        }
    }
    // Without this count the test would pass on a document with no names, as the loops would check
    // nothing.
    QCOMPARE(rows, 30);
}

// Both address books and the labels set addresses, 3 and 4 lines alike, at one size with a leading of
// at least 1.15, and whole.
void tst_Directory::addressesKeepTheirLeading_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<double>("size");
    QTest::newRow("address book") << QStringLiteral("addressbook") << 9.0;
    QTest::newRow("detailed address book") << QStringLiteral("addressbookdetails") << 9.0;
    // A size of 0 tells the test to skip the check for a fixed size; the leading and the count are
    // still checked.
    QTest::newRow("labels") << QStringLiteral("addresslabels") << 0.0; // each label its own size
}

void tst_Directory::addressesKeepTheirLeading()
{
    QFETCH(QString, report);
    QFETCH(double, size);
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fill(view);
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false);
    view.select(QStringLiteral("tcontacts5"));
    const auto document = output::runReport(view, report, QStringLiteral("blue"), testContext());
    int addresses = 0;
    for (int page = 0; page < document->pageCount(); ++page) {
        for (const Primitive *item : document->find(page, QStringLiteral("address"))) {
            const auto *address = static_cast<const TextPrimitive *>(item);
            QVERIFY(!address->isCut());
            if (size > 0)
                QCOMPARE(address->pointSize(), size);
            const output::TextMeasure measure(address->font());
            const QList<TextPrimitive::Line> &lines = address->lines();
            for (int k = 1; k < lines.size(); ++k) {
                const double leading = (lines[k].baseline.y() - lines[k - 1].baseline.y())
                    / (measure.metrics().height() * measure.unit());
                QVERIFY2(leading >= 1.15 - 0.01, qPrintable(QString::number(leading)));
            }
            ++addresses;
        }
    }
    // One address for each contact, so none was dropped and none was printed twice to make up a
    // split row.
    QCOMPARE(addresses, 30);
}

// One long name shrinks to 8 pt without shrinking the other labels or its own address, and then wraps
// onto a second line, whole, with the address moving down under it (also over a 4-line address, which
// stays whole). Where the address would not fit under two lines (five lines), the name stays on one line
// ending in "…" and the address is whole. The address lines keep a leading of at least 1.15.
void tst_Directory::longNameOnALabelShrinksAloneThenWraps()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    QList<Person> list = people();
    // Contact 9 already has four address lines (9 % 3 is 0); contact 13 would have two and gets
    // its five below. With contact 7 the long name now stands over two, four and five lines. All
    // of this has to be set before fill() stores the list.
    for (const int i : { 9, 13 }) { // a 4-line address; a 5-line one
        list[i].first = list[7].first;
        list[i].last = list[7].last;
    }
    list[13].address = QStringLiteral("The Old Rectory\nFlat 2, Rosewood Court\n14 Long Meadow Road\nLittle "
                                      "Hampton on the Water\nWest Sussex BN17 5AB");
    fill(view, list);
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false);
    view.select(QStringLiteral("tcontacts5"));
    const auto document
        = output::runReport(view, QStringLiteral("addresslabels"), QStringLiteral("blue"), testContext());
    const QList<const Primitive *> names = document->find(0, QStringLiteral("name"));
    const QList<const Primitive *> addresses = document->find(0, QStringLiteral("address"));
    // Both lists are read by the same index as the people, so the counts must match before the
    // loop. It also relies on labels being found in stored order, which the comparison of names
    // further down bears out.
    QCOMPARE(names.size(), 30);
    QCOMPARE(addresses.size(), 30);
    for (int i = 0; i < 30; ++i) {
        const auto *name = static_cast<const TextPrimitive *>(names[i]);
        const auto *address = static_cast<const TextPrimitive *>(addresses[i]);
        const QString which = QStringLiteral("label %1").arg(i);
        QVERIFY2(!address->isCut(), qPrintable(which + QStringLiteral(": the address is cut")));
        QCOMPARE(address->lines().size(), list[i].address.count(QLatin1Char('\n')) + 1);
        // The five-line case: the name has shrunk to the floor of 8 pt and is cut there on one
        // line. The checks after this are for names shown whole, so the loop goes on to the next
        // label.
        if (i == 13) {
            QVERIFY(name->isCut());
            QCOMPARE(name->pointSize(), 8.0);
            QCOMPARE(name->lines().size(), 1);
            continue;
        }
        QVERIFY2(!name->isCut(), qPrintable(which + QStringLiteral(": the name is cut")));
        // Compares the text as shown, so a name wrapped onto two lines must still have all its
        // words.
        QCOMPARE(name->shownText(), list[i].first + QLatin1Char(' ') + list[i].last);
        // The same long name over a two-line address (7) and a four-line one (9) must come out
        // alike. The other labels keep exactly 10.5 pt, which shows that the shrinking does not
        // spread.
        if (i == 7 || i == 9) {
            QCOMPARE(name->pointSize(), 8.0);
            QCOMPARE(name->lines().size(), 2);
        } else {
            QCOMPARE(name->pointSize(), 10.5);
            QCOMPARE(name->lines().size(), 1);
        }
        // Name and address may differ in size, so each needs a measure of its own font.
        const output::TextMeasure nameMeasure(name->font());
        const output::TextMeasure addressMeasure(address->font());
        // Compares the ink and not the frames: the lowest reach of the last name line against the
        // highest of the first address line. They may overlap by up to 0.5 pt.
        const double nameFoot
            = name->lines().last().baseline.y() + nameMeasure.metrics().descent() * nameMeasure.unit();
        const double addressTop = address->lines().first().baseline.y()
            - addressMeasure.metrics().ascent() * addressMeasure.unit();
        QVERIFY2(addressTop >= nameFoot - 0.5,
            qPrintable(which + QStringLiteral(": the address runs into the name")));
        const QList<TextPrimitive::Line> &lines = address->lines();
        for (int k = 1; k < lines.size(); ++k) {
            const double leading = (lines[k].baseline.y() - lines[k - 1].baseline.y())
                / (addressMeasure.metrics().height() * addressMeasure.unit());
            QVERIFY2(leading >= 1.15 - 0.02, qPrintable(QString::number(leading)));
        }
        // Two-line addresses under a one-line name have room and must stay at 9 pt or more.
        // Four-line addresses, and the one under the wrapped name of contact 7, are allowed to be
        // smaller.
        if (i % 3 != 0 && i != 7)
            QVERIFY(address->pointSize() >= 9);
    }
}

// The phone book with pictures sets each phone kind in its own cell of a two-by-two grid, all at one
// size, the numbers of a row on one baseline with the name or e-mail beside them; a missing number
// leaves its cell empty and moves nothing.
void tst_Directory::phoneKindsKeepTheirCells()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fill(view);
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false);
    view.select(QStringLiteral("tcontacts5"));
    const auto document
        = output::runReport(view, QStringLiteral("phonebookpics"), QStringLiteral("blue"), testContext());
    const QList<const Primitive *> names = document->find(0, QStringLiteral("name"));
    QVERIFY(names.size() > 4);
    // Zero means no number has been met yet. The first one found sets the size for all later rows,
    // since the variable lives outside the loop.
    double size = 0;
    for (const Primitive *name : names) {
        const double top = name->frame().top();
        // Takes an entry as this row's if it starts from 10 pt above the name's top to just under
        // 40 pt below it. The band reaches upwards because entries on the name's line may have
        // taller or shorter frames than the name.
        const auto row = [&](const QString &role) -> const TextPrimitive * {
            for (const Primitive *item : document->find(0, role)) {
                if (std::abs(item->frame().top() - top) < 40 && item->frame().top() >= top - 10)
                    return static_cast<const TextPrimitive *>(item);
            }
            return nullptr;
        };
        const auto *first = static_cast<const TextPrimitive *>(name);
        const TextPrimitive *email = row(QStringLiteral("email"));
        QVERIFY(email);
        for (const QString kind : { "hphone", "cellphone", "cophone", "fax" }) {
            const TextPrimitive *phone = row(kind);
            if (!phone)
                continue; // a missing number: its cell stays empty
            size = size > 0 ? size : phone->pointSize();
            QCOMPARE(phone->pointSize(), size);
            // The grid's upper cells, home and cell, line up with the name; the lower ones, work
            // and fax, with the e-mail. Baselines are compared because the tops of texts in
            // different sizes differ even when they stand on one line.
            const TextPrimitive *beside
                = kind == QLatin1String("hphone") || kind == QLatin1String("cellphone") ? first : email;
            QVERIFY2(
                std::abs(phone->lines().first().baseline.y() - beside->lines().first().baseline.y()) < 0.5,
                qPrintable(kind + QStringLiteral(" is out of line")));
        }
    }
}

// Supplies main() with a GUI application, which Qt needs before fonts can be used. The .moc file
// has to be included because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(tst_Directory)
#include "tst_directory.moc"
