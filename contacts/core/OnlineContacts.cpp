#include "OnlineContacts.h"

#include "Connection.h"
#include "ContactCard.h"
#include "DataFolder.h"
#include "DataView.h"
#include "Schema.h"
#include "StoreError.h"
#include "Table.h"

#include <QCryptographicHash>

namespace contacts {

bool LinkedContact::changedHere() const { return !sum.isEmpty() && OnlineContacts::digest(values) != sum; }

namespace OnlineContacts {

namespace {

const QString linkedSql = QStringLiteral("SELECT recno, davhref, davetag, davsum, %1 FROM contacts "
                                         "WHERE deleted = 0 AND davbook = ? AND davhref <> ''");

QString cardColumns()
{
    QStringList quoted;
    for (const QString &f : ContactCard::fields())
        quoted << QStringLiteral("\"%1\"").arg(f);
    return quoted.join(u',');
}

QHash<QString, QString> valuesOf(const store::Rows &rows, int r, int first)
{
    QHash<QString, QString> values;
    const QStringList &fields = ContactCard::fields();
    for (int f = 0; f < fields.size(); ++f)
        values.insert(fields[f], rows.value(r, first + f).toString());
    return values;
}

} // namespace

QString digest(const QHash<QString, QString> &values)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &f : ContactCard::fields()) {
        hash.addData(values.value(f).toUtf8());
        hash.addData(QByteArrayView("\x1f", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}

void replace(store::Connection &connection, qint64 recno, const QHash<QString, QString> &given)
{
    QHash<QString, QString> values = given;
    if (values.value(QStringLiteral("cimage")).isEmpty())
        values.insert(QStringLiteral("cimage"), QStringLiteral("imagenotavailable.jpg"));
    const store::TableDef &def = connection.def();
    QStringList sets;
    QVariantList binds;
    QStringList columns = ContactCard::fields();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!columns.contains(it.key()) && it.key().startsWith(QLatin1String("dav")))
            columns << it.key();
    }
    for (const QString &f : std::as_const(columns)) {
        const int index = def.fieldIndex(f);
        if (index < 0)
            continue;
        sets << QStringLiteral("\"%1\" = ?").arg(f);
        binds << connection.toSql(index, values.value(f));
        if (connection.foldedFields().contains(f)) {
            sets << QStringLiteral("%1 = ?").arg(store::Connection::sortKeyColumn(f));
            binds << store::Connection::sortKey(values.value(f));
        }
    }
    sets << QStringLiteral("davsum = ''");
    binds << recno;
    connection.exec(
        QStringLiteral("UPDATE contacts SET %1 WHERE recno = ?").arg(sets.join(QStringLiteral(", "))), binds);
}

void sealRow(const store::TableDef &def, QVariantList &row)
{
    const int href = def.fieldIndex(QStringLiteral("davhref"));
    const int sum = def.fieldIndex(QStringLiteral("davsum"));
    if (href < 0 || sum < 0 || row.value(href).toString().isEmpty())
        return;
    QHash<QString, QString> values;
    for (const QString &f : ContactCard::fields())
        values.insert(f, row.value(def.fieldIndex(f)).toString());
    row[sum] = digest(values);
}

void seal(store::Connection &connection)
{
    const store::Rows rows = connection.exec(QStringLiteral(
        "SELECT recno, %1 FROM contacts WHERE davhref <> '' AND (davsum IS NULL OR davsum = '')")
                                                 .arg(cardColumns()));
    for (int r = 0; r < rows.size(); ++r)
        connection.exec(QStringLiteral("UPDATE contacts SET davsum = ? WHERE recno = ?"),
            { digest(valuesOf(rows, r, 1)), rows.value(r, 0) });
}

QHash<QString, LinkedContact> linked(store::Connection &connection, const QString &book)
{
    QHash<QString, LinkedContact> all;
    const store::Rows rows = connection.exec(linkedSql.arg(cardColumns()), { book });
    for (int r = 0; r < rows.size(); ++r) {
        LinkedContact c;
        c.recno = rows.value(r, 0).toLongLong();
        c.href = rows.value(r, 1).toString();
        c.etag = rows.value(r, 2).toString();
        c.sum = rows.value(r, 3).toString();
        c.values = valuesOf(rows, r, 4);
        all.insert(c.href, c);
    }
    return all;
}

QHash<QString, LinkedContact> linked(store::DataView &view, const QString &book)
{
    const QString table = QStringLiteral("contacts");
    auto connection = store::Connection::open(
        store::tableFile(view.dataFolder(), table), store::Schema::table(table), view.settings().lockRetries);
    return linked(*connection, book);
}

} // namespace OnlineContacts

namespace {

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
    if (!packrat.hasCurrent())
        packrat.append();
    const QStringList values = { server, userName, book, title, syncToken, pins };
    for (int i = 0; i < accountFields.size(); ++i) {
        if (packrat.text(accountFields[i]) != values[i])
            packrat.setValue(accountFields[i], values[i]);
    }
    const store::CommitResult stored = packrat.commit(true);
    if (!stored.error.isEmpty())
        throw store::StoreError(stored.error);
}

} // namespace contacts
