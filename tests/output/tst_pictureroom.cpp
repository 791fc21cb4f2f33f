// A printed page shows no empty picture frame: the page of more pictures is laid out for the pictures
// chosen, each with its caption whole on at most two lines, and a newsletter frame with no picture
// gives its room to the pictures beside it, or to the main text.

#include "LetterPages.h"
#include "PicturePrimitive.h"
#include "ReportEngine.h"
#include "TextPrimitive.h"

#include <QFontDatabase>
#include <QTest>

using output::PicturePrimitive;
using output::Primitive;
using output::TextPrimitive;

namespace {

// The page's photographs (not the border pictures of a bordered page).
QList<const PicturePrimitive *> picturesOf(const output::PageDocument &document)
{
    QList<const PicturePrimitive *> pictures;
    for (const auto &item : document.page(0).items) {
        if (item->kind() == Primitive::Kind::Picture
            && (item->role().startsWith(QLatin1String("picture"))
                || item->role().startsWith(QLatin1String("bimage"))))
            pictures << static_cast<const PicturePrimitive *>(item.get());
    }
    return pictures;
}

// The page with only the given pictures of the newsletter chosen (1-based), the others cleared.
std::unique_ptr<output::PageDocument> pageWith(
    LetterPages &pages, const QString &report, const QString &field, int fields, const QList<int> &chosen)
{
    store::DataView view(pages.folders.data());
    store::Table &newsletter = view.open(QStringLiteral("newsletter"));
    newsletter.first();
    for (int n = 1; n <= fields; ++n) {
        if (!chosen.contains(n))
            newsletter.setValue(field.arg(n), QString());
        newsletter.setValue(QStringLiteral("caption%1").arg(n),
            QStringLiteral("Uncle Joe in his lucky shirt at the harvest fair in Sept. %1")
                .arg(n, 2, 10, QLatin1Char('0')));
    }
    if (!newsletter.commit(true))
        return {};
    return output::runReport(view, report, QStringLiteral("blue"), pages.context, 1, 1);
}

void noOverlaps(const QList<const PicturePrimitive *> &pictures)
{
    for (int a = 0; a < pictures.size(); ++a) {
        for (int b = a + 1; b < pictures.size(); ++b)
            QVERIFY2(!pictures[a]->frame().intersects(pictures[b]->frame()),
                qPrintable(pictures[a]->role() + QStringLiteral(" overlaps ") + pictures[b]->role()));
    }
}

} // namespace

class tst_PictureRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!QFontDatabase::families().isEmpty()); }
    void morePicturesPage_data();
    void morePicturesPage();
    void newsletterFrames_data();
    void newsletterFrames();
};

void tst_PictureRoom::morePicturesPage_data()
{
    QTest::addColumn<QList<int>>("chosen");
    QTest::newRow("none") << QList<int> {};
    QTest::newRow("one") << QList<int> { 7 };
    QTest::newRow("two of twelve") << QList<int> { 1, 2 };
    QTest::newRow("five, scattered") << QList<int> { 1, 3, 6, 9, 12 };
    QTest::newRow("all twelve") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
}

void tst_PictureRoom::morePicturesPage()
{
    QFETCH(QList<int>, chosen);
    for (const QString report : { "additionalimages" }) {
        LetterPages pages;
        const auto document = pageWith(pages, report, QStringLiteral("bimage%1"), 12, chosen);
        QVERIFY(document && document->pageCount() == 1);
        const QList<const PicturePrimitive *> pictures = picturesOf(*document);
        QCOMPARE(pictures.size(), chosen.size());
        noOverlaps(pictures);
        const QRectF page(QPointF(), document->pageSizePoints(0));
        for (int k = 0; k < pictures.size(); ++k) {
            QCOMPARE(pictures[k]->state(), PicturePrimitive::State::Picture);
            QCOMPARE(pictures[k]->role(), QStringLiteral("bimage%1").arg(chosen[k])); // in order
            QVERIFY(page.contains(pictures[k]->frame()));
            // A 60-character caption prints whole under its picture, on at most two lines.
            const auto *caption = static_cast<const TextPrimitive *>(
                document->first(0, QStringLiteral("caption%1").arg(chosen[k])));
            QVERIFY(caption);
            QCOMPARE(caption->text().size(), 60);
            QVERIFY2(!caption->isCut(), qPrintable(caption->shownText()));
            QVERIFY(caption->lines().size() <= 2);
            QVERIFY(caption->frame().top() >= pictures[k]->frame().bottom());
            QVERIFY(page.contains(caption->frame()));
            for (const TextPrimitive::Line &line : caption->lines())
                QVERIFY(line.width <= caption->frame().width() + 0.01);
        }
        // Fewer pictures come out larger.
        if (chosen.size() == 1 || chosen.size() == 2)
            QVERIFY(pictures.first()->frame().width() > 300);
    }
}

void tst_PictureRoom::newsletterFrames_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<int>("frames");
    QTest::newRow("style3, two of six") << QStringLiteral("style3") << QList<int> { 1, 2 } << 6;
    QTest::newRow("themestyle3, two of six") << QStringLiteral("themestyle3") << QList<int> { 1, 2 } << 6;
    QTest::newRow("style3, five of six") << QStringLiteral("style3") << QList<int> { 1, 2, 3, 4, 6 } << 6;
    QTest::newRow("style1, two of four") << QStringLiteral("style1") << QList<int> { 1, 2 } << 4;
    QTest::newRow("style1, one of four") << QStringLiteral("style1") << QList<int> { 4 } << 4;
    QTest::newRow("style2, three of four") << QStringLiteral("style2") << QList<int> { 1, 2, 4 } << 4;
    QTest::newRow("style4, two of four") << QStringLiteral("style4") << QList<int> { 2, 3 } << 4;
    QTest::newRow("style9, three of four") << QStringLiteral("style9") << QList<int> { 1, 2, 3 } << 4;
    QTest::newRow("style7, one of two") << QStringLiteral("style7") << QList<int> { 2 } << 2;
    QTest::newRow("style7bottom, one of two") << QStringLiteral("style7bottom") << QList<int> { 1 } << 2;
    QTest::newRow("style1, none") << QStringLiteral("style1") << QList<int> {} << 4;
    QTest::newRow("style1imagetop, none") << QStringLiteral("style1imagetop") << QList<int> {} << 1;
    QTest::newRow("themestyle8, none") << QStringLiteral("themestyle8") << QList<int> {} << 1;
    // Pictures under the text and a side column beside it: both grow down over them.
    QTest::newRow("style2, none") << QStringLiteral("style2") << QList<int> {} << 4;
    QTest::newRow("themestyle2, none") << QStringLiteral("themestyle2") << QList<int> {} << 4;
    QTest::newRow("style9, none") << QStringLiteral("style9") << QList<int> {} << 4;
    QTest::newRow("themestyle9, none") << QStringLiteral("themestyle9") << QList<int> {} << 4;
    // A column of pictures beside the text: the text grows across, in two columns.
    QTest::newRow("style7, none") << QStringLiteral("style7") << QList<int> {} << 2;
    QTest::newRow("themestyle7, none") << QStringLiteral("themestyle7") << QList<int> {} << 2;
    QTest::newRow("style7bottom, none") << QStringLiteral("style7bottom") << QList<int> {} << 2;
    // Pictures beside the third side column, under the text: the side column grows across them.
    QTest::newRow("style4, none") << QStringLiteral("style4") << QList<int> {} << 4;
    QTest::newRow("themestyle4, none") << QStringLiteral("themestyle4") << QList<int> {} << 4;
}

void tst_PictureRoom::newsletterFrames()
{
    QFETCH(QString, report);
    QFETCH(QList<int>, chosen);
    QFETCH(int, frames);
    LetterPages pages;
    const auto full = pageWith(pages, report, QStringLiteral("aimage%1"), 6, { 1, 2, 3, 4, 5, 6 });
    QVERIFY(full);
    double room = 0; // the area of every frame when all are filled
    for (const PicturePrimitive *picture : picturesOf(*full))
        room += picture->frame().width() * picture->frame().height();
    QCOMPARE(int(picturesOf(*full).size()), frames);
    const auto *fullMain = static_cast<const TextPrimitive *>(full->first(0, QStringLiteral("main")));

    const auto document = pageWith(pages, report, QStringLiteral("aimage%1"), 6, chosen);
    QVERIFY(document);
    const QList<const PicturePrimitive *> pictures = picturesOf(*document);
    QCOMPARE(pictures.size(), chosen.size());
    noOverlaps(pictures);
    double used = 0;
    for (const PicturePrimitive *picture : pictures) {
        QCOMPARE(picture->state(), PicturePrimitive::State::Picture);
        used += picture->frame().width() * picture->frame().height();
    }
    if (!chosen.isEmpty()) {
        // The pictures take the room of the empty frames (less the gaps between them).
        QVERIFY2(used > room * 0.9, qPrintable(QStringLiteral("%1 of %2").arg(used).arg(room)));
        return;
    }
    // No picture at all: the pictures' room goes to the text or to the block beside it, none of it is
    // left white.
    for (const PicturePrimitive *picture : picturesOf(*full)) {
        const QPointF middle = picture->frame().center();
        bool covered = false;
        for (const auto &item : document->page(0).items)
            covered = covered
                || ((item->kind() == Primitive::Kind::Text || item->kind() == Primitive::Kind::Rect)
                    && item->role() != QLatin1String("borderframe") && item->frame().contains(middle));
        QVERIFY2(covered, qPrintable(picture->role() + QStringLiteral("'s room is left white")));
    }
    const auto *main = static_cast<const TextPrimitive *>(document->first(0, QStringLiteral("main")));
    QVERIFY(main && fullMain);
    const auto *side3 = static_cast<const TextPrimitive *>(document->first(0, QStringLiteral("side3")));
    const auto *fullSide3 = static_cast<const TextPrimitive *>(full->first(0, QStringLiteral("side3")));
    if (side3 && fullSide3 && side3->frame().width() > fullSide3->frame().width() + 100) {
        // The side column beside the pictures took their room; its title, over both, stays.
        QVERIFY(document->first(0, QStringLiteral("sidetitle3")));
        return;
    }
    // The main text took the room, and the title over the pictures went.
    const auto area = [](const QRectF &r) { return r.width() * r.height(); };
    QVERIFY2(area(main->frame()) > area(fullMain->frame()) * 1.2,
        qPrintable(QStringLiteral("%1 x %2").arg(main->frame().width()).arg(main->frame().height())));
    QVERIFY(!document->first(0, QStringLiteral("sidetitle3")));
}

QTEST_MAIN(tst_PictureRoom)
#include "tst_pictureroom.moc"
