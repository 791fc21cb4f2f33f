/*
 * Keeps each send run in an SQLite file: one outboxrun row per run and one outbox row per contact,
 * tied by runid. A run begins in startRun(), has its contacts marked singly or in bulk, and ends
 * in finish(), which also clears out old runs; reopen() puts it back in progress. Once the file is
 * open, changes pass through attempt(), which turns a thrown StoreError into a returned Failure,
 * so a write that opens a transaction rolls back and rethrows. The reads use m_file directly and
 * answer an error with an empty result.
 */
#include "Outbox.h"

#include "RecordFile.h"
#include "StoreError.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace mail {

namespace {

QString now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

QString recordJson(const QVariantHash &record)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantHash(record)).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON object gives an empty record. Values come back in JSON's types: a date
// stored by recordJson() returns as a string.
QVariantHash recordOf(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object().toVariantHash();
}

} // namespace

QString Outbox::fileName(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("outbox.db"));
}

Outbox::Outbox(const QString &dataFolder, Sync sync)
{
    try {
        // WAL with full syncs: a committed state survives a power cut, and readers never block the run.
        m_file = std::make_unique<store::RecordFile>(fileName(dataFolder),
            sync == Sync::Full ? store::RecordFile::Sync::Full : store::RecordFile::Sync::Off, lockWaitMs);
        // A run reads and writes one contact's entry at a time: a small page cache holds the tree's upper
        // pages, where SQLite's default of 2 MB would fill, over a long run, with the entries of contacts
        // already done (the system's file cache keeps the file itself).
        m_file->exec(QStringLiteral("PRAGMA cache_size=-256"));
        // Without a given runid SQLite takes the highest one plus 1. prune() spares the newest
        // runs, so ids keep rising and the highest is the latest run.
        m_file->exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS outboxrun (runid INTEGER PRIMARY KEY, started TEXT, "
                           "subject TEXT, body TEXT, whichpage TEXT, extraimages TEXT, swhatbackcolor TEXT, "
                           "tborder TEXT, finished INTEGER DEFAULT 0, dismissed INTEGER DEFAULT 0)"));
        // The key allows one entry per row number in a run; a duplicate in startRun() fails the
        // insert and with it the whole run.
        m_file->exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS outbox (runid INTEGER, row INTEGER, recno INTEGER, "
                           "name TEXT, address TEXT, state TEXT, reason TEXT, stamp TEXT, messageid TEXT, "
                           "record TEXT, PRIMARY KEY (runid, row))"));
        // The table above is created without the edition column, so a new file gets it here as
        // well.
        addEditionColumn();
    } catch (const store::StoreError &refused) { // a planted link, a folder that cannot be written, ...
        // Dropping the file makes isOpen() false even when only a later step failed; attempt()
        // then answers with the failure kept here.
        m_file.reset();
        m_openFailure = store::Failure::of(refused);
    }
}

// Files written before editions were kept get the column; their runs keep it empty.
void Outbox::addEditionColumn()
{
    if (m_file->exec(QStringLiteral("SELECT 1 FROM pragma_table_info('outboxrun') WHERE name = 'edition'"))
            .isEmpty())
        m_file->exec(QStringLiteral("ALTER TABLE outboxrun ADD COLUMN edition TEXT"));
}

Outbox::~Outbox() = default;

// Returns the open failure without calling `write` when there is no file. Only StoreError is
// caught; any other exception reaches the caller.
store::Failure Outbox::attempt(const std::function<void(store::RecordFile &)> &write)
{
    if (!m_file)
        return m_openFailure;
    try {
        write(*m_file);
        return store::Failure::none();
    } catch (const store::StoreError &error) {
        return store::Failure::of(error);
    }
}

// These names are stored in the file, and prune() spells three of them out in its SQL: change one
// and both the stored rows and that query must follow.
QString Outbox::stateName(SendState state)
{
    switch (state) {
    case SendState::Waiting:
        return QStringLiteral("waiting");
    case SendState::Sending:
        return QStringLiteral("sending");
    case SendState::Sent:
        return QStringLiteral("sent");
    case SendState::Failed:
        return QStringLiteral("failed");
    case SendState::NotSent:
        return QStringLiteral("not sent");
    }
    return {};
}

SendState Outbox::stateFromName(const QString &name)
{
    // Waiting is not tried, being the answer for its own name and for unknown text. An entry with
    // an unknown state is thus counted as not sent, never as sent.
    for (SendState state : { SendState::Sending, SendState::Sent, SendState::Failed, SendState::NotSent }) {
        if (stateName(state) == name)
            return state;
    }
    return SendState::Waiting;
}

Outbox::Started Outbox::startRun(const Run &run, const QList<Entry> &entries)
{
    Started started;
    started.failure = attempt([&](store::RecordFile &file) {
        file.begin();
        try {
            const QString edition = run.edition.isEmpty()
                ? QString()
                : QString::fromUtf8(QJsonDocument(run.edition).toJson(QJsonDocument::Compact));
            QVariantList values;
            for (const QString &value : { now(), run.subject, run.body, run.whichpage, run.extraimages,
                     run.swhatbackcolor, run.tborder, edition })
                values << value;
            file.exec(QStringLiteral("INSERT INTO outboxrun (started, subject, body, whichpage, extraimages, "
                                     "swhatbackcolor, tborder, edition) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                values);
            // Read before the entries go in, since each of those inserts changes the last id.
            const qint64 id = file.lastInsertId();
            // The state, reason, stamp and messageId of the given entries are ignored; each starts
            // as waiting with a new stamp.
            for (const Entry &entry : entries)
                file.exec(
                    QStringLiteral("INSERT INTO outbox (runid, row, recno, name, address, state, reason, "
                                   "stamp, messageid, record) VALUES (?, ?, ?, ?, ?, ?, '', ?, '', ?)"),
                    { id, entry.row, entry.recno, entry.name, entry.address, stateName(SendState::Waiting),
                        now(), recordJson(entry.record) });
            file.commit();
            // Set only after the commit, so a rolled-back run leaves the id at 0.
            started.id = id;
        } catch (const store::StoreError &) {
            file.rollback();
            // attempt() needs the exception to report the failure; swallowed here, it would look
            // like success.
            throw;
        }
    });
    return started;
}

// Replaces all four fields, so a call without a reason or Message-ID clears the old ones. A run or
// row that does not exist changes nothing, which SQL does not treat as an error.
void Outbox::markIn(store::RecordFile &file, qint64 run, int row, SendState state, const QString &reason,
    const QByteArray &messageId)
{
    file.exec(
        QStringLiteral("UPDATE outbox SET state = ?, reason = ?, stamp = ?, messageid = ? WHERE runid = ? "
                       "AND row = ?"),
        { stateName(state), reason, now(), QString::fromLatin1(messageId), run, row });
}

store::Failure Outbox::mark(
    qint64 run, int row, SendState state, const QString &reason, const QByteArray &messageId)
{
    return attempt([&](store::RecordFile &file) { markIn(file, run, row, state, reason, messageId); });
}

store::Failure Outbox::markMany(qint64 run, const QList<int> &rows, SendState state, const QString &reason)
{
    return attempt([&](store::RecordFile &file) {
        file.begin();
        try {
            for (int row : rows)
                markIn(file, run, row, state, reason, {});
            file.commit();
        } catch (const store::StoreError &) {
            file.rollback();
            throw;
        }
    });
}

store::Failure Outbox::finish(qint64 run)
{
    return attempt([&](store::RecordFile &file) {
        file.exec(QStringLiteral("UPDATE outboxrun SET finished = 1 WHERE runid = ?"), { run });
        // Runs after the flag is already saved: an error here is returned, yet the run stays
        // finished.
        prune(file);
    });
}

// About a kilobyte a contact a run: the newest runs are kept, and every run that still has contacts to
// reach; the rest go, in one transaction.
void Outbox::prune(store::RecordFile &file)
{
    // With keptRuns at 20 and runs 1 to 25, the newest are 6 to 25, and 1 to 5 may go. If run 3
    // still has a 'not sent' contact, only 1, 2, 4 and 5 are dropped. Failed contacts do not hold
    // a run back.
    const QString dropped = QStringLiteral(
        "SELECT runid FROM outboxrun r WHERE runid NOT IN (SELECT runid FROM outboxrun ORDER BY runid DESC "
        "LIMIT %1) AND NOT EXISTS (SELECT 1 FROM outbox o WHERE o.runid = r.runid AND o.state IN "
        "('waiting', 'sending', 'not sent'))")
                                .arg(keptRuns);
    file.begin();
    try {
        // Entries go first, as the query finds the runs through outboxrun; with those rows gone,
        // the entries would be left behind. The second delete still finds the same runs, because
        // no dropped run had an open entry.
        file.exec(QStringLiteral("DELETE FROM outbox WHERE runid IN (%1)").arg(dropped));
        file.exec(QStringLiteral("DELETE FROM outboxrun WHERE runid IN (%1)").arg(dropped));
        file.commit();
    } catch (const store::StoreError &) {
        file.rollback();
        throw;
    }
}

store::Failure Outbox::dismiss(qint64 run)
{
    return attempt([&](store::RecordFile &file) {
        file.exec(QStringLiteral("UPDATE outboxrun SET dismissed = 1 WHERE runid = ?"), { run });
    });
}

store::Failure Outbox::reopen(qint64 run)
{
    return attempt([&](store::RecordFile &file) {
        file.exec(
            QStringLiteral("UPDATE outboxrun SET finished = 0, dismissed = 0 WHERE runid = ?"), { run });
    });
}

// Adds to the counts, so `run` must come with zeros and its id set. Errors pass to the caller.
// With 8 sent, 1 failed, 2 waiting and 1 not sent, total is 12 and notSent 3.
void Outbox::fillCounts(Run &run)
{
    const QList<QVariantList> counts = m_file->exec(
        QStringLiteral("SELECT state, count(*) FROM outbox WHERE runid = ? GROUP BY state"), { run.id });
    for (const QVariantList &count : counts) {
        const int n = count[1].toInt();
        run.total += n;
        switch (stateFromName(count[0].toString())) {
        case SendState::Sent:
            run.sent += n;
            break;
        case SendState::Failed:
            run.failed += n;
            break;
        default:
            run.notSent += n;
        }
    }
}

// A file that cannot be read gives no run and no entries: the windows then offer nothing to resume.
Outbox::Run Outbox::run(qint64 id)
{
    Run run;
    if (!m_file)
        return run;
    try {
        const QList<QVariantList> found = m_file->exec(
            QStringLiteral("SELECT runid, started, subject, body, whichpage, extraimages, swhatbackcolor, "
                           "tborder, finished, dismissed, edition FROM outboxrun WHERE runid = ?"),
            { id });
        if (found.isEmpty())
            return run;
        const QVariantList &r = found.first();
        run.id = r[0].toLongLong();
        run.started = r[1].toString();
        run.subject = r[2].toString();
        run.body = r[3].toString();
        run.whichpage = r[4].toString();
        run.extraimages = r[5].toString();
        run.swhatbackcolor = r[6].toString();
        run.tborder = r[7].toString();
        run.finished = r[8].toBool();
        run.dismissed = r[9].toBool();
        run.edition = QJsonDocument::fromJson(r[10].toString().toUtf8()).object();
        fillCounts(run);
    } catch (const store::StoreError &) {
        return Run();
    }
    return run;
}

Outbox::Run Outbox::lastRun()
{
    if (!m_file)
        return {};
    qint64 id = 0;
    try {
        const QList<QVariantList> last = m_file->exec(QStringLiteral("SELECT max(runid) FROM outboxrun"));
        // max() over an empty table gives one row holding null, which becomes 0.
        id = last.isEmpty() ? 0 : last.first().value(0).toLongLong();
    } catch (const store::StoreError &) {
        return {};
    }
    return id > 0 ? run(id) : Run();
}

QList<Outbox::Entry> Outbox::entries(qint64 run, const QList<SendState> &states)
{
    QList<Entry> out;
    if (!m_file)
        return out;
    QList<QVariantList> rows;
    try {
        // States are filtered after the read, so an unknown name matches Waiting here too.
        rows = m_file->exec(
            QStringLiteral("SELECT row, recno, name, address, state, reason, stamp, messageid, record FROM "
                           "outbox WHERE runid = ? ORDER BY row"),
            { run });
    } catch (const store::StoreError &) {
        return out;
    }
    for (const QVariantList &r : std::as_const(rows)) {
        Entry entry;
        entry.row = r[0].toInt();
        entry.recno = r[1].toLongLong();
        entry.name = r[2].toString();
        entry.address = r[3].toString();
        entry.state = stateFromName(r[4].toString());
        entry.reason = r[5].toString();
        entry.stamp = r[6].toString();
        entry.messageId = r[7].toString();
        if (!states.isEmpty() && !states.contains(entry.state))
            continue;
        entry.record = recordOf(r[8].toString());
        out.append(entry);
    }
    return out;
}

} // namespace mail
