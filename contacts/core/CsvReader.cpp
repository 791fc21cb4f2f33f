/*
 * Turns delimited text into contact cards by way of a column mapping. parse() makes a rectangular
 * table out of the bytes, guessMapping() names a target for each header, and cards() sends every
 * row through fillRow() under the mapping it is given. The targets are plain strings shared by
 * these steps: a contact field, a part of an address or birthday, a numbered pair such as
 * "phone-value:1", "-" to leave a column out, or empty for the notes. A new target therefore has
 * to be known to fillRow() as well. An error in the table is passed on by cards().
 */
#include "CsvReader.h"

#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>

namespace contacts {

namespace {

QString decode(const QByteArray &data)
{
    // The tests run from certain to uncertain: a byte order mark settles the encoding, strict
    // UTF-8 comes next, and a single-byte encoding is the last resort.
    if (data.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(data.mid(3));
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return utf16(data.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(data);
    // Accented text in a single-byte encoding is rarely valid UTF-8: the lone byte E9 before a
    // comma, for instance, is an error here and is then read as "é" by Windows-1252.
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252");
    // Whether this decoder exists depends on how Qt was built. Latin-1 is always there and has a
    // character for every byte.
    if (windows.isValid())
        return windows(data);
    return QString::fromLatin1(data);
}

QChar guessDelimiter(const QString &text)
{
    // Only the first record is counted, up to a line break outside quotes. A doubled quote flips
    // the flag twice and so changes nothing.
    int comma = 0, semicolon = 0, tab = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('\n'))
            break;
        else if (!quoted && c == QLatin1Char(','))
            ++comma;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolon;
        else if (!quoted && c == QLatin1Char('\t'))
            ++tab;
    }
    // A tab has to beat both others, and a comma wins a tie with the semicolon, also when nothing
    // was found. The header Name;"City, State";Phone counts two semicolons and no comma.
    if (tab > comma && tab > semicolon)
        return QLatin1Char('\t');
    return semicolon > comma ? QLatin1Char(';') : QLatin1Char(',');
}

QString normalised(const QString &header)
{
    // "E-mail 1 - Value" becomes email1value, so spelling, spaces and punctuation of a header do
    // not matter. The names listed in guessMapping() must be written in this form to be found.
    QString out;
    for (const QChar c : header.toLower()) {
        if (c.isLetterOrNumber())
            out += c;
    }
    return out;
}

} // namespace

const QList<CsvReader::Target> &CsvReader::targets()
{
    // These are the targets with captions to show to a person. The list is built at the first
    // call, so its captions keep the language that was active then.
    static const QList<Target> all = {
        { QStringLiteral("fname"), QObject::tr("First name") },
        { QStringLiteral("middle"), QObject::tr("Middle name (added to the first name)") },
        { QStringLiteral("lname"), QObject::tr("Last name") },
        { QStringLiteral("name"), QObject::tr("Whole name (split into first and last)") },
        { QStringLiteral("email"), QObject::tr("E-mail") },
        { QStringLiteral("hphone"), QObject::tr("Home phone") },
        { QStringLiteral("cophone"), QObject::tr("Work phone") },
        { QStringLiteral("cellphone"), QObject::tr("Cell phone") },
        { QStringLiteral("fax"), QObject::tr("Fax") },
        { QStringLiteral("address"), QObject::tr("Address (all of it)") },
        { QStringLiteral("street"), QObject::tr("Address: street") },
        { QStringLiteral("city"), QObject::tr("Address: town or city") },
        { QStringLiteral("region"), QObject::tr("Address: state or region") },
        { QStringLiteral("code"), QObject::tr("Address: postal code") },
        { QStringLiteral("country"), QObject::tr("Address: country") },
        { QStringLiteral("notes"), QObject::tr("Notes") },
        { QStringLiteral("interest"), QObject::tr("Interests") },
        { QStringLiteral("birthday"), QObject::tr("Birthday") },
        { QStringLiteral("cimage"), QObject::tr("Picture file") },
        { QString(), QObject::tr("Into the notes, with the column's name") },
        { QStringLiteral("-"), QObject::tr("Leave out") },
    };
    return all;
}

QString CsvReader::captionOf(const QString &key)
{
    for (const Target &t : targets()) {
        if (t.key == key)
            return t.caption;
    }
    // Some targets that guessMapping() gives, such as "birthyear" or "phone-type:1", are not in
    // the list and show as their key.
    return key;
}

CsvTable CsvReader::parse(const QByteArray &data)
{
    CsvTable table;
    // A zero byte marks a file that is not text, except in UTF-16, where plain letters contain
    // one; such files are let through by their byte order mark.
    if (data.contains('\0') && !data.startsWith("\xFF\xFE") && !data.startsWith("\xFE\xFF")) {
        table.error = QObject::tr("The file is not a text file.");
        return table;
    }
    QString text = decode(data);
    int skipped = 0;
    // Spreadsheets may write their separator on a line of its own first: "sep=;".
    if (text.startsWith(QLatin1String("sep="), Qt::CaseInsensitive) && text.size() > 4) {
        // The size test above makes position 4 exist. The line is cut off but still counted in
        // `skipped`, so later line numbers agree with the file.
        table.delimiter = text[4];
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        text = end < 0 ? QString() : text.mid(end + 1);
        skipped = 1;
    } else {
        table.delimiter = guessDelimiter(text);
    }
    QList<QStringList> records;
    QStringList record;
    QString value;
    bool quoted = false;
    // Kept apart from `quoted`, which ends at the closing quote: endValue() still has to know
    // afterwards that the value had quotes.
    bool wasQuoted = false;
    int line = 1 + skipped;
    int recordLine = line;
    int quoteLine = 0;
    auto endValue = [&] {
        // Spaces around a bare value are dropped, while those inside quotes were put there on
        // purpose and stay.
        record << (wasQuoted ? value : value.trimmed());
        value.clear();
        wasQuoted = false;
    };
    auto endRecord = [&] {
        endValue();
        // A blank line gives one empty value and is dropped here; a line of ",," gives three and
        // stays. `lines` grows only together with `records`, so the two keep the same index.
        if (!(record.size() == 1 && record.first().isEmpty())) {
            records << record;
            table.lines << recordLine;
        }
        record.clear();
        recordLine = line;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes inside a quoted value stand for one: "a ""b"" c" is read as a "b" c.
                // The second is stepped over so that it does not close the value.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    value += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // A line break inside quotes belongs to the value but still counts as a line of
                // the file. The CR is dropped, so values hold plain LF breaks.
                if (c == QLatin1Char('\n'))
                    ++line;
                if (c != QLatin1Char('\r'))
                    value += c;
            }
        } else if (c == QLatin1Char('"') && value.trimmed().isEmpty()) {
            // A quote opens a quoted value only when nothing but spaces came before it, and those
            // spaces are thrown away. In 5" pipe the quote is an ordinary character.
            quoted = true;
            wasQuoted = true;
            value.clear();
            quoteLine = line;
        } else if (c == table.delimiter) {
            endValue();
        } else if (c == QLatin1Char('\n')) {
            // Counted first, because endRecord() takes the current line as the start of the next
            // record.
            ++line;
            endRecord();
        } else if (c != QLatin1Char('\r')) {
            value += c;
        }
    }
    if (quoted) {
        // The open quote has swallowed the rest of the file, so the whole table is refused instead
        // of importing a part of it.
        table.error
            = QObject::tr("The file ends inside a quoted value that starts on line %1: it may have been "
                          "cut short.")
                  .arg(quoteLine);
        return table;
    }
    // Ends a last record that has no line break after it. When there was one, this record is empty
    // and is dropped.
    endRecord();
    if (records.isEmpty()) {
        table.error = QObject::tr("The file is empty.");
        return table;
    }
    table.headers = records.takeFirst();
    // The header's line number goes with it, so that lines[r] belongs to rows[r] again.
    table.lines.removeFirst();
    // Values beyond the header get a column of their own: with three headers and a row of five,
    // "Column 4" and "Column 5" are added. The full width is known only after this pass, so short
    // rows are filled up in a second one.
    for (QStringList &row : records) {
        while (row.size() > table.headers.size())
            table.headers << QObject::tr("Column %1").arg(table.headers.size() + 1);
    }
    for (QStringList &row : records) {
        while (row.size() < table.headers.size())
            row << QString();
    }
    table.rows = records;
    return table;
}

QStringList CsvReader::guessMapping(const QStringList &headers)
{
    // Built once, from normalised header name to target.
    static const QHash<QString, QString> known = [] {
        QHash<QString, QString> k;
        auto add = [&k](const QString &target, std::initializer_list<const char *> names) {
            for (const char *n : names)
                k.insert(QString::fromLatin1(n), target);
        };
        add(QStringLiteral("fname"), { "firstname", "givenname", "first", "forename", "given" });
        add(QStringLiteral("middle"), { "middlename", "additionalname" });
        add(QStringLiteral("lname"), { "lastname", "familyname", "surname", "last" });
        add(QStringLiteral("name"), { "name", "fullname", "displayname", "contactname" });
        add(QStringLiteral("email"),
            { "email", "emailaddress", "email1", "primaryemail", "emailaddress1", "mail", "email1address",
                "emailprimary" });
        add(QStringLiteral("hphone"),
            { "homephone", "phone", "telephone", "phonenumber", "tel", "homephone1", "hometelephone",
                "phonehome" });
        add(QStringLiteral("cophone"),
            { "businessphone", "workphone", "officephone", "companyphone", "businessphone1", "worktelephone",
                "phonework" });
        add(QStringLiteral("cellphone"),
            { "mobilephone", "mobile", "cellphone", "cell", "mobilenumber", "cellular", "phonemobile",
                "mobilephone1" });
        add(QStringLiteral("fax"), { "fax", "homefax", "businessfax", "faxnumber", "workfax" });
        add(QStringLiteral("address"),
            { "address", "address1formatted", "fulladdress", "mailingaddress", "postaladdress",
                "homeaddressformatted" });
        add(QStringLiteral("street"),
            { "homestreet", "homestreet2", "homestreet3", "homeaddress2", "street", "streetaddress",
                "address1street", "homeaddressstreet", "address1", "address2" });
        add(QStringLiteral("city"), { "homecity", "city", "address1city", "town", "homeaddresscity" });
        add(QStringLiteral("region"),
            { "homestate", "state", "region", "province", "address1region", "county", "homeaddressstate" });
        add(QStringLiteral("code"),
            { "homepostalcode", "homezipcode", "zip", "zipcode", "postalcode", "postcode",
                "address1postalcode", "homeaddresspostalcode", "homezip" });
        add(QStringLiteral("country"),
            { "homecountry", "homecountryregion", "country", "address1country", "countryregion",
                "homeaddresscountry" });
        add(QStringLiteral("notes"), { "notes", "note", "comments", "comment" });
        add(QStringLiteral("birthday"), { "birthday", "birthdate", "dateofbirth", "dob", "bday" });
        add(QStringLiteral("interest"), { "interests", "interest", "hobbies", "hobby" });
        add(QStringLiteral("cimage"), { "photo", "picture", "image", "photopath", "picturefile" });
        return k;
    }();
    QStringList norms;
    for (const QString &h : headers)
        norms << normalised(h);
    // Thunderbird's "Home Address" is the street when the town has a column of its own, and its
    // "Birth Day" is a day of the month beside "Birth Year" and "Birth Month".
    const bool parts = norms.contains(QStringLiteral("homecity"));
    const bool splitBirthday
        = norms.contains(QStringLiteral("birthyear")) || norms.contains(QStringLiteral("birthmonth"));
    // Matches numbered pairs: "Phone 1 - Type" arrives as phone1type and becomes "phone-type:1",
    // and email2value becomes "email-value:2". A label column counts as the type.
    static const QRegularExpression pair(QStringLiteral("^(phone|email)(\\d+)(type|label|value)$"));
    QStringList mapping;
    QSet<QString> taken;
    for (const QString &n : std::as_const(norms)) {
        QString target = known.value(n);
        if (n == QLatin1String("homeaddress"))
            target = parts ? QStringLiteral("street") : QStringLiteral("address");
        if (splitBirthday
            && (n == QLatin1String("birthyear") || n == QLatin1String("birthmonth")
                || n == QLatin1String("birthday")))
            target = n == QLatin1String("birthday") ? QStringLiteral("birthdayofmonth") : n;
        if (const auto m = pair.match(n); m.hasMatch())
            target = QStringLiteral("%1-%2:%3")
                         .arg(m.captured(1),
                             m.captured(3) == QLatin1String("value") ? QStringLiteral("value")
                                                                     : QStringLiteral("type"),
                             m.captured(2));
        // One column per field: a second "Fax" or "Phone" goes into the notes under its own name.
        const bool repeatable = target == QLatin1String("street") || target.contains(QLatin1Char(':'));
        if (!target.isEmpty() && !repeatable && taken.contains(target))
            target.clear();
        taken.insert(target);
        mapping << target;
    }
    return mapping;
}

// One column that can name a contact is enough: a first, last or whole name, or an e-mail address.
// A header with only phone numbers, or with nothing recognised, needs the person's help.
bool CsvReader::mappingNeeded(const QStringList &mapping)
{
    for (const QString &t : mapping) {
        if (t == QLatin1String("fname") || t == QLatin1String("lname") || t == QLatin1String("name")
            || t == QLatin1String("email") || t.startsWith(QLatin1String("email-value")))
            return false;
    }
    return true;
}

namespace {

QString phoneSlot(const QString &type)
{
    // The order decides mixed labels: "Work Fax" is a fax and "Work Mobile" a cell phone. An
    // unknown or empty label counts as the home phone.
    const QString t = type.toLower();
    if (t.contains(QLatin1String("fax")))
        return QStringLiteral("fax");
    if (t.contains(QLatin1String("mobile")) || t.contains(QLatin1String("cell")))
        return QStringLiteral("cellphone");
    if (t.contains(QLatin1String("work")) || t.contains(QLatin1String("business")))
        return QStringLiteral("cophone");
    return QStringLiteral("hphone");
}

void fillRow(
    ContactCard &card, const QStringList &headers, const QStringList &row, const QStringList &mapping)
{
    // The parts are only collected in the loop, since their columns may come in any order, and are
    // put together after it.
    QStringList street;
    QString city, region, code, country, middle, year, month, day, whole;
    QHash<QString, QString> pairTypes;
    // The types are gathered in a pass of their own because a type column may stand after its
    // value. The key is the number and the kind: "phone-type:1" gives "1phone" and "email-type:1"
    // gives "1email", so the two do not meet. left(5) relies on both words having five letters.
    for (int c = 0; c < row.size() && c < mapping.size(); ++c) {
        if (mapping[c].startsWith(QLatin1String("phone-type:"))
            || mapping[c].startsWith(QLatin1String("email-type:")))
            pairTypes.insert(mapping[c].section(QLatin1Char(':'), 1) + mapping[c].left(5), row[c]);
    }
    for (int c = 0; c < row.size(); ++c) {
        const QString value = row[c];
        // A column beyond the end of the mapping counts as unmapped, so its value goes to the
        // notes and is not lost.
        const QString target = c < mapping.size() ? mapping[c] : QString();
        if (value.trimmed().isEmpty() || target == QLatin1String("-")
            || target.contains(QLatin1String("-type:")))
            continue;
        if (target.isEmpty()) {
            // Line breaks become " / " so that the remark stays on one line behind its column
            // name.
            card.unmapped << QStringLiteral("%1: %2").arg(
                headers.value(c).trimmed(), QString(value).replace(QLatin1Char('\n'), QStringLiteral(" / ")));
        } else if (target == QLatin1String("name")) {
            whole = value.simplified();
        } else if (target == QLatin1String("middle")) {
            middle = value.trimmed();
        } else if (target == QLatin1String("street")) {
            street << value.trimmed();
        } else if (target == QLatin1String("city")) {
            city = value.trimmed();
        } else if (target == QLatin1String("region")) {
            region = value.trimmed();
        } else if (target == QLatin1String("code")) {
            code = value.trimmed();
        } else if (target == QLatin1String("country")) {
            country = value.trimmed();
        } else if (target == QLatin1String("birthyear")) {
            year = value.trimmed();
        } else if (target == QLatin1String("birthmonth")) {
            month = value.trimmed();
        } else if (target == QLatin1String("birthdayofmonth")) {
            day = value.trimmed();
        } else if (target == QLatin1String("birthday")) {
            card.setValue(target, importedBirthday(value));
        } else if (target.contains(QLatin1Char(':'))) {
            const bool phone = target.startsWith(QLatin1String("phone"));
            const QString type = pairTypes.value(target.section(QLatin1Char(':'), 1) + target.left(5));
            // Google puts several numbers of one kind into one cell, separated by " ::: ".
            for (const QString &one : value.split(QStringLiteral(" ::: "), Qt::SkipEmptyParts)) {
                // The first number of a kind gets the field and the others are kept as remarks. A
                // Mobile cell with "555-1 ::: 555-2" sets the cell phone to 555-1 and leaves
                // "Phone (Mobile): 555-2".
                const QString slot = phone ? phoneSlot(type) : QStringLiteral("email");
                if (card.value(slot).isEmpty())
                    card.setValue(slot, one.trimmed());
                else
                    card.unmapped << QStringLiteral("%1%2: %3")
                                         .arg(phone ? QObject::tr("Phone") : QObject::tr("E-mail"),
                                             type.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(type),
                                             one.trimmed());
            }
        } else if (target == QLatin1String("cimage")) {
            // The program keeps paths: a picture that is not on this computer is kept in the notes.
            const QString path = value.trimmed();
            const QUrl url(path);
            // A file URL is stored as the plain path it stands for; other texts are tried as a
            // path unchanged.
            const QString local = url.isLocalFile() ? url.toLocalFile() : path;
            if (QFileInfo(local).isFile()) {
                card.setValue(target, local);
            } else {
                card.unmapped << QStringLiteral("%1: %2").arg(headers.value(c).trimmed(), path);
                card.problems << QObject::tr("The picture %1 was not found").arg(path);
            }
        } else if (target == QLatin1String("notes") || target == QLatin1String("interest")
            || target == QLatin1String("address")) {
            // These fields can hold several lines, so columns mapped to the same one are added
            // below each other.
            card.appendLine(target, value);
        } else if (card.value(target).isEmpty()) {
            // A single-line field keeps its first value. A mapping chosen by hand may name the
            // field twice, and the second value then goes to the notes.
            card.setValue(target, value.trimmed());
        } else {
            card.unmapped << QStringLiteral("%1: %2").arg(headers.value(c).trimmed(), value.trimmed());
        }
    }
    // A whole name is split only when the file has no first and last names of its own; one that says more
    // than those ("Dr. Tom Baker Jr.") is kept in the notes.
    const QString given
        = joinFilled({ card.value(QStringLiteral("fname")), middle, card.value(QStringLiteral("lname")) },
            QStringLiteral(" "))
              .simplified();
    // The last space divides the name: "Mary Ann Smith" gives "Mary Ann" and "Smith", and a single
    // word becomes the first name.
    if (!whole.isEmpty() && given.isEmpty()) {
        const int space = int(whole.lastIndexOf(QLatin1Char(' ')));
        card.setValue(QStringLiteral("fname"), space < 0 ? whole : whole.left(space));
        card.setValue(QStringLiteral("lname"), space < 0 ? QString() : whole.mid(space + 1));
    } else if (!whole.isEmpty() && whole.compare(given, Qt::CaseInsensitive) != 0) {
        const int at = int(mapping.indexOf(QStringLiteral("name")));
        card.unmapped << QStringLiteral("%1: %2").arg(headers.value(at).trimmed(), whole);
    }
    // Must come after the comparison above, which already counts the middle name; added earlier,
    // it would appear there twice.
    if (!middle.isEmpty())
        card.setValue(QStringLiteral("fname"),
            (card.value(QStringLiteral("fname")) + QLatin1Char(' ') + middle).trimmed());
    // Austin, TX and 78701 become "Austin, TX 78701", one line of the address between street and
    // country.
    const QString town
        = joinFilled({ city, joinFilled({ region, code }, QStringLiteral(" ")) }, QStringLiteral(", "));
    QStringList lines;
    for (const QString &s : std::as_const(street)) {
        if (!s.trimmed().isEmpty())
            lines << s;
    }
    if (!town.isEmpty())
        lines << town;
    if (!country.isEmpty())
        lines << country;
    // Appended and not set, so an address taken from a column of its own stays above these lines.
    if (!lines.isEmpty())
        card.appendLine(QStringLiteral("address"), lines.join(QLatin1Char('\n')));
    // A year alone sets no birthday. Month 3, day 9 and year 1980 are passed on as "3/9/1980", in
    // the order month, day, year.
    if (!day.isEmpty() || !month.isEmpty()) {
        const QString typed = year.isEmpty() ? QStringLiteral("%1/%2").arg(month, day)
                                             : QStringLiteral("%1/%2/%3").arg(month, day, year);
        card.setValue(QStringLiteral("birthday"), importedBirthday(typed));
    }
}

} // namespace

CardsRead CsvReader::cards(const CsvTable &table, const QStringList &mapping)
{
    CardsRead result;
    if (!table.error.isEmpty()) {
        result.error = table.error;
        return result;
    }
    result.cards.reserve(table.rows.size());
    for (int r = 0; r < table.rows.size(); ++r) {
        ContactCard card;
        card.line = table.lines.value(r);
        fillRow(card, table.headers, table.rows[r], mapping);
        // Rows that brought nothing are left out before check(), so they neither get remarks nor
        // count as contacts.
        if (card.isEmpty())
            continue;
        card.check();
        result.cards << card;
    }
    // Reached for a header without rows as well as for rows that were all empty.
    if (result.cards.isEmpty())
        result.error = QObject::tr("The file holds no contacts under its header row.");
    return result;
}

QStringList CsvReader::exportHeaders()
{
    // Each of these names, once normalised, is known to guessMapping(), so an exported file is
    // recognised without help: "E-mail Address" becomes emailaddress and maps to email. The order
    // must match the field list in ContactExport::csv().
    return { QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("E-mail Address"),
        QStringLiteral("Home Phone"), QStringLiteral("Business Phone"), QStringLiteral("Mobile Phone"),
        QStringLiteral("Fax"), QStringLiteral("Address"), QStringLiteral("Notes"),
        QStringLiteral("Interests"), QStringLiteral("Birthday"), QStringLiteral("Photo") };
}

QString CsvReader::quoted(const QString &value, QChar delimiter)
{
    // Spaces at the ends also call for quotes, because parse() trims bare values and would lose
    // them.
    if (!value.contains(delimiter) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')) && value.trimmed() == value)
        return value;
    // Inner quotes are doubled, the form parse() undoes: say "hi" is written as "say ""hi""".
    return QLatin1Char('"') + QString(value).replace(QLatin1Char('"'), QStringLiteral("\"\""))
        + QLatin1Char('"');
}

} // namespace contacts
