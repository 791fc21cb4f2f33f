/*
 * Checks the arithmetic of ThermomState without a window: the percentage is cut to a whole number,
 * the bar width is rounded, and values past the maximum are held at full. Each data row gives the
 * width for a bar of 400.
 */
#include "ThermomState.h"

#include <QTest>

using classlib::ThermomState;

class TstThermomState : public QObject
{
    Q_OBJECT

private slots:
    void update_data();
    void update();
    void laterUpdateReplacesEarlier();
};

void TstThermomState::update_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("barOf400");
    QTest::addColumn<bool>("visible");
    QTest::newRow("50 of 200 shows 25") << 200.0 << 50.0 << 25 << 100 << true;
    QTest::newRow("300 of 200 shows 100 and a full bar") << 200.0 << 300.0 << 100 << 400 << true;
    QTest::newRow("0 keeps the bar hidden") << 200.0 << 0.0 << 0 << 0 << false;
    // Two thirds is 66.67 percent, cut to 66, while the bar's 266.67 is rounded to 267.
    QTest::newRow("whole part, not rounded") << 3.0 << 2.0 << 66 << 267 << true;
    // In floating point 0.29 times 100 comes out just under 29, so plain cutting would give 28.
    QTest::newRow("29 of 100 is not 28") << 100.0 << 29.0 << 29 << 116 << true;
    QTest::newRow("maximum 0 counts as 100") << 0.0 << 50.0 << 50 << 200 << true;
}

void TstThermomState::update()
{
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(int, percent);
    QFETCH(int, barOf400);
    QFETCH(bool, visible);
    ThermomState state(maximum);
    state.update(value);
    QCOMPARE(state.percent(), percent);
    QCOMPARE(state.barWidth(400), barOf400);
    QCOMPARE(state.barVisible(), visible);
}

void TstThermomState::laterUpdateReplacesEarlier()
{
    ThermomState state(200);
    state.update(150);
    // The value falls from 75 percent to nothing, and the bar has to hide again.
    state.update(0);
    QCOMPARE(state.percent(), 0);
    QVERIFY(!state.barVisible());
}

QTEST_GUILESS_MAIN(TstThermomState)
#include "tst_thermomstate.moc"
