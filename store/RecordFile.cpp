/*
 * Runs SQL on one named Qt connection, with exec() as the path for everything but rollback: it
 * finds or prepares the statement, reads the rows whole and repeats the attempt while the file is
 * locked. The constructor fixes the retry count before its first exec(), and makes the file before
 * SQLite opens it. Related writes go between begin() and commit(), with rollback() for when one of
 * them throws.
 */
#include "RecordFile.h"

#include "SqliteRules.h"
#include "StoreError.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <atomic>
#include <unordered_map>

namespace store {

// Held by pointer so that the queries can be destroyed before their connection is closed, in the
// destructor and after a failed constructor alike; a Qt query must not outlive its connection.
struct RecordFile::Statements
{
    std::unordered_map<QString, QSqlQuery> prepared; ///< statements with parameters, prepared once
};

// The wait is divided by the time one attempt can take: if timeout and pause came to 1000 ms, a
// lockWaitMs of 5000 would give 5 retries, and 300 would still give 1.
RecordFile::RecordFile(const QString &file, Sync sync, int lockWaitMs)
    : m_file(QFileInfo(file).absoluteFilePath())
    , m_retries(qMax(1, lockWaitMs / (sqlite::busyTimeoutMs + sqlite::retryPauseMs)))
    , m_thread(QThread::currentThread())
    , m_statements(std::make_unique<Statements>())
{
    static std::atomic<int> serial { 0 }; // thread rule: any thread, atomic; names stay unique process-wide
    m_name = QStringLiteral("fendry-records-%1").arg(++serial);
    sqlite::makeFile(m_file);
    try {
        sqlite::open(m_name, m_file, m_retries);
        sqlite::restrictFiles(m_file);
        exec(sqlite::useWal(QFileInfo(m_file).absolutePath()) ? QStringLiteral("PRAGMA journal_mode=WAL")
                                                              : QStringLiteral("PRAGMA journal_mode=DELETE"));
        exec(sync == Sync::Full ? QStringLiteral("PRAGMA synchronous=FULL")
                                : QStringLiteral("PRAGMA synchronous=OFF"));
    } catch (...) {
        // The destructor does not run when a constructor throws, so the same teardown is done here
        // in the same order.
        m_statements.reset();
        sqlite::close(m_name);
        throw;
    }
}

RecordFile::~RecordFile()
{
    m_statements.reset();
    sqlite::close(m_name);
}

QList<QVariantList> RecordFile::exec(const QString &sql, const QVariantList &binds)
{
    Q_ASSERT(QThread::currentThread() == m_thread);
    // BEGIN IMMEDIATE and COMMIT carry no parameters but recur with each transaction, so they are
    // kept prepared too.
    const bool reuse
        = !binds.isEmpty() || sql == QLatin1String("BEGIN IMMEDIATE") || sql == QLatin1String("COMMIT");
    const QString operation = sql.section(QLatin1Char(' '), 0, 0).toLower();
    for (int attempt = 0;; ++attempt) {
        QSqlQuery once;
        QSqlQuery *query = &once;
        if (reuse) {
            auto prepared = m_statements->prepared.find(sql);
            if (prepared == m_statements->prepared.end()) {
                QSqlQuery fresh(QSqlDatabase::database(m_name, false));
                fresh.setForwardOnly(true);
                if (!fresh.prepare(sql))
                    sqlite::fail(m_file, operation, fresh.lastError(), m_retries);
                prepared = m_statements->prepared.emplace(sql, std::move(fresh)).first;
            }
            query = &prepared->second;
            for (int i = 0; i < binds.size(); ++i)
                query->bindValue(i, binds[i]);
        } else {
            once = QSqlQuery(QSqlDatabase::database(m_name, false));
            once.setForwardOnly(true);
        }
        bool ok = reuse ? query->exec() : query->exec(sql);
        // Declared inside the loop, so a retry after a half-read result starts from an empty list.
        QList<QVariantList> rows;
        if (ok && query->isSelect()) {
            const int columns = query->record().count();
            while (query->next()) {
                QVariantList row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row << query->value(c);
                rows << std::move(row);
            }
            // A read that stops early (a damaged page, a lock) leaves its error; a partial list is no list.
            ok = !query->lastError().isValid();
        }
        if (ok) {
            if (!query->isSelect())
                m_lastInsertId = query->lastInsertId().toLongLong();
            query->finish(); // an open statement would hold a read snapshot
            return rows;
        }
        // Copied before finish(), which can reset the query's last error.
        const QSqlError error = query->lastError();
        query->finish();
        // The first try is attempt 0, so 5 retries allow six runs; an error other than a lock is
        // not retried.
        if (!sqlite::isBusy(error) || attempt >= m_retries)
            sqlite::fail(m_file, operation, error, m_retries);
        QThread::msleep(sqlite::retryPauseMs);
    }
}

void RecordFile::begin() { exec(QStringLiteral("BEGIN IMMEDIATE")); }

void RecordFile::commit() { exec(QStringLiteral("COMMIT")); }

void RecordFile::rollback() noexcept
{
    // Goes round exec() because that can throw, and an exception leaving a noexcept function ends
    // the program.
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    query.exec(QStringLiteral("ROLLBACK"));
}

} // namespace store
