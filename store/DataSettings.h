#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace store {

/// The data settings a data view runs under. full() and brief() are the two sets the windows apply.
struct DataSettings
{
    bool deletedHidden = true;
    bool prefixEquality = true; ///< text equality compares only as many characters as the right side has
    bool sharedOpening = true;
    int lockRetries = 5;
    int centuryBase = 1900; ///< two-digit years: rollover..99 → centuryBase+yy, 00..rollover-1 → +100
    int rollover = 50;
    bool strictDates = false;

    static DataSettings full();
    static DataSettings brief(); ///< deleted records hidden, output off; the rest as the defaults

    /// Text equality under these settings ("10" equals "1", "1" does not equal "10").
    bool textEquals(const QString &left, const QString &right) const;

    /// Reads a date typed without a strict format (M/D/Y, M-D-Y, Y-M-D, two- or four-digit years).
    std::optional<QDate> parseDate(const QString &text) const;
    int expandYear(int twoDigitYear) const;
};

/// Normalises a typed birthday: a date becomes "MM/DD/YYYY", a month and day "MM/DD"; anything else
/// is kept as typed.
QString normaliseBirthday(const QString &typed, const DataSettings &settings = DataSettings::full());
/// The day a birthday as stored (or typed) stands for, where a calendar opens on it: a whole date, or a
/// month and day in the current year (the last leap year for 02/29); none for anything else.
std::optional<QDate> birthdayDate(const QString &text, const DataSettings &settings = DataSettings::full());
/// A day chosen from the calendar as the birthday is stored: "MM/DD/YYYY".
QString birthdayText(const QDate &date);

} // namespace store
