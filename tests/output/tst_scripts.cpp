// Every script and every emoji a family types: each character drawn by a font that has it, right-to-left
// paragraphs set to the frame's right edge, and colour emoji in the PDF where the JPEG shows them.

#include "PageDocument.h"
#include "RenderContext.h"
#include "ReportEngine.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "TextFitter.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>

using output::TextFitter;
using output::TextPrimitive;
using output::TextStyle;

namespace {

// Checks that text in many scripts is drawn with real glyphs and on the correct side of its frame,
// and that colour emoji survive the way into a PDF. Both tests start from this style, whose size
// and minimum size are equal so that the fitter cannot shrink the text. The first fits one line
// per row and then lays the same text out again to look at its glyph numbers. The second draws one
// line as an image and as a PDF, and compares the coloured pixels in the same box of both.
TextStyle bodyStyle()
{
    TextStyle style;
    style.families = { QStringLiteral("Open Sans"), QStringLiteral("Lato"), QStringLiteral("DejaVu Sans") };
    style.size = 12;
    style.minSize = 12;
    return style;
}

// Pixels with colour in them (emoji are colourful; text here is grey).
int colourful(const QImage &image, const QRect &box)
{
    // QRect's bottom() and right() are the last row and column inside the box, so the loops have
    // to include them.
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Grey has saturation 0, so text and paper are not counted. The limit on value leaves
            // out almost black pixels, where a tiny difference between channels gives a high
            // saturation: (2, 0, 0) has 255.
            if (c.saturation() > 80 && c.value() > 60)
                ++count;
        }
    }
    return count;
}

} // namespace

class tst_Scripts : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots and stops them if it fails: without fonts, the failures that
    // follow would say nothing about the scripts.
    void initTestCase() { QVERIFY(!QFontDatabase::families().isEmpty()); }
    void everyCharacterHasItsGlyph_data();
    void everyCharacterHasItsGlyph();
    void emojiInThePdf();
};

void tst_Scripts::everyCharacterHasItsGlyph_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("accented Latin") << QStringLiteral("Crème brûlée für Zoë, señor Ångström") << false;
    QTest::newRow("Greek") << QStringLiteral("Καλά Χριστούγεννα από όλους μας") << false;
    QTest::newRow("Cyrillic") << QStringLiteral("С Новым годом и Рождеством") << false;
    QTest::newRow("Arabic") << QStringLiteral("عيد ميلاد سعيد من كل العائلة") << true;
    QTest::newRow("Hebrew") << QStringLiteral("חג שמח מכל המשפחה שלנו") << true;
    QTest::newRow("Devanagari") << QStringLiteral("जन्मदिन की हार्दिक शुभकामनाएं") << false;
    QTest::newRow("Chinese") << QStringLiteral("新年快乐，全家福") << false;
    QTest::newRow("Japanese") << QStringLiteral("お誕生日おめでとうございます") << false;
    QTest::newRow("Korean") << QStringLiteral("생일 축하합니다 우리 가족") << false;
    QTest::newRow("emoji") << QStringLiteral("Grandma turned 90 🎂🎉") << false;
    // The line begins with Hebrew, and the first strongly directed character sets the direction of
    // the paragraph, so it counts as right-to-left despite the English in the middle.
    QTest::newRow("mixed directions") << QStringLiteral("שלום Grandma and שבת שלום") << true;
}

void tst_Scripts::everyCharacterHasItsGlyph()
{
    QFETCH(QString, line);
    QFETCH(bool, rightToLeft);
    output::ParagraphCache paragraphs;
    const QRectF frame(36, 36, 400, 40);
    const auto text = TextFitter::fit(line, bodyStyle(), frame, paragraphs);
    // The checks on position below look at the first line alone, so the whole text has to be on
    // it.
    QCOMPARE(text->lines().size(), 1);
    QCOMPARE(text->lines().first().text, line);
    // Each glyph comes from a font that has it: no missing-glyph box (glyph 0).
    QTextLayout layout(line, bodyStyle().font(12));
    // No width is set on the line, so endLayout lets it take the whole text. Without a line there
    // would be no glyph runs to look at.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (const quint32 index : run.glyphIndexes()) {
            // Text drawn with several fonts comes back as one run per font, so the name in the
            // message is that of the font lacking the glyph.
            QVERIFY2(index != 0, qPrintable(run.rawFont().familyName()));
            ++glyphs;
        }
    }
    // Keeps the loop from passing on no glyphs at all. The number is not compared with the text's
    // length, because shaping can join several characters into one glyph.
    QVERIFY(glyphs > 0);
    // A right-to-left paragraph ends at the frame's right edge.
    const TextPrimitive::Line &only = text->lines().first();
    // The frame runs from x = 36 to 436. A right-to-left line must end at 436, wherever it starts;
    // any other line must start at 36.
    QCOMPARE(only.rightToLeft, rightToLeft);
    if (rightToLeft)
        QVERIFY2(std::abs(only.baseline.x() + only.width - frame.right()) < 0.01,
            qPrintable(QString::number(only.baseline.x() + only.width)));
    else
        QCOMPARE(only.baseline.x(), frame.left());
}

// Qt's PDF writer drops colour-bitmap glyphs; the PDF shows the emoji where the JPEG does.
void tst_Scripts::emojiInThePdf()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    TestFolders folders;
    auto context = testContext();
    output::PageDocument document(QStringLiteral("emoji"), context);
    output::Page &page = document.addPage(QSizeF(300, 80));
    TextStyle style = bodyStyle();
    style.size = style.minSize = 20;
    style.colour = QColor(0x30, 0x30, 0x30);
    auto text = TextFitter::fit(
        QStringLiteral("Grandma 90 🎂🎉"), style, QRectF(10, 10, 280, 60), context->paragraphs());
    // Copied here because the next line moves the text into the page, after which the pointer is
    // empty.
    const TextPrimitive::Line line = text->lines().first();
    page.items.push_back(std::move(text));
    // At 72 dpi one pixel is one point, so the line's position on the page can be used directly as
    // pixel coordinates in both pictures.
    const int dpi = 72;
    const QImage raster = output::renderPage(document, 0, dpi);
    const QString pdf = folders.root() + QStringLiteral("/emoji.pdf");
    QVERIFY(!output::writePdf(document, pdf).failed());
    // With -singlefile pdftoppm adds no page number to the prefix, so the picture is written to
    // emoji.png.
    const QString prefix = folders.root() + QStringLiteral("/emoji");
    QCOMPARE(QProcess::execute(pdftoppm,
                 { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
                     QStringLiteral("-png"), pdf, prefix }),
        0);
    const QImage printed(prefix + QStringLiteral(".png"));
    QVERIFY(!printed.isNull());
    // The emoji's box: the right part of the line.
    const QRect box(int(line.baseline.x() + line.width * 0.55), int(line.baseline.y() - 22),
        int(line.width * 0.45) + 4, 28);
    // For a line starting at x = 10 and 100 wide, the box starts at 65 and is 49 wide, which takes
    // it just past the line's end; it covers 22 rows above the baseline and 6 from the baseline
    // down.
    const int onScreen = colourful(raster, box);
    const int onPaper = colourful(printed.convertToFormat(QImage::Format_RGB32), box);
    // A floor for the screen count, without which the comparison below would mean little. With 100
    // coloured pixels on screen the PDF needs at least 34, which leaves room for the two renderers
    // to differ.
    QVERIFY2(onScreen > 20, qPrintable(QString::number(onScreen)));
    QVERIFY2(onPaper > onScreen / 3,
        qPrintable(QStringLiteral("%1 on paper, %2 on screen").arg(onPaper).arg(onScreen)));
}

QTEST_MAIN(tst_Scripts)
#include "tst_scripts.moc"
