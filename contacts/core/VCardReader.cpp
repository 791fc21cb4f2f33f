/*
 * Turns the bytes of a vCard file into contacts, all or nothing: one broken card leaves an error
 * and no cards. VCardReader::read() cuts the data into pieces at the start of cards, readPiece()
 * works on the pieces in parallel, and the results are joined in file order. Within a piece, a
 * CardBuilder collects the properties between BEGIN:VCARD and END:VCARD, and build() then spreads
 * them over the contact's fields. Phones, e-mail addresses and postal addresses that find their
 * field taken go to the card's unmapped lines. Since pieces run on several threads, code reached
 * from readPiece() must not change shared state.
 */
#include "VCardReader.h"

#include "VCardProperty.h"

#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <optional>

namespace contacts {

namespace {

// The group's own label wins over the TYPE values. Sorting gives a fixed order, since a QSet
// iterates in no defined one: TYPE=WORK,VOICE,PREF gives "work", and TYPE=HOME,CELL gives "cell,
// home".
QString typeLabel(const VCardProperty &p, const QHash<QString, QString> &labels)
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

    void add(VCardProperty &&p) { m_properties.append(std::move(p)); }
    ContactCard build();

private:
    void name(const VCardProperty &p);
    void phone(const VCardProperty &p);
    void address(const VCardProperty &p);
    void photo(const VCardProperty &p);
    void other(const VCardProperty &p);
    void note(const QString &what, const VCardProperty &p, const QString &value);

    // Kept until build(), because a group label or a KIND line may come after the lines it
    // affects.
    QList<VCardProperty> m_properties;
    QHash<QString, QString> m_labels; ///< group → the label another program gave it (X-ABLabel)
    ContactCard m_card;
    bool m_named = false;
    bool m_addressed = false;
    QString m_formatted;
    QString m_organisation; ///< the first ORG, for a card without a person's name
    QString m_nameParts; ///< every part of N, for comparing with FN
    bool m_company = false; ///< KIND:org, or another program's "show as company"
};

// Works in passes whose order matters: group labels, sorting by preference, one pass over all
// properties, then e-mails, name fallbacks and LABEL, which need what that pass found. Call it
// once per builder, as a second call would add the unmapped lines again.
ContactCard CardBuilder::build()
{
    for (const VCardProperty &p : std::as_const(m_properties)) {
        if (p.name == QLatin1String("X-ABLABEL") && !p.group.isEmpty()) {
            QString label = vCardText(p);
            // Takes off the wrapper around a built-in label: "_$!<Home>!$_" has 12 characters, so
            // mid(4, 4) leaves "Home".
            if (label.startsWith(QLatin1String("_$!<")) && label.endsWith(QLatin1String(">!$_")))
                label = label.mid(4, label.size() - 8);
            m_labels.insert(p.group, label);
        }
    }
    // The preferred phone and e-mail address take the fields first.
    for (VCardProperty &p : m_properties)
        p.pref = p.preference();
    // The sort must be stable: properties without a preference all rank 1000 and keep their file
    // order, so the first of several equal phones still gets the field. The ranks are stored in
    // pref beforehand, which spares the comparison from working them out.
    std::stable_sort(m_properties.begin(), m_properties.end(),
        [](const VCardProperty &a, const VCardProperty &b) { return a.pref < b.pref; });
    QList<VCardProperty> emails;
    for (const VCardProperty &p : std::as_const(m_properties)) {
        if (p.name == QLatin1String("N"))
            name(p);
        else if (p.name == QLatin1String("FN"))
            m_formatted = vCardUnescape(vCardText(p)).trimmed();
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
    for (const VCardProperty &p : std::as_const(emails)) {
        QString value = vCardUnescape(vCardText(p)).trimmed();
        if (value.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            value = value.mid(7);
        if (m_card.value(QStringLiteral("email")).isEmpty())
            m_card.setValue(QStringLiteral("email"), value);
        else
            note(QObject::tr("E-mail"), p, value);
    }
    // Fallbacks for a card whose N gave no name. They wait for the end of the main loop because
    // KIND, ORG and FN may come in any order.
    if (!m_named && m_company) {
        // A firm's card: its whole name is the one name, filed as the last name.
        m_card.setValue(QStringLiteral("lname"), m_formatted.isEmpty() ? m_organisation : m_formatted);
    } else if (!m_named && m_formatted.isEmpty() && !m_organisation.isEmpty()) {
        m_card.setValue(QStringLiteral("lname"), m_organisation);
    } else if (!m_named && !m_formatted.isEmpty()) {
        // The last blank divides FN: "Mary Ann Smith" gives the first name "Mary Ann" and the last
        // name "Smith". In a single word lastIndexOf() finds nothing and returns -1, and the whole
        // word becomes the first name.
        const int space = int(m_formatted.lastIndexOf(QLatin1Char(' ')));
        m_card.setValue(QStringLiteral("fname"), space < 0 ? m_formatted : m_formatted.left(space).trimmed());
        m_card.setValue(QStringLiteral("lname"), space < 0 ? QString() : m_formatted.mid(space + 1));
    }
    // FN is the name as shown; kept in the notes only when it says more than the name's parts.
    const QString given
        = m_card.value(QStringLiteral("fname")) + QLatin1Char(' ') + m_card.value(QStringLiteral("lname"));
    if (m_named && !m_formatted.isEmpty() && m_formatted.compare(given.trimmed(), Qt::CaseInsensitive) != 0) {
        static const QRegularExpression separators(QStringLiteral("[\\s,.;]+"));
        auto words = [](const QString &text) {
            QSet<QString> all;
            for (const QString &w : text.toLower().split(separators, Qt::SkipEmptyParts))
                all.insert(w);
            return all;
        };
        // Compares sets of lower-case words, so order and punctuation do not count: with N
        // "Smith;Ann;;Dr.;", FN "Dr. Ann Smith" adds nothing, while "Annie Smith" brings a new
        // word and is kept.
        if (!words(m_nameParts).contains(words(m_formatted)))
            m_card.unmapped << QObject::tr("Shown as: %1").arg(m_formatted);
    }
    // A 3.0 LABEL is the printed form of an ADR; it is taken only when no ADR gave the address.
    for (const VCardProperty &p : std::as_const(m_properties)) {
        if (p.name == QLatin1String("LABEL") && !m_addressed) {
            m_card.setValue(QStringLiteral("address"), vCardUnescape(vCardText(p)).trimmed());
            m_addressed = true;
        }
    }
    m_card.check();
    return m_card;
}

// N holds last name, first name, further first names, prefix and suffix, in this order.
// "Smith;Ann;Mary,Jane;Dr.;" gives the first name "Ann Mary Jane", the last name "Smith" and an
// unmapped line for the prefix. Parts missing at the end read as empty.
void CardBuilder::name(const VCardProperty &p)
{
    const QStringList parts = vCardSplit(vCardText(p), QLatin1Char(';'));
    auto part = [&](int i) { return i < parts.size() ? vCardUnescape(parts[i]).trimmed() : QString(); };
    m_nameParts = QStringList { part(0), part(1), part(2), part(3), part(4) }.join(QLatin1Char(' '));
    QString first = part(1);
    if (!part(2).isEmpty())
        first = (first + QLatin1Char(' ') + part(2).replace(QLatin1Char(','), QLatin1Char(' '))).trimmed();
    m_card.setValue(QStringLiteral("fname"), first);
    m_card.setValue(QStringLiteral("lname"), part(0));
    if (!part(3).isEmpty())
        m_card.unmapped << QObject::tr("Name prefix: %1").arg(part(3));
    if (!part(4).isEmpty())
        m_card.unmapped << QObject::tr("Name suffix: %1").arg(part(4));
    // A prefix or suffix alone does not count as a name, so build() can still fall back on FN or
    // ORG.
    m_named = !first.isEmpty() || !part(0).isEmpty();
}

void CardBuilder::phone(const VCardProperty &p)
{
    QString value = vCardUnescape(vCardText(p)).trimmed();
    if (value.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        value = value.mid(4);
    const QSet<QString> types = p.types();
    QStringList targets;
    // The order of these tests decides for a number with several types: fax goes before cell, cell
    // before work and work before home, so TYPE=WORK,FAX fills the fax field.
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
    // A typed number has one possible field, an untyped one has three, tried in turn. When none is
    // empty the number becomes an unmapped line, so a second cell number reads "Phone (cell):
    // ...".
    for (const QString &slot : std::as_const(targets)) {
        if (m_card.value(slot).isEmpty()) {
            m_card.setValue(slot, value);
            return;
        }
    }
    note(QObject::tr("Phone"), p, value);
}

// A LABEL parameter, the address already formatted, replaces the parts. Otherwise ";;1 Main
// St;Springfield;IL;12345;USA" gives the lines "1 Main St", "Springfield, IL 12345" and "USA".
void CardBuilder::address(const VCardProperty &p)
{
    QString text = p.param(QStringLiteral("LABEL")).trimmed();
    if (text.isEmpty()) {
        const QStringList raw = vCardSplit(vCardText(p), QLatin1Char(';'));
        auto part = [&](int i) { return i < raw.size() ? vCardUnescape(raw[i]).trimmed() : QString(); };
        QStringList lines;
        for (int i : { 0, 1, 2 }) {
            if (!part(i).isEmpty())
                lines << part(i);
        }
        const QString town = joinFilled(
            { part(3), joinFilled({ part(4), part(5) }, QStringLiteral(" ")) }, QStringLiteral(", "));
        if (!town.isEmpty())
            lines << town;
        if (!part(6).isEmpty())
            lines << part(6);
        text = lines.join(QLatin1Char('\n'));
    }
    // Returns before m_addressed is set, so an empty ADR does not keep a later ADR or a LABEL from
    // filling the field.
    if (text.isEmpty())
        return;
    if (!m_addressed) {
        m_card.setValue(QStringLiteral("address"), text);
        m_addressed = true;
    } else {
        note(QObject::tr("Address"), p, QString(text).replace(QLatin1Char('\n'), QStringLiteral(", ")));
    }
}

// A photo comes as base64, as a data: URI or as a link. The first two give bytes that must pass
// the picture check at the end; a link has no bytes, so its branch stores a local path or reports
// a problem, and returns.
void CardBuilder::photo(const VCardProperty &p)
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
        // A file: URI gives its path and a value without a scheme is taken as a path itself. Other
        // schemes leave local empty, which selects the first message below.
        const QString local
            = url.isLocalFile() ? url.toLocalFile() : (url.scheme().isEmpty() ? uri : QString());
        if (!local.isEmpty() && QFileInfo(local).isFile()) {
            m_card.setValue(QStringLiteral("cimage"), local);
        } else {
            m_card.unmapped << QObject::tr("Photo: %1").arg(uri);
            m_card.problems << (local.isEmpty()
                    ? QObject::tr("The photo is on the internet and was not fetched")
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

void CardBuilder::other(const VCardProperty &p)
{
    static const QSet<QString> technical = { QStringLiteral("BEGIN"), QStringLiteral("END"),
        QStringLiteral("VERSION"), QStringLiteral("PRODID"), QStringLiteral("REV"), QStringLiteral("UID"),
        QStringLiteral("KIND"), QStringLiteral("SOURCE"), QStringLiteral("CLIENTPIDMAP"),
        QStringLiteral("X-ABUID"), QStringLiteral("X-ABLABEL"), QStringLiteral("X-ABSHOWAS"),
        QStringLiteral("X-ABADR"), QStringLiteral("NAME"), QStringLiteral("PROFILE"),
        QStringLiteral("MAILER"), QStringLiteral("SORT-STRING"), QStringLiteral("LABEL"),
        QStringLiteral("X-MS-OL-DEFAULT-POSTAL-ADDRESS"), QStringLiteral("X-MS-OL-DESIGN") };
    // Must come before the test on the technical set, which holds both names: after that return
    // they would not be read. The flag is only switched on, so a second such line cannot undo it.
    if (p.name == QLatin1String("KIND") || p.name == QLatin1String("X-ABSHOWAS")) {
        const QString kind = QString::fromUtf8(p.raw).trimmed().toLower();
        m_company = m_company || kind == QLatin1String("org") || kind == QLatin1String("company");
    }
    if (technical.contains(p.name))
        return;
    const QString value = vCardUnescape(vCardText(p)).trimmed();
    if (p.name == QLatin1String("NOTE")) {
        m_card.appendLine(QStringLiteral("notes"), value);
    } else if (p.name == QLatin1String("BDAY")) {
        const bool text
            = p.param(QStringLiteral("VALUE")).compare(QLatin1String("text"), Qt::CaseInsensitive) == 0;
        m_card.setValue(QStringLiteral("birthday"), text ? value : importedBirthday(value));
    } else if (p.name == QLatin1String("X-INTEREST")) {
        m_card.appendLine(QStringLiteral("interest"), value);
    } else if (p.isBinary() || p.name == QLatin1String("LOGO") || p.name == QLatin1String("SOUND")
        || p.name == QLatin1String("KEY")) {
        // Tested before the general case, which would write the encoded bytes into the notes as
        // text.
        m_card.unmapped << QObject::tr("%1: (not imported: a file inside the card)").arg(p.name.toLower());
    } else if (!value.isEmpty()) {
        static const QHash<QString, QString> names = { { QStringLiteral("ORG"), QObject::tr("Organisation") },
            { QStringLiteral("TITLE"), QObject::tr("Job title") },
            { QStringLiteral("ROLE"), QObject::tr("Role") },
            { QStringLiteral("URL"), QObject::tr("Web page") },
            { QStringLiteral("NICKNAME"), QObject::tr("Nickname") },
            { QStringLiteral("CATEGORIES"), QObject::tr("Groups") },
            { QStringLiteral("ANNIVERSARY"), QObject::tr("Anniversary") },
            { QStringLiteral("IMPP"), QObject::tr("Chat") },
            { QStringLiteral("GENDER"), QObject::tr("Gender") },
            { QStringLiteral("RELATED"), QObject::tr("Related") },
            { QStringLiteral("X-ABRELATEDNAMES"), QObject::tr("Related") },
            { QStringLiteral("X-ABDATE"), QObject::tr("Date") } };
        QString shown = value;
        if (p.name == QLatin1String("ORG")) {
            // Splits the raw text again, because value has already lost its escapes: "Smith\;
            // Sons;Sales" must give "Smith; Sons" and "Sales", shown as "Smith; Sons, Sales".
            QStringList parts = vCardSplit(vCardText(p), QLatin1Char(';'));
            for (QString &part : parts)
                part = vCardUnescape(part).trimmed();
            shown = joinFilled(parts, QStringLiteral(", "));
            if (m_organisation.isEmpty())
                m_organisation = shown;
        } else {
            shown.replace(QLatin1Char('\n'), QStringLiteral(" / "));
        }
        note(names.value(p.name, p.name.toLower()), p, shown);
    }
}

void CardBuilder::note(const QString &what, const VCardProperty &p, const QString &value)
{
    m_card.unmapped << QStringLiteral("%1: %2").arg(labelled(what, typeLabel(p, m_labels)), value);
}

} // namespace

// Looks at the first 64 bytes only, so the 11 characters of BEGIN:VCARD may have up to 53 blanks
// before them, or 50 after a byte order mark.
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
    for (auto &[number, line] : vCardLines(bytes)) {
        VCardProperty p;
        if (!parseVCardLine(line, number + firstLine - 1, p)) {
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
            // Leaving the loop with card still set makes the check below report the unfinished
            // card by its starting line.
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
        result.error
            = QObject::tr("The file ends in the middle of a contact card (the card that starts on line %1): "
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
        // The search begins 256 KB after start, so cut lies beyond start and the loop moves on
        // each time. When no later card begins, the rest of the file is one piece.
        qsizetype cut = bytes.size();
        for (qsizetype at = bytes.indexOf('\n', start + size); at >= 0 && at + 1 < bytes.size();
             at = bytes.indexOf('\n', at + 1)) {
            // The length test keeps the comparison inside the data. A folded continuation starts
            // with a blank, so it is not mistaken for the start of a card.
            if (bytes.size() - at - 1 >= 11
                && qstrnicmp(bytes.constData() + at + 1, "BEGIN:VCARD", 11) == 0) {
                cut = at + 1;
                break;
            }
        }
        all.append({ bytes.mid(start, cut - start), line });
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
    // blockingMapped() waits for all pieces and returns their results in input order, so the cards
    // keep their file order and the error passed on is that of the earliest failing piece.
    const QList<CardsRead> read
        = QtConcurrent::blockingMapped(all, [](const Piece &p) { return readPiece(p.bytes, p.firstLine); });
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
