// Text on pages: plain, shrunk to fit down to a readable size, cut with a visible ellipsis; the theme
// colour on bands; the written page files.

#include "Hyphenator.h"
#include "PageDocument.h"
#include "PageWords.h"
#include "Personalisation.h"
#include "ReportEngine.h"
#include "ReportFixture.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "TextFitter.h"
#include "TextPrimitive.h"
#include "ThemePalette.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using output::TextFitter;
using output::TextPrimitive;
using output::TextStyle;

namespace {
// Exercises how text is fitted into frames and how whole reports are drawn. The fitting tests pass
// a string, a style and a frame to TextFitter::fit and read the resulting size, lines and cut
// flag. The report tests fill a data folder, run a report on it, then inspect the page items,
// rendered pixels or written files. The fitting tests share this one paragraph cache, so a setting
// kept from one call must not leak into a later call with another style or frame.
output::ParagraphCache paragraphs;
}

class tst_PageText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitting_data();
    void fitting();
    void linesStayInsideTheFrame();
    void textIsPlain();
    void columnsAreBalanced();
    void bodyTextIsHyphenated();
    void settingAgainFollowsTheStyle_data();
    void settingAgainFollowsTheStyle();
    void themeColourOnTheBand_data();
    void themeColourOnTheBand();
    void borderPicturesAroundTheBorderedPage();
    void personalisedTextOnEachPage();
    void jpegAndPdfFiles();
    void wordsComeInReadingOrder();
};

// Every later measurement needs a real font. A failure here makes QtTest skip all the tests of the
// class, so a machine without fonts gives one clear error instead of many odd ones.
void tst_PageText::initTestCase() { QVERIFY(!QFontDatabase::families().isEmpty()); }

// The three rows cover the three outcomes in one 300 by 200 point frame: 20 words stay at 12
// points, 150 end between 8 and 12, and 3000 do not fit even at 8 and lose their end.
void tst_PageText::fitting_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("shrunk");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short text keeps its size") << 20 << false << false;
    QTest::newRow("longer text shrinks") << 150 << true << false;
    QTest::newRow("far too long is cut at the minimum") << 3000 << true << true;
}

void tst_PageText::fitting()
{
    QFETCH(int, words);
    QFETCH(bool, shrunk);
    QFETCH(bool, cut);
    TextStyle style;
    style.size = 12;
    style.minSize = 8;
    const QString text = QStringLiteral("word ").repeated(words).trimmed();
    const auto fitted = TextFitter::fit(text, style, QRectF(36, 36, 300, 200), paragraphs);
    // Compares two booleans, so the check works both ways: a row not marked as shrunk fails if the
    // size drops at all, and a marked one fails if it stays at 12.
    QCOMPARE(fitted->pointSize() < 12, shrunk);
    QVERIFY(fitted->pointSize() >= 8);
    QCOMPARE(fitted->isCut(), cut);
    // The ellipsis must be there exactly when text was cut; one on a text that fits fails as well.
    QCOMPARE(fitted->lines().last().text.endsWith(QStringLiteral("\u2026")), cut);
    // Cutting is the last resort: text may lose its end only once the size has gone all the way
    // down to minSize.
    if (cut)
        QCOMPARE(fitted->pointSize(), 8.0);
}

void tst_PageText::linesStayInsideTheFrame()
{
    TextStyle style;
    style.columns = 2;
    const QRectF frame(50, 100, 400, 150);
    // Four times the long text is meant to overflow both columns, so the lines reach the foot of
    // the frame, where one too many would show. The frame runs from y 100 to 250, and every
    // baseline must lie within that.
    const auto fitted = TextFitter::fit(fixture::longMainText().repeated(4), style, frame, paragraphs);
    QVERIFY(fitted->isCut());
    const QFontMetricsF metrics(fitted->family());
    for (const TextPrimitive::Line &line : fitted->lines()) {
        QVERIFY(line.baseline.y() <= frame.bottom());
        QVERIFY(line.baseline.y() > frame.top());
        // The hundredth of a point allows for rounding in the line positions.
        QVERIFY(line.baseline.x() >= frame.left() - 0.01);
    }
}

void tst_PageText::textIsPlain()
{
    TextStyle style;
    const auto fitted = TextFitter::fit(
        QStringLiteral("<b>Bold?</b> & <i>no</i>"), style, QRectF(0, 0, 400, 40), paragraphs);
    // Tags and the ampersand must come back as typed, so a user's text is never read as rich text
    // or as HTML entities.
    QCOMPARE(fitted->shownText(), QStringLiteral("<b>Bold?</b> & <i>no</i>"));
}

void tst_PageText::columnsAreBalanced()
{
    TextStyle style;
    style.columns = 2;
    // Text that needs both columns is spread evenly over them.
    const auto fitted
        = TextFitter::fit(QStringLiteral("word ").repeated(200), style, QRectF(0, 0, 400, 300), paragraphs);
    QVERIFY(!fitted->isCut());
    int left = 0;
    int right = 0;
    // The frame is 400 wide from x 0, so a baseline starting left of 200 belongs to the first
    // column. The conditional picks the counter itself, which is then raised by one.
    for (const TextPrimitive::Line &line : fitted->lines())
        (line.baseline.x() < 200 ? left : right) += 1;
    QVERIFY(right > 0);
    // An odd number of lines cannot be split evenly, so a difference of one is allowed: 21 lines
    // pass as 11 and 10 but fail as 12 and 9.
    QVERIFY2(std::abs(left - right) <= 1, qPrintable(QStringLiteral("%1 / %2").arg(left).arg(right)));
    // Text that fits the first column stays there, not torn over both.
    const auto short_
        = TextFitter::fit(QStringLiteral("word ").repeated(100), style, QRectF(0, 0, 400, 600), paragraphs);
    // At 600 points high the first column has room for all 100 words, so balancing must not start
    // a second one.
    for (const TextPrimitive::Line &line : short_->lines())
        QVERIFY(line.baseline.x() < 200);
    // No line alone at the top or the foot of a column: a column break never leaves a paragraph's first
    // line at a column's foot nor its last at the next column's top.
    const QString paragraphsText
        = QStringLiteral("%1\n%2\n%3")
              .arg(QStringLiteral("alpha ").repeated(70), QStringLiteral("beta ").repeated(70),
                  QStringLiteral("gamma ").repeated(70));
    // Each paragraph repeats a single word, so the first word of a line tells which paragraph it
    // belongs to. Stepping the height by 10 points moves the column break to different places
    // within the paragraphs.
    for (const double height : { 120.0, 130.0, 140.0, 150.0, 160.0, 170.0, 180.0 }) {
        const auto laid = TextFitter::fit(paragraphsText, style, QRectF(0, 0, 400, height), paragraphs);
        const QList<TextPrimitive::Line> &lines = laid->lines();
        // The bounds keep both neighbours, i - 1 and i + 1, inside the list.
        for (int i = 1; i + 1 < lines.size(); ++i) {
            if (lines[i].baseline.x() < 200 || lines[i - 1].baseline.x() >= 200)
                continue; // lines[i] starts the second column
            const QString before = lines[i - 1].text.section(QLatin1Char(' '), 0, 0);
            const QString top = lines[i].text.section(QLatin1Char(' '), 0, 0);
            if (before != top)
                continue; // the break falls between paragraphs
            // The line before the last one in the first column must be of the same paragraph.
            // Lines starting alpha, alpha, beta with the break before another beta fail, as that
            // first beta stands alone. With i at 1 the column holds a single line, and the test on
            // i fails before index -1 is read.
            QVERIFY2(i >= 2 && lines[i - 2].text.section(QLatin1Char(' '), 0, 0) == before,
                qPrintable(QStringLiteral("a first line alone at the foot, height %1").arg(height)));
            // The same rule for the other side of the break: the second line of the new column
            // must still belong to the paragraph that was broken.
            QVERIFY2(lines[i + 1].text.section(QLatin1Char(' '), 0, 0) == top,
                qPrintable(QStringLiteral("a last line alone at the top, height %1").arg(height)));
        }
    }
}

// Narrow columns of body text break long words with a hyphen at a dictionary's hyphenation point;
// text not marked as body text never is.
void tst_PageText::bodyTextIsHyphenated()
{
    // QSKIP leaves the function, so without a dictionary none of the checks below run, not even
    // those for unmarked text.
    if (!output::Hyphenator::available())
        QSKIP("no hyphenation dictionary (hyphen-en-us) is installed");
    // A point is the number of letters before the break, so 2 stands for the break after "hy".
    QVERIFY(output::Hyphenator::points(QStringLiteral("hyphenation")).contains(2)); // hy-phen-ation
    const QString text = QStringLiteral(
        "Grandpa's extraordinary fishing expedition was unquestionably the most entertaining "
        "conversation of the summer, and the neighbourhood children were particularly enthusiastic.");
    TextStyle style;
    style.hyphenate = true;
    // At 110 points wide the long words seldom fit in what is left of a line, while the 600 points
    // of height leave plenty of room for all the lines.
    const auto body = TextFitter::fit(text, style, QRectF(0, 0, 110, 600), paragraphs);
    int broken = 0;
    for (const TextPrimitive::Line &line : body->lines()) {
        if (!line.hyphenated)
            continue;
        ++broken;
        QVERIFY(line.text.endsWith(QLatin1Char('-')));
        QVERIFY(line.width <= 110 + 0.01);
    }
    // Without this the loop above would pass just as well if no word had been broken.
    QVERIFY(broken > 0);
    QCOMPARE(body->shownText(), text); // every word whole again when read back
    // Only the flag changes; text, frame and cache stay the same. A hyphenated setting handed back
    // from the cache would therefore fail here.
    style.hyphenate = false;
    const auto title = TextFitter::fit(text, style, QRectF(0, 0, 110, 600), paragraphs);
    for (const TextPrimitive::Line &line : title->lines())
        QVERIFY(!line.hyphenated);
}

// Each row after the first changes one property of the first: width, size, weight or family. A
// failing row thus names the property that the second setting ignored.
void tst_PageText::settingAgainFollowsTheStyle_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    QTest::newRow("the same again") << 300.0 << 11.0 << false << QStringLiteral("DejaVu Sans");
    QTest::newRow("narrower frame") << 180.0 << 11.0 << false << QStringLiteral("DejaVu Sans");
    QTest::newRow("half a point larger") << 300.0 << 11.5 << false << QStringLiteral("DejaVu Sans");
    QTest::newRow("bold") << 300.0 << 11.0 << true << QStringLiteral("DejaVu Sans");
    QTest::newRow("wider typeface") << 300.0 << 11.0 << false << QStringLiteral("DejaVu Sans Mono");
}

// The same text set a second time (as for every contact's page) is set for the style and frame it is
// given now, never as it was set before.
void tst_PageText::settingAgainFollowsTheStyle()
{
    QFETCH(double, width);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    const QString text = fixture::longMainText();
    TextStyle first;
    // With the smallest size equal to the wanted one the text cannot shrink, so differences
    // between the two settings come from the style and frame alone.
    first.minSize = first.size;
    const QRectF tall(20, 20, 300, 2000);
    // This has to come before the second fit: it puts the text through the shared cache, so that
    // there is an earlier setting which could wrongly be reused.
    const auto before = TextFitter::fit(text, first, tall, paragraphs);
    TextStyle again = first;
    again.size = again.minSize = size;
    again.bold = bold;
    again.families = QStringList { family };
    const auto after = TextFitter::fit(text, again, QRectF(20, 20, width, 2000), paragraphs);
    QVERIFY(!after->isCut());

    QImage device(1, 1, QImage::Format_RGB32);
    // 2835 dots per metre is 72 dots per inch (2835 x 0.0254 = 72.01), so a pixel of this device
    // measures one point.
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    // Measured at design size (a large whole pixel size, scaled), as every device paints it.
    QFont design = again.font(size);
    // 11.5 points become 1150 pixels, and the advance is divided by 100 again below. Rounding to
    // whole pixels at the real size would turn 11.5 into 12.
    design.setPixelSize(qRound(size * 100));
    const QFontMetricsF metrics(design, &device);
    QStringList words;
    for (const TextPrimitive::Line &line : after->lines()) {
        // Measures each line anew with the style asked for. Lines broken for the old width, size
        // or typeface would come out too wide here; half a point is allowed for rounding.
        QVERIFY2(metrics.horizontalAdvance(line.text) / 100 <= width + 0.5, qPrintable(line.text));
        words += line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // Joined in order, the lines must give every word of the text once: none lost, doubled or
    // split at a line end. simplified() turns the line breaks of the original into single spaces
    // first.
    QCOMPARE(words, text.simplified().split(QLatin1Char(' ')));
    // Comparing the doubles exactly works because the row holds the same literals. The other rows
    // are left out, since their lines may rightly fall elsewhere.
    const bool same = width == 300 && size == 11 && !bold && family == QLatin1String("DejaVu Sans");
    if (same) {
        // QCOMPARE returns on failure, so the loop below never indexes past the end of the shorter
        // list.
        QCOMPARE(after->lines().size(), before->lines().size());
        for (int i = 0; i < after->lines().size(); ++i) {
            QCOMPARE(after->lines()[i].text, before->lines()[i].text);
            QCOMPARE(after->lines()[i].baseline, before->lines()[i].baseline);
        }
    }
}

void tst_PageText::themeColourOnTheBand_data()
{
    QTest::addColumn<QString>("theme");
    // The rows come from the palette itself, so a theme added there is tested without a change
    // here. The extra row with an empty name stands for printing without a theme.
    for (const QString &name : output::ThemePalette::names())
        QTest::newRow(qPrintable(name)) << name;
    QTest::newRow("no colour") << QString();
}

void tst_PageText::themeColourOnTheBand()
{
    QFETCH(QString, theme);
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    view.open(QStringLiteral("newsletter"));
    const auto document = output::runReport(view, QStringLiteral("style6"), theme, testContext());
    // At 72 dpi one pixel is one point, so the pixel positions below can be read as page
    // coordinates.
    const QImage page = output::renderPage(*document, 0, 72);
    // A point of the headline band left of the headline text, and one of the paper beside the band.
    const QColor band = page.pixelColor(40, 100);
    // With no theme the band is expected to be as white as the paper, and no palette is built for
    // the empty name.
    const QColor expected = theme.isEmpty() ? QColor(Qt::white) : output::ThemePalette(theme).band();
    QCOMPARE(band.name(), expected.name());
    QCOMPARE(page.pixelColor(20, 100), QColor(Qt::white));
}

void tst_PageText::borderPicturesAroundTheBorderedPage()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::fillNewsletter(view, folders.root() + QStringLiteral("/pictures"), QSize(300, 200));
    const auto plain
        = output::runReport(view, QStringLiteral("style7"), QStringLiteral("blue"), testContext());
    const auto bordered
        = output::runReport(view, QStringLiteral("themestyle7"), QStringLiteral("blue"), testContext());
    // Both reports run on the same data and theme, so the plain page shows what would be at each
    // point if there were no border.
    const QImage control = output::renderPage(*plain, 0, 72);
    const QImage page = output::renderPage(*bordered, 0, 72);
    // The middle of each of the seven border pictures shows a picture, unlike the plain page there.
    const QList<QPoint> centres { { 38, 38 }, { 306, 38 }, { 574, 38 }, { 38, 396 }, { 574, 396 },
        { 38, 754 }, { 574, 754 } };
    for (const QPoint &centre : centres) {
        // Two checks are needed: a point may differ from the plain page merely by having turned
        // white, and may be coloured merely because the design itself is coloured there.
        QVERIFY(page.pixelColor(centre) != control.pixelColor(centre));
        QVERIFY(page.pixelColor(centre) != QColor(Qt::white));
    }
    // The design itself moves inward, clear of the pictures.
    const QRectF band = bordered->first(0, QStringLiteral("headlineband"))->frame();
    // The same clearance of 66 points holds at the left, right and top; on a page 612 wide the
    // band must end before 546.
    QVERIFY(band.left() > 66 && band.right() < 612 - 66 && band.top() > 66);
}

void tst_PageText::personalisedTextOnEachPage()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::addContacts(view, 2, folders.root() + QStringLiteral("/faces"));
    // Has to run before the report: it fills tcontacts with one row per contact, each with its own
    // text, and the report makes one page of each row.
    output::buildScratch(
        view, QStringLiteral("tcontacts"), QStringLiteral("Hello <contactname>, see you!"), true);
    const auto document
        = output::runReport(view, QStringLiteral("style6a"), QStringLiteral("blue"), testContext());
    QCOMPARE(document->pageCount(), 2);
    // The cast is unchecked and relies on the item with the role "main" being a text.
    QCOMPARE(static_cast<const TextPrimitive *>(document->first(0, QStringLiteral("main")))->text(),
        QStringLiteral("Hello Alice, see you!"));
    QCOMPARE(static_cast<const TextPrimitive *>(document->first(1, QStringLiteral("main")))->text(),
        QStringLiteral("Hello Bob, see you!"));
    // The closing 2, 2 limits the run to the second contact, counted from 1. The new document has
    // one page, so Bob's is now at index 0.
    const auto first
        = output::runReport(view, QStringLiteral("style6a"), QStringLiteral("blue"), testContext(), 2, 2);
    QCOMPARE(first->pageCount(), 1);
    QCOMPARE(static_cast<const TextPrimitive *>(first->first(0, QStringLiteral("main")))->text(),
        QStringLiteral("Hello Bob, see you!"));
}

void tst_PageText::jpegAndPdfFiles()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::fillNewsletter(view, folders.root() + QStringLiteral("/pictures"), QSize(300, 200));
    const auto document
        = output::runReport(view, QStringLiteral("themestyle1"), QStringLiteral("red"), testContext());
    const QString jpeg = folders.root() + QStringLiteral("/newsletter1.jpg");
    QVERIFY(!output::writeJpeg(*document, 0, jpeg).failed());
    QImageReader reader(jpeg);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(1275, 1650)); // Letter at 150 dpi
    // The document's only page is index 0, so asking for index 1 must be reported as a failure,
    // with a sentence to show the user.
    const store::Failure noPage = output::writeJpeg(*document, 1, jpeg, 150, 85);
    QVERIFY(noPage.failed());
    QVERIFY(!noPage.sentence.isEmpty());
    const QString pdf = folders.root() + QStringLiteral("/page.pdf");
    QVERIFY(!output::writePdf(*document, pdf).failed());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // PDF measures in points, so Letter is 612 by 792. Matching only the beginning of each number
    // leaves the count of decimals open.
    QVERIFY(bytes.contains("/MediaBox [0 0 612.0"));
    QVERIFY(bytes.contains(" 792.0"));

    // The PDF's text layer reads back every word as printed, ligature letters included.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The checks on the files themselves have already run by now; only reading the text back
    // depends on the tool.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess reading;
    reading.start(pdftotext, { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
    QVERIFY(reading.waitForFinished(20000));
    // Line breaks become single spaces, so the headline of four words is found even if it was set
    // on two lines.
    const QString read = QString::fromUtf8(reading.readAllStandardOutput()).simplified();
    for (const char *word : { "Grandma", "surprise", "finally", "proud", "The Henderson Family News" })
        QVERIFY2(read.contains(QLatin1String(word)),
            qPrintable(QLatin1String(word) + QStringLiteral(" in: ") + read.left(300)));
    store::Table &newsletter = view[QStringLiteral("newsletter")];
    // The words bring together the letter pairs and triples that fonts often draw as one glyph: ff
    // in coffee, fi in fine, ffi in officially, ffl in afflicted, fj in fjord and fl in flowed.
    newsletter.setValue(QStringLiteral("memo1"),
        QStringLiteral("The coffee was fine in the first week; officially the afflicted fjord flowed."));
    // The report is run again below and should print the new text, so the change is committed
    // first.
    QVERIFY(newsletter.commit(true));
    QVERIFY(!output::writePdf(
        *output::runReport(view, QStringLiteral("style1"), QStringLiteral("red"), testContext()), pdf)
                 .failed());
    // The same QProcess can be started again because waitForFinished() has seen the first run end.
    reading.start(pdftotext, { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
    QVERIFY(reading.waitForFinished(20000));
    const QString ligatures = QString::fromUtf8(reading.readAllStandardOutput()).simplified();
    for (const char *word : { "coffee", "fine", "first", "officially", "afflicted", "fjord", "flowed" })
        QVERIFY2(ligatures.contains(QLatin1String(word)),
            qPrintable(QLatin1String(word) + QStringLiteral(" in: ") + ligatures.left(300)));
}

// What a page reads for someone who cannot see it: in reading order whatever the drawing order, each
// text whole (also one cut to fit), empty ones left out.
void tst_PageText::wordsComeInReadingOrder()
{
    output::PageDocument document(QStringLiteral("Newsletter"), testContext());
    output::Page &page = document.addPage(QSizeF(612, 792));
    // The order is deliberately jumbled: a side text before its title, the headline near the end.
    // The blank side1 must vanish while the later one with words stays.
    const QList<std::pair<QString, QString>> drawn { { "side2", "Soccer on Saturday." },
        { "sidetitle2", "Sports" }, { "caption1", "At the lake" }, { "main", "Dear Ann,\nwe moved." },
        { "sidetitle1", "Coming Up" }, { "side1", "  " }, { "headline", "The Family News" },
        { "side1", "Grandma visits in May." } };
    for (const auto &[role, text] : drawn) {
        // The items get an empty list of lines, so the words can only come from the whole text and
        // not from what was laid out. That is how a text cut to fit still reads complete.
        auto item = std::make_unique<TextPrimitive>(QRectF(0, 0, 100, 20), text, QFont(), 10, Qt::black,
            QList<TextPrimitive::Line> {}, role == u"main");
        item->setRole(role);
        page.items.push_back(std::move(item));
    }
    // The expected order is headline, main text, each side title followed by its text, then the
    // caption. A blank line parts the texts, while the line break inside the main text stays as it
    // is.
    QCOMPARE(output::pageWords(document),
        QStringLiteral("The Family News\n\nDear Ann,\nwe moved.\n\nComing Up\n\nGrandma visits in May.\n\n"
                       "Sports\n\nSoccer on Saturday.\n\nAt the lake"));
    // The document has a single page, so index 1 gives an empty string rather than an error.
    QCOMPARE(output::pageWords(document, 1), QString());
}

// Fonts and images need a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(tst_PageText)
#include "tst_pagetext.moc"
