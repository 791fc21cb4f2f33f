// Large type on raster pages comes from ready-made layers after its first page: it looks as when drawn
// straight onto the page, every different text, colour or place gets its own layer, and ordinary text
// is drawn as it always was.

#include "PageDocument.h"
#include "RenderContext.h"
#include "ReportEngine.h"
#include "TestRender.h"
#include "TextFitter.h"
#include "TextLayerCache.h"

#include <QFontDatabase>
#include <QTest>

using output::PageDocument;
using output::TextFitter;
using output::TextLayerCache;
using output::TextStyle;

namespace {

// Renders one-page documents with renderPage and compares the images pixel by pixel, while the
// count of the context's layer cache shows which way the type was drawn. init puts a context from
// testContext here before each test row; pageWith fits the text with it and the tests reach the
// cache through it. A cache limit of 0 bytes gives the image drawn straight, which the layered one
// is held against.
std::shared_ptr<output::RenderContext> context = testContext();

// The later fields have defaults, so a row names just what it needs: { text, 11 } is dark blue
// type of size 11 at (36, 40).
struct Heading
{
    QString text;
    double size = 40;
    QColor colour = Qt::darkBlue;
    QPointF at = QPointF(36, 40);
    bool italic = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
};

std::unique_ptr<PageDocument> pageWith(const Heading &heading)
{
    auto document = std::make_unique<PageDocument>(QStringLiteral("layers"), context);
    output::Page &page = document->addPage(QSizeF(612, 792));
    TextStyle style;
    style.size = heading.size;
    // The smallest size equals the size asked for, so the text is not meant to shrink below what
    // the row tests.
    style.minSize = heading.size;
    style.colour = heading.colour;
    style.italic = heading.italic;
    style.align = heading.align;
    page.items.push_back(
        TextFitter::fit(heading.text, style, QRectF(heading.at, QSizeF(540, 200)), context->paragraphs()));
    return document;
}

// The largest gap in red, green or blue at one pixel: (10, 20, 30) against (12, 15, 30) gives 5.
// Alpha is not compared. Both images need 32-bit pixels, and b must be at least as large as a.
int maxChannelDifference(const QImage &a, const QImage &b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            most = std::max({ most, std::abs(qRed(left[x]) - qRed(right[x])),
                std::abs(qGreen(left[x]) - qGreen(right[x])), std::abs(qBlue(left[x]) - qBlue(right[x])) });
        }
    }
    return most;
}

// Counts pixels that are not pure white, alpha masked off, so even a faint antialiased edge
// counts. The image needs 32-bit pixels.
int inkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] & 0xffffff) != 0xffffff;
    }
    return count;
}

} // namespace

class tst_TextLayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void looksAsDrawnStraight_data();
    void looksAsDrawnStraight();
    void eachTextGetsItsOwnLayer_data();
    void eachTextGetsItsOwnLayer();
    void ordinaryTextIsNotLayered();
};

void tst_TextLayers::initTestCase() { QVERIFY(!QFontDatabase::families().isEmpty()); }

// Runs before each row: a limit of 0 or a layer left by one row would upset the counts in the
// next.
void tst_TextLayers::init() { context = testContext(); }

void tst_TextLayers::looksAsDrawnStraight_data()
{
    QTest::addColumn<Heading>("heading");
    QTest::addColumn<int>("dpi");
    QTest::newRow("headline at 150 dpi") << Heading { QStringLiteral("The Henderson Family News") } << 150;
    QTest::newRow("two centred lines at 300 dpi")
        << Heading { QStringLiteral("Summer at the lake cabin with Grandpa and the children"), 36,
               QColor(0xc0, 0x40, 0x10), QPointF(40.3, 52.7), false, Qt::AlignHCenter | Qt::AlignTop }
        << 300;
    // Alpha 128 shows up wrong blending: red 20 over white comes to 137, but laid on twice it
    // would be 78, far beyond the 8 levels allowed.
    QTest::newRow("italic, half transparent") << Heading { QStringLiteral("Happy Holidays"), 48,
        QColor(20, 120, 40, 128), QPointF(72.25, 100.5), true }
                                              << 150;
}

void tst_TextLayers::looksAsDrawnStraight()
{
    QFETCH(Heading, heading);
    QFETCH(int, dpi);
    const auto document = pageWith(heading);
    TextLayerCache &cache = context->textLayers();

    cache.setMaxBytes(0); // no room for layers: drawn straight onto the page
    const QImage straight = output::renderPage(*document, 0, dpi);
    QCOMPARE(cache.count(), 0);
    cache.setMaxBytes(16LL << 20);
    const QImage layered = output::renderPage(*document, 0, dpi);
    QCOMPARE(cache.count(), 1);
    // The layer is held by now, so this page must match the one before exactly, not just closely.
    const QImage again = output::renderPage(*document, 0, dpi);

    // Two blank pages would match as well, so the page must show real ink.
    QVERIFY(inkPixels(straight) > 1000);
    QCOMPARE(again, layered);
    // Only the rounding of antialiased edges may differ, by a few levels.
    QVERIFY2(maxChannelDifference(straight, layered) <= 8,
        qPrintable(QString::number(maxChannelDifference(straight, layered))));
}

// Each row changes one field of the base heading, so a cache that overlooked that field would hold
// one layer instead of two.
void tst_TextLayers::eachTextGetsItsOwnLayer_data()
{
    QTest::addColumn<Heading>("other");
    const Heading base { QStringLiteral("The Henderson Family News") };
    Heading text = base;
    text.text = QStringLiteral("The Henderson Family Newz");
    Heading colour = base;
    colour.colour = Qt::darkRed;
    Heading place = base;
    // At 72 units to the inch, 0.3 is about 0.6 of a pixel at 150 dpi.
    place.at += QPointF(0.3, 0);
    Heading size = base;
    size.size = 41;
    QTest::newRow("one letter changed") << text;
    QTest::newRow("another colour") << colour;
    QTest::newRow("a fraction of a pixel further") << place;
    QTest::newRow("a point larger") << size;
}

void tst_TextLayers::eachTextGetsItsOwnLayer()
{
    QFETCH(Heading, other);
    const Heading base { QStringLiteral("The Henderson Family News") };
    const QImage first = output::renderPage(*pageWith(base), 0, 150);
    const QImage layered = output::renderPage(*pageWith(other), 0, 150);
    QCOMPARE(context->textLayers().count(), 2);
    // Comes after the count is read; the same heading is now drawn without layers, to show that
    // its layer held the right picture.
    context->textLayers().setMaxBytes(0);
    const QImage straight = output::renderPage(*pageWith(other), 0, 150);
    QVERIFY(first != layered);
    QVERIFY(maxChannelDifference(straight, layered) <= 8);
}

void tst_TextLayers::ordinaryTextIsNotLayered()
{
    const Heading body { QStringLiteral("Dear Alice, what a summer it has been!"), 11 };
    const QImage image = output::renderPage(*pageWith(body), 0, 150);
    // Shows that the text was drawn, so a count of 0 does not come from an empty page.
    QVERIFY(inkPixels(image) > 100);
    QCOMPARE(context->textLayers().count(), 0);
}

QTEST_MAIN(tst_TextLayers)
#include "tst_textlayers.moc"
