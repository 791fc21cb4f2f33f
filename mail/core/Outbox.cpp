#include "Outbox.h"

#include "FileAccess.h"
#include "StoreError.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <QCoreApplication>
#include <atomic>

namespace mail {

namespace {

QString now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

QString recordJson(const QVariantHash &record)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantHash(record)).toJson(QJsonDocument::Compact));
}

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
    static QAtomicInteger<int> counter;
    m_connection = QStringLiteral("outbox-%1").arg(counter.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    const QString file = fileName(dataFolder);
    try { // a planted link would have the outbox written into another file, or outside the folder
        store::FileAccess::refuseLink(file);
    } catch (const store::StoreError &refused) {
        m_error = refused.message();
        return;
    }
    if (!store::FileAccess::makeFile(file)) {
        m_error = QCoreApplication::translate("mail", "The outbox %1 cannot be made.")
                      .arg(QDir::toNativeSeparators(file));
        return;
    }
    store::FileAccess::restrict(file);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return;
    }
    // WAL with full syncs: a committed state survives a power cut, and readers never block the run.
    m_open = exec(QStringLiteral("PRAGMA journal_mode=WAL"))
        && exec(sync == Sync::Full ? QStringLiteral("PRAGMA synchronous=FULL")
                                   : QStringLiteral("PRAGMA synchronous=OFF"))
        // A run reads and writes one contact's entry at a time: a small page cache holds the tree's
        // upper pages, where SQLite's default of 2 MB would fill, over a long run, with the entries of
        // contacts already done (the system's file cache keeps the file itself).
        && exec(QStringLiteral("PRAGMA cache_size=-256"))
        && exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS outboxrun (runid INTEGER PRIMARY KEY, started TEXT, "
                           "subject TEXT, body TEXT, whichpage TEXT, extraimages TEXT, swhatbackcolor TEXT, "
                           "tborder TEXT, finished INTEGER DEFAULT 0, dismissed INTEGER DEFAULT 0)"))
        && exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS outbox (runid INTEGER, row INTEGER, recno INTEGER, "
                           "name TEXT, address TEXT, state TEXT, reason TEXT, stamp TEXT, messageid TEXT, "
                           "record TEXT, PRIMARY KEY (runid, row))"))
        && addEditionColumn();
}

// Files written before editions were kept get the column; their runs keep it empty.
bool Outbox::addEditionColumn()
{
    QSqlQuery columns(QSqlDatabase::database(m_connection, false));
    if (!columns.exec(QStringLiteral("SELECT 1 FROM pragma_table_info('outboxrun') WHERE name = 'edition'")))
        return false;
    if (columns.next())
        return true;
    columns.finish();
    return exec(QStringLiteral("ALTER TABLE outboxrun ADD COLUMN edition TEXT"));
}

Outbox::~Outbox()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool Outbox::exec(const QString &sql, const QVariantList &binds)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(sql);
    for (const QVariant &value : binds)
        query.addBindValue(value);
    if (query.exec())
        return true;
    m_error = query.lastError().text();
    return false;
}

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
    for (SendState state : { SendState::Sending, SendState::Sent, SendState::Failed, SendState::NotSent }) {
        if (stateName(state) == name)
            return state;
    }
    return SendState::Waiting;
}

qint64 Outbox::startRun(const Run &run, const QList<Entry> &entries)
{
    if (!m_open)
        return 0;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return 0;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO outboxrun (started, subject, body, whichpage, extraimages, "
                                  "swhatbackcolor, tborder, edition) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    const QString edition = run.edition.isEmpty()
        ? QString()
        : QString::fromUtf8(QJsonDocument(run.edition).toJson(QJsonDocument::Compact));
    for (const QString &value : { now(), run.subject, run.body, run.whichpage, run.extraimages,
             run.swhatbackcolor, run.tborder, edition })
        insert.addBindValue(value);
    bool ok = insert.exec();
    const qint64 id = insert.lastInsertId().toLongLong();
    QSqlQuery row(db);
    row.prepare(QStringLiteral("INSERT INTO outbox (runid, row, recno, name, address, state, reason, stamp, "
                               "messageid, record) VALUES (?, ?, ?, ?, ?, ?, '', ?, '', ?)"));
    for (const Entry &entry : entries) {
        if (!ok)
            break;
        for (const QVariant &value : QVariantList { id, entry.row, entry.recno, entry.name, entry.address,
                 stateName(SendState::Waiting), now(), recordJson(entry.record) })
            row.addBindValue(value);
        ok = row.exec();
    }
    if (!ok) {
        m_error = insert.lastError().text() + row.lastError().text();
        exec(QStringLiteral("ROLLBACK"));
        return 0;
    }
    return exec(QStringLiteral("COMMIT")) ? id : 0;
}

bool Outbox::mark(qint64 run, int row, SendState state, const QString &reason, const QByteArray &messageId)
{
    return m_open
        && exec(QStringLiteral(
                    "UPDATE outbox SET state = ?, reason = ?, stamp = ?, messageid = ? WHERE runid = ? AND "
                    "row = ?"),
            { stateName(state), reason, now(), QString::fromLatin1(messageId), run, row });
}

bool Outbox::markMany(qint64 run, const QList<int> &rows, SendState state, const QString &reason)
{
    if (!m_open || !exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    bool ok = true;
    for (int row : rows)
        ok = ok && mark(run, row, state, reason);
    if (!ok) {
        exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return exec(QStringLiteral("COMMIT"));
}

bool Outbox::finish(qint64 run)
{
    return m_open && exec(QStringLiteral("UPDATE outboxrun SET finished = 1 WHERE runid = ?"), { run })
        && prune();
}

// About a kilobyte a contact a run: the newest runs are kept, and every run that still has contacts to
// reach; the rest go, in one transaction.
bool Outbox::prune()
{
    const QString dropped = QStringLiteral(
        "SELECT runid FROM outboxrun r WHERE runid NOT IN (SELECT runid FROM outboxrun ORDER BY runid DESC "
        "LIMIT %1) AND NOT EXISTS (SELECT 1 FROM outbox o WHERE o.runid = r.runid AND o.state IN "
        "('waiting', 'sending', 'not sent'))")
                                .arg(keptRuns);
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return false;
    if (exec(QStringLiteral("DELETE FROM outbox WHERE runid IN (%1)").arg(dropped))
        && exec(QStringLiteral("DELETE FROM outboxrun WHERE runid IN (%1)").arg(dropped)) && db.commit())
        return true;
    db.rollback();
    return false;
}

bool Outbox::dismiss(qint64 run)
{
    return m_open && exec(QStringLiteral("UPDATE outboxrun SET dismissed = 1 WHERE runid = ?"), { run });
}

bool Outbox::reopen(qint64 run)
{
    return m_open
        && exec(QStringLiteral("UPDATE outboxrun SET finished = 0, dismissed = 0 WHERE runid = ?"), { run });
}

void Outbox::fillCounts(Run &run)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT state, count(*) FROM outbox WHERE runid = ? GROUP BY state"));
    query.addBindValue(run.id);
    query.exec();
    while (query.next()) {
        const int n = query.value(1).toInt();
        run.total += n;
        switch (stateFromName(query.value(0).toString())) {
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

Outbox::Run Outbox::run(qint64 id)
{
    Run run;
    if (!m_open)
        return run;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(
        QStringLiteral("SELECT runid, started, subject, body, whichpage, extraimages, swhatbackcolor, "
                       "tborder, finished, dismissed, edition FROM outboxrun WHERE runid = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return run;
    run.id = query.value(0).toLongLong();
    run.started = query.value(1).toString();
    run.subject = query.value(2).toString();
    run.body = query.value(3).toString();
    run.whichpage = query.value(4).toString();
    run.extraimages = query.value(5).toString();
    run.swhatbackcolor = query.value(6).toString();
    run.tborder = query.value(7).toString();
    run.finished = query.value(8).toBool();
    run.dismissed = query.value(9).toBool();
    run.edition = QJsonDocument::fromJson(query.value(10).toString().toUtf8()).object();
    query.finish();
    fillCounts(run);
    return run;
}

Outbox::Run Outbox::lastRun()
{
    if (!m_open)
        return {};
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT max(runid) FROM outboxrun")) || !query.next())
        return {};
    const qint64 id = query.value(0).toLongLong();
    query.finish();
    return id > 0 ? run(id) : Run();
}

QList<Outbox::Entry> Outbox::entries(qint64 run, const QList<SendState> &states)
{
    QList<Entry> out;
    if (!m_open)
        return out;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(
        QStringLiteral("SELECT row, recno, name, address, state, reason, stamp, messageid, record FROM "
                       "outbox WHERE runid = ? ORDER BY row"));
    query.addBindValue(run);
    query.exec();
    while (query.next()) {
        Entry entry;
        entry.row = query.value(0).toInt();
        entry.recno = query.value(1).toLongLong();
        entry.name = query.value(2).toString();
        entry.address = query.value(3).toString();
        entry.state = stateFromName(query.value(4).toString());
        entry.reason = query.value(5).toString();
        entry.stamp = query.value(6).toString();
        entry.messageId = query.value(7).toString();
        if (!states.isEmpty() && !states.contains(entry.state))
            continue;
        entry.record = recordOf(query.value(8).toString());
        out.append(entry);
    }
    return out;
}

} // namespace mail
