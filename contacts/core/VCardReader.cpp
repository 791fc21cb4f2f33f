#include "VCardReader.h"

#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace contacts {

namespace {

struct Property
{
    QString group;
    QString name;                         ///< upper case
    QList<QPair<QString, QString>> params; ///< names upper case; bare 2.1 parameters become TYPE or ENCODING
    QByteArray raw;
    int line = 0;

    QString param(const QString &key) const
    {
        for (const auto &[k, v] : params) {
            if (k == key)
                return v;
        }
        return {};
    }
    QSet<QString> types() const
    {
        QSet<QString> all;
        for (const auto &[k, v] : params) {
            if (k == QLatin1String("TYPE")) {
                for (const QString &t : v.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    all.insert(t.trimmed().toLower());
            }
        }
        return all;
    }
    int preference() const
    {
        const QString pref = param(QStringLiteral("PREF"));
        if (!pref.isEmpty())
            return pref.toInt() > 0 ? pref.toInt() : 1;
        return types().contains(QStringLiteral("pref")) ? 1 : 1000;
    }
    bool isBinary() const
    {
        const QString encoding = param(QStringLiteral("ENCODING")).toUpper();
        return encoding == QLatin1String("B") || encoding == QLatin1String("BASE64");
    }
};

QByteArray decodeQuotedPrintable(const QByteArray &in)
{
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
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
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid()) {
            QString text = decoder(bytes);
            if (!decoder.hasError())
                return text;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder latin(QStringDecoder::Latin1);
    return latin(bytes);
}

// Splits on an unescaped separator, keeping the escapes for unescape().
QStringList splitEscaped(const QString &value, QChar separator)
{
    QStringList parts;
    QString part;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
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

QString unescape(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            out += (n == QLatin1Char('n') || n == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : n;
        } else {
            out += c;
        }
    }
    // Line breaks stay line breaks whatever the file used.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

// A parameter value after RFC 6868 caret escapes (^n line break, ^' double quote, ^^ caret).
QString unescapeParam(QString value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('^') && i + 1 < value.size()) {
            const QChar n = value[i + 1];
            if (n == QLatin1Char('n') || n == QLatin1Char('\'') || n == QLatin1Char('^')) {
                out += n == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : n == QLatin1Char('\'') ? QChar(QLatin1Char('"')) : n;
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    return out.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

// Splits "a;b=\"x;y\";c" on separators outside double quotes.
QList<QByteArray> splitOutsideQuotes(const QByteArray &text, char separator)
{
    QList<QByteArray> parts;
    QByteArray part;
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    parts << part;
    return parts;
}

bool parseLine(const QByteArray &line, int number, Property &property)
{
    int colon = -1;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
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
            const QString bare = param.toUpper();
            const bool encoding = bare == QLatin1String("QUOTED-PRINTABLE") || bare == QLatin1String("BASE64")
                || bare == QLatin1String("B") || bare == QLatin1String("8BIT");
            property.params.append({encoding ? QStringLiteral("ENCODING") : QStringLiteral("TYPE"), param});
        } else {
            property.params.append({param.left(eq).trimmed().toUpper(), unescapeParam(param.mid(eq + 1).trimmed())});
        }
    }
    property.raw = line.mid(colon + 1);
    return true;
}

bool isBase64Line(const QByteArray &line)
{
    if (line.isEmpty() || line.contains(':'))
        return false;
    return std::all_of(line.cbegin(), line.cend(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
            || c == '=' || c == ' ' || c == '\t';
    });
}

// Physical lines → logical lines: folding (a line starting with a blank continues the one before),
// quoted-printable soft breaks (a line ending in "=") and 2.1 base64 blocks written without blanks.
QList<QPair<int, QByteArray>> logicalLines(const QByteArray &data)
{
    QList<QPair<int, QByteArray>> lines;
    const QList<QByteArray> physical = data.split('\n');
    bool base64 = false;
    for (int i = 0; i < physical.size(); ++i) {
        QByteArray line = physical[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (!lines.isEmpty() && !line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            lines.last().second += line.mid(1);
            continue;
        }
        if (!lines.isEmpty() && base64 && isBase64Line(line)) {
            lines.last().second += line;
            continue;
        }
        if (line.trimmed().isEmpty()) {
            base64 = false;
            continue;
        }
        lines.append({i + 1, line});
        const QByteArray head = line.left(line.indexOf(':')).toUpper();
        base64 = head.contains("BASE64") || head.contains("ENCODING=B");
        if (head.contains("QUOTED-PRINTABLE")) {
            while (lines.last().second.endsWith('=') && i + 1 < physical.size()) {
                lines.last().second.chop(1);
                QByteArray next = physical[++i];
                if (next.endsWith('\r'))
                    next.chop(1);
                lines.last().second += next;
            }
        }
    }
    return lines;
}

QString textOf(const Property &p)
{
    QByteArray bytes = p.raw;
    if (p.param(QStringLiteral("ENCODING")).compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0)
        bytes = decodeQuotedPrintable(bytes);
    return decodeText(bytes, p.param(QStringLiteral("CHARSET")));
}

QString typeLabel(const Property &p, const QHash<QString, QString> &labels)
{
    if (!p.group.isEmpty() && labels.contains(p.group))
        return labels.value(p.group);
    QStringList types = p.types().values();
    types.removeAll(QStringLiteral("pref"));
    types.removeAll(QStringLiteral("voice"));
    types.removeAll(QStringLiteral("internet"));
    std::sort(types.begin(), types.end());
    return types.join(QStringLiteral(", "));
}

QString labelled(const QString &what, const QString &label)
{
    return label.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, label);
}

/// Turns the properties of one card into a contact.
class CardBuilder
{
public:
    explicit CardBuilder(int line) { m_card.line = line; }

    void add(const Property &p) { m_properties << p; }
    ContactCard build();

private:
    void name(const Property &p);
    void phone(const Property &p);
    void address(const Property &p);
    void photo(const Property &p);
    void other(const Property &p);
    void note(const QString &what, const Property &p, const QString &value);

    QList<Property> m_properties;
    QHash<QString, QString> m_labels; ///< group → the label another program gave it (X-ABLabel)
    ContactCard m_card;
    bool m_named = false;
    bool m_addressed = false;
    QString m_formatted;
};

ContactCard CardBuilder::build()
{
    for (const Property &p : std::as_const(m_properties)) {
        if (p.name == QLatin1String("X-ABLABEL") && !p.group.isEmpty()) {
            QString label = textOf(p);
            if (label.startsWith(QLatin1String("_$!<")) && label.endsWith(QLatin1String(">!$_")))
                label = label.mid(4, label.size() - 8);
            m_labels.insert(p.group, label);
        }
    }
    // The preferred phone and e-mail address take the fields first.
    std::stable_sort(m_properties.begin(), m_properties.end(),
                     [](const Property &a, const Property &b) { return a.preference() < b.preference(); });
    QList<Property> emails;
    for (const Property &p : std::as_const(m_properties)) {
        if (p.name == QLatin1String("N"))
            name(p);
        else if (p.name == QLatin1String("FN"))
            m_formatted = unescape(textOf(p)).trimmed();
        else if (p.name == QLatin1String("TEL"))
            phone(p);
        else if (p.name == QLatin1String("EMAIL"))
            emails << p;
        else if (p.name == QLatin1String("ADR"))
            address(p);
        else if (p.name == QLatin1String("PHOTO"))
            photo(p);
        else
            other(p);
    }
    for (const Property &p : std::as_const(emails)) {
        const QString value = unescape(textOf(p)).trimmed().remove(QRegularExpression(QStringLiteral("^mailto:"), {}));
        if (m_card.value(QStringLiteral("email")).isEmpty())
            m_card.setValue(QStringLiteral("email"), value);
        else
            note(QObject::tr("E-mail"), p, value);
    }
    if (!m_named && !m_formatted.isEmpty()) {
        const int space = int(m_formatted.lastIndexOf(QLatin1Char(' ')));
        m_card.setValue(QStringLiteral("fname"), space < 0 ? m_formatted : m_formatted.left(space).trimmed());
        m_card.setValue(QStringLiteral("lname"), space < 0 ? QString() : m_formatted.mid(space + 1));
    }
    // A 3.0 LABEL is the printed form of an ADR; it is taken only when no ADR gave the address.
    for (const Property &p : std::as_const(m_properties)) {
        if (p.name == QLatin1String("LABEL") && !m_addressed) {
            m_card.setValue(QStringLiteral("address"), unescape(textOf(p)).trimmed());
            m_addressed = true;
        }
    }
    m_card.check();
    return m_card;
}

void CardBuilder::name(const Property &p)
{
    const QStringList parts = splitEscaped(textOf(p), QLatin1Char(';'));
    auto part = [&](int i) { return i < parts.size() ? unescape(parts[i]).trimmed() : QString(); };
    QString first = part(1);
    if (!part(2).isEmpty())
        first = (first + QLatin1Char(' ') + part(2).replace(QLatin1Char(','), QLatin1Char(' '))).trimmed();
    m_card.setValue(QStringLiteral("fname"), first);
    m_card.setValue(QStringLiteral("lname"), part(0));
    if (!part(3).isEmpty())
        m_card.unmapped << QObject::tr("Name prefix: %1").arg(part(3));
    if (!part(4).isEmpty())
        m_card.unmapped << QObject::tr("Name suffix: %1").arg(part(4));
    m_named = !first.isEmpty() || !part(0).isEmpty();
}

void CardBuilder::phone(const Property &p)
{
    QString value = unescape(textOf(p)).trimmed();
    if (value.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        value = value.mid(4);
    const QSet<QString> types = p.types();
    QStringList targets;
    if (types.contains(QStringLiteral("fax")))
        targets << QStringLiteral("fax");
    else if (types.contains(QStringLiteral("cell")) || types.contains(QStringLiteral("mobile"))
             || types.contains(QStringLiteral("iphone")))
        targets << QStringLiteral("cellphone");
    else if (types.contains(QStringLiteral("work")))
        targets << QStringLiteral("cophone");
    else if (types.contains(QStringLiteral("home")))
        targets << QStringLiteral("hphone");
    else
        targets << QStringLiteral("hphone") << QStringLiteral("cellphone") << QStringLiteral("cophone");
    for (const QString &slot : std::as_const(targets)) {
        if (m_card.value(slot).isEmpty()) {
            m_card.setValue(slot, value);
            return;
        }
    }
    note(QObject::tr("Phone"), p, value);
}

void CardBuilder::address(const Property &p)
{
    QString text = p.param(QStringLiteral("LABEL")).trimmed();
    if (text.isEmpty()) {
        const QStringList raw = splitEscaped(textOf(p), QLatin1Char(';'));
        auto part = [&](int i) { return i < raw.size() ? unescape(raw[i]).trimmed() : QString(); };
        QStringList lines;
        for (int i : {0, 1, 2}) {
            if (!part(i).isEmpty())
                lines << part(i);
        }
        const QString town = QStringList{part(3), QStringList{part(4), part(5)}.join(QLatin1Char(' ')).trimmed()}
                                 .filter(QRegularExpression(QStringLiteral("\\S")))
                                 .join(QStringLiteral(", "));
        if (!town.isEmpty())
            lines << town;
        if (!part(6).isEmpty())
            lines << part(6);
        text = lines.join(QLatin1Char('\n'));
    }
    if (text.isEmpty())
        return;
    if (!m_addressed) {
        m_card.setValue(QStringLiteral("address"), text);
        m_addressed = true;
    } else {
        note(QObject::tr("Address"), p, QString(text).replace(QLatin1Char('\n'), QStringLiteral(", ")));
    }
}

void CardBuilder::photo(const Property &p)
{
    QString uri = QString::fromLatin1(p.raw).trimmed();
    QByteArray bytes;
    if (p.isBinary()) {
        bytes = QByteArray::fromBase64(p.raw.simplified().replace(' ', ""));
    } else if (uri.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const int comma = int(uri.indexOf(QLatin1Char(',')));
        bytes = QByteArray::fromBase64(uri.mid(comma + 1).toLatin1());
    } else {
        const QUrl url(uri);
        const QString local = url.isLocalFile() ? url.toLocalFile() : (url.scheme().isEmpty() ? uri : QString());
        if (!local.isEmpty() && QFileInfo(local).isFile()) {
            m_card.setValue(QStringLiteral("cimage"), local);
        } else {
            m_card.unmapped << QObject::tr("Photo: %1").arg(uri);
            m_card.problems << (local.isEmpty() ? QObject::tr("The photo is on the internet and was not fetched")
                                                : QObject::tr("The photo file %1 was not found").arg(local));
        }
        return;
    }
    const QString suffix = pictureSuffix(bytes);
    if (suffix.isEmpty()) {
        m_card.problems << QObject::tr("The embedded photo could not be read");
        return;
    }
    if (m_card.photo.isEmpty()) {
        m_card.photo = bytes;
        m_card.photoSuffix = suffix;
    }
}

void CardBuilder::other(const Property &p)
{
    static const QSet<QString> technical = {
        QStringLiteral("BEGIN"),    QStringLiteral("END"),           QStringLiteral("VERSION"),
        QStringLiteral("PRODID"),   QStringLiteral("REV"),           QStringLiteral("UID"),
        QStringLiteral("KIND"),     QStringLiteral("SOURCE"),        QStringLiteral("CLIENTPIDMAP"),
        QStringLiteral("X-ABUID"),  QStringLiteral("X-ABLABEL"),     QStringLiteral("X-ABSHOWAS"),
        QStringLiteral("X-ABADR"),  QStringLiteral("NAME"),          QStringLiteral("PROFILE"),
        QStringLiteral("MAILER"),   QStringLiteral("SORT-STRING"),   QStringLiteral("LABEL"),
        QStringLiteral("X-MS-OL-DEFAULT-POSTAL-ADDRESS"), QStringLiteral("X-MS-OL-DESIGN")};
    if (technical.contains(p.name))
        return;
    const QString value = unescape(textOf(p)).trimmed();
    if (p.name == QLatin1String("NOTE")) {
        m_card.appendLine(QStringLiteral("notes"), value);
    } else if (p.name == QLatin1String("BDAY")) {
        const bool text = p.param(QStringLiteral("VALUE")).compare(QLatin1String("text"), Qt::CaseInsensitive) == 0;
        m_card.setValue(QStringLiteral("birthday"), text ? value : importedBirthday(value));
    } else if (p.name == QLatin1String("X-INTEREST")) {
        m_card.appendLine(QStringLiteral("interest"), value);
    } else if (p.isBinary() || p.name == QLatin1String("LOGO") || p.name == QLatin1String("SOUND")
               || p.name == QLatin1String("KEY")) {
        m_card.unmapped << QObject::tr("%1: (not imported: a file inside the card)").arg(p.name.toLower());
    } else if (!value.isEmpty()) {
        static const QHash<QString, QString> names = {
            {QStringLiteral("ORG"), QObject::tr("Organisation")}, {QStringLiteral("TITLE"), QObject::tr("Job title")},
            {QStringLiteral("ROLE"), QObject::tr("Role")},        {QStringLiteral("URL"), QObject::tr("Web page")},
            {QStringLiteral("NICKNAME"), QObject::tr("Nickname")}, {QStringLiteral("CATEGORIES"), QObject::tr("Groups")},
            {QStringLiteral("ANNIVERSARY"), QObject::tr("Anniversary")}, {QStringLiteral("IMPP"), QObject::tr("Chat")},
            {QStringLiteral("GENDER"), QObject::tr("Gender")},     {QStringLiteral("RELATED"), QObject::tr("Related")},
            {QStringLiteral("X-ABRELATEDNAMES"), QObject::tr("Related")},
            {QStringLiteral("X-ABDATE"), QObject::tr("Date")}};
        QString shown = value;
        if (p.name == QLatin1String("ORG"))
            shown = splitEscaped(textOf(p), QLatin1Char(';')).replaceInStrings(QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1")).filter(QRegularExpression(QStringLiteral("\\S"))).join(QStringLiteral(", "));
        else
            shown.replace(QLatin1Char('\n'), QStringLiteral(" / "));
        note(names.value(p.name, p.name.toLower()), p, shown);
    }
}

void CardBuilder::note(const QString &what, const Property &p, const QString &value)
{
    m_card.unmapped << QStringLiteral("%1: %2").arg(labelled(what, typeLabel(p, m_labels)), value);
}

} // namespace

bool VCardReader::looksLikeVCard(const QByteArray &data)
{
    QByteArray start = data.left(64);
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.mid(3);
    return start.trimmed().toUpper().startsWith("BEGIN:VCARD");
}

CardsRead VCardReader::read(const QByteArray &data)
{
    CardsRead result;
    QByteArray bytes = data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data;
    std::optional<CardBuilder> card;
    int cardLine = 0;
    for (const auto &[number, line] : logicalLines(bytes)) {
        Property p;
        if (!parseLine(line, number, p)) {
            if (card) {
                result.error = QObject::tr("Line %1 is not part of a contact card (%2).")
                                   .arg(number)
                                   .arg(QString::fromUtf8(line.left(40)));
                result.cards.clear();
                return result;
            }
            continue;
        }
        const QString value = QString::fromLatin1(p.raw).trimmed().toUpper();
        if (p.name == QLatin1String("BEGIN") && value == QLatin1String("VCARD")) {
            if (card)
                break; // a card that never ended
            card.emplace(number);
            cardLine = number;
        } else if (p.name == QLatin1String("END") && value == QLatin1String("VCARD") && card) {
            result.cards << card->build();
            card.reset();
        } else if (card) {
            card->add(p);
        }
    }
    if (card) {
        result.error = QObject::tr("The file ends in the middle of a contact card (the card that starts on line %1): "
                                   "it may have been cut short. Export it again from the other program.")
                           .arg(cardLine);
        result.cards.clear();
    } else if (result.cards.isEmpty()) {
        result.error = QObject::tr("The file holds no contact card.");
    }
    return result;
}

} // namespace contacts
