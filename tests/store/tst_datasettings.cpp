/*
 * Checks how texts are compared, how typed dates are read, and how birthdays are put into their
 * stored form and turned back into calendar days. Most tests come in pairs: the function ending in
 * _data fills a table, and its partner runs once for each row. The rules for dates and birthdays
 * differ on purpose: a text that parseDate refuses, such as a month and day without a year, is
 * still kept as a birthday.
 */
#include "DataSettings.h"

#include <QTest>

using store::DataSettings;

class TestDataSettings : public QObject
{
    Q_OBJECT

private slots:
    // The comparison stops where the right-hand text ends, so the two sides are not
    // interchangeable: "10" equals "1", but "1" does not equal "10". An empty right side therefore
    // equals anything.
    void textEquality_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("equal");
        QTest::newRow("every text equals the empty text") << "anything"
                                                          << "" << true;
        QTest::newRow("empty equals empty") << ""
                                            << "" << true;
        QTest::newRow("10 equals 1") << "10"
                                     << "1" << true;
        QTest::newRow("1 does not equal 10") << "1"
                                             << "10" << false;
        QTest::newRow("same text") << "Smith"
                                   << "Smith" << true;
        QTest::newRow("case counts") << "smith"
                                     << "Smith" << false;
    }
    void textEquality()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, equal);
        QCOMPARE(DataSettings::full().textEquals(left, right), equal);
    }

    void twoDigitYears_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        // Two-digit years fall between 1950 and 2049: 49 is the last of this century's and 50 the
        // first of the previous one's.
        QTest::newRow("49 is 2049") << "3/4/49" << QDate(2049, 3, 4);
        QTest::newRow("50 is 1950") << "3/4/50" << QDate(1950, 3, 4);
        QTest::newRow("00 is 2000") << "12/31/00" << QDate(2000, 12, 31);
        QTest::newRow("99 is 1999") << "1-2-99" << QDate(1999, 1, 2);
        QTest::newRow("four digits kept") << "07/04/1949" << QDate(1949, 7, 4);
        QTest::newRow("ISO form") << "1980-05-17" << QDate(1980, 5, 17);
        // Month first is the rule, as in the rows above; 25 cannot be a month, so the two numbers
        // change places.
        QTest::newRow("day first when it cannot be a month") << "25/12/1975" << QDate(1975, 12, 25);
        QTest::newRow("month name") << "March 5, 1980" << QDate(1980, 3, 5);
    }
    void twoDigitYears()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        const auto parsed = DataSettings::full().parseDate(typed);
        QVERIFY(parsed.has_value());
        QCOMPARE(*parsed, date);
    }

    void notADate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "sometime in spring";
        // Must be refused, not carried over into March.
        QTest::newRow("no such day") << "2/30/1990";
        QTest::newRow("month and day only") << "5/17";
    }
    void notADate()
    {
        QFETCH(QString, typed);
        QVERIFY(!DataSettings::full().parseDate(typed).has_value());
    }

    void birthdays_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("full date") << "5/7/1980"
                                   << "05/07/1980";
        QTest::newRow("two-digit year") << "5/7/49"
                                        << "05/07/2049";
        // Padded to two digits, with no year invented.
        QTest::newRow("month and day") << "5/7"
                                       << "05/07";
        // Accepted in any year, so the check must not depend on whether the current one is a leap
        // year.
        QTest::newRow("leap day without year") << "2/29"
                                               << "02/29";
        QTest::newRow("not a date is kept as typed") << "around Easter"
                                                     << "around Easter";
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void birthdays()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(store::normaliseBirthday(typed), stored);
    }

    // Where the birthday calendar opens, and what a day chosen there stores.
    void birthdayCalendarDays_data()
    {
        const int year = QDate::currentDate().year();
        // Goes back from this year to the nearest leap year, or stays if this is one: 2026 gives
        // 2024.
        int leap = year;
        while (!QDate::isLeapYear(leap))
            --leap;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");
        QTest::newRow("stored date") << "05/07/1980" << QDate(1980, 5, 7);
        QTest::newRow("typed date") << "5/7/1980" << QDate(1980, 5, 7);
        QTest::newRow("month and day: this year") << "12/05" << QDate(year, 12, 5);
        QTest::newRow("leap day: the last leap year") << "2/29" << QDate(leap, 2, 29);
        // An invalid QDate stands for "no day" in this table.
        QTest::newRow("words") << "around Easter" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void birthdayCalendarDays()
    {
        QFETCH(QString, text);
        QFETCH(QDate, day);
        // value_or turns a missing result into the invalid date, so one comparison serves both
        // kinds of row.
        QCOMPARE(store::birthdayDate(text).value_or(QDate()), day);
        // The text made for a chosen day must already be in stored form, so that normalising it
        // again changes nothing.
        if (day.isValid())
            QCOMPARE(store::normaliseBirthday(store::birthdayText(day)), store::birthdayText(day));
        QCOMPARE(store::birthdayText(QDate(1990, 7, 4)), QStringLiteral("07/04/1990"));
    }

    // The sort is a plain text sort, which follows the calendar because month and day come first
    // and are padded. Unpadded, "1/15/2001" would come before "1/2/1950".
    void storedBirthdaysSortInCalendarOrder()
    {
        QStringList stored;
        for (const char *typed : { "12/1/1990", "1/15/2001", "3/3", "1/2/1950" })
            stored << store::normaliseBirthday(QString::fromLatin1(typed));
        stored.sort();
        QCOMPARE(stored, QStringList({ "01/02/1950", "01/15/2001", "03/03", "12/01/1990" }));
    }
};

// Nothing here needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestDataSettings)
#include "tst_datasettings.moc"
