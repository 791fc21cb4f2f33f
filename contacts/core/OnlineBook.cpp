/*
 * Turns the cards of a CardDAV book into import entries or update items, and stores what was
 * chosen. A first import goes from fetchAll() to entries(); an update goes from fetchChanges() to
 * plan(), which sets a default `take` on its items, and then to apply(). Cards are matched to
 * contacts by href, and the ETag stored with a contact decides whether its card is fetched again.
 * The cards are parsed together during the fetch where the reader allows it, and otherwise later,
 * in entries() or plan().
 */
#include "OnlineBook.h"

#include "RowWriter.h"
#include "VCardReader.h"

#include <QObject>
#include <QSet>

namespace contacts {

namespace {

// Calls `take` with each line of a card (without its line end) until it returns true.
template <typename Take> bool anyLine(const QByteArray &data, Take take)
{
    // "a\r\nb" gives "a" and "b": a last line without a line end counts, and a line end at the
    // very end adds no empty line.
    for (qsizetype from = 0; from < data.size();) {
        qsizetype end = data.indexOf('\n', from);
        if (end < 0)
            end = data.size();
        QByteArrayView line(data.constData() + from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        if (take(line))
            return true;
        from = end + 1;
    }
    return false;
}

bool startsWithName(QByteArrayView line, const char *name)
{
    const auto size = qsizetype(qstrlen(name));
    // The size is tested first because a view has no terminating zero to stop the comparison. Case
    // is ignored.
    return line.size() >= size && qstrnicmp(line.constData(), name, size) == 0;
}

// Looked up in the card's bytes, without first making text of the whole card.
QString uidOf(const QByteArray &data)
{
    QString uid;
    anyLine(data, [&uid](QByteArrayView line) {
        if (!startsWithName(line, "UID"))
            return false;
        // The value starts after the colon, not right after the name, since parameters may stand
        // between: "UID;VALUE=text:42" gives "42".
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            return false;
        uid = QString::fromUtf8(line.sliced(colon + 1)).trimmed();
        return true;
    });
    return uid;
}

// Phones keep their groups as cards of their own ("KIND:group", or Apple's X-ADDRESSBOOKSERVER-KIND);
// they are not people.
bool isGroup(const QByteArray &data)
{
    return anyLine(data, [](QByteArrayView line) {
        // The prefix is 20 characters long, so "X-ADDRESSBOOKSERVER-KIND:group" goes on as
        // "KIND:group" and both spellings share the test below.
        if (startsWithName(line, "X-ADDRESSBOOKSERVER-"))
            line = line.sliced(20);
        if (!startsWithName(line, "KIND:"))
            return false;
        const QByteArray value = line.sliced(5).trimmed().toByteArray();
        return value.compare("group", Qt::CaseInsensitive) == 0;
    });
}

QHash<QString, QString> originOf(const QString &book, const DavCard &card)
{
    // The keys are column names of `contacts`; linked() finds the contact again by the book and
    // href written here.
    return { { QStringLiteral("davbook"), book }, { QStringLiteral("davhref"), card.href },
        { QStringLiteral("davuid"), uidOf(card.data) }, { QStringLiteral("davetag"), card.etag } };
}

ImportEntry refused(const DavCard &card, const QString &why)
{
    ImportEntry e;
    // A refused card has no name to show, so the last part of its href stands in: "/book/ab12.vcf"
    // is listed as "ab12.vcf". plan() takes the first entry of `problems` as the item's problem.
    e.card.setValue(QStringLiteral("lname"), card.href.section(u'/', -1));
    e.card.problems << why;
    e.action = ImportAction::Skip;
    e.onlySkip = true;
    return e;
}

// The cards (no groups among them) read as one file, which the reader reads in pieces side by side;
// nullopt when the reader refuses that, because one of them cannot be read.
std::optional<QList<ContactCard>> readAsOneFile(const QList<DavCard> &cards, const QList<int> &which)
{
    // An empty list, not nullopt: with nothing to read the callers go the way of success.
    if (which.isEmpty())
        return QList<ContactCard>();
    QByteArray whole;
    for (int i : which) {
        whole += cards[i].data;
        // Without a line end here the last line of one card would run into the first line of the
        // next.
        if (!whole.endsWith('\n'))
            whole += "\r\n";
    }
    CardsRead all = VCardReader::read(whole);
    // The callers take contact k for card which[k]. One card holding two contacts would shift all
    // that follow, so a count that differs discards the whole result.
    if (!all.ok() || all.cards.size() != which.size())
        return std::nullopt;
    return std::move(all.cards);
}

} // namespace

void OnlineBook::prepare(QList<DavCard> &cards)
{
    // Positions in `cards`, since the groups left out make the reader's numbering differ: with a
    // group at 1, people is 0, 2, 3 and contact 1 belongs to card 2.
    QList<int> people;
    for (int i = 0; i < cards.size(); ++i) {
        if (!isGroup(cards[i].data))
            people << i;
    }
    // On a refusal no card is marked as read; entries() and plan() see the null `read` and parse
    // the cards themselves.
    if (const std::optional<QList<ContactCard>> read = readAsOneFile(cards, people)) {
        for (int k = 0; k < people.size(); ++k)
            cards[people[k]].read = std::make_shared<const ContactCard>(read->at(k));
    }
}

OnlineBook::CardRead OnlineBook::read(const DavCard &card)
{
    // Tested before parsing, so that a group gets its own explanation and never comes out as a
    // person.
    if (isGroup(card.data))
        return { std::nullopt,
            { QObject::tr("A group of contacts on the server, not a person: left out."), card.href } };
    const CardsRead read = VCardReader::read(card.data);
    if (!read.ok() || read.cards.size() != 1)
        return { std::nullopt,
            { QObject::tr("This card could not be read and is left out: %1")
                    .arg(read.ok() ? QObject::tr("it holds more than one contact.") : read.failure.sentence),
                card.href } };
    return { read.cards.first(), {} };
}

OnlineFetch OnlineBook::fetchAll(
    const DavAccount &account, const DavBook &book, const std::atomic<bool> *cancel, const Progress &progress)
{
    OnlineFetch result;
    result.book = book;
    CardDavClient client(account, cancel);
    result.changes = client.list(book);
    QStringList hrefs;
    for (const DavCardRef &ref : std::as_const(result.changes.present))
        hrefs << ref.href;
    // After a failed listing there is nothing reliable to fetch. `progress` may be an empty
    // function, so it is tested before the call that announces the total.
    if (!client.failed()) {
        if (progress)
            progress(0, int(hrefs.size()));
        result.cards = client.fetch(book.url, hrefs, progress, 100, &OnlineBook::prepare);
    }
    // Taken last, so that it covers both the listing and the fetch. Ask ok() before using the
    // result: plan() counts an href missing from a full list as deleted.
    result.failure = client.failure();
    return result;
}

OnlineFetch OnlineBook::fetchChanges(const DavAccount &account, const DavBook &book, const QString &token,
    const QHash<QString, QString> &stored, const std::atomic<bool> *cancel, const Progress &progress)
{
    OnlineFetch result;
    result.book = book;
    CardDavClient client(account, cancel);
    result.changes = client.changes(book, token);
    QStringList hrefs;
    for (const DavCardRef &ref : std::as_const(result.changes.present)) {
        // With a:1 and b:2 stored and a:1, b:3, c:1 on the server, b and c are fetched. An href
        // not stored gives an empty string, which differs from the ETag of a new card.
        if (stored.value(ref.href) != ref.etag)
            hrefs << ref.href;
    }
    if (!client.failed()) {
        if (progress)
            progress(0, int(hrefs.size()));
        result.cards = client.fetch(book.url, hrefs, progress, 100, &OnlineBook::prepare);
    }
    result.failure = client.failure();
    return result;
}

// Works with positions in `cards` throughout. Say card 0 is a group, 1 and 3 are readable and 2 is
// not: `people` is 1, 2, 3, `from` becomes 1, 3, and the result is the entries of cards 1 and 3
// followed by the refused cards 0 and 2.
QList<ImportEntry> OnlineBook::entries(
    store::DataView &view, const QString &book, const QList<DavCard> &cards)
{
    QList<ImportEntry> unreadable;
    QList<int> people;
    QList<int> unread;
    for (int i = 0; i < cards.size(); ++i) {
        if (isGroup(cards[i].data)) {
            unreadable << refused(
                cards[i], QObject::tr("A group of contacts on the server, not a person: left out."));
            continue;
        }
        people << i;
        if (!cards[i].read)
            unread << i;
    }
    // Cards not read during the fetch are read now: together, or, when the reader refuses that, each by
    // itself, so that the one refused is told and left out.
    QList<std::shared_ptr<const ContactCard>> read(cards.size());
    // One slot for each card, null until it is read; the slots of groups and refused cards stay
    // null and are passed over below.
    for (int i : std::as_const(people))
        read[i] = cards[i].read;
    if (const std::optional<QList<ContactCard>> all = readAsOneFile(cards, unread)) {
        for (int k = 0; k < unread.size(); ++k)
            read[unread[k]] = std::make_shared<const ContactCard>(all->at(k));
    } else {
        for (int i : std::as_const(unread)) {
            CardRead one = OnlineBook::read(cards[i]);
            if (one.card)
                read[i] = std::make_shared<const ContactCard>(std::move(*one.card));
            else
                unreadable << refused(cards[i], one.failure.sentence);
        }
    }
    QList<ContactCard> readable;
    QList<int> from;
    for (int i : std::as_const(people)) {
        if (read[i]) {
            readable << *read[i];
            from << i;
        }
    }
    // The reader's line number refers to the joined text, which nobody sees; the 1-based place of
    // the card among those fetched replaces it.
    for (int i = 0; i < readable.size(); ++i)
        readable[i].line = from[i] + 1;
    QList<ImportEntry> entries = ContactImport::entries(view, readable);
    // Relies on ContactImport::entries() giving one entry for each contact, in the same order.
    for (int i = 0; i < entries.size(); ++i)
        entries[i].origin = originOf(book, cards[from[i]]);
    // The refused ones come last, so that the positions used for `from` above still hold.
    return entries + unreadable;
}

// Cards whose href is linked here become Changed or Both, the other cards New, and linked contacts
// gone from the server Deleted. `take` starts as true only where nothing made here can be lost: a
// readable Changed card, or a New one that the duplicate check wants to add.
QList<UpdateItem> OnlineBook::plan(store::DataView &view, const QString &book, const OnlineFetch &fetched)
{
    const QHash<QString, LinkedContact> here = OnlineContacts::linked(view, book);
    QList<UpdateItem> items;
    QList<DavCard> fresh;
    for (const DavCard &card : fetched.cards) {
        if (!here.contains(card.href)) {
            fresh << card;
            continue;
        }
        UpdateItem item;
        item.local = here.value(card.href);
        // Both sides changed when the values stored here no longer match the digest made when they
        // were last taken from the server.
        item.kind = item.local.changedHere() ? UpdateItem::Kind::Both : UpdateItem::Kind::Changed;
        // Uses what prepare() parsed during the fetch, and parses only the cards it had to leave
        // unread.
        const CardRead read = card.read ? CardRead { *card.read, {} } : OnlineBook::read(card);
        if (read.card) {
            item.entry.card = *read.card;
            item.take = item.kind == UpdateItem::Kind::Changed;
        } else {
            item.problem = read.failure.sentence;
        }
        // Set for an unreadable card too, since apply() takes the ETag from here when the contact
        // is kept.
        item.entry.origin = originOf(book, card);
        // Points the entry at the contact already linked, so that it is updated in place and not
        // added a second time.
        item.entry.duplicateOf = item.local.recno;
        item.entry.replace = true;
        item.entry.action = ImportAction::Update;
        items << item;
    }
    for (const ImportEntry &e : entries(view, book, fresh)) {
        UpdateItem item;
        item.kind = UpdateItem::Kind::New;
        item.entry = e;
        // An entry that the duplicate check gave another action is listed but waits for a choice.
        item.take = e.action == ImportAction::Add;
        if (e.onlySkip)
            item.problem = e.card.problems.value(0);
        items << item;
    }
    // A set, because an href may be both reported as removed and missing from the full list, and
    // must give one item only.
    QSet<QString> gone(fetched.changes.removed.cbegin(), fetched.changes.removed.cend());
    // Only a full list says something by leaving an href out. With a, b and c linked here and a
    // and c present, b is gone; in a partial list b would merely be unchanged.
    if (fetched.changes.full) {
        QSet<QString> present;
        for (const DavCardRef &ref : fetched.changes.present)
            present.insert(ref.href);
        for (auto it = here.cbegin(); it != here.cend(); ++it) {
            if (!present.contains(it.key()))
                gone.insert(it.key());
        }
    }
    // The server may report cards that were never linked here, or whose contact is deleted or
    // unlinked by now; those need no item.
    for (const QString &href : std::as_const(gone)) {
        if (!here.contains(href))
            continue;
        UpdateItem item;
        item.kind = UpdateItem::Kind::Deleted;
        item.local = here.value(href);
        items << item; // kept unless the person says otherwise
    }
    return items;
}

// Sorts the items into entries for the import and three lists of record numbers, which are written
// by the same store step. An item with a problem is never taken, whatever its `take` says.
ImportSummary OnlineBook::apply(
    store::DataView &view, const QList<UpdateItem> &items, const OnlineAccount &account)
{
    QList<ImportEntry> entries;
    QList<qint64> deleted;
    QList<qint64> unlinked;
    QList<QPair<qint64, QString>> kept; // contacts kept as they are here: the server's version is seen
    for (const UpdateItem &item : items) {
        const bool takeable = item.problem.isEmpty();
        switch (item.kind) {
        case UpdateItem::Kind::New: {
            ImportEntry e = item.entry;
            // A New card that matches a contact already here updates that contact; a card not
            // taken still goes along as Skip.
            e.action = item.take && takeable ? (e.duplicateOf > 0 ? ImportAction::Update : ImportAction::Add)
                                             : ImportAction::Skip;
            entries << e;
            break;
        }
        case UpdateItem::Kind::Changed:
        case UpdateItem::Kind::Both:
            // A contact kept gets only the new ETag, so this server version is not fetched again.
            // Its digest stays as it was, so a change made here still shows as one when the
            // server's card changes next.
            if (item.take && takeable)
                entries << item.entry;
            else
                kept << qMakePair(item.local.recno, item.entry.origin.value(QStringLiteral("davetag")));
            break;
        // Taken means delete the contact here; not taken means keep it and cut its tie to the
        // server.
        case UpdateItem::Kind::Deleted:
            (item.take ? deleted : unlinked) << item.local.recno;
            break;
        }
    }
    ImportSummary summary = ContactImport::store(view, entries, [&](store::RowWriter &writer) {
        for (const auto &[recno, etag] : std::as_const(kept))
            writer.update(recno, { { QStringLiteral("davetag"), etag } });
        // The row is only marked; linked() selects rows that are not deleted, so the contact drops
        // out of later updates.
        for (qint64 recno : std::as_const(deleted))
            writer.update(recno, { { QStringLiteral("deleted"), true } });
        // Kept although gone from the server: from now on it lives only here.
        for (qint64 recno : std::as_const(unlinked))
            writer.update(recno,
                { { QStringLiteral("davhref"), QString() }, { QStringLiteral("davetag"), QString() },
                    { QStringLiteral("davsum"), QString() } });
    });
    // The account must not be saved after a failure: with the new sync token stored, the next
    // update would start after changes that never arrived here.
    if (!summary.ok())
        return summary;
    // These contacts were never among the entries, so the import could not count them.
    summary.skipped += int(kept.size() + unlinked.size());
    summary.deleted = int(deleted.size());
    try {
        account.save(view);
    } catch (const std::exception &) {
        // The contacts are stored; without the new token the next update compares the ETags instead.
    }
    return summary;
}

QStringList OnlineBook::differences(const QHash<QString, QString> &here, const ContactCard &server)
{
    // The captions are kept untranslated and go through tr() when a line is made. A field that is
    // not in this table, such as cimage, gives no line even when it differs.
    static const QList<QPair<QString, const char *>> captions = { { QStringLiteral("fname"),
                                                                      QT_TR_NOOP("First Name") },
        { QStringLiteral("lname"), QT_TR_NOOP("Last Name") },
        { QStringLiteral("email"), QT_TR_NOOP("E-mail") },
        { QStringLiteral("hphone"), QT_TR_NOOP("Home Phone") },
        { QStringLiteral("cophone"), QT_TR_NOOP("Work Phone") },
        { QStringLiteral("cellphone"), QT_TR_NOOP("Cell Phone") },
        { QStringLiteral("fax"), QT_TR_NOOP("Fax") }, { QStringLiteral("address"), QT_TR_NOOP("Address") },
        { QStringLiteral("birthday"), QT_TR_NOOP("Birthday") },
        { QStringLiteral("interest"), QT_TR_NOOP("Interest") },
        { QStringLiteral("notes"), QT_TR_NOOP("Notes") } };
    QStringList lines;
    // Keeps each difference on one line; the comparison itself uses the texts with their line
    // breaks.
    auto flat = [](QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral(" / ")); };
    for (const auto &[field, caption] : captions) {
        const QString mine = here.value(field);
        const QString theirs = server.stored(field);
        // All three texts go into one arg() call, so a "%1" inside a contact's own text is not
        // taken for a place to fill.
        if (mine != theirs)
            lines << QObject::tr("%1: here \u201c%2\u201d, on the server \u201c%3\u201d")
                         .arg(QObject::tr(caption), flat(mine), flat(theirs));
    }
    return lines;
}

} // namespace contacts
