/*
 * Finds contacts that share an e-mail address or a name, and merges them into one record.
 * StoredContacts reads the contacts when it is built and indexes them by two normalised keys,
 * which match() uses for a single contact and groups() uses to join rows into sets. For a merge,
 * fields() collects the differing values of a group, merged() settles on one per field and moves
 * the rest into the notes, and merge() writes the result to the group's first record and marks the
 * others deleted. Record numbers link these steps, and the contacts are read afresh in groups(),
 * fields() and merge().
 */
#include "ContactDuplicates.h"

#include "ChangeNotifier.h"
#include "ContactCard.h"
#include "DataFolder.h"
#include "DataView.h"
#include "RowWriter.h"
#include "Scratch.h"

#include <QObject>

#include <algorithm>
#include <numeric>

namespace contacts {

StoredContacts::StoredContacts(store::DataView &view)
    : m_rows(store::queryList(view, QStringLiteral("contacts")))
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const QVariantMap &row = m_rows[i];
        const QString email = emailKey(row.value(QStringLiteral("email")).toString());
        // The first row with a key keeps it, so match() points to the earliest of several equal
        // contacts. Empty keys stay out, or all contacts without an address would match each
        // other.
        if (!email.isEmpty() && !m_byEmail.contains(email))
            m_byEmail.insert(email, i);
        const QString name = nameKey(
            row.value(QStringLiteral("fname")).toString(), row.value(QStringLiteral("lname")).toString());
        if (!name.isEmpty() && !m_byName.contains(name))
            m_byName.insert(name, i);
    }
}

// The e-mail address decides before the name: when it is found, the name is not looked at, even if
// it belongs to another contact. With neither found, the result is returned as it was constructed.
StoredContacts::Match StoredContacts::match(
    const QString &fname, const QString &lname, const QString &email) const
{
    Match m;
    int row = -1;
    if (const QString key = emailKey(email); !key.isEmpty() && m_byEmail.contains(key)) {
        row = m_byEmail.value(key);
        m.reason = QObject::tr("same e-mail");
    } else if (const QString name = nameKey(fname, lname); !name.isEmpty() && m_byName.contains(name)) {
        row = m_byName.value(name);
        m.reason = QObject::tr("same name");
    }
    if (row >= 0) {
        m.recno = m_rows[row].value(QStringLiteral("recno")).toLongLong();
        m.shown = shown(m_rows[row]);
    }
    return m;
}

QString StoredContacts::emailKey(const QString &email) { return email.trimmed().toLower(); }

QString StoredContacts::nameKey(const QString &fname, const QString &lname)
{
    const QString first = store::foldedText(fname.simplified());
    const QString last = store::foldedText(lname.simplified());
    // One half of the name is enough for a key; only a contact with neither has none.
    if (first.isEmpty() && last.isEmpty())
        return {};
    // The separator keeps "Ann" + "Lee" apart from "An" + "nLee", which would otherwise join to
    // the same text.
    return first + QChar(0x1f) + last;
}

QString StoredContacts::shown(const QVariantMap &row)
{
    const QString name = (row.value(QStringLiteral("fname")).toString() + QLatin1Char(' ')
        + row.value(QStringLiteral("lname")).toString())
                             .simplified();
    const QString email = row.value(QStringLiteral("email")).toString().trimmed();
    if (email.isEmpty())
        return name;
    return name.isEmpty() ? email : QStringLiteral("%1 <%2>").arg(name, email);
}

// Brings new values into an existing record: a filled value replaces the stored one, except that
// notes are added below the old ones. It calls neither begin() nor commit() on the writer, so that
// is left to the caller.
void StoredContacts::update(store::RowWriter &writer, qint64 recno, const QHash<QString, QString> &values)
{
    const QString notes = writer.value(recno, QStringLiteral("notes")).toString();
    QHash<QString, QVariant> changed;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // A blank value means nothing new is known, and must not wipe what is stored.
        if (it.value().trimmed().isEmpty())
            continue;
        QString value = it.value();
        if (it.key() == QLatin1String("notes")) {
            // Keeps the same notes from being added again on a second run. It is a plain substring
            // test, so "Call" counts as present in "Call back".
            if (notes.contains(value))
                continue;
            value = notes.isEmpty() ? value : notes + QLatin1Char('\n') + value;
        }
        // The placeholder stands for no picture, so it must not replace a real one.
        if (it.key() == QLatin1String("cimage") && value == QLatin1String("imagenotavailable.jpg"))
            continue;
        changed.insert(it.key(), value);
    }
    writer.update(recno, changed);
}

namespace {

// Follows the parents up to the row that is its own parent, pointing each row visited at its
// grandparent to shorten later searches. With the chain 3, 2, 1, 0, a search from 3 leaves 3
// pointing at 1 and returns 0.
int root(QList<int> &parent, int i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

} // namespace

// Joins rows through chains of shared keys. If rows 0 and 1 share an address and rows 1 and 2 a
// name, row 1 is put under 0, then row 2 under the root of 1, which is 0: one group of three,
// though 0 and 2 have nothing in common.
QList<QList<qint64>> ContactDuplicates::groups(store::DataView &view)
{
    const StoredContacts stored(view);
    const QList<QVariantMap> &rows = stored.rows();
    QList<int> parent(rows.size());
    std::iota(parent.begin(), parent.end(), 0);
    QHash<QString, int> seen;
    auto link = [&](const QString &key, int i) {
        if (key.isEmpty())
            return;
        const auto it = seen.constFind(key);
        if (it == seen.constEnd()) {
            seen.insert(key, i);
            return;
        }
        const int a = root(parent, it.value());
        const int b = root(parent, i);
        // The smaller index becomes the root, so a group's root is its earliest row.
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    };
    for (int i = 0; i < rows.size(); ++i) {
        const QString email = StoredContacts::emailKey(rows[i].value(QStringLiteral("email")).toString());
        // Both kinds of key live in one hash; the prefixes "e:" and "n:" stop an address from
        // meeting a name with the same text.
        if (!email.isEmpty())
            link(QStringLiteral("e:") + email, i);
        const QString name = StoredContacts::nameKey(rows[i].value(QStringLiteral("fname")).toString(),
            rows[i].value(QStringLiteral("lname")).toString());
        if (!name.isEmpty())
            link(QStringLiteral("n:") + name, i);
    }
    QHash<int, int> groupOf;
    QList<QList<qint64>> all;
    // Walking the rows in order puts the groups in the order of their first members and the record
    // numbers in row order, so the first number, the one merge() keeps, is the earliest row.
    for (int i = 0; i < rows.size(); ++i) {
        const int r = root(parent, i);
        if (!groupOf.contains(r)) {
            groupOf.insert(r, int(all.size()));
            all.append(QList<qint64>());
        }
        all[groupOf.value(r)] << rows[i].value(QStringLiteral("recno")).toLongLong();
    }
    // Each row without a partner has made a group of one, which is no duplicate.
    all.erase(std::remove_if(all.begin(), all.end(), [](const QList<qint64> &g) { return g.size() < 2; }),
        all.end());
    return all;
}

QList<ContactDuplicates::Field> ContactDuplicates::fields(store::DataView &view, const QList<qint64> &group)
{
    const StoredContacts stored(view);
    QList<Field> result;
    for (const QString &field : ContactCard::fields()) {
        Field f { field, {} };
        // The outer loop follows the group, not the table, so the values stand in group order and
        // the first comes from the earliest member that has one. merged() takes it as the default.
        for (qint64 recno : group) {
            for (const QVariantMap &row : stored.rows()) {
                if (row.value(QStringLiteral("recno")).toLongLong() != recno)
                    continue;
                const QString value = row.value(field).toString();
                const bool placeholder
                    = field == QLatin1String("cimage") && value == QLatin1String("imagenotavailable.jpg");
                // Compares exactly, so "Ann" and "ANN" are both offered as choices; merged() later
                // treats them as equal.
                if (!value.trimmed().isEmpty() && !placeholder && !f.values.contains(value))
                    f.values << value;
            }
        }
        // A field nobody filled is still added, with no values, so that merged() gives it an
        // entry.
        result << f;
    }
    return result;
}

QString ContactDuplicates::caption(const QString &field)
{
    static const QHash<QString, QString> captions = { { QStringLiteral("fname"), QObject::tr("First Name") },
        { QStringLiteral("lname"), QObject::tr("Last Name") },
        { QStringLiteral("email"), QObject::tr("E-mail") },
        { QStringLiteral("hphone"), QObject::tr("Home Phone") },
        { QStringLiteral("cophone"), QObject::tr("Work Phone") },
        { QStringLiteral("cellphone"), QObject::tr("Cell Phone") },
        { QStringLiteral("fax"), QObject::tr("Fax") }, { QStringLiteral("address"), QObject::tr("Address") },
        { QStringLiteral("notes"), QObject::tr("Notes") },
        { QStringLiteral("interest"), QObject::tr("Interest") },
        { QStringLiteral("birthday"), QObject::tr("Birthday") },
        { QStringLiteral("cimage"), QObject::tr("Picture") } };
    // A field without a caption is shown under its own name.
    return captions.value(field, field);
}

namespace {

// A value as the person reads it: "ÉLODIE" says what "elodie" says, and is not kept twice.
QString folded(const QString &value)
{
    QString out;
    // Form D splits an accented letter into the letter and its mark, so the mark can be dropped by
    // itself.
    for (const QChar c : value.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toCaseFolded();
    }
    return out.simplified();
}

} // namespace

QHash<QString, QString> ContactDuplicates::merged(
    const QList<Field> &fields, const QHash<QString, QString> &chosen)
{
    QHash<QString, QString> values;
    QStringList also;
    for (const Field &f : fields) {
        // A choice counts even when it is empty; without one the first value is taken, or an empty
        // text if there is none.
        const QString value = chosen.contains(f.field) ? chosen.value(f.field) : f.values.value(0);
        values.insert(f.field, value);
        for (const QString &other : f.values) {
            // A value the choice holds whole ("all of them, one below the other") is not lost.
            if (folded(other) == folded(value)
                || (ContactCard::isMultiLine(f.field) && value.contains(other)))
                continue;
            // A second home phone "777" becomes "Also: 777 (Home Phone)". Breaks turn into " / "
            // so that each value left out takes one line.
            also << QObject::tr("Also: %1 (%2)")
                        .arg(QString(other).replace(QLatin1Char('\n'), QStringLiteral(" / ")),
                            caption(f.field));
        }
    }
    // Has to follow the loop: the loop's own insert for "notes" would overwrite lines added
    // earlier.
    if (!also.isEmpty())
        values.insert(QStringLiteral("notes"),
            joinFilled({ values.value(QStringLiteral("notes")), also.join(QLatin1Char('\n')) },
                QStringLiteral("\n")));
    return values;
}

QString ContactDuplicates::mergedText(const QHash<QString, QString> &values)
{
    QStringList lines;
    for (const QString &field : ContactCard::fields()) {
        const QString value = values.value(field);
        // Continuation lines are indented, so that they are not taken for the next field.
        if (!value.trimmed().isEmpty())
            lines << QStringLiteral("%1: %2").arg(
                caption(field), QString(value).replace(QLatin1Char('\n'), QStringLiteral("\n    ")));
    }
    return lines.join(QLatin1Char('\n'));
}

qint64 ContactDuplicates::merge(
    store::DataView &view, const QList<qint64> &group, const QHash<QString, QString> &chosen)
{
    // With fewer than two records nothing is written: a single one is returned as the record kept,
    // and an empty group gives 0.
    if (group.size() < 2)
        return group.value(0);
    const QList<Field> all = fields(view, group);
    const StoredContacts stored(view);
    // The merged contact is ticked if any member was, so merging does not drop anyone from the
    // selection.
    bool ticked = false;
    for (const QVariantMap &row : stored.rows()) {
        if (group.contains(row.value(QStringLiteral("recno")).toLongLong())
            && row.value(QStringLiteral("newsletter")).toBool())
            ticked = true;
    }
    QHash<QString, QVariant> merged;
    // The class name is needed because the local `merged` hides the method.
    const QHash<QString, QString> values = ContactDuplicates::merged(all, chosen);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        merged.insert(it.key(), it.value());
    // Puts back the placeholder that fields() left out, so a contact without a picture is stored
    // with it.
    if (merged.value(QStringLiteral("cimage")).toString().isEmpty())
        merged.insert(QStringLiteral("cimage"), QStringLiteral("imagenotavailable.jpg"));
    merged.insert(QStringLiteral("newsletter"), ticked);
    const qint64 kept = group.first();
    store::RowWriter writer(view.dataFolder(), QStringLiteral("contacts"), view.settings().lockRetries);
    // The update of the kept record and the deletions of the others share one begin() and
    // commit(), as the values of the others now live only in the kept record.
    writer.begin();
    writer.update(kept, merged);
    for (qint64 recno : group.mid(1))
        writer.update(recno, { { QStringLiteral("deleted"), true } });
    writer.commit();
    // Comes after the commit, so that a listener rereading the table finds the merged contact.
    store::ChangeNotifier::instance().notify(QStringLiteral("contacts"));
    return kept;
}

} // namespace contacts
