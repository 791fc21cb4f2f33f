/*
 * Turns the bytes of a CSV file into contact cards in two stages. Parsing decodes the text,
 * settles the delimiter, splits the records and sets the first one aside as headers. Building the
 * cards then runs each row through a mapping that holds one target per column, guessed from the
 * headers or given by the caller, so a table whose rows were kept can be read again under another
 * mapping. Targets that are only part of a field are collected until the row is read and joined
 * afterwards. The functions at the end prepare cells for writing, and reading undoes their marks.
 */
#include "CsvReader.h"

#include "ContactPhoto.h"

#include <QDir>

#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>

namespace contacts {

namespace {

// A byte order mark decides first. Without one, UTF-8 is tried before the single-byte sets,
// because it can be proved wrong while they accept nearly everything: a lone byte E9 before a
// comma is an error in UTF-8, so the whole file is read as windows-1252, where it is "é".
QString decode(const QByteArray &data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(data.mid(3));
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return utf16(data.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(data);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252");
    if (windows.isValid())
        return windows(data);
    return QString::fromLatin1(data);
}

// Counts the candidates up to the first line break outside quotes. In `Name;"Smith, J";City` the
// quoted comma is not counted and the semicolon wins by 2 to 0. A doubled quote flips the state
// twice and so leaves it as it was. A tab must beat both others and a semicolon must beat the
// comma; a tie or a line with no candidate gives the comma.
QChar guessDelimiter(const QString &text)
{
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
    if (tab > comma && tab > semicolon)
        return QLatin1Char('\t');
    return semicolon > comma ? QLatin1Char(';') : QLatin1Char(',');
}

// "E-mail 1 - Value" becomes "email1value". Letters of other scripts stay, since the test goes by
// Unicode category.
QString normalised(const QString &header)
{
    QString out;
    for (const QChar c : header.toLower()) {
        if (c.isLetterOrNumber())
            out += c;
    }
    return out;
}

} // namespace

// The list is built on the first call, so its labels keep the language in force at that moment.
// Targets that guessMapping() may also give, such as "birthyear" or "phone-value:1", are not in
// it.
const QList<CsvReader::Target> &CsvReader::targets()
{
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

namespace {

// Reads the records of a CSV text into a table, value by value, in one pass. Only the first
// CsvReader::maxColumns values of a record are kept; the widest record is counted.
class RecordReader
{
public:
    // The table's delimiter must be set before read() is called, and the table and the progress
    // are held by reference, so both must outlive the reader.
    RecordReader(CsvTable &table, int firstLine, const ImportProgress &progress)
        : m_table(table)
        , m_progress(progress)
        , m_line(firstLine)
        , m_recordLine(firstLine)
    {
    }

    void read(const QString &text);
    // True after read() when the text ran out before a closing quote; quoteLine() then tells where
    // that value began.
    bool endsQuoted() const { return m_quoted; }
    int quoteLine() const { return m_quoteLine; }

private:
    // Takes the index by reference because a doubled quote uses up two characters.
    void quotedChar(const QString &text, qsizetype &i);
    void endValue();
    void endRecord();

    CsvTable &m_table;
    const ImportProgress &m_progress;
    // The values stand in one string without separators, with the end of each noted: "a" and "bc"
    // give the text "abc" and the ends 1 and 3.
    CsvRow m_record;
    QString m_value;
    bool m_quoted = false;
    // Keeps the blanks of a quoted value; unquoted values are trimmed.
    bool m_wasQuoted = false;
    bool m_blank = true; ///< the value so far holds only blanks (a quote may still open it)
    int m_line;
    // Differs from m_line while a record spans several lines through a quoted line break.
    int m_recordLine;
    int m_quoteLine = 0;
    int m_width = 0; ///< values in the current record, kept or not
};

void RecordReader::read(const QString &text)
{
    const QChar delimiter = m_table.delimiter;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Cancelling is noticed every 65,536 characters. The table is then left half filled, and
        // parse() throws it away.
        if (i % 65536 == 0) {
            if (m_progress.cancelled())
                return;
            m_progress.step(i, text.size());
        }
        const QChar c = text[i];
        if (m_quoted) {
            quotedChar(text, i);
        } else if (c == QLatin1Char('"') && m_blank) {
            // A quote opens a value only when nothing but blanks came before it, and those blanks
            // are dropped. In `5" pipe` the quote is an ordinary character.
            m_quoted = true;
            m_wasQuoted = true;
            m_blank = false;
            m_value.resize(0);
            m_quoteLine = m_line;
        } else if (c == delimiter) {
            endValue();
        } else if (c == QLatin1Char('\n')) {
            // Counted before the record ends, because endRecord() takes m_line as the first line
            // of the next record.
            ++m_line;
            endRecord();
        } else {
            // Text after a closing quote also lands here and is added to the value: `"ab"c` reads
            // as abc.
            m_value += c;
            m_blank = m_blank && c.isSpace();
        }
    }
    // Ends a last record that has no line break after it. When the text did end with one, this
    // closes an empty record, which endRecord() drops. Inside an open quote the record is left
    // out, since parse() refuses the file anyway.
    if (!m_quoted)
        endRecord();
}

// Inside quotes the delimiter and line breaks are plain text, and a line break still counts for
// the line numbers. Two quotes stand for one, so `"a ""b"" c"` gives a "b" c; a single quote
// closes the value.
void RecordReader::quotedChar(const QString &text, qsizetype &i)
{
    const QChar c = text[i];
    if (c != QLatin1Char('"')) {
        if (c == QLatin1Char('\n'))
            ++m_line;
        m_value += c;
    } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        m_value += c;
        ++i;
    } else {
        m_quoted = false;
    }
}

// m_width goes up even for a value past the limit, so that the table can tell how many columns
// were left out.
void RecordReader::endValue()
{
    // Each value is copied out at its size, and the buffer it was read into is used again: a file's
    // cells are many, and each would otherwise keep the room its buffer grew to.
    if (m_width++ < CsvReader::maxColumns) {
        m_record.text += m_wasQuoted ? QStringView(m_value) : QStringView(m_value).trimmed();
        m_record.ends << int(m_record.text.size());
    }
    m_value.resize(0);
    m_wasQuoted = false;
    m_blank = true;
}

// A record of one value with no length is a blank line and is not stored, nor does it count for
// the width. A line of ",," holds three empty values and is kept. The last value has no delimiter
// after it, so it is closed here first.
void RecordReader::endRecord()
{
    endValue();
    if (!(m_record.size() == 1 && m_record.ends.first() == 0)) {
        m_table.widest = std::max(m_table.widest, m_width);
        CsvRow kept;
        // Both copies are made at their exact size, while the buffers of m_record keep their room
        // for the next record.
        kept.text = QString(m_record.text.constData(), m_record.text.size());
        kept.ends = QList<int>(m_record.ends.cbegin(), m_record.ends.cend());
        m_table.rows << std::move(kept);
        m_table.lines << m_recordLine;
    }
    m_record.text.resize(0);
    m_record.ends.resize(0);
    m_width = 0;
    // Rows and lines grow together, so an index into one fits the other; blank lines leave gaps in
    // the numbers but not in the lists.
    m_recordLine = m_line;
}

} // namespace

namespace {

// Spreadsheets may write their separator on a line of its own first: "sep=;". Sets the table's
// delimiter, from that line (taken off the text) or guessed; returns the lines taken off.
int takeDelimiter(QString &text, CsvTable &table)
{
    // For "sep=;" the character at index 4 is the delimiter, and the length test makes sure it
    // exists. The returned 1 makes the line numbers start at 2, as they do in the file itself.
    if (text.startsWith(QLatin1String("sep="), Qt::CaseInsensitive) && text.size() > 4) {
        table.delimiter = text[4];
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        text = end < 0 ? QString() : text.mid(end + 1);
        return 1;
    }
    table.delimiter = guessDelimiter(text);
    return 0;
}

// The first record names the columns; rows are not padded, so a long row costs only its own cells.
void takeHeaders(CsvTable &table)
{
    // Needs at least one row, which parse() checks before the call. With three headers and a
    // widest record of five values, the names "Column 4" and "Column 5" are added, so each kept
    // column has a header to be mapped by.
    table.headers = table.rows.takeFirst().toList();
    table.headerLine = table.lines.takeFirst();
    const int columns = std::min(table.widest, CsvReader::maxColumns);
    for (qsizetype c = table.headers.size(); c < columns; ++c)
        table.headers << QObject::tr("Column %1").arg(c + 1);
}

} // namespace

CsvTable CsvReader::parse(QByteArray data, const ImportProgress &progress)
{
    CsvTable table;
    // Plain text in UTF-16 is full of zero bytes, so they count as a sign of a binary file only
    // when no UTF-16 mark stands at the start.
    if (data.contains('\0') && !data.startsWith("\xFF\xFE") && !data.startsWith("\xFE\xFF")) {
        table.failure = { QObject::tr("The file is not a text file."), QString() };
        return table;
    }
    // CR LF, CR CR LF and a lone CR all end a line.
    QString text = withPlainLineBreaks(decode(data));
    data = QByteArray(); // the bytes go once they are text (when the caller gave them up)
    const int skipped = takeDelimiter(text, table);
    RecordReader reader(table, 1 + skipped, progress);
    reader.read(text);
    text.clear();
    // Asked before the quote test: a cancelled read may stop inside a quoted value and would
    // otherwise be reported as a file cut short. The empty table carries no failure, so the caller
    // has to ask the progress.
    if (progress.cancelled())
        return CsvTable();
    if (reader.endsQuoted()) {
        // The rows read so far are dropped, so a failed table never offers part of a file as if it
        // were whole.
        table = CsvTable();
        table.failure = { QObject::tr("The file ends inside a quoted value that starts on line %1: it may "
                                      "have been cut short.")
                              .arg(reader.quoteLine()),
            QString() };
        return table;
    }
    if (table.rows.isEmpty()) {
        table.failure = { QObject::tr("The file is empty."), QString() };
        return table;
    }
    takeHeaders(table);
    return table;
}

namespace {

// Column names other programs write, normalised (lower case, letters and digits only), and the field
// each stands for.
const QHash<QString, QString> &knownColumns()
{
    // Names must be entered in the form normalised() gives, or the lookup misses them.
    // "homeaddress" is left out on purpose of this table, since targetOf() settles it from the
    // other columns.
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
    return known;
}

// What the columns of one file say about each other. Thunderbird's "Home Address" is the street when
// the town has a column of its own, and its "Birth Day" is a day of the month beside "Birth Year" and
// "Birth Month".
struct ColumnSet
{
    // Takes the normalised names of the whole header row, because the meaning of one column can
    // hang on another.
    explicit ColumnSet(const QStringList &norms)
        : addressInParts(norms.contains(QStringLiteral("homecity")))
        , splitBirthday(
              norms.contains(QStringLiteral("birthyear")) || norms.contains(QStringLiteral("birthmonth")))
    {
    }
    bool addressInParts;
    bool splitBirthday;
};

// The field one normalised column name stands for, before repeats are sent to the notes.
QString targetOf(const QString &n, const ColumnSet &columns)
{
    // A name that is not known gives an empty target, which sends the column to the notes.
    QString target = knownColumns().value(n);
    if (n == QLatin1String("homeaddress"))
        target = columns.addressInParts ? QStringLiteral("street") : QStringLiteral("address");
    // Beside a year or month column, "birthday" is only the day, so the three get targets that
    // RowFiller::birthday() joins. Alone, it keeps the target "birthday" for a full date.
    if (columns.splitBirthday
        && (n == QLatin1String("birthyear") || n == QLatin1String("birthmonth")
            || n == QLatin1String("birthday")))
        target = n == QLatin1String("birthday") ? QStringLiteral("birthdayofmonth") : n;
    // Numbered columns come in pairs, one for the kind and one for the value: "phone1value"
    // becomes "phone-value:1" and "email2label" becomes "email-type:2". The number after the colon
    // is what later brings the two together.
    static const QRegularExpression pair(QStringLiteral("^(phone|email)(\\d+)(type|label|value)$"));
    if (const auto m = pair.match(n); m.hasMatch())
        target = QStringLiteral("%1-%2:%3")
                     .arg(m.captured(1),
                         m.captured(3) == QLatin1String("value") ? QStringLiteral("value")
                                                                 : QStringLiteral("type"),
                         m.captured(2));
    return target;
}

} // namespace

// Gives exactly one target per header, in the same order, since RowFiller finds a cell's target by
// its column number.
QStringList CsvReader::guessMapping(const QStringList &headers)
{
    QStringList norms;
    for (const QString &h : headers)
        norms << normalised(h);
    const ColumnSet columns(norms);
    QStringList mapping;
    QSet<QString> taken;
    for (const QString &n : std::as_const(norms)) {
        QString target = targetOf(n, columns);
        // One column per field: a second "Fax" or "Phone" goes into the notes under its own name.
        const bool repeatable = target == QLatin1String("street") || target.contains(QLatin1Char(':'));
        // With the headers "Phone" and "Telephone" the first gets "hphone" and the second an empty
        // target. Street columns may repeat because their cells become successive address lines,
        // and numbered pairs because pair() shares them out row by row.
        if (!target.isEmpty() && !repeatable && taken.contains(target))
            target.clear();
        taken.insert(target);
        mapping << target;
    }
    return mapping;
}

// A mapping will do once one column gives a name or an e-mail address. Phones, an address or a
// middle name alone are not enough to tell contacts apart, so the person is asked.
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

// The field a phone of a type goes into; empty for a pager or another number with no field of its own.
QString phoneSlot(const QString &type)
{
    const QString t = type.toLower();
    // The order of the tests decides mixed types: "Work Fax" is a fax and "Work Mobile" a cell
    // phone, although both also name work.
    if (t.contains(QLatin1String("fax")))
        return QStringLiteral("fax");
    if (t.contains(QLatin1String("mobile")) || t.contains(QLatin1String("cell")))
        return QStringLiteral("cellphone");
    if (t.contains(QLatin1String("work")) || t.contains(QLatin1String("business")))
        return QStringLiteral("cophone");
    // A number without a type counts as a home phone.
    if (t.isEmpty() || t.contains(QLatin1String("home")) || t.contains(QLatin1String("main"))
        || t.contains(QLatin1String("personal")))
        return QStringLiteral("hphone");
    return {};
}

// A type cell as the person reads it: without the preference mark ("* Home") or a phone's label marks.
QString typeWords(const QString &type)
{
    QString t = type.trimmed();
    if (t.startsWith(QLatin1String("* ")))
        t = t.mid(2).trimmed();
    return labelWords(t);
}

/// Turns one row into a contact under a mapping: each cell into its field, then the parts that make one
/// field together (a whole name, the address, a birthday in three columns).
class RowFiller
{
public:
    // One filler serves one row: the street lines, parts and pair types it collects are not
    // cleared between calls. It holds references only, so card, table, headers and mapping must
    // stay alive while it works.
    RowFiller(
        ContactCard &card, const CsvTable &table, const QStringList &headers, const QStringList &mapping)
        : m_card(card)
        , m_table(table)
        , m_headers(headers)
        , m_mapping(mapping)
    {
    }

    void fill(const QStringList &row);

private:
    void readPairTypes(const QStringList &row);
    void cell(int column, const QString &value);
    bool part(const QString &target, const QString &value);
    void pair(const QString &target, const QString &value);
    void picture(int column, const QString &value);
    void toNotes(int column, const QString &value);
    void wholeName();
    void address();
    void birthday();

    ContactCard &m_card;
    const CsvTable &m_table;
    const QStringList &m_headers;
    const QStringList &m_mapping;
    QStringList m_street;
    QHash<QString, QString> m_parts; ///< city, region, code, country, middle, the birthday's parts, name
    QHash<QString, QString> m_pairTypes; ///< "1phone" → the type of Phone 1
};

void RowFiller::fill(const QStringList &row)
{
    // The kinds are read ahead of the cells, because a type column may stand after the value it
    // describes.
    readPairTypes(row);
    // The mark formulaSafe() puts before a formula is taken off before the cell is looked at.
    for (int c = 0; c < row.size(); ++c)
        cell(c, CsvReader::formulaText(row[c]));
    // Runs after the loop over the cells, since it must know whether any column gave a first or
    // last name, wherever it stands in the row.
    wholeName();
    if (const QString middle = m_parts.value(QStringLiteral("middle")); !middle.isEmpty())
        m_card.unmapped.prepend(QObject::tr("Middle name: %1").arg(middle));
    address();
    birthday();
}

// For the target "phone-type:1" the key is "1" plus the first five letters, "1phone";
// "email-type:1" gives "1email". pair() builds its key the same way, so the two must change
// together. Rows may be shorter or longer than the mapping, hence both bounds.
void RowFiller::readPairTypes(const QStringList &row)
{
    for (int c = 0; c < row.size() && c < m_mapping.size(); ++c) {
        if (m_mapping[c].startsWith(QLatin1String("phone-type:"))
            || m_mapping[c].startsWith(QLatin1String("email-type:")))
            m_pairTypes.insert(
                m_mapping[c].section(QLatin1Char(':'), 1) + m_mapping[c].left(5), typeWords(row[c]));
    }
}

void RowFiller::cell(int column, const QString &value)
{
    // A column past the end of the mapping has an empty target and so goes to the notes.
    const QString target = m_mapping.value(column);
    if (value.trimmed().isEmpty() || target == QLatin1String("-") || target.contains(QLatin1String("-type:")))
        return;
    // The order of the branches matters. Parts are taken out first, the notes and interests gather
    // every cell mapped to them, and the other plain fields keep their first value; a later one is
    // added to the unmapped lines under its column's header.
    if (target.isEmpty())
        toNotes(column, value);
    else if (part(target, value))
        return;
    else if (target == QLatin1String("birthday"))
        m_card.setValue(target, importedBirthday(value));
    else if (target.contains(QLatin1Char(':')))
        pair(target, value);
    else if (target == QLatin1String("cimage"))
        picture(column, value);
    else if (target == QLatin1String("notes") || target == QLatin1String("interest"))
        m_card.appendLine(target, value);
    else if (target == QLatin1String("address") && m_card.value(target).isEmpty())
        m_card.setValue(target, value.trimmed());
    else if (m_card.value(target).isEmpty())
        m_card.setValue(target, value.trimmed());
    else
        m_card.unmapped << QStringLiteral("%1: %2").arg(m_headers.value(column).trimmed(), value.trimmed());
}

// The targets that are parts of one field, kept until the row is read.
bool RowFiller::part(const QString &target, const QString &value)
{
    static const QSet<QString> parts = { QStringLiteral("name"), QStringLiteral("middle"),
        QStringLiteral("city"), QStringLiteral("region"), QStringLiteral("code"), QStringLiteral("country"),
        QStringLiteral("birthyear"), QStringLiteral("birthmonth"), QStringLiteral("birthdayofmonth") };
    // Each street cell becomes a line of its own, in the order of the columns.
    if (target == QLatin1String("street")) {
        m_street << value.trimmed();
        return true;
    }
    if (!parts.contains(target))
        return false;
    // The first value that is not blank stays. Runs of blanks shrink to one, which wholeName()
    // relies on when it splits at the last space.
    if (m_parts.value(target).isEmpty())
        m_parts.insert(target, value.simplified());
    return true;
}

void RowFiller::pair(const QString &target, const QString &value)
{
    const bool phone = target.startsWith(QLatin1String("phone"));
    // For "phone-value:1" this looks up "1phone", the key readPairTypes() stored. A missing type
    // column gives an empty type, which phoneSlot() treats as a home phone.
    const QString type = m_pairTypes.value(target.section(QLatin1Char(':'), 1) + target.left(5));
    const QString slot = phone ? phoneSlot(type) : QStringLiteral("email");
    // Google puts several numbers of one kind into one cell, separated by " ::: ".
    for (const QString &one : value.split(QStringLiteral(" ::: "), Qt::SkipEmptyParts)) {
        // With the type "Home", a cell of two numbers puts the first into the home phone if that
        // is still free, and the second into the unmapped lines as "Phone (Home): …". A type
        // without a field, such as a pager, has an empty slot and goes there at once.
        if (!slot.isEmpty() && m_card.value(slot).isEmpty())
            m_card.setValue(slot, one.trimmed());
        else
            m_card.unmapped << QStringLiteral("%1%2: %3")
                                   .arg(phone ? QObject::tr("Phone") : QObject::tr("E-mail"),
                                       type.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(type),
                                       one.trimmed());
    }
}

// A picture file, its name read against the file's folder when relative; only a picture is taken, any
// other name is kept in the notes.
void RowFiller::picture(int column, const QString &value)
{
    const QString path = value.trimmed();
    const QUrl url(path);
    // Accepts a file URL as well as a plain path.
    QString local = url.isLocalFile() ? url.toLocalFile() : path;
    if (QDir::isRelativePath(local) && !m_table.folder.isEmpty())
        local = QDir(m_table.folder).filePath(local);
    // A path still relative here has no folder to be read against. It is reported as not found
    // rather than looked up in the program's working directory, where a file of the same name
    // could be picked up by chance.
    const QString problem = QDir::isRelativePath(local)
        ? QObject::tr("The picture %1 was not found").arg(path)
        : !QFileInfo::exists(local) ? QObject::tr("The picture %1 was not found").arg(path)
                                    : ContactPhoto::problemWithFile(local).sentence;
    if (problem.isEmpty()) {
        m_card.setValue(QStringLiteral("cimage"), QDir::cleanPath(local));
    } else {
        // The name the cell gave is kept as text, and the reason is put with the card's problems,
        // so the contact itself is still imported.
        m_card.unmapped << QStringLiteral("%1: %2").arg(m_headers.value(column).trimmed(), path);
        m_card.problems << problem;
    }
}

// Line breaks become " / ", which keeps each column on one line of the notes: a cell of "red" and
// "blue" on two lines reads "red / blue".
void RowFiller::toNotes(int column, const QString &value)
{
    m_card.unmapped << QStringLiteral("%1: %2").arg(
        m_headers.value(column).trimmed(), QString(value).replace(QLatin1Char('\n'), QStringLiteral(" / ")));
}

// A whole name is split only when the file has no first and last names of its own; one that says more
// than those ("Dr. Tom Baker Jr.") is kept in the notes.
void RowFiller::wholeName()
{
    const QString whole = m_parts.value(QStringLiteral("name"));
    const QString given
        = joinFilled({ m_card.value(QStringLiteral("fname")), m_parts.value(QStringLiteral("middle")),
                         m_card.value(QStringLiteral("lname")) },
            QStringLiteral(" "))
              .simplified();
    // Splits at the last space: "Anna Maria Berg" gives the first name "Anna Maria" and the last
    // name "Berg". A single word becomes the first name, with the last name empty.
    if (!whole.isEmpty() && given.isEmpty()) {
        const int space = int(whole.lastIndexOf(QLatin1Char(' ')));
        m_card.setValue(QStringLiteral("fname"), space < 0 ? whole : whole.left(space));
        m_card.setValue(QStringLiteral("lname"), space < 0 ? QString() : whole.mid(space + 1));
    } else if (!whole.isEmpty() && whole.compare(given, Qt::CaseInsensitive) != 0) {
        // The first column mapped to the whole name lends its header to the note.
        const int at = int(m_mapping.indexOf(QStringLiteral("name")));
        m_card.unmapped << QStringLiteral("%1: %2").arg(m_headers.value(at).trimmed(), whole);
    }
}

// The address is stored once: the formatted one when the file has it, else put together from its parts.
void RowFiller::address()
{
    // A filled address field wins, and the street, town and country cells are then not used.
    if (!m_card.value(QStringLiteral("address")).trimmed().isEmpty())
        return;
    // The town "Springfield" with the region "IL" and the code "12345" makes "Springfield, IL
    // 12345". It follows the street lines and comes before the country.
    const QString town = joinFilled(
        { m_parts.value(QStringLiteral("city")),
            joinFilled({ m_parts.value(QStringLiteral("region")), m_parts.value(QStringLiteral("code")) },
                QStringLiteral(" ")) },
        QStringLiteral(", "));
    QStringList lines;
    for (const QString &s : std::as_const(m_street)) {
        if (!s.trimmed().isEmpty())
            lines << s;
    }
    if (!town.isEmpty())
        lines << town;
    if (!m_parts.value(QStringLiteral("country")).isEmpty())
        lines << m_parts.value(QStringLiteral("country"));
    if (!lines.isEmpty())
        m_card.setValue(QStringLiteral("address"), lines.join(QLatin1Char('\n')));
}

void RowFiller::birthday()
{
    const QString year = m_parts.value(QStringLiteral("birthyear"));
    const QString month = m_parts.value(QStringLiteral("birthmonth"));
    const QString day = m_parts.value(QStringLiteral("birthdayofmonth"));
    // A year alone makes no birthday, so the field is left as it is.
    if (day.isEmpty() && month.isEmpty())
        return;
    // Puts the month first: 5, 17 and 1980 become "5/17/1980", or "5/17" without a year.
    // importedBirthday() then reads it like a date typed in one cell.
    const QString typed = year.isEmpty() ? QStringLiteral("%1/%2").arg(month, day)
                                         : QStringLiteral("%1/%2/%3").arg(month, day, year);
    m_card.setValue(QStringLiteral("birthday"), importedBirthday(typed));
}

// Counts from 1 and uses the same wording as takeHeaders(), so a column has the same name in both
// cases.
QStringList numberedColumns(int count)
{
    QStringList names;
    for (int c = 0; c < count; ++c)
        names << QObject::tr("Column %1").arg(c + 1);
    return names;
}

} // namespace

// Cuts the joined text of a row back into separate values, one for each end noted.
QStringList CsvRow::toList() const
{
    QStringList values;
    values.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        values << (*this)[i];
    return values;
}

// The widest record counts all its values, even those not kept; the result is 0 when no record
// goes past the limit.
int CsvTable::columnsLeftOut() const { return std::max(0, widest - CsvReader::maxColumns); }

// One telling value is enough to call a record data: an e-mail address, a phone number or a date.
// The phone pattern must match the whole value, so "Phone 1" fails on its letters, and at least
// five digits are asked for as well, so "1-2-3" fails although its characters fit.
bool CsvReader::looksLikeData(const QStringList &record)
{
    static const QRegularExpression phone(QStringLiteral("^\\+?[\\d\\s().\\-/]{5,}$"));
    return std::any_of(record.cbegin(), record.cend(), [](const QString &value) {
        const QString v = value.trimmed();
        const auto digits = std::count_if(v.cbegin(), v.cend(), [](QChar c) { return c.isDigit(); });
        return looksLikeEmail(v) || (digits >= 5 && phone.match(v).hasMatch())
            || isBirthdayDate(importedBirthday(v));
    });
}

namespace {

// The contacts of the rows; with `release` (the same table) each row after the first few is let go once
// its contact is made.
CardsRead cardsOf(
    const CsvTable &table, const QStringList &mapping, const ImportProgress &progress, CsvTable *release);

} // namespace

CardsRead CsvReader::cards(const CsvTable &table, const QStringList &mapping, const ImportProgress &progress)
{
    // Without a table to release, the rows stay whole and can be read again under another mapping.
    return cardsOf(table, mapping, progress, nullptr);
}

CardsRead CsvReader::takeCards(CsvTable &table, const QStringList &mapping, const ImportProgress &progress)
{
    // The same table is passed twice, to be read and to be emptied behind the reading, so the rows
    // and the finished cards are not all held at once.
    CardsRead result = cardsOf(table, mapping, progress, &table);
    // Must agree with the row number from which cardsOf() empties rows; were it larger, emptied
    // rows would be left among those kept.
    constexpr qsizetype kept = 3;
    // The cut is made after a cancelled run too. rowsDropped tells that the table no longer holds
    // the whole file, so other columns need a new read.
    if (table.rows.size() > kept) {
        table.rows.resize(kept);
        table.rows.squeeze();
        table.lines.resize(kept);
        table.rowsDropped = true;
    }
    return result;
}

namespace {

CardsRead cardsOf(
    const CsvTable &table, const QStringList &mapping, const ImportProgress &progress, CsvTable *release)
{
    CardsRead result;
    if (table.failure.failed()) {
        result.failure = table.failure;
        return result;
    }
    // Without a header row the columns have numbers for names, and the first record is a contact too.
    const QStringList headers = table.headerless ? numberedColumns(int(table.headers.size())) : table.headers;
    // Row -1 stands for the record that was set aside as headers, so a file without a header row
    // does not lose its first contact.
    const qsizetype first = table.headerless ? -1 : 0;
    result.cards.reserve(table.rows.size() + 1);
    for (qsizetype r = first; r < table.rows.size(); ++r) {
        // The progress moves at rows 0, 1024, 2048 and so on; row -1 does not report. Cancelling
        // returns an empty result without a failure, so the caller must ask the progress.
        if (r % 1024 == 0) {
            if (progress.cancelled())
                return CardsRead();
            progress.step(r - first, table.rows.size() - first);
        }
        ContactCard card;
        // The card remembers its line in the file, which for the header record was stored apart
        // from the other rows.
        card.line = r < 0 ? table.headerLine : table.lines.value(r);
        RowFiller(card, table, headers, mapping).fill(r < 0 ? table.headers : table.rows[r].toList());
        // The row is emptied but keeps its place, so the loop's indexes and the line numbers still
        // fit. The first three stay as samples.
        if (release && r >= 3)
            release->rows[r] = CsvRow();
        // A row that put nothing into its card is passed over without a remark.
        if (card.isEmpty())
            continue;
        card.check();
        result.cards << card;
    }
    if (const int left = table.columnsLeftOut(); left > 0)
        result.notices << QObject::tr("The file has %1 columns: only the first %2 are imported, the other %3 "
                                      "are left out.")
                              .arg(table.widest)
                              .arg(CsvReader::maxColumns)
                              .arg(left);
    // Rows may have been there and yet give no card, for example when each mapped column is left
    // out.
    if (result.cards.isEmpty())
        result.failure = { table.headerless ? QObject::tr("The file holds no contacts.")
                                            : QObject::tr("The file holds no contacts under its header row."),
            QString() };
    return result;
}

} // namespace

// These names are not translated, and guessMapping() knows each of them, so an exported file is
// mapped without asking on any system language.
QStringList CsvReader::exportHeaders()
{
    return { QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("E-mail Address"),
        QStringLiteral("Home Phone"), QStringLiteral("Business Phone"), QStringLiteral("Mobile Phone"),
        QStringLiteral("Fax"), QStringLiteral("Address"), QStringLiteral("Notes"),
        QStringLiteral("Interests"), QStringLiteral("Birthday"), QStringLiteral("Photo") };
}

namespace {

// Looks past leading apostrophes: "'=1" counts as a formula start, "'tis" does not, and neither
// does an empty value or one made of apostrophes only.
bool startsAsFormula(QStringView value)
{
    // An apostrophe before such a start is the mark itself, so it is marked again.
    while (value.startsWith(QLatin1Char('\'')))
        value = value.mid(1);
    static const QString starts = QStringLiteral("=+@-\t\r");
    return !value.isEmpty() && starts.contains(value.front());
}

} // namespace

// "=A1" becomes "'=A1", and "'=A1" becomes "''=A1", so that formulaText() gives back exactly the
// value that went in.
QString CsvReader::formulaSafe(const QString &value)
{
    return startsAsFormula(value) ? QLatin1Char('\'') + value : value;
}

// Takes off one apostrophe, and only when a formula start follows: "'+1" gives "+1", while "'tis"
// stays as it is.
QString CsvReader::formulaText(const QString &cell)
{
    return cell.startsWith(QLatin1Char('\'')) && startsAsFormula(QStringView(cell).mid(1)) ? cell.mid(1)
                                                                                           : cell;
}

// Blanks at either end also call for quotes, because RecordReader trims unquoted values. A value
// such as a "b" is written `"a ""b"""`. A formula mark has to be added before this call, since
// reading takes the quotes off first and the mark afterwards.
QString CsvReader::quoted(const QString &value, QChar delimiter)
{
    if (!value.contains(delimiter) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')) && value.trimmed() == value)
        return value;
    return QLatin1Char('"') + QString(value).replace(QLatin1Char('"'), QStringLiteral("\"\""))
        + QLatin1Char('"');
}

} // namespace contacts
