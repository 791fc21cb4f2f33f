/*
 * Holds one contact as named text values on its way between an address-book file and the contacts
 * table, with helpers that judge e-mail addresses, picture bytes and birthdays. Text without a
 * field of its own waits in `unmapped` and joins the notes only when stored() or storedNotes() is
 * asked, so the notes value itself stays as it was read.
 */
#include "ContactCard.h"

#include <QObject>
#include <QRegularExpression>

namespace contacts {

const QStringList &ContactCard::fields()
{
    static const QStringList all
        = { QStringLiteral("fname"), QStringLiteral("lname"), QStringLiteral("email"),
              QStringLiteral("hphone"), QStringLiteral("cophone"), QStringLiteral("cellphone"),
              QStringLiteral("fax"), QStringLiteral("address"), QStringLiteral("notes"),
              QStringLiteral("interest"), QStringLiteral("birthday"), QStringLiteral("cimage") };
    return all;
}

void ContactCard::appendLine(const QString &field, const QString &line)
{
    const QString now = value(field);
    setValue(field, now.isEmpty() ? line : now + QLatin1Char('\n') + line);
}

bool ContactCard::isEmpty() const
{
    // Unmapped lines count as content, so a card that has nothing else is still not empty.
    if (!photo.isEmpty() || !unmapped.isEmpty())
        return false;
    for (const QString &v : m_values) {
        if (!v.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString ContactCard::storedNotes() const
{
    QStringList lines;
    if (!value(QStringLiteral("notes")).isEmpty())
        lines << value(QStringLiteral("notes"));
    lines << unmapped;
    return lines.join(QLatin1Char('\n'));
}

QString ContactCard::stored(const QString &field) const
{
    return field == QLatin1String("notes") ? storedNotes() : value(field);
}

void ContactCard::check()
{
    // Findings are added to `problems` without clearing it, so call this once per card.
    if (value(QStringLiteral("fname")).trimmed().isEmpty()
        && value(QStringLiteral("lname")).trimmed().isEmpty())
        problems << QObject::tr("No name");
    const QString email = value(QStringLiteral("email")).trimmed();
    if (!email.isEmpty() && !looksLikeEmail(email))
        problems << QObject::tr("\u201c%1\u201d is not an e-mail address").arg(email);
}

QString joinFilled(const QStringList &parts, const QString &separator)
{
    QString out;
    for (const QString &part : parts) {
        // Blankness is judged on the trimmed text, but the part is joined untrimmed: "Ann", " ",
        // "Lee" with ", " gives "Ann, Lee".
        if (part.trimmed().isEmpty())
            continue;
        if (!out.isEmpty())
            out += separator;
        out += part;
    }
    return out;
}

bool looksLikeEmail(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s,;<>]+@[^@\\s,;<>]+\\.[^@\\s,;<>.]+$"));
    return address.match(text.trimmed()).hasMatch();
}

QString pictureSuffix(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpg");
    if (bytes.startsWith("\x89PNG"))
        return QStringLiteral("png");
    if (bytes.startsWith("GIF8"))
        return QStringLiteral("gif");
    // RIFF is a container shared with other formats such as WAV, so the tag at bytes 8 to 11
    // decides.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("webp");
    if (bytes.startsWith("BM"))
        return QStringLiteral("bmp");
    return {};
}

} // namespace contacts

#include "DataSettings.h"

namespace contacts {

QString importedBirthday(const QString &text)
{
    const QString t = text.trimmed();
    // The forms of vCard and web-mail exports, read without a pattern match: most files have only these.
    auto digits = [&t](int from, int count) {
        // Gives -1 for a non-digit or a position past the end, which keeps 0 usable as a real
        // value.
        int n = 0;
        for (int i = from; i < from + count; ++i) {
            if (i >= t.size() || !t[i].isDigit())
                return -1;
            n = n * 10 + t[i].digitValue();
        }
        return n;
    };
    // "19850412" splits into 1985, 4 and 12 and gives "04/12/1985"; an impossible date such as
    // "19851340" falls through to the later attempts.
    if (t.size() == 8 && digits(0, 8) >= 0) {
        const QDate date(digits(0, 4), digits(4, 2), digits(6, 2));
        if (date.isValid())
            return date.toString(QStringLiteral("MM/dd/yyyy"));
    }
    if (t.size() == 10 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-') && digits(0, 4) >= 0) {
        // Month or day may be -1 here; QDate then reports an invalid date.
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        if (date.isValid())
            return date.toString(QStringLiteral("MM/dd/yyyy"));
    }
    // A time part is matched but dropped, so the date stays as written, with no time zone
    // conversion.
    static const QRegularExpression full(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})(T.*)?$"));
    static const QRegularExpression monthDay(QStringLiteral("^--(\\d{2})-?(\\d{2})$"));
    if (const auto m = full.match(t); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (date.isValid())
            return date.toString(QStringLiteral("MM/dd/yyyy"));
    }
    if (const auto m = monthDay.match(t); m.hasMatch()) {
        const int month = m.captured(1).toInt();
        const int day = m.captured(2).toInt();
        // 2000 is a leap year, so "--0229" is accepted and gives "02/29".
        if (QDate(2000, month, day).isValid())
            return QStringLiteral("%1/%2")
                .arg(month, 2, 10, QLatin1Char('0'))
                .arg(day, 2, 10, QLatin1Char('0'));
    }
    return store::normaliseBirthday(t);
}

} // namespace contacts
