#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace bench {

/// A table file opened straight with the sqlite3 library: the baseline the store's figures are measured
/// against. Errors are not checked; a benchmark that goes wrong shows in its figures.
class DirectSqlite
{
public:
    enum class Journal { Default, Wal };

    DirectSqlite(const QString &file, int busyTimeoutMs, Journal journal = Journal::Default)
    {
        sqlite3_open(file.toUtf8().constData(), &m_db);
        sqlite3_busy_timeout(m_db, busyTimeoutMs);
        if (journal == Journal::Wal) {
            exec("PRAGMA journal_mode=WAL");
            exec("PRAGMA synchronous=NORMAL");
        }
    }
    DirectSqlite(const DirectSqlite &) = delete;
    DirectSqlite &operator=(const DirectSqlite &) = delete;
    ~DirectSqlite() { sqlite3_close(m_db); }

    sqlite3 *handle() const { return m_db; }
    void exec(const char *sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    sqlite3_stmt *prepare(const QByteArray &sql)
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, sql.constData(), -1, &statement, nullptr);
        return statement;
    }

    /// Reads one record the way a program needs it: every field as a text value.
    static QStringList readRow(sqlite3_stmt *select, qint64 recno)
    {
        QStringList values;
        sqlite3_bind_int64(select, 1, recno);
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(select); ++i)
                values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(select, i)),
                    sqlite3_column_bytes(select, i));
        }
        sqlite3_reset(select);
        return values;
    }

private:
    sqlite3 *m_db = nullptr;
};

} // namespace bench
