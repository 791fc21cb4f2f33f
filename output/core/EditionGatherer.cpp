#include "EditionGatherer.h"

#include "Personalisation.h"

#include "DataView.h"
#include "Scratch.h"
#include "StoreError.h"

namespace output {

namespace {

const QString newsletterTable = QStringLiteral("newsletter");

QVariantHash recordAt(const store::Table &table, qint64 recno)
{
    QVariantHash record;
    for (const QString &field : table.def().fieldNames())
        record.insert(field, table.valueAt(recno, field));
    return record;
}

store::Table &ensureOpen(store::DataView &view, const QString &name)
{
    if (store::Table *table = view.table(name))
        return *table;
    return view.open(name);
}

QString contactName(const QVariantHash &row)
{
    return (row.value(QStringLiteral("fname")).toString().trimmed() + u' '
        + row.value(QStringLiteral("lname")).toString().trimmed())
        .trimmed();
}

// Opening a table makes it current: whatever a gather opens, the caller's table stays current.
class KeepCurrent
{
public:
    explicit KeepCurrent(store::DataView &view)
        : m_view(view)
        , m_name(view.currentName())
    {
    }
    ~KeepCurrent()
    {
        if (!m_name.isEmpty() && m_view.isOpen(m_name))
            m_view.select(m_name);
    }
    KeepCurrent(const KeepCurrent &) = delete;
    KeepCurrent &operator=(const KeepCurrent &) = delete;

private:
    store::DataView &m_view;
    QString m_name;
};

} // namespace

EditionGatherer::EditionGatherer(store::DataView &view)
    : m_view(view)
{
}

// Setting the newsletter record again stores the editor's pending edits, which the pages then read.
void EditionGatherer::storeNewsletter()
{
    store::Table &newsletter = ensureOpen(m_view, newsletterTable);
    if (!newsletter.hasCurrent())
        newsletter.first();
    if (!newsletter.setAgain())
        newsletter.throwIfStoreFailed(); // a refused store ends the run before anything is made
}

void EditionGatherer::readShared(Edition &edition)
{
    store::Table &newsletter = ensureOpen(m_view, newsletterTable);
    if (!newsletter.recnos().isEmpty())
        edition.newsletter = recordAt(newsletter, newsletter.recnos().first());
    for (int i = 0; i < 3; ++i) {
        store::Table &titles = ensureOpen(m_view, QStringLiteral("sidetitle") + QString::number(i + 1));
        edition.sideTitles[i] = titles.hasCurrent() ? titles.text(QStringLiteral("title1")) : QString();
    }
    store::Table &userdata = ensureOpen(m_view, QStringLiteral("userdata"));
    if (!userdata.recnos().isEmpty())
        edition.returnAddress
            = userdata.valueAt(userdata.recnos().first(), QStringLiteral("address1")).toString();
}

// Each scratch row is known by the contact record it was copied from, as the build told it.
QList<EditionRecipient> EditionGatherer::readRecipients(
    const QString &scratchTable, const store::ScratchRows &rows)
{
    store::Table &selection = m_view[scratchTable];
    selection.takeFailure();
    QList<EditionRecipient> recipients;
    int row = 0;
    for (qint64 recno : selection.recnos()) {
        EditionRecipient recipient;
        recipient.row = ++row;
        recipient.recno = rows.contactOf(recno);
        recipient.record = recordAt(selection, recno);
        recipient.name = contactName(recipient.record);
        recipient.address = recipient.record.value(QStringLiteral("email")).toString().trimmed();
        recipients.append(recipient);
    }
    // Pages from a read that stopped on a damaged file would leave people out: none are made.
    if (const QString failure = selection.takeFailure(); !failure.isEmpty())
        throw store::StoreError(failure, selection.fileName());
    return recipients;
}

Edition EditionGatherer::forMail(const DesignSettings &design, const QString &subject, const QString &message)
{
    KeepCurrent keep(m_view);
    Edition edition;
    edition.design = design;
    edition.subject = subject;
    edition.message = message;
    // The main text as typed: the ticks and the text go into the selection before the edits are stored.
    const QString mainText = ensureOpen(m_view, newsletterTable).text(QStringLiteral("memo1"));
    const store::ScratchRows rows = buildScratchRows(m_view, QStringLiteral("tcontacts2"), mainText, true);
    storeNewsletter();
    edition.recipients = readRecipients(QStringLiteral("tcontacts2"), rows);
    if (!edition.recipients.isEmpty()) { // tcontacts holds a contact's row, as the reports expect
        m_view[QStringLiteral("tcontacts2")].last();
        store::refillOneRecord(m_view, QStringLiteral("tcontacts"), QStringLiteral("tcontacts2"));
    }
    readShared(edition);
    return edition;
}

Edition EditionGatherer::forContactPrint(const DesignSettings &design)
{
    KeepCurrent keep(m_view);
    // The window reads what is stored: values its view read earlier may have been changed since.
    for (const QString name : { "sidetitle1", "sidetitle2", "sidetitle3", "userdata" }) {
        if (store::Table *table = m_view.table(name))
            table->refresh();
    }
    store::Table &newsletter = ensureOpen(m_view, newsletterTable);
    newsletter.refresh();
    const QString mainText = newsletter.recnos().isEmpty()
        ? QString()
        : newsletter.valueAt(newsletter.recnos().first(), QStringLiteral("memo1")).toString();
    Edition edition;
    edition.design = design;
    const store::ScratchRows rows = buildScratchRows(m_view, QStringLiteral("tcontacts"), mainText, true);
    edition.recipients = readRecipients(QStringLiteral("tcontacts"), rows);
    readShared(edition);
    return edition;
}

Edition EditionGatherer::forNewsletter(const DesignSettings &design)
{
    KeepCurrent keep(m_view);
    Edition edition;
    edition.design = design;
    storeNewsletter();
    readShared(edition);
    return edition;
}

} // namespace output
