/*
 * Keeps one contact as named texts, and cleans or recognises the texts that go into it. Values
 * gather in a list of pairs through setValue() and appendLine(); check() then cleans them, packs
 * them into a single string and notes what looks wrong. The getters read either form, while
 * anything that changes a value unpacks first and leaves the card unpacked until the next check().
 * The free functions work on single texts and share no state with a card.
 */
#include "ContactCard.h"

#include <QObject>
#include <QRegularExpression>

#include <algorithm>

namespace contacts {

const QStringList &ContactCard::fields()
{
    // A name's position here is the field number written by pack() and read back by unpack() and
    // value(): "fname" is 0, "cimage" is 11.
    static const QStringList all
        = { QStringLiteral("fname"), QStringLiteral("lname"), QStringLiteral("email"),
              QStringLiteral("hphone"), QStringLiteral("cophone"), QStringLiteral("cellphone"),
              QStringLiteral("fax"), QStringLiteral("address"), QStringLiteral("notes"),
              QStringLiteral("interest"), QStringLiteral("birthday"), QStringLiteral("cimage") };
    return all;
}

// Searches the list only, so callers unpack first. The pointer leads into m_values and is no
// longer valid once the list grows or is packed.
QString *ContactCard::find(const QString &field)
{
    for (auto &[key, value] : m_values) {
        if (key == field)
            return &value;
    }
    return nullptr;
}

// Layout by example: "fname" = "Ann" and "fax" = "12" become the units 2, 0, 3, 6, 2 followed by
// "Ann12", ten units in all, which is what the length sum gives.
void ContactCard::pack()
{
    // The count has to fit into one UTF-16 unit, hence the limit of 0xffff values.
    if (!m_packed.isEmpty() || m_values.isEmpty() || m_values.size() > 0xffff)
        return;
    qsizetype length = 1 + 2 * m_values.size();
    // A field outside fields() has no number and a text above 65535 units has no room for its
    // length. One such value leaves the whole card in the list, which the readers handle too.
    for (const auto &[field, value] : std::as_const(m_values)) {
        if (!fields().contains(field) || value.size() > 0xffff)
            return; // kept as it is
        length += value.size();
    }
    QString packed;
    packed.reserve(length);
    packed += QChar(char16_t(m_values.size()));
    for (const auto &[field, value] : std::as_const(m_values)) {
        packed += QChar(char16_t(fields().indexOf(field)));
        packed += QChar(char16_t(value.size()));
    }
    for (const auto &[field, value] : std::as_const(m_values))
        packed += value;
    m_packed = packed;
    // Only one of the two forms may hold the values: the readers choose by whether m_packed is
    // empty, so the list is cleared as soon as the string is set.
    m_values = {};
}

void ContactCard::unpack()
{
    if (m_packed.isEmpty())
        return;
    const int count = m_packed[0].unicode();
    QList<QPair<QString, QString>> values;
    values.reserve(count);
    // The texts begin after the count and two units per value, at 5 for two values. Value i has
    // its field number at 1 + 2i and its length at 2 + 2i.
    qsizetype at = 1 + 2 * count;
    for (int i = 0; i < count; ++i) {
        const int length = m_packed[2 + 2 * i].unicode();
        values.append({ fields()[m_packed[1 + 2 * i].unicode()], m_packed.mid(at, length) });
        at += length;
    }
    m_values = values;
    m_packed = QString();
}

// Reads the packed form directly, so looking at a card does not undo the saving in memory. A
// missing field and an empty one give the same empty string.
QString ContactCard::value(const QString &field) const
{
    if (m_packed.isEmpty()) {
        for (const auto &[key, value] : m_values) {
            if (key == field)
                return value;
        }
        return {};
    }
    const int count = m_packed[0].unicode();
    qsizetype at = 1 + 2 * count;
    // Lengths of the values passed over add up to the start of the wanted one: with "Ann" and "12"
    // packed, "fax" is found at 5 + 3 = 8.
    for (int i = 0; i < count; ++i) {
        const int length = m_packed[2 + 2 * i].unicode();
        if (fields()[m_packed[1 + 2 * i].unicode()] == field)
            return m_packed.mid(at, length);
        at += length;
    }
    return {};
}

void ContactCard::setValue(const QString &field, const QString &value)
{
    // find() sees nothing in a packed card, so without this the field would be appended to an
    // empty list while the old values stayed in the string.
    unpack();
    if (QString *now = find(field))
        *now = value;
    else
        m_values.append({ field, value });
}

void ContactCard::appendLine(const QString &field, const QString &line)
{
    // In place, so that a card with thousands of note lines costs their length, not its square.
    unpack();
    QString *found = find(field);
    if (!found) {
        m_values.append({ field, QString() });
        // Taken after the append, since growing the list may move its elements.
        found = &m_values.last().second;
    }
    QString &now = *found;
    // The break goes between texts only: "a" and then "b" give "a\nb", with no empty line in
    // front.
    if (!now.isEmpty())
        now += QLatin1Char('\n');
    now += line;
}

bool ContactCard::isMultiLine(const QString &field)
{
    return field == QLatin1String("address") || field == QLatin1String("notes")
        || field == QLatin1String("interest");
}

bool ContactCard::isEmpty() const
{
    // Unmapped lines count as content, because they end up in the notes.
    if (!photo.isEmpty() || !unmapped.isEmpty())
        return false;
    if (!m_packed.isEmpty()) {
        const int count = m_packed[0].unicode();
        // Behind the header all texts stand in one run, so a single trim tells whether every one
        // of them is blank.
        return QStringView(m_packed).mid(1 + 2 * count).trimmed().isEmpty();
    }
    for (const auto &[field, v] : m_values) {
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

// Messages are added to `problems` without clearing it first, so each call adds its own.
void ContactCard::check()
{
    unpack();
    QStringList cleaned;
    for (auto &[field, value] : m_values) {
        bool changed = false;
        // cleanValue() sets the flag but does not reset it, so every value starts with a fresh
        // one.
        value = cleanValue(value, isMultiLine(field), &changed);
        value.squeeze(); // a value built a letter at a time has room to spare; many cards are kept
        if (changed)
            cleaned << field;
    }
    m_values.squeeze();
    // Packing waits for the cleaning, as it records the final lengths. The value() calls below
    // read whichever form results.
    pack();
    bool unmappedChanged = false;
    for (QString &line : unmapped) {
        bool changed = false;
        // Cleaned as one-line text, since each entry becomes a single line of the notes; for the
        // same reason a change is reported under "notes".
        line = cleanValue(line, false, &changed);
        unmappedChanged = unmappedChanged || changed;
    }
    if (unmappedChanged)
        cleaned << QStringLiteral("notes");
    if (!cleaned.isEmpty()) {
        // "notes" can be listed twice, once for the field and once for the unmapped lines. Sorting
        // makes the message independent of the order in which fields were set.
        cleaned.removeDuplicates();
        std::sort(cleaned.begin(), cleaned.end());
        problems << QObject::tr("Control or text-direction characters were taken out of %1")
                        .arg(cleaned.join(QStringLiteral(", ")));
    }
    if (value(QStringLiteral("fname")).trimmed().isEmpty()
        && value(QStringLiteral("lname")).trimmed().isEmpty())
        problems << QObject::tr("No name");
    const QString email = value(QStringLiteral("email")).trimmed();
    if (!email.isEmpty() && !looksLikeEmail(email))
        problems << QObject::tr("\u201c%1\u201d is not an e-mail address").arg(email);
}

// Blank parts are dropped together with their separator: "a", " " and "b" joined by ", " give "a,
// b". The parts kept are not trimmed.
QString joinFilled(const QStringList &parts, const QString &separator)
{
    QString out;
    for (const QString &part : parts) {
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

QString withPlainLineBreaks(QString text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    // The longest form goes first. Were CR LF replaced before it, CR CR LF would leave a CR and a
    // LF, and the last step would turn them into two breaks.
    text.replace(QLatin1String("\r\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {

bool isDirectionControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F
        || c == 0x061C;
}

} // namespace

QString cleanValue(const QString &text, bool multiLine, bool *changed)
{
    const auto needsWork = [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7F || isDirectionControl(c.unicode())
            || (c.unicode() >= 0x80 && c.unicode() < 0xA0);
    };
    // A text with none of these characters comes back as it is, outer blanks included; the trim at
    // the end applies only to one-line texts that needed work.
    if (std::none_of(text.cbegin(), text.cend(), needsWork))
        return text;
    const QString plain = withPlainLineBreaks(text);
    QString out;
    out.reserve(plain.size());
    for (const QChar c : plain) {
        // Breaks and tabs are tested before needsWork(), which would match them too and drop them.
        // They are replaced without setting `changed`.
        if (c == QLatin1Char('\n')) {
            out += multiLine ? QChar(QLatin1Char('\n')) : QChar(QLatin1Char(' '));
        } else if (c == QLatin1Char('\t')) {
            out += QLatin1Char(' ');
        } else if (needsWork(c)) {
            if (changed)
                *changed = true;
        } else {
            out += c;
        }
    }
    return multiLine ? out : out.trimmed();
}

QString labelWords(const QString &label)
{
    if (!label.startsWith(QLatin1String("_$!<")) || !label.endsWith(QLatin1String(">!$_")))
        return label;
    // Each mark is four characters long, and the two cannot overlap, so the length is at least 0.
    const QString inner = label.mid(4, label.size() - 8);
    static const QHash<QString, QString> known = {
        { QStringLiteral("homepage"), QObject::tr("Home page") },
        { QStringLiteral("other"), QObject::tr("Other") },
        { QStringLiteral("home"), QObject::tr("Home") },
        { QStringLiteral("work"), QObject::tr("Work") },
        { QStringLiteral("main"), QObject::tr("Main") },
        { QStringLiteral("mobile"), QObject::tr("Mobile") },
        { QStringLiteral("homefax"), QObject::tr("Home fax") },
        { QStringLiteral("workfax"), QObject::tr("Work fax") },
        { QStringLiteral("otherfax"), QObject::tr("Other fax") },
        { QStringLiteral("pager"), QObject::tr("Pager") },
        { QStringLiteral("anniversary"), QObject::tr("Anniversary") },
        { QStringLiteral("spouse"), QObject::tr("Spouse") },
        { QStringLiteral("child"), QObject::tr("Child") },
        { QStringLiteral("mother"), QObject::tr("Mother") },
        { QStringLiteral("father"), QObject::tr("Father") },
        { QStringLiteral("parent"), QObject::tr("Parent") },
        { QStringLiteral("brother"), QObject::tr("Brother") },
        { QStringLiteral("sister"), QObject::tr("Sister") },
        { QStringLiteral("friend"), QObject::tr("Friend") },
        { QStringLiteral("manager"), QObject::tr("Manager") },
        { QStringLiteral("assistant"), QObject::tr("Assistant") },
        { QStringLiteral("partner"), QObject::tr("Partner") },
        { QStringLiteral("school"), QObject::tr("School") },
    };
    // The lookup ignores case, but an unknown label keeps the case it was written in.
    return known.value(inner.toLower(), inner);
}

// Tests the shape alone, not whether the day exists; "4/12/1985" fails for want of a leading zero.
bool isBirthdayDate(const QString &stored)
{
    static const QRegularExpression date(QStringLiteral("^\\d{2}/\\d{2}(/\\d{4})?$"));
    return date.match(stored).hasMatch();
}

QString pictureSuffix(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpg");
    if (bytes.startsWith("\x89PNG"))
        return QStringLiteral("png");
    if (bytes.startsWith("GIF8"))
        return QStringLiteral("gif");
    // RIFF is a container for other formats too, so the format name after the four size bytes has
    // to match as well.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("webp");
    if (bytes.startsWith("BM"))
        return QStringLiteral("bmp");
    return {};
}

} // namespace contacts

#include "DataSettings.h"

namespace contacts {

// Tries the cheap fixed forms, then the patterns. A form that fits but gives no real date falls
// through to the next: "12311985" reads as year 1231, month 19, and so reaches
// normaliseBirthday().
QString importedBirthday(const QString &text)
{
    const QString t = text.trimmed();
    // The forms of vCard and web-mail exports, read without a pattern match: most files have only these.
    auto digits = [&t](int from, int count) {
        // Gives -1 for a non-digit or a position past the end; as a month or day that makes the
        // QDate invalid.
        int n = 0;
        for (int i = from; i < from + count; ++i) {
            if (i >= t.size() || !t[i].isDigit())
                return -1;
            n = n * 10 + t[i].digitValue();
        }
        return n;
    };
    if (t.size() == 8 && digits(0, 8) >= 0) {
        const QDate date(digits(0, 4), digits(4, 2), digits(6, 2));
        if (date.isValid())
            return date.toString(QStringLiteral("MM/dd/yyyy"));
    }
    if (t.size() == 10 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-') && digits(0, 4) >= 0) {
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        if (date.isValid())
            return date.toString(QStringLiteral("MM/dd/yyyy"));
    }
    // A time after "T" is matched but ignored, so the date stays as written, with no time zone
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
        // 2000 is a leap year, so "--0229" is accepted and becomes "02/29".
        if (QDate(2000, month, day).isValid())
            return QStringLiteral("%1/%2")
                .arg(month, 2, 10, QLatin1Char('0'))
                .arg(day, 2, 10, QLatin1Char('0'));
    }
    return store::normaliseBirthday(t);
}

} // namespace contacts
