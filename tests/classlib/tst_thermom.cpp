/*
 * Puts values into the progress window thermom and reads back its percentage, bar width, colours
 * and window flags. The tests that measure the bar first show the window and wait until it is
 * exposed, then call update() and compare the dark bar with the light one behind it.
 */
#include "thermom.h"

#include <QTest>

using classlib::thermom;
using classlib::ThermomState;

class TstThermom : public QObject
{
    Q_OBJECT

private slots:
    void progressOfMaximum200_data();
    void progressOfMaximum200();
    void argumentsOfTheWrongKindAreIgnored();
    void colourNumbers_data();
    void colourNumbers();
    void windowHasNoFrameAndStaysOnTop();
    void barFollowsTheWindowWidth();
};

void TstThermom::progressOfMaximum200_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("fraction");
    QTest::newRow("a quarter") << 50.0 << 25 << true << 0.25;
    QTest::newRow("past the maximum is full") << 300.0 << 100 << true << 1.0;
    QTest::newRow("nothing done keeps the bar hidden") << 0.0 << 0 << false << 0.0;
    // 199 of 200 is 99.5 percent. The number is cut to 99 while the bar keeps the exact share, so
    // a light bar 400 pixels wide gets 398 dark ones, not 396.
    QTest::newRow("whole part only") << 199.0 << 99 << true << 0.995;
    QTest::newRow("below zero counts as nothing") << -10.0 << 0 << false << 0.0;
}

void TstThermom::progressOfMaximum200()
{
    QFETCH(double, value);
    QFETCH(int, percent);
    QFETCH(bool, visible);
    QFETCH(double, fraction);
    thermom window(QStringLiteral("Sending"), 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.update(value);
    QCOMPARE(window.npctcomplete(), percent);
    QCOMPARE(window.percentText(), QString::number(percent));
    QCOMPARE(window.darkBarVisible(), visible);
    // The width is compared only when the bar is shown; for a hidden bar the visibility check
    // above is enough.
    if (visible)
        QCOMPARE(window.darkBarWidth(), qRound(fraction * window.lightBarWidth()));
    QCOMPARE(window.titleText(), QStringLiteral("Sending"));
}

void TstThermom::argumentsOfTheWrongKindAreIgnored()
{
    // A number as title, texts as maximum and light colour, and a negative dark colour each fall
    // back to the default: no title, 100, white and dark blue.
    thermom window(42, QStringLiteral("200"), QStringLiteral("red"), -5);
    QCOMPARE(window.titleText(), QString());
    QCOMPARE(window.nmaxvalue(), 100.0);
    QCOMPARE(window.lightColour(), QColor(255, 255, 255));
    QCOMPARE(window.darkColour(), QColor(0, 0, 128));
    // With the maximum back at 100, a value of 50 gives 50 percent; a maximum of 200 would give
    // 25.
    window.update(50);
    QCOMPARE(window.npctcomplete(), 50);
    // A maximum of zero has the right type but is replaced by 100 as well.
    QCOMPARE(thermom(QString(), 0).nmaxvalue(), 100.0);
}

void TstThermom::colourNumbers_data()
{
    QTest::addColumn<QVariant>("number");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << QVariant(255) << QColor(255, 0, 0);
    // Red sits in the lowest byte, green in the next and blue in the third, so 255 times 65536 is
    // pure blue.
    QTest::newRow("blue") << QVariant(255 * 65536) << QColor(0, 0, 255);
    // Read from the lowest byte up, 0x102030 gives red 0x30, green 0x20 and blue 0x10. The double
    // shows that a colour need not come as an integer.
    QTest::newRow("mixed as a decimal number") << QVariant(double(0x102030)) << QColor(0x30, 0x20, 0x10);
}

void TstThermom::colourNumbers()
{
    QFETCH(QVariant, number);
    QFETCH(QColor, colour);
    thermom window(QString(), 100, number, number);
    QCOMPARE(window.lightColour(), colour);
    QCOMPARE(window.darkColour(), colour);
}

void TstThermom::windowHasNoFrameAndStaysOnTop()
{
    thermom window;
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(window.windowTitle(), QString());
}

void TstThermom::barFollowsTheWindowWidth()
{
    thermom window(QString(), 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.update(300);
    // No update() follows the resize, so the full bar has to be widened by the window itself.
    window.resize(window.width() + 100, window.height());
    QCOMPARE(window.darkBarWidth(), window.lightBarWidth());
}

QTEST_MAIN(TstThermom)
#include "tst_thermom.moc"
