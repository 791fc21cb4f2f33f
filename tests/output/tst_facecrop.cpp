// Faces in wide, flat frames, with real photographs from Debian's opencv-doc: the whole face (brows to
// chin) where it fits the frame's height, otherwise the eyes and the mouth with the forehead given up
// first; of several faces, as many whole as fit, then the largest.

#include "FaceFinder.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <thread>
#include <vector>

using output::FaceFinder;

namespace {

const QString source = QStringLiteral("/usr/share/doc/opencv-doc/examples/data/messi5.jpg");

QRectF inPixels(const QRectF &face, const QSize &picture)
{
    return { face.left() * picture.width(), face.top() * picture.height(), face.width() * picture.width(),
        face.height() * picture.height() };
}

// What a reader calls the whole face and the eyes and mouth, from the detector's box (brows to below
// the mouth).
QRectF wholeFace(const QRectF &box) { return box.adjusted(0, -box.height() * 0.1, 0, box.height() * 0.2); }
QRectF eyesAndMouth(const QRectF &box)
{
    return box.adjusted(box.width() * 0.15, box.height() * 0.25, -box.width() * 0.15, -box.height() * 0.15);
}

bool holds(const QRect &crop, const QRectF &part)
{
    return QRectF(crop).adjusted(-1, -1, 1, 1).contains(part);
}

// A close-up of the player's face out of the real photograph, 4 times larger.
QImage closeUp()
{
    const QImage whole(source);
    const QList<QRectF> faces = FaceFinder::faces(whole);
    if (faces.size() != 1)
        return {};
    const QRectF face = inPixels(faces.first(), whole.size());
    const QRect around = face.adjusted(-face.width(), -face.height(), face.width(), face.height() * 1.6)
                             .toAlignedRect()
                             .intersected(whole.rect());
    return whole.copy(around).scaled(around.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

class tst_FaceCrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneFace_data();
    void oneFace();
    void severalFaces_data();
    void severalFaces();
    void searchesSideBySideFindTheSameFaces();

private:
    QImage m_face;
    QRectF m_box; ///< the detector's box in m_face, in pixels
};

void tst_FaceCrop::initTestCase()
{
    if (!QFile::exists(source) || !FaceFinder::available())
        QSKIP("opencv-doc's photographs or opencv-data's face detector are not installed");
    m_face = closeUp();
    QVERIFY(!m_face.isNull());
    const QList<QRectF> faces = FaceFinder::faces(m_face);
    QCOMPARE(faces.size(), 1);
    m_box = inPixels(faces.first(), m_face.size());
}

void tst_FaceCrop::oneFace_data()
{
    QTest::addColumn<double>("height"); // of the frame, in face boxes
    QTest::addColumn<bool>("whole");
    QTest::newRow("wide frame, the whole face fits") << 1.45 << true;
    QTest::newRow("wide frame, just the whole face") << 1.34 << true;
    QTest::newRow("flat frame: eyes and mouth") << 0.85 << false;
    QTest::newRow("flatter frame: eyes and mouth") << 0.72 << false;
}

// A frame as wide as the close-up and as high as the given share of the face: the cut holds the
// whole face where it fits, otherwise the eyes and mouth, having given up the forehead.
void tst_FaceCrop::oneFace()
{
    QFETCH(double, height);
    QFETCH(bool, whole);
    const QSize part(m_face.width(), int(m_box.height() * height));
    const QRect crop = FaceFinder::placeCrop(m_face.size(), part, FaceFinder::faces(m_face));
    QCOMPARE(crop.size(), part);
    QVERIFY2(holds(crop, eyesAndMouth(m_box)), "the eyes or the mouth are cut");
    if (whole) {
        QVERIFY2(holds(crop, wholeFace(m_box)), "the whole face fits, but is cut");
        QVERIFY(!FaceFinder::faces(m_face.copy(crop)).isEmpty());
    } else {
        QVERIFY2(crop.top() > m_box.top(), "the forehead is kept while the face is cut below");
    }
}

void tst_FaceCrop::severalFaces_data()
{
    QTest::addColumn<bool>("both");
    QTest::newRow("both whole faces fit") << true;
    QTest::newRow("only the larger face fits whole") << false;
}

// Two real faces in one wide picture, the smaller lower down: both whole where the frame holds them,
// otherwise the larger whole.
void tst_FaceCrop::severalFaces()
{
    QFETCH(bool, both);
    QImage group(m_face.width() * 3, int(m_face.height() * 1.6), QImage::Format_RGB32);
    group.fill(QColor(90, 110, 90));
    QPainter painter(&group);
    painter.drawImage(QPointF(0, 0), m_face);
    const QImage smaller
        = m_face.scaled(m_face.size() * 0.7, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QPointF(m_face.width() * 1.6, m_face.height() * 0.75), smaller);
    painter.end();
    QList<QRectF> faces = FaceFinder::faces(group);
    if (faces.size() != 2)
        QSKIP("the detector does not find both faces in the made group picture");
    QList<QRectF> boxes { inPixels(faces[0], group.size()), inPixels(faces[1], group.size()) };
    std::sort(
        boxes.begin(), boxes.end(), [](const QRectF &a, const QRectF &b) { return a.width() > b.width(); });
    // As high as both whole faces with some room, or as the larger one's with a little.
    const double height = both ? (wholeFace(boxes[0]) | wholeFace(boxes[1])).height() * 1.15
                               : wholeFace(boxes[0]).height() * 1.12;
    QVERIFY(height < (wholeFace(boxes[0]) | wholeFace(boxes[1])).height() || both);
    const QSize part(group.width(), int(height));
    const QRect crop = FaceFinder::placeCrop(group.size(), part, faces);
    QVERIFY2(holds(crop, wholeFace(boxes[0])), "the larger face is cut");
    QCOMPARE(holds(crop, wholeFace(boxes[1])), both);
}

// The pages of a run search their photographs on several threads at once, each with a detector of its
// own: every search finds what one search alone finds.
void tst_FaceCrop::searchesSideBySideFindTheSameFaces()
{
    const QImage whole(source);
    const QList<QRectF> alone = FaceFinder::faces(whole);
    QCOMPARE(alone.size(), 1);
    constexpr int threads = 6;
    QList<QRectF> found[threads];
    std::vector<std::thread> searches;
    for (int t = 0; t < threads; ++t)
        searches.emplace_back([&found, &whole, t] {
            for (int round = 0; round < 3; ++round)
                found[t] = FaceFinder::faces(t % 2 ? whole : whole.copy()); // one picture shared, others own
        });
    for (std::thread &search : searches)
        search.join();
    for (const QList<QRectF> &faces : found)
        QCOMPARE(faces, alone);
}

QTEST_GUILESS_MAIN(tst_FaceCrop)
#include "tst_facecrop.moc"
