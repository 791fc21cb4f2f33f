// Pictures on pages: placeholders for files that cannot be drawn, upright phone photos, one decode per run.

#include "FaceFinder.h"
#include "Folders.h"
#include "PageDocument.h"
#include "Personalisation.h"
#include "PictureCache.h"
#include "PictureFiles.h"
#include "PicturePrimitive.h"
#include "RenderContext.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportFixture.h"
#include "TestFolders.h"
#include "TestRender.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTest>

using output::PicturePrimitive;

namespace {

// Each test case starts with a fresh context, so nothing decoded by another case is reused.
std::shared_ptr<output::RenderContext> context = testContext();

// Paints one picture primitive on a white 100 x 100 point page at 72 dpi.
QImage paintAlone(const PicturePrimitive &picture)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.paint(&painter, *context);
    return image;
}

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A real JPEG whose frame header claims 30000 x 30000 pixels.
QByteArray enormousJpeg(int side = 30000)
{
    QByteArray bytes = jpegBytes(fixture::photo(QSize(64, 48), 3));
    const qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (sof < 0)
        return {};
    const char big[4] = { char(side >> 8), char(side & 0xff), char(side >> 8), char(side & 0xff) };
    bytes.replace(sof + 5, 4, QByteArray(big, 4));
    return bytes;
}

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unusableFilesDrawThePlaceholder_data();
    void unusableFilesDrawThePlaceholder();
    void emptyPathIsAnEmptyFrame();
    void goodPictureIsDrawn_data();
    void goodPictureIsDrawn();
    void phonePhotosStandUpright();
    void keptProportionsCentreThePicture();
    void bareNameIsFoundAlongTheSearchPath();
    void decodedOncePerRun();
    void readTogetherAsOneByOne_data();
    void readTogetherAsOneByOne();
    void decodedWhileBuilt_data();
    void decodedWhileBuilt();
    void eachPhotographIsReadOncePerRun_data();
    void eachPhotographIsReadOncePerRun();
    void changedFileIsReadAgain();
    void facesStayInTheFrame();
    void facesDoNotDependOnTheFirstFrame();
    void portraitWithoutFacesKeepsItsUpperThird();

private:
    std::unique_ptr<TestFolders> m_folders;
};

void tst_Pictures::init()
{
    m_folders = std::make_unique<TestFolders>();
    context = testContext();
}

void tst_Pictures::unusableFilesDrawThePlaceholder_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    const QByteArray whole = jpegBytes(fixture::photo(QSize(320, 240), 1));
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("This is a letter, not a photograph.\n").repeated(40);
    QTest::newRow("truncated JPEG") << whole.left(whole.size() / 2);
    QTest::newRow("header claims 30000 x 30000") << enormousJpeg();
    QTest::newRow("header claims 20000 x 20000") << enormousJpeg(20000);
}

void tst_Pictures::unusableFilesDrawThePlaceholder()
{
    QFETCH(QByteArray, content);
    const QString path = m_folders->root() + QStringLiteral("/picture.jpg");
    if (!content.isEmpty())
        writeFile(path, content);
    const PicturePrimitive picture(
        QRectF(10, 10, 80, 60), path, PicturePrimitive::Fit::Cover, context->pictures());
    QCOMPARE(picture.state(), PicturePrimitive::State::Placeholder);
    const QImage page = paintAlone(picture);
    QCOMPARE(page.pixelColor(15, 15), QColor(0xe9, 0xe9, 0xe9)); // the placeholder's ground
    QCOMPARE(page.pixelColor(5, 5), QColor(Qt::white)); // nothing outside the frame
}

void tst_Pictures::emptyPathIsAnEmptyFrame()
{
    const PicturePrimitive picture(
        QRectF(10, 10, 80, 60), QString(), PicturePrimitive::Fit::Stretch, context->pictures());
    QCOMPARE(picture.state(), PicturePrimitive::State::Empty);
    QCOMPARE(paintAlone(picture).pixelColor(50, 40), QColor(0xf4, 0xf4, 0xf4));
}

void tst_Pictures::goodPictureIsDrawn_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("JPEG") << QStringLiteral("jpg");
    QTest::newRow("PNG") << QStringLiteral("png");
    QTest::newRow("TIFF") << QStringLiteral("tif");
    QTest::newRow("WebP") << QStringLiteral("webp");
    QTest::newRow("HEIC from a phone") << QStringLiteral("heic");
}

void tst_Pictures::goodPictureIsDrawn()
{
    QFETCH(QString, suffix);
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(QColor(200, 0, 0));
    const QString path = m_folders->root() + QStringLiteral("/red.") + suffix;
    if (suffix == QLatin1String("heic"))
        QVERIFY(writeHeic(red, path));
    else
        QVERIFY2(red.save(path, nullptr, 95), qPrintable(suffix));
    const PicturePrimitive picture(
        QRectF(10, 10, 80, 60), path, PicturePrimitive::Fit::Stretch, context->pictures());
    QCOMPARE(picture.state(), PicturePrimitive::State::Picture);
    const QColor middle = paintAlone(picture).pixelColor(50, 40);
    QVERIFY2(middle.red() > 180 && middle.green() < 30 && middle.blue() < 30, qPrintable(middle.name()));
}

void tst_Pictures::phonePhotosStandUpright()
{
    // Stored lying on its side (left red, right blue) with an EXIF note to turn it a quarter clockwise.
    QImage stored(200, 100, QImage::Format_RGB32);
    stored.fill(QColor(0, 0, 220));
    QPainter(&stored).fillRect(0, 0, 100, 100, QColor(220, 0, 0));
    const QString path = m_folders->root() + QStringLiteral("/phone.jpg");
    QImageWriter writer(path, "jpeg");
    if (!writer.supportsOption(QImageIOHandler::ImageTransformation))
        QSKIP("this Qt cannot write the EXIF orientation");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(stored));

    QCOMPARE(context->pictures().info(path).size, QSize(100, 200));
    const PicturePrimitive picture(
        QRectF(0, 0, 50, 100), path, PicturePrimitive::Fit::Stretch, context->pictures());
    const QImage page = paintAlone(picture);
    QVERIFY2(page.pixelColor(25, 20).red() > 180, qPrintable(page.pixelColor(25, 20).name())); // red on top
    QVERIFY2(page.pixelColor(25, 80).blue() > 180, qPrintable(page.pixelColor(25, 80).name())); // blue below
}

void tst_Pictures::keptProportionsCentreThePicture()
{
    const QString path
        = fixture::writePhoto(m_folders->root() + QStringLiteral("/wide.jpg"), QSize(400, 200), 2);
    const PicturePrimitive picture(
        QRectF(0, 0, 100, 100), path, PicturePrimitive::Fit::Keep, context->pictures());
    QCOMPARE(picture.pictureRect(), QRectF(0, 25, 100, 50));
    const QImage page = paintAlone(picture);
    QCOMPARE(page.pixelColor(50, 10), QColor(Qt::white));
    QVERIFY(page.pixelColor(50, 50) != QColor(Qt::white));
}

void tst_Pictures::bareNameIsFoundAlongTheSearchPath()
{
    store::ensureDataFolder(m_folders->data());
    store::DataView view(m_folders->data());
    fixture::addContacts(view, 2, m_folders->root() + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false);
    const auto document
        = output::runReport(view, QStringLiteral("phonebookpics"), QStringLiteral("blue"), context, 1, -1);
    const QList<const output::Primitive *> faces = document->find(0, QStringLiteral("cimage"));
    QCOMPARE(faces.size(), 2);
    const auto *second = static_cast<const PicturePrimitive *>(faces[1]); // the contact without a photo
    QCOMPARE(second->path(), testFolders().resolve(QStringLiteral("imagenotavailable.jpg")));
    QCOMPARE(second->state(), PicturePrimitive::State::Picture);
}

void tst_Pictures::decodedOncePerRun()
{
    store::ensureDataFolder(m_folders->data());
    store::DataView view(m_folders->data());
    fixture::fillNewsletter(view, m_folders->root() + QStringLiteral("/pictures"), QSize(640, 480));
    fixture::addContacts(view, 5, m_folders->root() + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts"), fixture::longMainText(), true);
    context->pictures().clear();
    const auto document
        = output::runReport(view, QStringLiteral("themestyle7a"), QStringLiteral("green"), context, 1, -1);
    QCOMPARE(document->pageCount(), 5);
    for (int page = 0; page < document->pageCount(); ++page)
        QVERIFY(!output::renderPage(*document, page, 100).isNull());
    QCOMPARE(context->pictures().decodeCount(), 2 + 7); // two slots, seven border pictures
}

void tst_Pictures::readTogetherAsOneByOne_data()
{
    QTest::addColumn<QSize>("photoSize");
    QTest::addColumn<int>("dpi");
    QTest::newRow("photos larger than drawn") << QSize(2400, 1600) << 150;
    QTest::newRow("photos smaller than drawn") << QSize(300, 200) << 200;
}

// A page's pictures are decoded side by side when it is painted; the page looks as when each picture
// is decoded in turn as it is painted.
void tst_Pictures::readTogetherAsOneByOne()
{
    QFETCH(QSize, photoSize);
    QFETCH(int, dpi);
    store::ensureDataFolder(m_folders->data());
    store::DataView view(m_folders->data());
    fixture::fillNewsletter(view, m_folders->root() + QStringLiteral("/pictures"), photoSize);
    fixture::addContacts(view, 1, m_folders->root() + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts"), fixture::longMainText(), true);
    const auto document
        = output::runReport(view, QStringLiteral("themestyle1a"), QStringLiteral("blue"), context, 1, -1);
    output::PictureCache &cache = context->pictures();

    cache.clear();
    const QImage together = output::renderPage(*document, 0, dpi);
    const int decodes = cache.decodeCount();
    QVERIFY(decodes >= 4 + 7); // four photographs, seven border pictures

    cache.clear();
    QImage oneByOne(together.size(), QImage::Format_RGB32);
    oneByOne.setDotsPerMeterX(together.dotsPerMeterX());
    oneByOne.setDotsPerMeterY(together.dotsPerMeterY());
    oneByOne.fill(Qt::white);
    QPainter painter(&oneByOne);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(dpi / 72.0, dpi / 72.0);
    for (const auto &item : document->page(0).items)
        item->paint(&painter, *context);
    painter.end();
    QCOMPARE(cache.decodeCount(), decodes);
    QCOMPARE(together, oneByOne);
}

void tst_Pictures::decodedWhileBuilt_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("dpi");
    QTest::newRow("plain page, e-mail resolution") << QStringLiteral("style1a") << 150;
    QTest::newRow("bordered page, print resolution") << QStringLiteral("themestyle1a") << 300;
    QTest::newRow("bordered page, odd resolution") << QStringLiteral("themestyle4a") << 97;
}

// A page built for a known resolution starts decoding its photographs while it is built, at exactly the
// sizes painting then asks for (nothing is decoded twice), and looks as it does built without it.
void tst_Pictures::decodedWhileBuilt()
{
    QFETCH(QString, report);
    QFETCH(int, dpi);
    store::ensureDataFolder(m_folders->data());
    store::DataView view(m_folders->data());
    fixture::fillNewsletter(view, m_folders->root() + QStringLiteral("/pictures"), QSize(2400, 1600));
    fixture::addContacts(view, 1, m_folders->root() + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts"), fixture::longMainText(), true);
    view.select(QStringLiteral("tcontacts"));
    output::ReportData data = output::gatherReportData(view, QStringLiteral("blue"));
    const QImage expected = output::renderPage(*output::buildReport(report, data, context, 1, 1), 0, dpi);

    auto fresh = testContext();
    data.paintDpi = dpi;
    const auto document = output::buildReport(report, data, fresh, 1, 1);
    int photographs = 0;
    for (const auto &item : document->page(0).items)
        photographs += item->kind() == output::Primitive::Kind::Picture
            && !item->role().startsWith(QLatin1String("themepic"));
    QVERIFY(photographs > 0);
    QCOMPARE(fresh->pictures().decodeCount(), photographs); // started before any painting
    const QImage painted = output::renderPage(*document, 0, dpi);
    const int borderPictures = report.startsWith(QLatin1String("theme")) ? 7 : 0;
    QCOMPARE(fresh->pictures().decodeCount(), photographs + borderPictures);
    QCOMPARE(painted, expected);
}

void tst_Pictures::eachPhotographIsReadOncePerRun_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("dpi");
    QTest::newRow("plain pages, e-mail resolution") << QStringLiteral("style1a") << 150;
    QTest::newRow("plain pages, a small resolution") << QStringLiteral("style1a") << 50;
    QTest::newRow("bordered pages, print resolution") << QStringLiteral("themestyle1a") << 300;
}

// A run of personalised pages reads each photograph's file once (portrait photographs, cut to fit
// wider frames, so that faces are looked for): the face search works on the same decode as the frame (even
// when the frame is smaller than the search needs), and later contacts' pages use what the first page read.
void tst_Pictures::eachPhotographIsReadOncePerRun()
{
    QFETCH(QString, report);
    QFETCH(int, dpi);
    store::ensureDataFolder(m_folders->data());
    store::DataView view(m_folders->data());
    fixture::fillNewsletter(view, m_folders->root() + QStringLiteral("/pictures"), QSize(1600, 2400));
    fixture::addContacts(view, 3, m_folders->root() + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts2"), fixture::longMainText(), true);
    view.select(QStringLiteral("tcontacts2"));
    const output::ReportData all = output::gatherReportData(view, QStringLiteral("blue"));
    QCOMPARE(all.records.size(), 3);
    auto fresh = testContext();
    QSet<QString> files;
    for (const QVariantHash &record : all.records) {
        output::ReportData one = all;
        one.currentTable = QStringLiteral("tcontacts");
        one.records = { record };
        one.paintDpi = dpi;
        const auto document = output::buildReport(report, one, fresh, 1, 1);
        for (const auto &item : document->page(0).items) {
            if (item->kind() == output::Primitive::Kind::Picture)
                files << static_cast<const output::PicturePrimitive &>(*item).path();
        }
        output::renderPage(*document, 0, dpi);
    }
    files.remove(QString());
    QVERIFY(!files.isEmpty());
    QCOMPARE(fresh->pictures().fileReadCount(), int(files.size()));
}

void tst_Pictures::changedFileIsReadAgain()
{
    const QString path = m_folders->root() + QStringLiteral("/changing.jpg");
    QImage green(40, 40, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    QVERIFY(green.save(path, "JPEG", 95));
    const PicturePrimitive before(
        QRectF(0, 0, 50, 50), path, PicturePrimitive::Fit::Stretch, context->pictures());
    QVERIFY(paintAlone(before).pixelColor(25, 25).green() > 180);
    QImage blue(40, 40, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 200));
    QVERIFY(blue.save(path, "JPEG", 95));
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::ReadWrite)); // a later modification time, as a real edit would leave
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    changed.close();
    const PicturePrimitive after(
        QRectF(0, 0, 50, 50), path, PicturePrimitive::Fit::Stretch, context->pictures());
    QVERIFY(paintAlone(after).pixelColor(25, 25).blue() > 180);
}

// A real photograph with a face (from Debian's opencv-doc), as a tall portrait picture, drawn into a
// wide frame: the cut keeps the face, where a centred cut would show the player's shirt.
void tst_Pictures::facesStayInTheFrame()
{
    const QString source = QStringLiteral("/usr/share/doc/opencv-doc/examples/data/messi5.jpg");
    if (!QFile::exists(source) || !output::FaceFinder::available())
        QSKIP("opencv-doc's photographs or opencv-data's face detector are not installed");
    const QImage whole(source);
    QVERIFY(!output::FaceFinder::faces(whole).isEmpty());
    const QString path = m_folders->root() + QStringLiteral("/portrait.jpg");
    QVERIFY(whole.copy(150, 0, 220, 342).scaled(660, 1026).save(path, "JPEG", 92));
    output::PictureCache &cache = context->pictures();
    const QImage centred = QImage(path).copy(0, (1026 - 330) / 2, 660, 330);
    QVERIFY(output::FaceFinder::faces(centred).isEmpty()); // what the old centred cut showed
    const QImage cut = cache.image(path, QSize(660, 330), true);
    QCOMPARE(cut.size(), QSize(660, 330));
    QVERIFY(!output::FaceFinder::faces(cut).isEmpty());
    QCOMPARE(cache.faceSearchCount(), 1);
    cache.image(path, QSize(400, 200), true); // another frame: the faces found before are used
    cache.image(path, QSize(200, 300), true);
    QCOMPARE(cache.faceSearchCount(), 1);
}

// The faces are looked for in a copy large enough to find them, even when the first frame to ask for
// the picture is a small one: a larger frame asked for later is cut as in a run that asked for it first.
void tst_Pictures::facesDoNotDependOnTheFirstFrame()
{
    const QString source = QStringLiteral("/usr/share/doc/opencv-doc/examples/data/messi5.jpg");
    if (!QFile::exists(source) || !output::FaceFinder::available())
        QSKIP("opencv-doc's photographs or opencv-data's face detector are not installed");
    // A tall frame out of the wide photograph: around the face, left of the middle.
    const QImage largeFirst
        = output::RenderContext(store::Folders()).pictures().image(source, QSize(100, 342), true);
    QVERIFY(
        largeFirst != QImage(source).copy((548 - 100) / 2, 0, 100, 342).convertToFormat(largeFirst.format()));
    output::RenderContext smallFirst { store::Folders() };
    QVERIFY(!smallFirst.pictures().image(source, QSize(20, 68), true).isNull());
    QCOMPARE(smallFirst.pictures().image(source, QSize(100, 342), true), largeFirst);
    QCOMPARE(smallFirst.pictures().faceSearchCount(), 1);
}

// Without a face, a portrait picture is cut around its upper third rather than its middle.
void tst_Pictures::portraitWithoutFacesKeepsItsUpperThird()
{
    QImage rows(200, 600, QImage::Format_RGB32); // each row's green tells its height in the picture
    QPainter painter(&rows);
    for (int y = 0; y < rows.height(); ++y)
        painter.fillRect(0, y, 200, 1, QColor(0, y * 255 / 599, 0));
    painter.end();
    const QString path = m_folders->root() + QStringLiteral("/rows.png");
    QVERIFY(rows.save(path));
    const QImage cut = context->pictures().image(path, QSize(200, 100), true);
    QCOMPARE(cut.size(), QSize(200, 100));
    const int middle = cut.pixelColor(100, 50).green() * 599 / 255;
    QVERIFY2(std::abs(middle - 200) <= 6, qPrintable(QString::number(middle)));
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
