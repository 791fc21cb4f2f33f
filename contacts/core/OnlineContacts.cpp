/*
 * Keeps the tie between stored contacts and their cards on the server, and the account that the
 * cards come from. A digest of the card fields is stored when a contact is taken from the server;
 * comparing it with the digest of the present values shows a change made here. replace() empties
 * the digest and seal() then fills it from the stored row, while sealRow() does the same for a row
 * not yet written. The account is the current row of `packrat`.
 */
#include "OnlineContacts.h"

#include "ContactCard.h"
#include "DataFolder.h"
#include "DataView.h"
#include "RowWriter.h"
#include "Schema.h"
#include "StoreError.h"
#include "Table.h"

#include <QCryptographicHash>

namespace contacts {

// Without a digest there is nothing to compare with, so the contact counts as unchanged.
bool LinkedContact::changedHere() const { return !sum.isEmpty() && OnlineContacts::digest(values) != sum; }

namespace OnlineContacts {

namespace {

// `first` is the column where the card fields begin in the record; they must have been selected in
// the order of ContactCard::fields().
QHash<QString, QString> valuesOf(const store::RowWriter::Record &record, int first)
{
    QHash<QString, QString> values;
    const QStringList &fields = ContactCard::fields();
    for (int f = 0; f < fields.size(); ++f)
        values.insert(fields[f], record.values.value(first + f).toString());
    return values;
}

} // namespace

QString digest(const QHash<QString, QString> &values)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The order is part of the digest: if the list of fields changes, digests already stored stop
    // matching and their contacts look changed here. A missing field counts the same as an empty
    // one.
    for (const QString &f : ContactCard::fields()) {
        hash.addData(values.value(f).toUtf8());
        // The separator keeps "ab", "c" apart from "a", "bc", which would otherwise give the same
        // digest.
        hash.addData(QByteArrayView("\x1f", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}

void replace(store::RowWriter &writer, qint64 recno, const QHash<QString, QString> &given)
{
    QHash<QString, QVariant> values;
    // Starts from every field, so that one the server's card no longer has is emptied here and not
    // left with its old value.
    for (const QString &f : ContactCard::fields())
        values.insert(f, given.value(f));
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        // Only the origin columns are let through; other keys that are not card fields are
        // dropped.
        if (it.key().startsWith(QLatin1String("dav")))
            values.insert(it.key(), it.value());
    }
    if (values.value(QStringLiteral("cimage")).toString().isEmpty())
        values.insert(QStringLiteral("cimage"), QStringLiteral("imagenotavailable.jpg"));
    // Set after the copying above, so that a digest among the given values cannot survive. The
    // empty value is what seal() looks for.
    values.insert(QStringLiteral("davsum"), QString());
    writer.update(recno, values);
}

void sealRow(const store::TableDef &def, QVariantList &row)
{
    const int href = def.fieldIndex(QStringLiteral("davhref"));
    const int sum = def.fieldIndex(QStringLiteral("davsum"));
    // Rows without an href belong to no card and get no digest. `row` must already reach as far as
    // the davsum column.
    if (href < 0 || sum < 0 || row.value(href).toString().isEmpty())
        return;
    QHash<QString, QString> values;
    for (const QString &f : ContactCard::fields())
        values.insert(f, row.value(def.fieldIndex(f)).toString());
    row[sum] = digest(values);
}

void seal(store::RowWriter &writer)
{
    // Selects rows with an href and no digest, whatever their book. The digest is made from the
    // values read back, so it matches what linked() will read later.
    const QList<store::RowWriter::Record> records = writer.select(ContactCard::fields(),
        { { QStringLiteral("davhref"), QString(), false }, { QStringLiteral("davsum"), QString() } });
    for (const store::RowWriter::Record &record : records)
        writer.update(record.recno, { { QStringLiteral("davsum"), digest(valuesOf(record, 0)) } });
}

QHash<QString, LinkedContact> linked(store::DataView &view, const QString &book)
{
    store::RowWriter contacts(view.dataFolder(), QStringLiteral("contacts"), view.settings().lockRetries);
    // The order fixes the positions used below: 0 to 2 for href, ETag and digest, and the card
    // fields from 3 on.
    QStringList fields { QStringLiteral("davhref"), QStringLiteral("davetag"), QStringLiteral("davsum") };
    fields += ContactCard::fields();
    const QList<store::RowWriter::Record> records = contacts.select(fields,
        { { QStringLiteral("deleted"), false }, { QStringLiteral("davbook"), book },
            { QStringLiteral("davhref"), QString(), false } });
    QHash<QString, LinkedContact> all;
    for (const store::RowWriter::Record &record : records) {
        LinkedContact c;
        c.recno = record.recno;
        c.href = record.values[0].toString();
        c.etag = record.values[1].toString();
        c.sum = record.values[2].toString();
        c.values = valuesOf(record, 3);
        // Should two contacts carry the same href, the later record replaces the earlier one.
        all.insert(c.href, c);
    }
    return all;
}

} // namespace OnlineContacts

namespace {

// load() and save() go by position in this list, so a change of order or a new field must be made
// in all three places.
const QStringList accountFields
    = { QStringLiteral("davserver"), QStringLiteral("davuser"), QStringLiteral("davbook"),
          QStringLiteral("davtitle"), QStringLiteral("davtoken"), QStringLiteral("davpins") };

} // namespace

OnlineAccount OnlineAccount::load(store::DataView &view)
{
    store::DataView own(view.dataFolder(), view.settings());
    store::Table &packrat = own.open(QStringLiteral("packrat"));
    OnlineAccount a;
    a.server = packrat.text(accountFields[0]).trimmed();
    a.userName = packrat.text(accountFields[1]).trimmed();
    a.book = packrat.text(accountFields[2]).trimmed();
    a.title = packrat.text(accountFields[3]).trimmed();
    a.syncToken = packrat.text(accountFields[4]).trimmed();
    a.pins = packrat.text(accountFields[5]).trimmed();
    return a;
}

void OnlineAccount::save(store::DataView &view) const
{
    store::DataView own(view.dataFolder(), view.settings());
    store::Table &packrat = own.open(QStringLiteral("packrat"), store::Buffering::Record);
    // A folder whose table has no row yet gets its first one here.
    if (!packrat.hasCurrent())
        packrat.append();
    const QStringList values = { server, userName, book, title, syncToken, pins };
    for (int i = 0; i < accountFields.size(); ++i) {
        // Only the fields that differ are set.
        if (packrat.text(accountFields[i]) != values[i])
            packrat.setValue(accountFields[i], values[i]);
    }
    const store::CommitResult stored = packrat.commit(true);
    // apply() catches this, since its contacts are already stored by then.
    if (stored.failure.failed())
        throw stored.failure.asError();
}

} // namespace contacts
