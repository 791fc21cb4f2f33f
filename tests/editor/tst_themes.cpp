// The colour and border theme areas of the editor and the border-pictures window.

#include "Asker.h"
#include "BorderThemeArea.h"
#include "ColorThemeArea.h"
#include "DataFolder.h"
#include "DataView.h"
#include "PictureFrame.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "borderimages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using editor::borderimages;
using editor::BorderThemeArea;
using editor::ColorThemeArea;

namespace {

// A click on the mark itself: an option may be wider than its caption.
void clickOption(QRadioButton *option)
{
    // QTest clicks the centre of a widget by default, and on a wide option that can miss the area
    // that reacts. Eight pixels in from the left at half height lands on the mark.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

} // namespace

// The cases share one scripted asker and one set of folders. Cases that store or choose pictures
// call freshData() first, so they start with empty picture fields and no recorded questions. The
// others build an area on the stack and look only at its widgets and signals. Stored values are
// read back with stored(), apart from what a window shows.
class TestThemes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void colourAreaOpensOnBlue();
    void swatchMarksItsColourAlone_data();
    void swatchMarksItsColourAlone();
    void noColourGivesTheContactBookASpace();
    void everyOptionAndSwatchIsNamed();

    void borderAreaOpensUnanswered();
    void borderAnswers();
    void selectImagesOpensTheBorderWindow();

    void borderPictureStoredAtOnceAndAfterRestart();
    void cancelledChooserKeepsTheBorderPicture();
    void chooserOpensInTheClipartFolder();
    void moreClipartOpensTheWebPage();
    void useThisSetTakesTheWholeTheme();

private:
    void freshData();
    QString photo(const QString &name);
    static QString stored(const QString &field);

    std::unique_ptr<TestFolders> m_folders;
    std::unique_ptr<ask::ScriptedAsker> m_asker;
};

void TestThemes::initTestCase()
{
    // The asker has to exist before freshData(), which clears it through the pointer.
    m_asker = std::make_unique<ask::ScriptedAsker>();
    freshData();
}

void TestThemes::cleanupTestCase()
{
    m_asker.reset();
    m_folders.reset();
}

// A new set of folders with the data folder as installed, and nothing asked yet.
void TestThemes::freshData()
{
    // The old folders go first. Without this line the new set would be built while the old one
    // still existed, because the assignment destroys the old object only afterwards.
    m_folders.reset();
    m_folders = std::make_unique<TestFolders>();
    store::ensureDataFolder(m_folders->data());
    m_asker->clear();
}

QString TestThemes::photo(const QString &name)
{
    // A real JPEG with content, small but loadable, because a later check wants the frame to reach
    // its Picture state and not merely hold a path.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    const QString path = m_folders->root() + QLatin1Char('/') + name;
    // QVERIFY returns without a value and so cannot be used in a function that returns a string. A
    // failed save therefore ends the whole run.
    if (!image.save(path, "JPG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString TestThemes::stored(const QString &field)
{
    // Each call opens a view of its own, so a match means the value has gone into the data folder
    // and is not just held in a window's widgets.
    store::DataView view(testFolders().data());
    return view.open(QStringLiteral("newsletter")).text(field);
}

void TestThemes::colourAreaOpensOnBlue()
{
    ColorThemeArea area;
    QCOMPARE(area.themeColour(), QStringLiteral("blue"));
    QVERIFY(area.option("blue")->isChecked());
    // Eight colours and "No Color" make nine options, and two swatches for each colour make
    // sixteen.
    QCOMPARE(area.findChildren<QRadioButton *>().size(), 9);
    QCOMPARE(area.swatches().size(), 16);
    QCOMPARE(area.option("notheme")->text(), QStringLiteral("No Color"));
    QCOMPARE(area.option("notheme")->objectName(), QStringLiteral("notheme"));
    for (const QString &name : ColorThemeArea::colourNames())
        QCOMPARE(area.option(name)->text(), QString()); // the swatches show the colours
}

void TestThemes::swatchMarksItsColourAlone_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("tone");
    // One row for each colour and tone, so a failure names its swatch: the colour "tan" gives "tan
    // swatch 1" and "tan swatch 2".
    for (const QString &colour : ColorThemeArea::colourNames())
        for (int tone = 1; tone <= 2; ++tone)
            QTest::addRow("%s swatch %d", qPrintable(colour), tone) << colour << tone;
}

void TestThemes::swatchMarksItsColourAlone()
{
    QFETCH(QString, colour);
    QFETCH(int, tone);
    ColorThemeArea area;
    area.show();
    // Every row starts from "No Color". The area opens on blue, so without this the blue rows
    // would find their option marked before the swatch was clicked.
    clickOption(area.option("notheme"));
    QCOMPARE(area.themeColour(), QString());
    // The spy starts after the click on "No Color", so that change is not in its count.
    QSignalSpy changed(&area, &ColorThemeArea::themeColourChanged);

    auto *swatch = area.findChild<QToolButton *>(QStringLiteral("swatch_%1_%2").arg(colour).arg(tone));
    QVERIFY(swatch);
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(area.themeColour(), colour);
    QList<QRadioButton *> marked;
    // All the marked options are gathered, so the comparison fails if the old mark stays on as
    // well as if no mark was set.
    for (QRadioButton *option : area.findChildren<QRadioButton *>())
        if (option->isChecked())
            marked.append(option);
    QCOMPARE(marked, { area.option(colour) });
    // Moving the mark switches one option off and another on, yet listeners must hear of a single
    // change.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), colour);
    // Tones count from 1 in the object names but from 0 in swatchColour(): swatch_tan_2 is checked
    // against swatchColour("tan", 1).
    QVERIFY(swatch->styleSheet().contains(ColorThemeArea::swatchColour(colour, tone - 1).name()));
}

void TestThemes::noColourGivesTheContactBookASpace()
{
    ColorThemeArea area;
    area.show();
    QCOMPARE(area.colourForContactBook(), QStringLiteral("blue"));
    clickOption(area.option("notheme"));
    QCOMPARE(area.themeColour(), QString()); // print to contacts and e-mail get a blank
    // The two getters differ when no colour is chosen: themeColour() is empty, while the contact
    // book receives one space. Code that tests for an empty string would take that space for a
    // colour.
    QCOMPARE(area.colourForContactBook(), QStringLiteral(" "));
    clickOption(area.option("tan"));
    QCOMPARE(area.colourForContactBook(), QStringLiteral("tan"));
}

void TestThemes::everyOptionAndSwatchIsNamed()
{
    ColorThemeArea colours;
    // Either kind of name will do. "No Color" has a caption, but the colour options have no text
    // and so need an accessible name.
    for (QRadioButton *option : colours.findChildren<QRadioButton *>())
        QVERIFY2(!option->accessibleName().isEmpty() || !option->text().isEmpty(),
            qPrintable(option->objectName()));
    for (QToolButton *swatch : colours.swatches())
        QVERIFY2(!swatch->accessibleName().isEmpty(), qPrintable(swatch->objectName()));
    BorderThemeArea borders(testContext());
    for (auto *sample : borders.findChildren<editor::PictureFrame *>())
        QVERIFY2(!sample->accessibleName().isEmpty(), qPrintable(sample->objectName()));
}

void TestThemes::borderAreaOpensUnanswered()
{
    BorderThemeArea area(testContext());
    // A child of a hidden widget is never visible, so without show() the check on the hidden
    // button would pass whatever the area did.
    area.show();
    // The flag has three values: empty until the user answers, then "f" or "t". "No" is marked
    // from the start, so the mark alone does not tell whether an answer was given.
    QCOMPARE(area.borderFlag(), QString());
    QVERIFY(area.noOption()->isChecked());
    QVERIFY(!area.yesOption()->isChecked());
    QVERIFY(!area.selectImagesButton()->isVisible());
    const QList<editor::PictureFrame *> samples = area.findChildren<editor::PictureFrame *>();
    QCOMPARE(samples.size(), 4);
    // findChildren() returns children in the order they were added to their parent, so these
    // indexes depend on the order in which the area builds its samples.
    QVERIFY(samples.at(0)->path().endsWith("pumpkinsmall1.gif"));
    QVERIFY(samples.at(1)->path().endsWith("pumpkinsmall.gif"));
    QVERIFY(samples.at(2)->path().endsWith("pumpkinsmall1.gif"));
    QVERIFY(samples.at(3)->path().endsWith("pumpkinsmall.gif"));
}

void TestThemes::borderAnswers()
{
    BorderThemeArea area(testContext());
    area.show();
    QSignalSpy changed(&area, &BorderThemeArea::borderFlagChanged);
    // Clicking a radio button that is already marked emits clicked() but not toggled(), so the
    // area cannot rely on toggled() to learn of this answer.
    clickOption(area.noOption()); // answering "No" while it is marked
    QCOMPARE(area.borderFlag(), QStringLiteral("f"));
    clickOption(area.yesOption());
    QCOMPARE(area.borderFlag(), QStringLiteral("t"));
    QVERIFY(area.selectImagesButton()->isVisible());
    QCOMPARE(area.selectImagesButton()->text(), QStringLiteral(" Select Images"));
    clickOption(area.noOption());
    QCOMPARE(area.borderFlag(), QStringLiteral("f"));
    QVERIFY(!area.selectImagesButton()->isVisible());
    // Three clicks give three signals, counting the first "No", which moved no mark.
    QCOMPARE(changed.size(), 3);
}

void TestThemes::selectImagesOpensTheBorderWindow()
{
    BorderThemeArea area(testContext());
    area.show();
    clickOption(area.yesOption());
    QString opened;
    // The click below does not return while the border window is open, so the closing step is
    // queued beforehand and runs inside that window's event loop. If no modal window is up by
    // then, the text stays empty and the comparison fails.
    QTimer::singleShot(0, qApp, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->objectName() + "|" + modal->windowTitle();
            modal->close();
        }
    });
    QTest::mouseClick(area.selectImagesButton(), Qt::LeftButton);
    QCOMPARE(opened, QStringLiteral("borderimages|Border Clipart"));
}

void TestThemes::borderPictureStoredAtOnceAndAfterRestart()
{
    freshData();
    const QString pumpkin = photo("pumpkin.jpg");
    m_asker->answerPicture(pumpkin);
    {
        // The inner block destroys this window before the second one is built, so the second can
        // take the picture only from what was stored.
        borderimages window(testContext());
        window.show();
        QTest::mouseClick(window.findChild<QPushButton *>("browse6"), Qt::LeftButton);
        QCOMPARE(stored("themepic6"), pumpkin); // before "Close"
        QCOMPARE(window.findChild<editor::PictureFrame *>("frame6")->path(), pumpkin);
        QTest::mouseClick(window.findChild<QPushButton *>("close"), Qt::LeftButton);
    }
    QCOMPARE(stored("themepic6"), pumpkin);
    borderimages again(testContext()); // the next start shows it
    QCOMPARE(again.findChild<editor::PictureFrame *>("frame6")->path(), pumpkin);
    QCOMPARE(
        again.findChild<editor::PictureFrame *>("frame6")->state(), editor::PictureFrame::State::Picture);
}

void TestThemes::cancelledChooserKeepsTheBorderPicture()
{
    freshData();
    const QString leaf = photo("leaf.jpg");
    borderimages window(testContext());
    // Answers are used in the order they are queued: the first click gets the leaf, the second an
    // empty path, which stands for a cancelled chooser.
    m_asker->answerPicture(leaf);
    m_asker->answerPicture(QString());
    QTest::mouseClick(window.findChild<QPushButton *>("browse2"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton *>("browse2"), Qt::LeftButton);
    QCOMPARE(stored("themepic2"), leaf);
    QCOMPARE(window.findChild<editor::PictureFrame *>("frame2")->path(), leaf);
    // Slot 1 is still empty, so the choice for slot 2 did not spill into its neighbour.
    QCOMPARE(stored("themepic1"), QString());
}

void TestThemes::chooserOpensInTheClipartFolder()
{
    freshData();
    borderimages window(testContext());
    QCOMPARE(window.findChildren<QPushButton *>(QRegularExpression("^browse")).size(), 7);
    QTest::mouseClick(window.findChild<QPushButton *>("browse7"), Qt::LeftButton);
    // The asker keeps the starting folder of each picture question, so the folder can be checked
    // although no answer was queued.
    QCOMPARE(m_asker->texts("picture"), { m_folders->working() + "/clipart" });
    bool pointsThere = false;
    for (QLabel *label : window.findChildren<QLabel *>())
        pointsThere |= label->text() == "Royalty Free Clipart available in the clipart folder";
    QVERIFY(pointsThere);
}

void TestThemes::moreClipartOpensTheWebPage()
{
    freshData();
    borderimages window(testContext());
    QTest::mouseClick(window.findChild<QPushButton *>("moreclipart"), Qt::LeftButton);
    const QStringList pages = m_asker->texts("web");
    // The page request is recorded by the scripted asker, and exactly one is expected for one
    // click.
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages.first().endsWith("/newsletteraccessories.htm"), qPrintable(pages.first()));
}

// "Use This Set" fills all seven border pictures from the theme at once; a single picture's chooser then
// starts in that theme's folder.
void TestThemes::useThisSetTakesTheWholeTheme()
{
    freshData();
    // The program's own clipart (the test folders point at it): read, never written.
    const QString clipart = borderimages::clipartFolder(testFolders());
    QStringList snow;
    for (int n = 1; n <= 7; ++n) {
        snow << clipart + "/snowflakes/snowflakes" + QString::number(n) + ".png";
        // A missing clipart file is reported here by its path, before it could show up as a
        // puzzling mismatch further down.
        QVERIFY2(QFile::exists(snow.last()), qPrintable(snow.last()));
    }
    borderimages window(testContext());
    auto *themes = window.findChild<QComboBox *>("themes");
    QVERIFY(themes);
    // findData() gives -1 for an unknown theme, and setCurrentIndex(-1) would quietly clear the
    // selection.
    QVERIFY(themes->findData("snowflakes") >= 0);
    themes->setCurrentIndex(themes->findData("snowflakes"));
    QCOMPARE(themes->currentText(), QStringLiteral("Snowflakes"));
    QTest::mouseClick(window.findChild<QPushButton *>("usethisset"), Qt::LeftButton);
    QStringList fields;
    for (int slot = 1; slot <= 7; ++slot) {
        // Slots count from 1 and the list from 0, so themepic3 and frame3 both belong to
        // snow.at(2), which is snowflakes3.png.
        fields << stored(QStringLiteral("themepic%1").arg(slot));
        QCOMPARE(window.findChild<editor::PictureFrame *>(QStringLiteral("frame%1").arg(slot))->path(),
            snow.at(slot - 1));
    }
    QCOMPARE(fields, snow);
    QTest::mouseClick(window.findChild<QPushButton *>("browse3"), Qt::LeftButton);
    // The list holds this one question only, which also shows that taking the whole set opened no
    // chooser.
    QCOMPARE(m_asker->texts("picture"), { clipart + "/snowflakes" });
    borderimages again(testContext()); // opens on the theme in use
    // The item's data is the theme's folder name, while its text is the caption "Snowflakes".
    QCOMPARE(again.findChild<QComboBox *>("themes")->currentData().toString(), QStringLiteral("snowflakes"));
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
