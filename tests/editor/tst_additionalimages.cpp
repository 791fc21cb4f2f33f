// The additional-images window: pictures and captions reach the newsletter record through the template
// picker's data view and are there after a restart; the picture frames show what the paths name.

#include "Asker.h"
#include "DataFolder.h"
#include "DataView.h"
#include "PictureCache.h"
#include "PictureFiles.h"
#include "PictureFrame.h"
#include "RenderContext.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "additionalimages.h"
#include "templates.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using editor::additionalimages;
using editor::PictureFrame;

namespace {

// What the frame paints once its picture has been decoded on the worker thread.
QImage drawnWhenReady(PictureFrame &frame)
{
    // This first grab gives back whatever can be painted before the picture is decoded, so its
    // result is dropped.
    frame.grab(); // painting starts the decode
    // After 20 seconds without a picture the result is a null image. Callers check for that, or
    // their pixel checks fail on it, so a stuck decode shows as a failed test and not as a hang.
    if (!QTest::qWaitFor([&] { return frame.pictureReady(); }, 20000))
        return {};
    return frame.grab().toImage();
}

} // namespace

// Each test works on real files in its own temporary folders and reads results back either from
// the window's own data view, which holds edits before they are committed, or through stored(),
// which sees only what has reached the table.
class TestAdditionalImages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void picturesAndCaptionsStoredByThePicker();
    void answeringNoKeepsThePicturesStored();
    void captionWrittenWhenTheBoxIsLeft();
    void captionEmptiedByDeletingItsText();
    void cancelledChooserKeepsThePicture();
    void openingShowsTheStoredSlots();
    void chooserAskedOncePerBrowse();
    void frameShows_data();
    void frameShows();
    void proportionalFrameKeepsTheShape();
    void coverFrameCutsAsThePageDoes();
    void smallPictureFillsItsKeepFrame();

private:
    QString photo(const QString &name, QSize size = QSize(64, 48), QColor colour = Qt::darkGreen);
    static QString stored(const QString &field);

    // Nothing hands these two to the windows under test. The windows reach them through
    // testContext(), testFolders() and the asker in force, so both must outlive any window a test
    // creates.
    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
};

void TestAdditionalImages::init()
{
    // The folders come first because the data folder is filled inside them. Qt Test calls init
    // before every test function and every data row, so no row sees another's pictures or
    // captions.
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    m_asker = std::make_unique<ask::ScriptedAsker>();
}

void TestAdditionalImages::cleanup()
{
    m_asker.reset();
    m_folders.reset();
}

// A real JPEG file in the test's folder.
QString TestAdditionalImages::photo(const QString &name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_folders->root() + QLatin1Char('/') + name;
    // A test that went on without its picture would fail later in a misleading place, so qFatal
    // ends the whole run here.
    if (!image.save(path, "JPG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// What a fresh data view, as after a restart, reads from the newsletter record.
QString TestAdditionalImages::stored(const QString &field)
{
    // The function is static and has no m_folders, so the folder comes from testFolders(). The
    // view is opened anew on each call, and so cannot show edits still held in another view's
    // buffer.
    store::DataView view(testFolders().data());
    return view.open(QStringLiteral("newsletter")).text(field);
}

void TestAdditionalImages::picturesAndCaptionsStoredByThePicker()
{
    const QString third = photo("third.jpg");
    const QString twelfth = photo("twelfth.jpg");
    // Answers are handed out in the order they are queued: the first browse click below gets
    // third.jpg, the second gets twelfth.jpg. Swapping the clicks would swap the stored fields.
    m_asker->answerPicture(third);
    m_asker->answerPicture(twelfth);

    editor::templates picker("1", "t", testContext());
    picker.show();
    bool done = false;
    // The timer has to be set before selectpictures is clicked. That click comes back only when
    // the modal window has closed, so these steps must run from the event loop inside it.
    QTimer::singleShot(0, qApp, [&done] {
        auto *window = qobject_cast<additionalimages *>(QApplication::activeModalWidget());
        // A failed QVERIFY leaves only the lambda, not the test function. The done flag tells the
        // outer test whether the steps ran to their end.
        QVERIFY(window);
        QTest::mouseClick(window->findChild<QPushButton *>("browse3"), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton *>("browse12"), Qt::LeftButton);
        auto *caption = window->findChild<QLineEdit *>("caption5");
        // Text set by code does not make a QLineEdit emit editingFinished, so the signal is sent
        // by hand on the next line.
        caption->setText("Grandma at the lake");
        emit caption->editingFinished(); // the box is left
        // This box gets no editingFinished from the test, which covers text that is still in the
        // box when the window closes.
        window->findChild<QLineEdit *>("caption12")->setText("Still typing when closed");
        QTest::mouseClick(window->findChild<QPushButton *>("close"), Qt::LeftButton);
        done = true;
    });
    QTest::mouseClick(picker.findChild<QPushButton *>("selectpictures"), Qt::LeftButton);
    QVERIFY(done);
    QTest::mouseClick(picker.findChild<QPushButton *>("ok"), Qt::LeftButton);
    // The answer is the layout code followed by t or f for the extra page, here unchanged from
    // what the picker was given.
    QCOMPARE(picker.answer(), QStringLiteral("1t"));

    QCOMPARE(stored("bimage3"), third);
    QCOMPARE(stored("bimage12"), twelfth);
    QCOMPARE(stored("caption5"), QStringLiteral("Grandma at the lake"));
    QCOMPARE(stored("caption12"), QStringLiteral("Still typing when closed"));
    QCOMPARE(stored("bimage5"), QString()); // a caption without a picture
    QCOMPARE(stored("caption3"), QString()); // a picture without a caption
}

void TestAdditionalImages::answeringNoKeepsThePicturesStored()
{
    const QString picture = photo("kept.jpg");
    m_asker->answerPicture(picture);
    editor::templates picker("5", "f", testContext());
    picker.show();
    // The picker starts at f, goes to Yes for choosing a picture, then back to No before ok. The
    // answer therefore ends as 5f, while the picture chosen in between must stay in the record.
    QTest::mouseClick(picker.findChild<QRadioButton *>("yes"), Qt::LeftButton);
    QTimer::singleShot(0, qApp, [] {
        QWidget *window = QApplication::activeModalWidget();
        QVERIFY(window);
        QTest::mouseClick(window->findChild<QPushButton *>("browse1"), Qt::LeftButton);
        // QWidget::close takes the path of the window frame's close box and not that of the
        // window's own close button, which the test above clicks.
        window->close(); // the close box
    });
    QTest::mouseClick(picker.findChild<QPushButton *>("selectpictures"), Qt::LeftButton);
    QTest::mouseClick(picker.findChild<QRadioButton *>("no"), Qt::LeftButton);
    QTest::mouseClick(picker.findChild<QPushButton *>("ok"), Qt::LeftButton);
    QCOMPARE(picker.answer(), QStringLiteral("5f"));
    QCOMPARE(stored("bimage1"), picture);
}

void TestAdditionalImages::captionWrittenWhenTheBoxIsLeft()
{
    store::DataView view(testFolders().data());
    // The window is given only the view, so the test opens the newsletter in it first. With record
    // buffering, this table reference shows what the window has written before anything is
    // committed.
    store::Table &newsletter = view.open("newsletter", store::Buffering::Record);
    additionalimages window(view, testContext());
    window.show();
    // Qt moves keyboard focus only within an active window. Without this wait setFocus might have
    // no effect, and the box would not be left later on.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *caption = window.findChild<QLineEdit *>("caption2");
    caption->setFocus();
    QTest::keyClicks(caption, "Beach");
    QCOMPARE(newsletter.text("caption2"), QString()); // not while typing
    // Giving focus to another box takes it from caption2, which makes that box emit
    // editingFinished as it would for a user.
    window.findChild<QLineEdit *>("caption3")->setFocus();
    QCOMPARE(newsletter.text("caption2"), QStringLiteral("Beach"));
}

void TestAdditionalImages::captionEmptiedByDeletingItsText()
{
    {
        // The old caption is written through a view that is gone before the window's view opens,
        // so the window must read it from the table.
        store::DataView view(testFolders().data());
        view.open("newsletter").setValue("caption7", "Old caption");
    }
    store::DataView view(testFolders().data());
    store::Table &newsletter = view.open("newsletter", store::Buffering::Record);
    additionalimages window(view, testContext());
    auto *caption = window.findChild<QLineEdit *>("caption7");
    QCOMPARE(caption->text(), QStringLiteral("Old caption"));
    caption->clear();
    emit caption->editingFinished();
    // Until this commit the emptied caption exists only in the record buffer, and stored() would
    // still read the old text.
    QVERIFY(newsletter.commit(true));
    QCOMPARE(stored("caption7"), QString());
}

void TestAdditionalImages::cancelledChooserKeepsThePicture()
{
    const QString first = photo("first.jpg");
    store::DataView view(testFolders().data());
    store::Table &newsletter = view.open("newsletter", store::Buffering::Record);
    additionalimages window(view, testContext());
    m_asker->answerPicture(first);
    m_asker->answerPicture(QString()); // cancelled
    m_asker->answerPicture("   "); // nothing but blanks counts as cancelled too
    // Three clicks use up the three answers in order: first.jpg, the empty path, the blanks.
    // Neither of the last two may replace the first.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(window.findChild<QPushButton *>("browse4"), Qt::LeftButton);
    QCOMPARE(newsletter.text("bimage4"), first);
    QCOMPARE(window.findChild<PictureFrame *>("frame4")->path(), first);
}

void TestAdditionalImages::openingShowsTheStoredSlots()
{
    const QString picture = photo("stored.jpg");
    {
        // This view is opened without record buffering, and is closed before the window's view
        // opens.
        store::DataView view(testFolders().data());
        store::Table &newsletter = view.open("newsletter");
        newsletter.setValue("bimage9", picture);
        newsletter.setValue("caption9", "Harvest");
    }
    store::DataView view(testFolders().data());
    view.open("newsletter", store::Buffering::Record);
    additionalimages window(view, testContext());
    window.resize(900, 700);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Additional Images"));
    QCOMPARE(window.findChild<PictureFrame *>("frame9")->path(), picture);
    // The state is right straight after opening, without waiting for the decode. It says what kind
    // of content the frame has, while pictureReady says whether the pixels are there.
    QCOMPARE(window.findChild<PictureFrame *>("frame9")->state(), PictureFrame::State::Picture);
    QCOMPARE(window.findChild<PictureFrame *>("frame8")->state(), PictureFrame::State::Empty);
    QCOMPARE(window.findChild<QLineEdit *>("caption9")->text(), QStringLiteral("Harvest"));
    // The expression matches the start of the object name, so the count covers browse1 to browse12
    // and leaves out the close button.
    QCOMPARE(window.findChildren<QPushButton *>(QRegularExpression("^browse")).size(), 12);
    QCOMPARE(window.findChild<QPushButton *>("browse1")->text(), QStringLiteral(" Browse"));
}

void TestAdditionalImages::chooserAskedOncePerBrowse()
{
    store::DataView view(testFolders().data());
    view.open("newsletter", store::Buffering::Record);
    additionalimages window(view, testContext());
    // A click connected to its handler twice would open the chooser twice and leave two entries in
    // the asker's record.
    QTest::mouseClick(window.findChild<QPushButton *>("browse6"), Qt::LeftButton);
    QCOMPARE(m_asker->texts("picture").size(), 1);
}

void TestAdditionalImages::frameShows_data()
{
    QTest::addColumn<QString>("kind");
    // The state travels as an int, so the enum needs no metatype of its own in the data table.
    // frameShows casts the frame's state the same way to compare.
    QTest::addColumn<int>("state");
    QTest::newRow("empty path: empty frame") << "empty" << int(PictureFrame::State::Empty);
    QTest::newRow("a photograph") << "photo" << int(PictureFrame::State::Picture);
    QTest::newRow("file gone: placeholder") << "missing" << int(PictureFrame::State::Placeholder);
    QTest::newRow("no picture inside: placeholder") << "broken" << int(PictureFrame::State::Placeholder);
    QTest::newRow("header claims 20000 x 20000: placeholder, as on the page")
        << "enormous" << int(PictureFrame::State::Placeholder);
}

void TestAdditionalImages::frameShows()
{
    QFETCH(QString, kind);
    QFETCH(int, state);
    QString path;
    if (kind == "photo")
        path = photo("shown.jpg");
    // This path names a file that is not written, whereas the empty row leaves the path itself
    // empty. The frame must tell the two apart: Placeholder here, Empty there.
    if (kind == "missing")
        path = m_folders->root() + "/gone.jpg";
    if (kind == "broken") {
        path = m_folders->root() + "/broken.jpg";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xff\xd8\xff\xe0 not really a picture");
    }
    if (kind == "enormous") {
        path = m_folders->root() + "/enormous.jpg";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The header's claim alone must be enough for a placeholder: 20000 by 20000 is 400 million
        // pixels, which at four bytes each would take 1.6 GB once decoded.
        file.write(jpegClaimingSize(20000));
    }
    PictureFrame frame(testContext());
    frame.resize(120, 90);
    frame.setPath(path);
    QCOMPARE(int(frame.state()), state);
    // The grab is made without waiting for the decode, so for the photograph it also covers
    // painting while the picture is not ready yet.
    const QImage drawn = frame.grab().toImage();
    QVERIFY(!drawn.isNull()); // drawing never fails, whatever the file holds
}

void TestAdditionalImages::proportionalFrameKeepsTheShape()
{
    const QString wide = photo("wide.jpg", QSize(400, 100), Qt::red);
    // JPEG does not keep colours exactly, so the test takes anything strongly red with little
    // green as the picture.
    const auto isPicture = [](const QImage &drawn, int x, int y) {
        const QColor colour = drawn.pixelColor(x, y);
        return colour.red() > 200 && colour.green() < 80;
    };
    PictureFrame frame(testContext());
    // Without a border the picture has the full 200 by 200, and the pixel positions below count
    // from the true edge.
    frame.setFrameShape(QFrame::NoFrame);
    frame.resize(200, 200);
    frame.setPath(wide);
    frame.setKeepProportions(true);
    QImage drawn = drawnWhenReady(frame);
    // Scaling 400 by 100 down to a width of 200 gives a height of 50, centred from y = 75 to 125.
    // So y = 100 hits the picture and y = 10 misses it.
    QVERIFY(isPicture(drawn, 100, 100)); // 200 by 50 in the middle
    QVERIFY(!isPicture(drawn, 100, 10)); // nothing above it
    frame.setKeepProportions(false);
    drawn = drawnWhenReady(frame);
    QVERIFY(isPicture(drawn, 100, 10)); // stretched over the whole frame
}

// A portrait in a wide frame is cut, not squashed: the frame shows the part of it the page shows, as the
// report engine's picture cache cuts it.
void TestAdditionalImages::coverFrameCutsAsThePageDoes()
{
    QImage tall(100, 400, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x)
            tall.setPixelColor(x, y, Qt::red); // the upper half red
    // PNG keeps each pixel exactly, which lets the colours below be compared by name and not
    // within limits.
    const QString path = m_folders->root() + "/portrait.png";
    QVERIFY(tall.save(path));
    // The frame and the page picture use the same context, so both follow the same picture rules
    // and cache.
    const auto context = testContext();
    PictureFrame frame(context);
    frame.setFrameShape(QFrame::NoFrame);
    frame.resize(200, 100);
    frame.setPath(path);
    frame.setFit(PictureFrame::Fit::Cover);
    const QImage drawn = drawnWhenReady(frame);
    QVERIFY(!drawn.isNull());
    // The engine cuts at most the file's own pixels (here 100 x 50); the frame draws them over its 200 x 100.
    const QImage page = context->pictures()
                            .image(path, QSize(200, 100), true)
                            .scaled(200, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const QPoint at : { QPoint(100, 5), QPoint(100, 50), QPoint(100, 95), QPoint(5, 95) })
        QCOMPARE(drawn.pixelColor(at).name(), page.pixelColor(at).name());
    // The cut is 50 rows high, so y = 95 lies about 47 rows into it. Red there means the cut is
    // taken from above the middle: a centred one, rows 175 to 225, would show row 222, which is
    // blue. Stretched, y = 95 would be row 380, blue as well.
    QCOMPARE(drawn.pixelColor(100, 95).name(), QColor(Qt::red).name()); // stretched, the bottom was blue
}

// A picture smaller than its frame (the border samples' clipart, any picture on a 200% screen, where the
// frame asks for twice the pixels) is drawn at the frame's size, as the page draws it, not at its own.
void TestAdditionalImages::smallPictureFillsItsKeepFrame()
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    const QString path = m_folders->root() + "/small.png";
    QVERIFY(small.save(path));
    PictureFrame frame(testContext());
    frame.setFrameShape(QFrame::NoFrame);
    frame.resize(40, 40);
    frame.setPath(path);
    frame.setFit(PictureFrame::Fit::Keep);
    const QImage drawn = drawnWhenReady(frame);
    QVERIFY(!drawn.isNull());
    // Drawn at its own size in the middle, the 16-pixel picture would cover only 12 to 28 of the
    // 40 pixels. The points at 2 and 37 would then show the background.
    for (const QPoint at : { QPoint(2, 2), QPoint(37, 37), QPoint(20, 20) })
        QCOMPARE(drawn.pixelColor(at).name(), QColor(Qt::darkGreen).name());
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included here,
// after the declaration, for the program to link.
QTEST_MAIN(TestAdditionalImages)
#include "tst_additionalimages.moc"
