/*
 * Reads dates and birthdays as people type them, and compares text under a view's settings.
 * parseDate tries the numeric shapes, then English month names, and both send two-digit years
 * through expandYear. normaliseBirthday builds on parseDate and also accepts a month and day
 * without a year; birthdayDate starts from its result to get a real date. Text that fits nothing
 * gives nullopt, except in normaliseBirthday, which hands it back.
 */
#include "DataSettings.h"

#include <QLocale>
#include <QRegularExpression>

namespace store {

DataSettings DataSettings::full() { return DataSettings {}; }

DataSettings DataSettings::brief()
{
    // Only "deleted records hidden" is in force; the rest keeps the defaults of a new view.
    return DataSettings {};
}

// The sides are not interchangeable under prefixEquality: left "Smithson" equals right "Smith",
// but not the reverse, and an empty right side equals everything.
bool DataSettings::textEquals(const QString &left, const QString &right) const
{
    if (!prefixEquality)
        return left == right;
    return left.startsWith(right);
}

// Expects a year from 0 to 99. With rollover 30 and centuryBase 1900, 45 becomes 1945 and 12
// becomes 2012.
int DataSettings::expandYear(int year) const
{
    return year >= rollover ? centuryBase + year : centuryBase + 100 + year;
}

namespace {

// Rejects days that the calendar lacks, such as 02/30, instead of moving them into the next month.
std::optional<QDate> fromParts(int month, int day, int year)
{
    QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> parseNumeric(const QString &text, const DataSettings &settings)
{
    static const QRegularExpression ymd(QStringLiteral("^(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})$"));
    static const QRegularExpression mdy(QStringLiteral("^(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{2}|\\d{4})$"));
    if (auto m = ymd.match(text); m.hasMatch())
        return fromParts(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
    auto m = mdy.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int first = m.captured(1).toInt();
    int second = m.captured(2).toInt();
    int year = m.captured(3).toInt();
    // The number of digits typed decides, not the value: "05" is expanded, while "0005" stays the
    // year 5.
    if (m.captured(3).size() == 2)
        year = settings.expandYear(year);
    // Month first, as typed in this program; a first number over 12 can only be a day.
    if (first > 12 && second <= 12)
        std::swap(first, second);
    // With both numbers over 12, as in 25/13/2020, nothing was swapped and fromParts turns the
    // date down.
    return fromParts(first, second, year);
}

std::optional<QDate> parseWords(const QString &text, const DataSettings &settings)
{
    // A fixed locale, so that month names are read the same whatever language the system uses.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QStringList formats
        = { QStringLiteral("MMMM d, yyyy"), QStringLiteral("MMM d, yyyy"), QStringLiteral("MMMM d yyyy"),
              QStringLiteral("MMM d yyyy"), QStringLiteral("d MMMM yyyy"), QStringLiteral("d MMM yyyy") };
    for (const QString &format : formats) {
        const QDate date = english.toDate(text, format);
        if (date.isValid())
            return date;
    }
    const QStringList shortYear = { QStringLiteral("MMMM d, yy"), QStringLiteral("MMM d, yy") };
    for (const QString &format : shortYear) {
        const QDate date = english.toDate(text, format);
        // Qt puts a "yy" year in the 1900s by default, so only its last two digits are kept and
        // the settings choose the century.
        if (date.isValid())
            return QDate(settings.expandYear(date.year() % 100), date.month(), date.day());
    }
    return std::nullopt;
}

} // namespace

std::optional<QDate> DataSettings::parseDate(const QString &typed) const
{
    // Runs of spaces become one, because the patterns and formats below allow no extra ones.
    const QString text = typed.simplified();
    if (text.isEmpty())
        return std::nullopt;
    if (auto date = parseNumeric(text, *this))
        return date;
    return parseWords(text, *this);
}

// Gives "3/5/1960" as "03/05/1960" and "3/5" as "03/05". Applying it to its own result changes
// nothing.
QString normaliseBirthday(const QString &typed, const DataSettings &settings)
{
    const QString text = typed.simplified();
    if (auto date = settings.parseDate(text))
        return date->toString(QStringLiteral("MM/dd/yyyy"));
    static const QRegularExpression monthDay(QStringLiteral("^(\\d{1,2})[-/.](\\d{1,2})$"));
    if (auto m = monthDay.match(text); m.hasMatch()) {
        int month = m.captured(1).toInt();
        int day = m.captured(2).toInt();
        if (month > 12 && day <= 12)
            std::swap(month, day);
        // 2000 is a leap year, so 02/29 is accepted.
        if (QDate(2000, month, day).isValid())
            return QStringLiteral("%1/%2")
                .arg(month, 2, 10, QLatin1Char('0'))
                .arg(day, 2, 10, QLatin1Char('0'));
    }
    // The text as typed, spacing included, so that a note such as "in spring" is not lost.
    return typed;
}

// A birthday without a year gets the current one; for 02/29 in 2026 the loop steps back to 2024.
std::optional<QDate> birthdayDate(const QString &text, const DataSettings &settings)
{
    const QString normal = normaliseBirthday(text, settings);
    if (auto date = settings.parseDate(normal))
        return date;
    // Two digits each are enough, since normaliseBirthday has padded what it accepted. Text it
    // refused, such as "13/45", can still match; it is valid in no year and ends as nullopt.
    static const QRegularExpression monthDay(QStringLiteral("^(\\d{2})/(\\d{2})$"));
    if (auto m = monthDay.match(normal); m.hasMatch()) {
        const int month = m.captured(1).toInt();
        const int day = m.captured(2).toInt();
        int year = QDate::currentDate().year();
        while (!QDate(year, month, day).isValid() && year > 1900)
            --year; // 02/29: the last leap year
        if (QDate(year, month, day).isValid())
            return QDate(year, month, day);
    }
    return std::nullopt;
}

// The same form as normaliseBirthday writes for a full date; an invalid date gives an empty
// string.
QString birthdayText(const QDate &date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

} // namespace store
