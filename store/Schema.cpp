/*
 * Builds the definitions of the program's tables and answers lookups in them. Small builder
 * functions each describe a table; tables() runs them once, fills each definition's name index and
 * keeps the result in a hash that does not change afterwards. Schema::table() hands out references
 * into that hash, so they stay valid while the program runs. Field order matters, because other
 * code pairs values with fields by position.
 */
#include "Schema.h"
#include "StoreError.h"

#include <QCoreApplication>
#include <QHash>

namespace store {

// Compatibility decomposition splits an accented letter into its base and a combining mark, and
// the loop drops the mark: "É" becomes "E" plus an accent, then "E", then "e". It also opens
// ligatures, so "ﬁ" becomes "fi". A letter without a decomposition, such as "ø", stays as it is.
QString foldedText(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // The test sees single UTF-16 units, so the halves of a surrogate pair count as surrogates
        // and are kept.
        if (c.category() != QChar::Mark_NonSpacing)
            key.append(c);
    }
    return key.toCaseFolded();
}

// The hash finds an exact spelling at once; another letter case falls through to the scan. In
// contacts, "FNAME" misses the hash and is found at position 0. The scan also serves a definition
// whose index was never filled.
int TableDef::fieldIndex(const QString &name) const
{
    if (auto it = index.constFind(name); it != index.constEnd())
        return it.value();
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The reference points into this definition's own list and lasts only as long as that list is
// unchanged.
const FieldDef &TableDef::field(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw StoreError(
            QCoreApplication::translate("store", "The table %1 has no field %2.").arg(this->name, name));
    return fields[index];
}

const TagDef *TableDef::tag(const QString &name) const
{
    for (const TagDef &t : tags) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

QStringList TableDef::fieldNames() const
{
    QStringList names;
    for (const FieldDef &f : fields)
        names << f.name;
    return names;
}

namespace {

FieldDef text(const QString &name, int width = 0) { return { name, FieldKind::Text, width }; }

FieldDef memo(const QString &name) { return { name, FieldKind::Memo, 0 }; }

TableDef newsletterTable()
{
    TableDef t { QStringLiteral("newsletter"), {}, {}, {} };
    t.fields << text(QStringLiteral("title1"), 120) << memo(QStringLiteral("memo1"))
             << memo(QStringLiteral("sideone")) << memo(QStringLiteral("sidetwo"))
             << memo(QStringLiteral("sidethree"));
    // Numbering starts at 1, while positions follow the five fields above: aimage1 is at 5,
    // bimage1 at 11, caption1 at 23 and themepic1 at 35. The field added last is at 42, so it
    // moved none of them.
    for (int i = 1; i <= 6; ++i)
        t.fields << text(QStringLiteral("aimage%1").arg(i));
    for (int i = 1; i <= 12; ++i)
        t.fields << text(QStringLiteral("bimage%1").arg(i));
    for (int i = 1; i <= 12; ++i)
        t.fields << text(QStringLiteral("caption%1").arg(i), 60);
    for (int i = 1; i <= 7; ++i)
        t.fields << text(QStringLiteral("themepic%1").arg(i));
    // added later: what stands for <CONTACTNAME> on a copy printed for no contact (empty: "friends")
    t.fields << text(QStringLiteral("plainname"), 30);
    return t;
}

TableDef sideTitleTable(int n)
{
    TableDef t { QStringLiteral("sidetitle%1").arg(n), { text(QStringLiteral("title1"), 30) }, {}, {} };
    // The first side title table gets no named order; the others sort by title1 in character-code
    // order.
    if (n > 1)
        t.tags << TagDef { QStringLiteral("title1"), QStringLiteral("title1"), false };
    return t;
}

// Shared by contacts and the scratch tables, because a scratch build names this whole list on both
// sides of its INSERT ... SELECT. A field added here therefore reaches both.
QList<FieldDef> contactFields()
{
    return { text(QStringLiteral("fname")), text(QStringLiteral("lname")), text(QStringLiteral("email")),
        text(QStringLiteral("hphone")), text(QStringLiteral("cophone")), text(QStringLiteral("cellphone")),
        text(QStringLiteral("fax")), memo(QStringLiteral("address")), memo(QStringLiteral("notes")),
        memo(QStringLiteral("interest")), text(QStringLiteral("birthday")), text(QStringLiteral("cimage")),
        { QStringLiteral("newsletter"), FieldKind::Logical, 0 },
        // added later: where a contact brought in from an online address book came from (the book's
        // address, the card's href, UID and ETag) and a digest of its values as last taken from there,
        // which tells whether it was changed here since
        memo(QStringLiteral("davbook")), memo(QStringLiteral("davhref")), memo(QStringLiteral("davuid")),
        memo(QStringLiteral("davetag")), text(QStringLiteral("davsum"), 40) };
}

TableDef contactsTable()
{
    TableDef t { QStringLiteral("contacts"), contactFields(), {}, {} };
    // The NEWSLETTER order sorts by fname, not by the logical field newsletter.
    t.tags << TagDef { QStringLiteral("FNAME"), QStringLiteral("fname"), true }
           << TagDef { QStringLiteral("LNAME"), QStringLiteral("lname"), true }
           << TagDef { QStringLiteral("NEWSLETTER"), QStringLiteral("fname"), true };
    return t;
}

// smemo goes after the 18 shared fields, at position 18, so a copy by position from contacts ends
// just before it.
TableDef scratchTable(const QString &name)
{
    TableDef t { name, contactFields(), {}, {} };
    t.fields << memo(QStringLiteral("smemo"));
    return t;
}

TableDef keysTable()
{
    return { QStringLiteral("tblkeys"),
        { text(QStringLiteral("ckeyname"), 10), text(QStringLiteral("clastkey"), 5),
            text(QStringLiteral("clmodwho"), 10), { QStringLiteral("clmoddat"), FieldKind::DateTime, 0 } },
        {}, {} };
}

const QHash<QString, TableDef> &tables()
{
    // Thread rule: built once on first use (thread-safe static initialisation), read-only after.
    static const QHash<QString, TableDef> all = [] {
        QHash<QString, TableDef> t;
        const QList<TableDef> defs
            = { newsletterTable(), sideTitleTable(1), sideTitleTable(2), sideTitleTable(3), contactsTable(),
                  { QStringLiteral("userdata"), { memo(QStringLiteral("address1")) }, {}, {} },
                  { QStringLiteral("packrat"),
                      { text(QStringLiteral("mailserver"), 60), text(QStringLiteral("msenderem"), 60),
                          text(QStringLiteral("msenderna"), 60), text(QStringLiteral("musername"), 60),
                          text(QStringLiteral("mpassword"), 60), text(QStringLiteral("mpermin"), 4),
                          // added later: "f" turns the page inside the message off; the
                          // certificates the person chose to trust, one "server pin" a line
                          text(QStringLiteral("minline"), 1), memo(QStringLiteral("mcertpins")),
                          // the online address book: server, user, the chosen book's address and
                          // name, its sync token and the certificates trusted for it
                          text(QStringLiteral("davserver"), 250), text(QStringLiteral("davuser"), 120),
                          memo(QStringLiteral("davbook")), memo(QStringLiteral("davtitle")),
                          memo(QStringLiteral("davtoken")), memo(QStringLiteral("davpins")) },
                      {}, {} },
                  scratchTable(QStringLiteral("tcontacts")), scratchTable(QStringLiteral("tcontacts2")),
                  scratchTable(QStringLiteral("tcontacts5")), keysTable() };
        // Each definition is copied by value so that its index can be filled here; the builders
        // leave it empty.
        for (TableDef d : defs) {
            for (int i = 0; i < d.fields.size(); ++i)
                d.index.insert(d.fields[i].name, i);
            // Lookups lower-case the name they are given, so a table defined with a capital letter
            // in its name would never be found.
            t.insert(d.name, d);
        }
        return t;
    }();
    return all;
}

} // namespace

namespace Schema {

const TableDef &table(const QString &name)
{
    auto it = tables().constFind(name.toLower());
    if (it == tables().constEnd())
        throw StoreError(
            QCoreApplication::translate("store", "The program has no table named %1.").arg(name));
    return it.value();
}

bool has(const QString &name) { return tables().contains(name.toLower()); }

// Kept by hand: a new table in tables() does not appear here by itself. The tcontacts tables and
// tblkeys are known to table() but not listed.
QStringList persistentTables()
{
    return { QStringLiteral("newsletter"), QStringLiteral("sidetitle1"), QStringLiteral("sidetitle2"),
        QStringLiteral("sidetitle3"), QStringLiteral("contacts"), QStringLiteral("userdata"),
        QStringLiteral("packrat") };
}

} // namespace Schema

} // namespace store
