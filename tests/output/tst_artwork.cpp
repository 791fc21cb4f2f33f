// The pictures the program ships are drawn at build time; these checks make sure every picture a window
// names is there, is the kind of file its name says, and shows something.

#include <QDir>
#include <QImageReader>
#include <QSet>
#include <QTest>

namespace {

// The macro has to be a quoted string, since it is joined to the literal at compile time. The
// folder it names holds a further "images" folder, so "images/icon.ico" ends up under
// images/images, while the contact placeholders lie one level higher.
QString built(const QString &relative) { return QStringLiteral(FENDRY_BINARY_DIR "/images/") + relative; }

// Distinct colours among the visible pixels, counted up to `limit`.
int visibleColours(const QImage &image, int limit = 64)
{
    // One format for every input, so that palette pictures and those without alpha can be read the
    // same way.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> seen;
    // Both loops stop at the limit, so a photograph is not scanned to its end; a result equal to
    // limit means that many or more.
    for (int y = 0; y < argb.height() && seen.size() < limit; ++y) {
        for (int x = 0; x < argb.width() && seen.size() < limit; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            // Fully transparent pixels do not count, whatever colour they hold. The alpha is part
            // of the value, so one colour at two opacities counts twice.
            if (qAlpha(pixel) > 0)
                seen.insert(pixel);
        }
    }
    return int(seen.size());
}

// Reads a picture, judging its kind from the content rather than the name.
void readAs(const QString &path, const QByteArray &format, QImage *image)
{
    QImageReader reader(path);
    // Set before the format is asked for. A PNG saved as browse.gif then reports "png" and fails
    // the comparison, where its suffix would have let it pass.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    *image = reader.read();
    QVERIFY2(!image->isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
}

} // namespace

// The shared path is built() for the location, readAs() for kind and content, then checks on size
// and colours. A failed check inside readAs() leaves that function alone, so each test that calls
// it asks currentTestFailed() before using the image.
class tst_artwork : public QObject
{
    Q_OBJECT

private slots:
    void namedPicture_data();
    void namedPicture();
    void windowIconHoldsSeveralSizes();
    void buttonPictureHasTransparentBackground();
    void clipartTheme_data();
    void clipartTheme();
};

void tst_artwork::namedPicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    // The two sizes are inclusive limits, compared separately for width and height.
    QTest::addColumn<QSize>("smallest");
    QTest::addColumn<QSize>("largest");
    QTest::newRow("window icon") << "images/icon.ico" << QByteArray("ico") << QSize(16, 16)
                                 << QSize(256, 256);
    QTest::newRow("desktop icon") << "images/icon.png" << QByteArray("png") << QSize(128, 128)
                                  << QSize(512, 512);
    QTest::newRow("browse button") << "images/browse.gif" << QByteArray("gif") << QSize(16, 16)
                                   << QSize(24, 24);
    QTest::newRow("picture placeholder")
        << "images/image.gif" << QByteArray("gif") << QSize(32, 24) << QSize(160, 120);
    QTest::newRow("pumpkin") << "images/pumpkinsmall.gif" << QByteArray("gif") << QSize(24, 24)
                             << QSize(64, 64);
    QTest::newRow("pumpkin lantern") << "images/pumpkinsmall1.gif" << QByteArray("gif") << QSize(24, 24)
                                     << QSize(64, 64);
    QTest::newRow("ideas heading") << "images/ideas.jpg" << QByteArray("jpeg") << QSize(48, 48)
                                   << QSize(160, 160);
    QTest::newRow("sample newsletter")
        << "images/newsletter.jpg" << QByteArray("jpeg") << QSize(200, 260) << QSize(400, 520);
    QTest::newRow("blue card") << "images/visa.gif" << QByteArray("gif") << QSize(40, 24) << QSize(100, 64);
    QTest::newRow("red card") << "images/mastercard.gif" << QByteArray("gif") << QSize(40, 24)
                              << QSize(100, 64);
    QTest::newRow("teal card") << "images/paypal_logo1.gif" << QByteArray("gif") << QSize(40, 24)
                               << QSize(100, 64);
    QTest::newRow("contact placeholder")
        << "imagenotavailable.jpg" << QByteArray("jpeg") << QSize(160, 120) << QSize(640, 480);
    // Gives rows such as "contact placeholder, de" for imagenotavailable_de.jpg, with the same
    // limits as the plain one. The row name may be a temporary because newRow() copies it.
    for (const char *language : { "de", "fr", "es" })
        QTest::newRow(qPrintable(QStringLiteral("contact placeholder, %1").arg(QLatin1String(language))))
            << QStringLiteral("imagenotavailable_%1.jpg").arg(QLatin1String(language)) << QByteArray("jpeg")
            << QSize(160, 120) << QSize(640, 480);
}

void tst_artwork::namedPicture()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, smallest);
    QFETCH(QSize, largest);
    // Checked first so that a missing file is reported by its full path and not as a wrong format.
    QVERIFY2(QFileInfo::exists(built(file)), qPrintable(built(file)));
    QImage image;
    readAs(built(file), format, &image);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE_GE(image.width(), smallest.width());
    QCOMPARE_GE(image.height(), smallest.height());
    QCOMPARE_LE(image.width(), largest.width());
    QCOMPARE_LE(image.height(), largest.height());
    // A blank or nearly blank picture has the right kind and size too; eight visible colours rule
    // it out.
    QCOMPARE_GE(visibleColours(image), 8);
}

void tst_artwork::windowIconHoldsSeveralSizes()
{
    QImageReader reader(built(QStringLiteral("images/icon.ico")));
    QSet<int> widths;
    for (int i = 0; i < reader.imageCount(); ++i) {
        // An icon file holds several pictures, and each has to be selected before it is read.
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY(!image.isNull());
        QCOMPARE(image.width(), image.height());
        widths.insert(image.width());
    }
    // Further sizes are allowed. A file that yields no pictures skips the loop and fails here.
    QVERIFY(widths.contains(16));
    QVERIFY(widths.contains(32));
    QVERIFY(widths.contains(48));
}

void tst_artwork::buttonPictureHasTransparentBackground()
{
    QImage image;
    readAs(built(QStringLiteral("images/browse.gif")), "gif", &image);
    if (QTest::currentTestFailed())
        return;
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The corner must be clear and the middle solid. GIF pixels are either one or the other, so
    // exact values can be compared; a file without transparency gives 255 in the corner and fails.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
}

void tst_artwork::clipartTheme_data()
{
    QTest::addColumn<QString>("theme");
    // Each name serves as both the folder and the start of its file names.
    for (const char *theme : { "leaves", "hearts", "snowflakes", "balloons", "pumpkins" })
        QTest::newRow(theme) << QString::fromLatin1(theme);
}

void tst_artwork::clipartTheme()
{
    QFETCH(QString, theme);
    const QDir folder(built(QStringLiteral("clipart/") + theme));
    const QStringList pictures = folder.entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
    // Catches surplus files as well as missing ones; a folder that does not exist lists none and
    // fails. The loop then asks for the exact names, leaves1.png to leaves7.png for "leaves".
    QCOMPARE(pictures.size(), 7);
    for (int n = 1; n <= 7; ++n) {
        const QString name = QStringLiteral("%1%2.png").arg(theme).arg(n);
        QImage image;
        readAs(folder.filePath(name), "png", &image);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE_GE(image.width(), 200);
        QCOMPARE_GE(image.height(), 200);
        // Asks whether the format carries alpha, not whether any pixel is in fact transparent.
        QVERIFY2(image.hasAlphaChannel(), qPrintable(name));
        QCOMPARE_GE(visibleColours(image), 8);
    }
}

// Reading and comparing images needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(tst_artwork)

#include "tst_artwork.moc"
