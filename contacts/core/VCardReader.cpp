#include "VCardReader.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>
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
    mutable std::optional<QSet<QString>> typeCache;

    const QSet<QString> &types() const
    {
        if (typeCache)
            return *typeCache;
        QSet<QString> &all = typeCache.emplace();
        for (const auto &[k, v] : params) {
            if (k == QLatin1String("TYPE")) {
                for (const QString &t : v.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    all.insert(t.trimmed().toLower());
            }
        }
        return all;
    }
    int pref = -1; ///< preference(), once worked out
    int preference() const
    {
        const QString given = param(QStringLiteral("PREF"));
        if (!given.isEmpty())
            return given.toInt() > 0 ? given.toInt() : 1;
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
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    return QString::fromLatin1(bytes);
}

// Splits on an unescaped separator, keeping the escapes for unescape().
QStringList splitEscaped(const QString &value, QChar separator)
{
    if (!value.contains(QLatin1Char('\\')))
        return value.split(separator);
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
    if (!value.contains(QLatin1Char('\\')) && !value.contains(QLatin1Char('\r')))
        return value;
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
    if (out.contains(QLatin1Char('\r')))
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
    parts << text.mid(start);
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
        // Only a line with parameters can be encoded.
        const qsizetype colon = line.indexOf(':');
        const qsizetype semicolon = line.indexOf(';');
        const QByteArray head = semicolon >= 0 && semicolon < colon ? line.left(colon).toUpper() : QByteArray();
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
    QStringList types(p.types().cbegin(), p.types().cend());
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

    void add(Property &&p) { m_properties.append(std::move(p)); }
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
    for (Property &p : m_properties)
        p.pref = p.preference();
    std::stable_sort(m_properties.begin(), m_properties.end(),
                     [](const Property &a, const Property &b) { return a.pref < b.pref; });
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
        QString value = unescape(textOf(p)).trimmed();
        if (value.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            value = value.mid(7);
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
        const QString town = joinFilled({part(3), joinFilled({part(4), part(5)}, QStringLiteral(" "))}, QStringLiteral(", "));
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
        {
            QStringList parts = splitEscaped(textOf(p), QLatin1Char(';'));
            for (QString &part : parts)
                part = unescape(part).trimmed();
            shown = joinFilled(parts, QStringLiteral(", "));
        }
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

namespace {

// Reads the cards of one piece of the file; line numbers count from firstLine.
CardsRead readPiece(const QByteArray &bytes, int firstLine)
{
    CardsRead result;
    std::optional<CardBuilder> card;
    int cardLine = 0;
    for (auto &[number, line] : logicalLines(bytes)) {
        Property p;
        if (!parseLine(line, number + firstLine - 1, p)) {
            if (card) {
                result.error = QObject::tr("Line %1 is not part of a contact card (%2).")
                                   .arg(number + firstLine - 1)
                                   .arg(QString::fromUtf8(line.left(40)));
                result.cards.clear();
                return result;
            }
            continue;
        }
        const bool marker = p.name == QLatin1String("BEGIN") || p.name == QLatin1String("END");
        const bool vcard = marker && p.raw.trimmed().compare("VCARD", Qt::CaseInsensitive) == 0;
        if (p.name == QLatin1String("BEGIN") && vcard) {
            if (card)
                break; // a card that never ended
            card.emplace(p.line);
            cardLine = p.line;
        } else if (p.name == QLatin1String("END") && vcard && card) {
            result.cards << card->build();
            card.reset();
        } else if (card) {
            card->add(std::move(p));
        }
    }
    if (card) {
        result.error = QObject::tr("The file ends in the middle of a contact card (the card that starts on line %1): "
                                   "it may have been cut short. Export it again from the other program.")
                           .arg(cardLine);
        result.cards.clear();
    }
    return result;
}

struct Piece
{
    QByteArray bytes;
    int firstLine = 1;
};

// Cuts the file before a BEGIN:VCARD line about every 256 KB, so that the pieces are read side by side.
QList<Piece> pieces(const QByteArray &bytes)
{
    QList<Piece> all;
    constexpr qsizetype size = 256 * 1024;
    qsizetype start = 0;
    int line = 1;
    while (start < bytes.size()) {
        qsizetype cut = bytes.size();
        for (qsizetype at = bytes.indexOf('\n', start + size); at >= 0 && at + 1 < bytes.size();
             at = bytes.indexOf('\n', at + 1)) {
            if (bytes.size() - at - 1 >= 11 && qstrnicmp(bytes.constData() + at + 1, "BEGIN:VCARD", 11) == 0) {
                cut = at + 1;
                break;
            }
        }
        all.append({bytes.mid(start, cut - start), line});
        line += int(std::count(bytes.cbegin() + start, bytes.cbegin() + cut, '\n'));
        start = cut;
    }
    return all;
}

} // namespace

CardsRead VCardReader::read(const QByteArray &data)
{
    const QByteArray bytes = data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data;
    const QList<Piece> all = pieces(bytes);
    const QList<CardsRead> read = QtConcurrent::blockingMapped(all, [](const Piece &p) { return readPiece(p.bytes, p.firstLine); });
    CardsRead result;
    for (const CardsRead &piece : read) {
        if (!piece.ok()) {
            result.error = piece.error;
            result.cards.clear();
            return result;
        }
        result.cards << piece.cards;
    }
    if (result.cards.isEmpty())
        result.error = QObject::tr("The file holds no contact card.");
    return result;
}

} // namespace contacts
