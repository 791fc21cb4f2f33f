#include "VCardReader.h"

#include "ContactPhoto.h"
#include "VCardProperty.h"

#include <QDir>

#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <optional>

namespace contacts {

namespace {

QString typeLabel(const VCardProperty &p, const QHash<QString, QString> &labels)
{
    if (!p.group.isEmpty() && labels.contains(p.group))
        return labels.value(p.group);
    QStringList types(p.types().cbegin(), p.types().cend());
    types.removeAll(QStringLiteral("pref"));
    types.removeAll(QStringLiteral("voice"));
    types.removeAll(QStringLiteral("internet"));
    for (QString &t : types)
        t = labelWords(t);
    std::sort(types.begin(), types.end());
    return types.join(QStringLiteral(", "));
}

QString labelled(const QString &what, const QString &label)
{
    return label.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, label);
}

enum class Marker { None, Begin, End };

// Whether a logical line begins or ends a card: "BEGIN:VCARD" or "END:VCARD", letter case and a group
// before the name ("item1.BEGIN:VCARD") allowed.
Marker cardMarker(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || line.sliced(colon + 1).trimmed().compare("VCARD", Qt::CaseInsensitive) != 0)
        return Marker::None;
    QByteArrayView name = line.first(colon).trimmed();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.sliced(dot + 1);
    if (name.compare("BEGIN", Qt::CaseInsensitive) == 0)
        return Marker::Begin;
    if (name.compare("END", Qt::CaseInsensitive) == 0)
        return Marker::End;
    return Marker::None;
}

// A pager, a text phone or a number labelled "Other" has no field: it goes into the notes with its label.
bool isNotesOnlyPhone(const QSet<QString> &types, const QString &label)
{
    static const QSet<QString> noField = { QStringLiteral("pager"), QStringLiteral("other"),
        QStringLiteral("textphone"), QStringLiteral("text"), QStringLiteral("video"), QStringLiteral("msg"),
        QStringLiteral("bbs"), QStringLiteral("modem") };
    return types.intersects(noField) || noField.contains(label.toLower());
}

/// Turns the properties of one card into a contact.
class CardBuilder
{
public:
    explicit CardBuilder(int line) { m_card.line = line; }

    void add(VCardProperty &&p) { m_properties.append(std::move(p)); }
    /// A line of the card that is no property: it is left out, with a remark.
    void skip(int line, const QByteArray &text);
    ContactCard build();

private:
    void readLabels();
    void sortByPreference();
    void dispatch();
    void emails(const QList<VCardProperty> &all);
    void nameFromOthers();
    void shownName();
    void printedAddress();

    void name(const VCardProperty &p);
    void phone(const VCardProperty &p);
    void address(const VCardProperty &p);
    void photo(const VCardProperty &p);
    void embeddedPhoto(const QByteArray &bytes);
    void linkedPhoto(const QString &uri);
    void birthday(const VCardProperty &p, const QString &value);
    void other(const VCardProperty &p);
    QString shownValue(const VCardProperty &p, const QString &value);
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

void CardBuilder::skip(int line, const QByteArray &text)
{
    m_card.problems << QObject::tr("Line %1 could not be read and was left out (%2)")
                           .arg(line)
                           .arg(cleanValue(QString::fromUtf8(text.left(40)), false));
}

ContactCard CardBuilder::build()
{
    readLabels();
    sortByPreference();
    dispatch();
    nameFromOthers();
    shownName();
    printedAddress();
    m_card.check();
    return m_card;
}

void CardBuilder::readLabels()
{
    for (const VCardProperty &p : std::as_const(m_properties)) {
        if (p.name == QLatin1String("X-ABLABEL") && !p.group.isEmpty())
            m_labels.insert(p.group, labelWords(vCardText(p).trimmed()));
    }
}

// The preferred phone and e-mail address take the fields first.
void CardBuilder::sortByPreference()
{
    for (VCardProperty &p : m_properties)
        p.pref = p.preference();
    std::stable_sort(m_properties.begin(), m_properties.end(),
        [](const VCardProperty &a, const VCardProperty &b) { return a.pref < b.pref; });
}

void CardBuilder::dispatch()
{
    QList<VCardProperty> emailLines;
    for (const VCardProperty &p : std::as_const(m_properties)) {
        if (p.name == QLatin1String("N"))
            name(p);
        else if (p.name == QLatin1String("FN"))
            m_formatted = vCardUnescape(vCardText(p)).trimmed();
        else if (p.name == QLatin1String("TEL"))
            phone(p);
        else if (p.name == QLatin1String("EMAIL"))
            emailLines << p;
        else if (p.name == QLatin1String("ADR"))
            address(p);
        else if (p.name == QLatin1String("PHOTO"))
            photo(p);
        else
            other(p);
    }
    emails(emailLines);
}

void CardBuilder::emails(const QList<VCardProperty> &all)
{
    for (const VCardProperty &p : all) {
        QString value = vCardUnescape(vCardText(p)).trimmed();
        if (value.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            value = value.mid(7);
        if (m_card.value(QStringLiteral("email")).isEmpty())
            m_card.setValue(QStringLiteral("email"), value);
        else
            note(QObject::tr("E-mail"), p, value);
    }
}

// A card without N takes its name from FN, or from ORG for a firm's card.
void CardBuilder::nameFromOthers()
{
    if (m_named)
        return;
    if (m_company) {
        // A firm's card: its whole name is the one name, filed as the last name.
        m_card.setValue(QStringLiteral("lname"), m_formatted.isEmpty() ? m_organisation : m_formatted);
    } else if (m_formatted.isEmpty() && !m_organisation.isEmpty()) {
        m_card.setValue(QStringLiteral("lname"), m_organisation);
    } else if (!m_formatted.isEmpty()) {
        const int space = int(m_formatted.lastIndexOf(QLatin1Char(' ')));
        m_card.setValue(QStringLiteral("fname"), space < 0 ? m_formatted : m_formatted.left(space).trimmed());
        m_card.setValue(QStringLiteral("lname"), space < 0 ? QString() : m_formatted.mid(space + 1));
    }
}

// FN is the name as shown; kept in the notes only when it says more than the name's parts.
void CardBuilder::shownName()
{
    const QString given
        = m_card.value(QStringLiteral("fname")) + QLatin1Char(' ') + m_card.value(QStringLiteral("lname"));
    if (!m_named || m_formatted.isEmpty() || m_formatted.compare(given.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    static const QRegularExpression separators(QStringLiteral("[\\s,.;]+"));
    auto words = [](const QString &text) {
        QSet<QString> all;
        for (const QString &w : text.toLower().split(separators, Qt::SkipEmptyParts))
            all.insert(w);
        return all;
    };
    if (!words(m_nameParts).contains(words(m_formatted)))
        m_card.unmapped << QObject::tr("Shown as: %1").arg(m_formatted);
}

// A 3.0 LABEL is the printed form of an ADR; it is taken only when no ADR gave the address.
void CardBuilder::printedAddress()
{
    for (const VCardProperty &p : std::as_const(m_properties)) {
        if (p.name == QLatin1String("LABEL") && !m_addressed) {
            m_card.setValue(QStringLiteral("address"), vCardUnescape(vCardText(p)).trimmed());
            m_addressed = true;
        }
    }
}

void CardBuilder::name(const VCardProperty &p)
{
    const QStringList parts = vCardSplit(vCardText(p), QLatin1Char(';'));
    auto part = [&](int i) { return i < parts.size() ? vCardUnescape(parts[i]).trimmed() : QString(); };
    m_nameParts = QStringList { part(0), part(1), part(2), part(3), part(4) }.join(QLatin1Char(' '));
    // The first name is the given name alone: it is what a letter's greeting says.
    const QString first = part(1);
    m_card.setValue(QStringLiteral("fname"), first);
    m_card.setValue(QStringLiteral("lname"), part(0));
    if (!part(2).isEmpty())
        m_card.unmapped << QObject::tr("Middle name: %1")
                               .arg(part(2).replace(QLatin1Char(','), QLatin1Char(' ')).simplified());
    if (!part(3).isEmpty())
        m_card.unmapped << QObject::tr("Name prefix: %1").arg(part(3));
    if (!part(4).isEmpty())
        m_card.unmapped << QObject::tr("Name suffix: %1").arg(part(4));
    m_named = !first.isEmpty() || !part(0).isEmpty();
}

void CardBuilder::phone(const VCardProperty &p)
{
    QString value = vCardUnescape(vCardText(p)).trimmed();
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
    else if (types.contains(QStringLiteral("home")) || types.contains(QStringLiteral("main")))
        targets << QStringLiteral("hphone");
    else if (!isNotesOnlyPhone(types, m_labels.value(p.group)))
        targets << QStringLiteral("hphone") << QStringLiteral("cellphone") << QStringLiteral("cophone");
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

void CardBuilder::photo(const VCardProperty &p)
{
    const QString uri = QString::fromLatin1(p.raw).trimmed();
    if (p.isBinary()) {
        embeddedPhoto(QByteArray::fromBase64(p.raw.simplified().replace(' ', "")));
    } else if (uri.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const int comma = int(uri.indexOf(QLatin1Char(',')));
        embeddedPhoto(QByteArray::fromBase64(uri.mid(comma + 1).toLatin1()));
    } else {
        linkedPhoto(uri);
    }
}

// Only a picture that decodes is kept; anything else leaves the placeholder, with a remark.
void CardBuilder::embeddedPhoto(const QByteArray &bytes)
{
    const QString suffix = pictureSuffix(bytes);
    const QString problem = suffix.isEmpty() ? QObject::tr("The photo could not be read as a picture")
                                             : ContactPhoto::problemWith(bytes).sentence;
    if (!problem.isEmpty()) {
        m_card.problems << QObject::tr("%1; the contact gets the placeholder picture").arg(problem);
        return;
    }
    if (m_card.photo.isEmpty()) {
        m_card.photo = bytes;
        m_card.photoSuffix = suffix;
    }
}

// A picture file on this computer is named by the contact only when it is one; the reference is kept in
// the notes otherwise.
void CardBuilder::linkedPhoto(const QString &uri)
{
    const QUrl url(uri);
    const QString local = url.isLocalFile() ? url.toLocalFile() : (url.scheme().isEmpty() ? uri : QString());
    const QString problem = local.isEmpty() ? QObject::tr("The photo is on the internet and was not fetched")
        : QDir::isRelativePath(local)       ? QObject::tr("The photo file %1 was not found").arg(local)
                                            : ContactPhoto::problemWithFile(local).sentence;
    if (problem.isEmpty() && m_card.value(QStringLiteral("cimage")).isEmpty()) {
        m_card.setValue(QStringLiteral("cimage"), local);
    } else if (!problem.isEmpty()) {
        m_card.unmapped << QObject::tr("Photo: %1").arg(uri);
        m_card.problems << problem;
    }
}

// Properties that say how a card is made rather than who it is about: never shown.
bool isTechnical(const QString &name)
{
    static const QSet<QString> technical = { QStringLiteral("BEGIN"), QStringLiteral("END"),
        QStringLiteral("VERSION"), QStringLiteral("PRODID"), QStringLiteral("REV"), QStringLiteral("UID"),
        QStringLiteral("KIND"), QStringLiteral("SOURCE"), QStringLiteral("CLIENTPIDMAP"),
        QStringLiteral("X-ABUID"), QStringLiteral("X-ABLABEL"), QStringLiteral("X-ABSHOWAS"),
        QStringLiteral("X-ABADR"), QStringLiteral("NAME"), QStringLiteral("PROFILE"),
        QStringLiteral("MAILER"), QStringLiteral("SORT-STRING"), QStringLiteral("LABEL"),
        QStringLiteral("X-MS-OL-DEFAULT-POSTAL-ADDRESS"), QStringLiteral("X-MS-OL-DESIGN") };
    return technical.contains(name);
}

// Files inside a card (a logo, a sound, a key): named in the notes, never imported.
bool isFileInside(const VCardProperty &p)
{
    return p.isBinary() || p.name == QLatin1String("LOGO") || p.name == QLatin1String("SOUND")
        || p.name == QLatin1String("KEY");
}

// What a property with no field of its own is called in the notes; its own name, in lower case, when
// it has no caption.
QString captionOfProperty(const QString &name)
{
    static const QHash<QString, QString> names = { { QStringLiteral("ORG"), QObject::tr("Organisation") },
        { QStringLiteral("TITLE"), QObject::tr("Job title") },
        { QStringLiteral("ROLE"), QObject::tr("Role") }, { QStringLiteral("URL"), QObject::tr("Web page") },
        { QStringLiteral("NICKNAME"), QObject::tr("Nickname") },
        { QStringLiteral("CATEGORIES"), QObject::tr("Groups") },
        { QStringLiteral("ANNIVERSARY"), QObject::tr("Anniversary") },
        { QStringLiteral("IMPP"), QObject::tr("Chat") }, { QStringLiteral("GENDER"), QObject::tr("Gender") },
        { QStringLiteral("RELATED"), QObject::tr("Related") },
        { QStringLiteral("X-ABRELATEDNAMES"), QObject::tr("Related") },
        { QStringLiteral("X-ABDATE"), QObject::tr("Date") } };
    return names.value(name, name.toLower());
}

void CardBuilder::other(const VCardProperty &p)
{
    if (p.name == QLatin1String("KIND") || p.name == QLatin1String("X-ABSHOWAS")) {
        const QString kind = QString::fromUtf8(p.raw).trimmed().toLower();
        m_company = m_company || kind == QLatin1String("org") || kind == QLatin1String("company");
    }
    if (isTechnical(p.name))
        return;
    const QString value = vCardUnescape(vCardText(p)).trimmed();
    if (p.name == QLatin1String("NOTE"))
        m_card.appendLine(QStringLiteral("notes"), value);
    else if (p.name == QLatin1String("BDAY"))
        birthday(p, value);
    else if (p.name == QLatin1String("X-INTEREST"))
        m_card.appendLine(QStringLiteral("interest"), value);
    else if (isFileInside(p))
        m_card.unmapped << QObject::tr("%1: (not imported: a file inside the card)").arg(p.name.toLower());
    else if (!value.isEmpty())
        note(captionOfProperty(p.name), p, shownValue(p, value));
}

// How a property with no field of its own reads in the notes: an organisation's parts joined by
// commas (the first one also kept for a card without a person's name), other lines joined by " / ".
QString CardBuilder::shownValue(const VCardProperty &p, const QString &value)
{
    if (p.name != QLatin1String("ORG")) {
        QString shown = value;
        return shown.replace(QLatin1Char('\n'), QStringLiteral(" / "));
    }
    QStringList parts = vCardSplit(vCardText(p), QLatin1Char(';'));
    for (QString &part : parts)
        part = vCardUnescape(part).trimmed();
    const QString shown = joinFilled(parts, QStringLiteral(", "));
    if (m_organisation.isEmpty())
        m_organisation = shown;
    return shown;
}

// A birthday given as a date wins over one given as a text, whichever comes first; a text that reads as
// a date is taken as one.
void CardBuilder::birthday(const VCardProperty &p, const QString &value)
{
    const bool text
        = p.param(QStringLiteral("VALUE")).compare(QLatin1String("text"), Qt::CaseInsensitive) == 0;
    const QString read = importedBirthday(value);
    const QString now = m_card.value(QStringLiteral("birthday"));
    if (isBirthdayDate(read))
        m_card.setValue(QStringLiteral("birthday"), read);
    else if (now.isEmpty())
        m_card.setValue(QStringLiteral("birthday"), text ? value : read);
    else
        note(QObject::tr("Birthday"), p, value);
}

void CardBuilder::note(const QString &what, const VCardProperty &p, const QString &value)
{
    m_card.unmapped << QStringLiteral("%1: %2").arg(labelled(what, typeLabel(p, m_labels)), value);
}

} // namespace

bool VCardReader::looksLikeVCard(const QByteArray &data)
{
    // The first line that holds something, by its content: "BEGIN:VCARD", a group before it allowed.
    QByteArrayView start = QByteArrayView(data).first(std::min<qsizetype>(data.size(), 256));
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.sliced(3);
    start = start.trimmed();
    if (const qsizetype end = start.indexOf('\n'); end >= 0)
        start = start.first(end);
    return cardMarker(start) == Marker::Begin;
}

namespace {

/// The logical lines of one card: [from, to) of the file's lines.
struct CardSpan
{
    qsizetype from = 0;
    qsizetype to = 0;
};

/// The cards of the file in order, or the failure when it ends inside one.
struct Spans
{
    QList<CardSpan> cards;
    store::Failure failure;
};

Spans cardSpans(const QList<QPair<int, QByteArray>> &lines)
{
    Spans result;
    qsizetype open = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Marker marker = cardMarker(lines[i].second);
        if (marker == Marker::Begin) {
            if (open >= 0)
                break; // a card that never ended
            open = i;
        } else if (marker == Marker::End && open >= 0) {
            result.cards.append({ open, i + 1 });
            open = -1;
        }
    }
    if (open >= 0) {
        result.failure = {
            QObject::tr("The file ends in the middle of a contact card (the card that starts on line %1): "
                        "it may have been cut short. Export it again from the other program.")
                .arg(lines[open].first),
            QString()
        };
        result.cards.clear();
    }
    return result;
}

// One card from its lines; a line that is no property is left out with a remark.
ContactCard buildCard(const QList<QPair<int, QByteArray>> &lines, const CardSpan &span)
{
    CardBuilder card(lines[span.from].first);
    for (qsizetype i = span.from + 1; i + 1 < span.to; ++i) {
        const auto &[number, line] = lines[i];
        VCardProperty p;
        if (parseVCardLine(line, number, p))
            card.add(std::move(p));
        else
            card.skip(number, line);
    }
    return card.build();
}

} // namespace

CardsRead VCardReader::read(const QByteArray &data, const ImportProgress &progress)
{
    // The file is cut into logical lines in one pass (folds and soft breaks joined whatever the piece),
    // and the cards are then built side by side.
    QByteArrayView bytes(data);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const QList<QPair<int, QByteArray>> lines
        = vCardLines(QByteArray::fromRawData(bytes.data(), bytes.size()), progress.part(0, 400));
    CardsRead result;
    if (progress.cancelled())
        return result;
    const Spans spans = cardSpans(lines);
    if (spans.failure.failed()) {
        result.failure = spans.failure;
        return result;
    }
    const ImportProgress building = progress.part(400, 1000);
    std::atomic<qsizetype> built { 0 };
    const qsizetype total = spans.cards.size();
    result.cards = QtConcurrent::blockingMapped(spans.cards, [&](const CardSpan &span) {
        if (progress.cancelled())
            return ContactCard();
        ContactCard card = buildCard(lines, span);
        building.step(++built, total);
        return card;
    });
    if (progress.cancelled())
        return CardsRead();
    if (result.cards.isEmpty())
        result.failure = { QObject::tr("The file holds no contact card."), QString() };
    return result;
}

} // namespace contacts
