// The newsletter editor: the picture frames: choosing, formats, unreadable files.
#include "ContactDetailsFixture.h"
#include "PictureFiles.h" // linked with libheif for its HEIC pictures

using editor::contactdetails;
using editor::LayoutPage;
using namespace contactdetailstest;

// Checks what a picture frame shows after a file has been chosen through its browse button. Each
// test first gives m_asker the path it is to answer with, then clicks the button, so no file
// dialog appears. The path goes into the shared newsletter, and slots with the same number on
// other pages show it too. A frame's state says picture or placeholder, while the pixels come
// later from a worker thread once the frame has been painted.
class tst_contactdetails_pictures : public ContactDetailsFixture
{
    Q_OBJECT

private slots:
    void init() { openEditor(); }
    void cleanup() { closeEditor(); }

    void cancellingBrowseKeepsThePicture();
    void photosOfEveryFormatShow_data();
    void photosOfEveryFormatShow();
    void unreadablePictureShowsPlaceholder_data();
    void unreadablePictureShowsPlaceholder();
};

void tst_contactdetails_pictures::cancellingBrowseKeepsThePicture()
{
    QTemporaryDir pictures;
    const QString chosen = writeJpeg(pictures.path(), QStringLiteral("lake.jpg"), Qt::darkGreen);
    editor::PictureSlot *slot = m_editor->page(0)->pictureSlot(1);
    // The answer has to be ready before the click, because the click asks for it straight away.
    m_asker->answerPicture(chosen);
    slot->browseButton()->click();
    QCOMPARE(m_editor->picturelocation(), chosen);
    QCOMPARE(slot->frame()->path(), chosen);
    QCOMPARE(slot->frame()->state(), editor::PictureFrame::State::Picture);
    // Slot 1 of the last page, which is not on show, already has the same path.
    QCOMPARE(m_editor->page(11)->pictureSlot(1)->frame()->path(), chosen);

    // An empty path stands for a cancelled dialog.
    m_asker->answerPicture(QString());
    slot->browseButton()->click();
    // picturelocation holds the latest answer, so cancelling empties it, while the field aimage1
    // and the frame keep the earlier picture.
    QCOMPARE(m_editor->picturelocation(), QString());
    QCOMPARE(m_editor->state().field(QStringLiteral("aimage1")), chosen);
    QCOMPARE(slot->frame()->path(), chosen);
    QCOMPARE(slot->frame()->state(), editor::PictureFrame::State::Picture);
    // The cancelled request counts too, so both clicks must have asked.
    QCOMPARE(m_asker->texts(QStringLiteral("picture")).size(), 2);

    m_editor->applyTemplateAnswer(QStringLiteral("7f"));
    QCOMPARE(m_editor->currentPage()->pictureSlot(1)->frame()->path(), chosen);
    // The same picture is drawn by different rules: layout 7 keeps its proportions and layout 1
    // does not.
    QVERIFY(m_editor->currentPage()->pictureSlot(1)->frame()->keepProportions());
    QVERIFY(!m_editor->page(0)->pictureSlot(1)->frame()->keepProportions());
}

// The formats phones and cameras write: the frame shows the picture itself, the right way up.
void tst_contactdetails_pictures::photosOfEveryFormatShow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("HEIC from a phone") << "IMG_0001.HEIC";
    QTest::newRow("HEIF") << "holiday.heif";
    QTest::newRow("TIFF") << "scan.tif";
    QTest::newRow("WebP") << "download.webp";
}

void tst_contactdetails_pictures::photosOfEveryFormatShow()
{
    QFETCH(QString, name);
    QTemporaryDir pictures;
    const QString path = pictures.filePath(name);
    const QImage photo = testPhoto(QColor(200, 40, 40));
    // HEIC and HEIF go through the test's own writer; for the others QImage::save() picks the
    // format from the file's suffix.
    if (name.endsWith(QLatin1String("HEIC"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".heif")))
        QVERIFY(writeHeic(photo, path));
    else
        QVERIFY(photo.save(path));
    m_asker->answerPicture(path);
    m_editor->page(0)->pictureSlot(1)->browseButton()->click();
    m_editor->page(0)->tabs()->setCurrentIndex(1);
    editor::PictureFrame *frame = m_editor->page(0)->pictureSlot(1)->frame();
    QCOMPARE(frame->state(), editor::PictureFrame::State::Picture);
    frame->grab(); // painting starts the decode on a worker thread
    // Waits up to 20 seconds while events keep running, so that the worker's result can arrive,
    // and goes on as soon as it does.
    QTRY_VERIFY_WITH_TIMEOUT(frame->pictureReady(), 20000);
    const QImage shown = frame->grab().toImage();
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() * 3 / 4);
    // The photo's red is (200, 40, 40). The limits of 150 and 90 leave room for lossy formats and
    // scaling.
    QVERIFY2(middle.red() > 150 && middle.green() < 90, qPrintable(middle.name()));
    // Samples a tenth of the way down. Had the picture been turned over, the red of 200 would show
    // here and fail the limit of 120.
    const QColor top = shown.pixelColor(shown.width() / 2, shown.height() / 10 + 1);
    QVERIFY2(top.red() < 120, qPrintable(top.name())); // the dark band is still at the top
}

void tst_contactdetails_pictures::unreadablePictureShowsPlaceholder_data()
{
    QTest::addColumn<QByteArray>("content");
    // Empty content means that no file is written at all, so the chosen path leads nowhere.
    QTest::newRow("file gone") << QByteArray();
    QTest::newRow("no picture inside") << QByteArray("not a picture at all");
    // The page draws its placeholder for such a file; the editor's frame says the same.
    QTest::newRow("header claims 20000 x 20000") << jpegClaimingSize(20000);
}

void tst_contactdetails_pictures::unreadablePictureShowsPlaceholder()
{
    QFETCH(QByteArray, content);
    QTemporaryDir pictures;
    const QString path = pictures.filePath(QStringLiteral("broken.jpg"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed when its block ends, so the bytes are on disk before the editor is
        // given the path.
        file.write(content);
    }
    m_asker->answerPicture(path);
    m_editor->page(0)->pictureSlot(2)->browseButton()->click();
    m_editor->page(0)->tabs()->setCurrentIndex(1);
    // Checked with no wait and before any painting, so the frame must know by now that the file
    // cannot be shown.
    QCOMPARE(m_editor->page(0)->pictureSlot(2)->frame()->state(), editor::PictureFrame::State::Placeholder);
    m_editor->page(0)->pictureSlot(2)->frame()->grab(); // paints without trouble
}

QTEST_MAIN(tst_contactdetails_pictures)
#include "tst_contactdetails_pictures.moc"
