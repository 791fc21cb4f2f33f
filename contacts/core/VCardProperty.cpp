/*
 * Takes vCard text apart, from bytes to properties. vCardLines() joins the physical lines of a
 * file into logical ones, parseVCardLine() splits such a line into group, name, parameters and raw
 * value, and vCardText() decodes the raw value into text. vCardSplit() must come before
 * vCardUnescape(), because it tells separators from escaped characters by the backslashes that the
 * latter removes.
 */
#include "VCardProperty.h"

#include "ContactCard.h"
#include "ImportProgress.h"

#include <QStringDecoder>

#include <algorithm>

namespace contacts {

// The first match wins. parseVCardLine() stores keys in upper case, so `key` must be upper case
// too; a missing parameter looks the same as an empty one.
QString VCardProperty::param(const QString &key) const
{
    for (const auto &[k, v] : params) {
        if (k == key)
            return v;
    }
    return {};
}

const QSet<QString> &VCardProperty::types() const
{
    // Worked out once and kept, so `params` must be complete before the first call; later
    // additions are not seen.
    if (typeCache)
        return *typeCache;
    QSet<QString> &all = typeCache.emplace();
    for (const auto &[k, v] : params) {
        if (k == QLatin1String("TYPE")) {
            // "TYPE=HOME,Voice" and two separate parameters, HOME and Voice, both give "home" and
            // "voice".
            for (const QString &t : v.split(QLatin1Char(','), Qt::SkipEmptyParts))
                all.insert(t.trimmed().toLower());
        }
    }
    return all;
}

int VCardProperty::preference() const
{
    const QString given = param(QStringLiteral("PREF"));
    // A lower number is preferred. PREF=2 gives 2, a PREF that is no positive number gives 1 as
    // does the type "pref", and a property with neither gets 1000 and so comes last.
    if (!given.isEmpty())
        return given.toInt() > 0 ? given.toInt() : 1;
    return types().contains(QStringLiteral("pref")) ? 1 : 1000;
}

bool VCardProperty::isBinary() const
{
    const QString encoding = param(QStringLiteral("ENCODING")).toUpper();
    return encoding == QLatin1String("B") || encoding == QLatin1String("BASE64");
}

namespace {

QByteArray decodeQuotedPrintable(const QByteArray &in)
{
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        // Needs two characters after the "=". "=41" becomes "A"; an "=" without two hex digits
        // behind it stays as it is.
        if (in[i] == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                // Yields bytes, not characters: "=C3=A9" is one letter in UTF-8, so the charset is
                // applied only afterwards.
                out += char(byte);
                i += 2;
                continue;
            }
        }
        out += in[i];
    }
    return out;
}

QString decodeText(const QByteArray &bytes, const QString &charset)
{
    // The charset named is used only if it is known and fits every byte. Otherwise valid UTF-8 is
    // read as such, and the rest as Latin-1, which has a character for each byte and so cannot
    // fail.
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid()) {
            QString text = decoder(bytes);
            if (!decoder.hasError())
                return text;
        }
    }
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QStringList vCardSplit(const QString &value, QChar separator)
{
    if (!value.contains(QLatin1Char('\\')))
        return value.split(separator);
    QStringList parts;
    QString part;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // The pair is copied whole, backslash included, so an escaped separator does not split:
        // "a\;b;c" gives "a\;b" and "c". Empty parts are kept, as the place of a part carries its
        // meaning.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            part += c;
            part += value[++i];
        } else if (c == separator) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    parts << part;
    return parts;
}

QString vCardUnescape(const QString &value)
{
    if (!value.contains(QLatin1Char('\\')))
        return withPlainLineBreaks(value);
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // Reads pairs from the left, so an escaped backslash followed by "n" stays a backslash and
        // an "n". Any other escaped character stands for itself, and a lone backslash at the end
        // is kept.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            out += (n == QLatin1Char('n') || n == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : n;
        } else {
            out += c;
        }
    }
    // Line breaks stay line breaks whatever the file used.
    return withPlainLineBreaks(out);
}

namespace {

// A parameter value after RFC 6868 caret escapes (^n line break, ^' double quote, ^^ caret).
QString unescapeParam(QString value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        // Going pair by pair keeps "^^n" as "^n" and not a caret with a line break. A caret before
        // any other character is left alone.
        if (value[i] == QLatin1Char('^') && i + 1 < value.size()) {
            const QChar n = value[i + 1];
            if (n == QLatin1Char('n') || n == QLatin1Char('\'') || n == QLatin1Char('^')) {
                out += n == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                    : n == QLatin1Char('\'') ? QChar(QLatin1Char('"'))
                                             : n;
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    // Also accepts a backslash with "n" as a line break in a parameter.
    if (out.contains(QLatin1Char('\\')))
        out.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return out;
}

// Splits "a;b=\"x;y\";c" on separators outside double quotes.
QList<QByteArray> splitOutsideQuotes(const QByteArray &text, char separator)
{
    QList<QByteArray> parts;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            parts << text.mid(start, i - start);
            start = i + 1;
        }
    }
    // The rest after the last separator is a part as well, so the list is never empty and its
    // first() can be relied on.
    parts << text.mid(start);
    return parts;
}

} // namespace

// For "item1.TEL;TYPE=home:555" the group is "ITEM1", the name "TEL", the one parameter TYPE=home
// and the raw value "555". `property` should be a fresh one: parameters are appended, and the
// group is set only when there is one.
bool parseVCardLine(const QByteArray &line, int number, VCardProperty &property)
{
    int colon = -1;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        // A colon inside a quoted parameter value does not end the head of the line.
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    // Covers a line without a colon and one with nothing before it; `property` is untouched then.
    if (colon <= 0)
        return false;
    const QList<QByteArray> head = splitOutsideQuotes(line.left(colon), ';');
    QString name = QString::fromLatin1(head.first()).trimmed().toUpper();
    if (const int dot = int(name.indexOf(QLatin1Char('.'))); dot >= 0) {
        property.group = name.left(dot);
        name = name.mid(dot + 1);
    }
    property.name = name;
    property.line = number;
    for (int i = 1; i < head.size(); ++i) {
        const QString param = QString::fromUtf8(head[i]).trimmed();
        const int eq = int(param.indexOf(QLatin1Char('=')));
        if (eq < 0) {
            // Older cards write parameters without a key, as in "TEL;HOME" or "PHOTO;BASE64". The
            // known encodings are filed under ENCODING, the others under TYPE.
            const QString bare = param.toUpper();
            const bool encoding = bare == QLatin1String("QUOTED-PRINTABLE") || bare == QLatin1String("BASE64")
                || bare == QLatin1String("B") || bare == QLatin1String("8BIT");
            property.params.append({ encoding ? QStringLiteral("ENCODING") : QStringLiteral("TYPE"), param });
        } else {
            property.params.append(
                { param.left(eq).trimmed().toUpper(), unescapeParam(param.mid(eq + 1).trimmed()) });
        }
    }
    // Left as bytes, because the parameters decide how it is to be decoded.
    property.raw = line.mid(colon + 1);
    return true;
}

namespace {

bool isBase64Line(QByteArrayView line)
{
    // A colon marks the start of the next property, so such a line is never taken as encoded data.
    if (line.isEmpty() || line.contains(':'))
        return false;
    return std::all_of(line.cbegin(), line.cend(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
            || c == '/' || c == '=' || c == ' ' || c == '\t';
    });
}

// The physical lines of a file one after the other, without copying them: CR LF and CR CR LF are
// one line end.
class PhysicalLines
{
public:
    explicit PhysicalLines(const QByteArray &data)
        : m_data(data)
    {
    }
    // Past the end, not at it: data that ends in a line end gives one last empty line, and so does
    // empty data. position() is capped because m_at may be one beyond the size.
    bool atEnd() const { return m_at > m_data.size(); }
    qsizetype position() const { return std::min(m_at, m_data.size()); }
    int number() const { return m_number; } ///< of the line next() gave last, 1-based
    QByteArrayView next()
    {
        qsizetype end = m_data.indexOf('\n', m_at);
        if (end < 0)
            end = m_data.size();
        QByteArrayView line = m_data.sliced(m_at, end - m_at);
        m_at = end + 1;
        ++m_number;
        // Takes off every CR before the LF, which makes CR CR LF a single line end.
        while (line.endsWith('\r'))
            line.chop(1);
        return line;
    }

private:
    // Only a view: the data must outlive this object and the lines it gives.
    QByteArrayView m_data;
    qsizetype m_at = 0;
    int m_number = 0;
};

// Only a line with parameters can be encoded: the upper-cased name and parameters of one, else empty.
QByteArray encodingHead(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    const qsizetype semicolon = line.indexOf(';');
    // Without a colon the position is -1, so the comparison fails and the result is empty.
    return semicolon >= 0 && semicolon < colon ? line.first(colon).toByteArray().toUpper() : QByteArray();
}

} // namespace

// Each logical line carries the number of its first physical line. A cancelled run returns an
// empty list, the same as a file without content, so the caller has to ask `progress` which it
// was.
QList<QPair<int, QByteArray>> vCardLines(const QByteArray &data, const ImportProgress &progress)
{
    QList<QPair<int, QByteArray>> lines;
    PhysicalLines physical(data);
    bool base64 = false;
    while (!physical.atEnd()) {
        const QByteArrayView line = physical.next();
        if (physical.number() % 4096 == 0) {
            if (progress.cancelled())
                return {};
            progress.step(physical.position(), data.size());
        }
        // A folded line: the one leading blank belongs to the folding and is dropped, further ones
        // are part of the value.
        if (!lines.isEmpty() && !line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            lines.last().second += line.sliced(1);
            continue;
        }
        // Some writers put encoded data on lines without the leading blank. They are joined for as
        // long as they look like Base64, until a blank line or the next property.
        if (!lines.isEmpty() && base64 && isBase64Line(line)) {
            lines.last().second += line;
            continue;
        }
        if (line.trimmed().isEmpty()) {
            base64 = false;
            continue;
        }
        lines.append({ physical.number(), line.toByteArray() });
        const QByteArray head = encodingHead(line);
        // "ENCODING=B" matches "ENCODING=BASE64" as well; the first test is for the bare "BASE64".
        // The flag is set anew for each property.
        base64 = head.contains("BASE64") || head.contains("ENCODING=B");
        if (head.contains("QUOTED-PRINTABLE")) {
            // A trailing "=" is a soft line break: "caf=" followed by "=C3=A9" becomes
            // "caf=C3=A9". The next line is taken as it stands, even if it holds a colon or starts
            // with a blank.
            while (lines.last().second.endsWith('=') && !physical.atEnd()) {
                lines.last().second.chop(1);
                lines.last().second += physical.next();
            }
        }
    }
    progress.step(1, 1);
    return lines;
}

QString vCardText(const VCardProperty &p)
{
    QByteArray bytes = p.raw;
    // Quoted-printable is undone before the charset is applied, since it encodes bytes. Base64
    // values are not decoded here.
    if (p.param(QStringLiteral("ENCODING")).compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive)
        == 0)
        bytes = decodeQuotedPrintable(bytes);
    return decodeText(bytes, p.param(QStringLiteral("CHARSET")));
}

} // namespace contacts
