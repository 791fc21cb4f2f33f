#pragma once

#include "Rows.h"
#include "Schema.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>
#include <sqlite3.h>
#include <unordered_map>

namespace store {

/// The program's one SQLite connection to a table file, shared by every data view of a thread (in
/// practice the windows' thread; another thread that opens the file gets its own: Qt SQL connections are
/// confined to the thread that made them).
/// Creates the file with its table when missing, refuses (without writing) a file that is not a table,
/// picks WAL on local disks and the rollback journal on network file systems, and retries refused locks.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    /// The calling thread's connection to the file, made when it has none. Use it on that thread only.
    static std::shared_ptr<Connection> open(const QString &file, const TableDef &def, int lockRetries);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QString file() const { return m_file; }
    const TableDef &def() const { return m_def; }
    QSqlDatabase database() const;
    sqlite3 *handle() const { return m_db; } ///< the SQLite connection under the Qt one; nullptr without one
    int lockRetries() const { return m_retries; }
    void setLockRetries(int retries) { m_retries = retries; }

    /// Runs one statement and reads its rows whole; refused locks are retried, other failures (a read
    /// that stops on a damaged page included) throw StoreError with a clear text. Statements run on
    /// SQLite's own connection under the Qt one; those with parameters and those every write runs are
    /// prepared once and reused. One statement a call: a second one in the text is refused.
    Rows exec(const QString &sql, const QVariantList &binds = {});
    /// BEGIN IMMEDIATE, retried while another writer holds the lock. A file that was read-only when it
    /// was opened and may be written now is opened again first, so a fixed permission takes effect.
    void beginWrite();
    void commitWrite();
    void rollback();

    /// Instead of commitWrite(): leaves the write just begun open for a moment, with one statement (the
    /// INSERT of an appended blank record, whose number the write reserved under its lock) not yet run,
    /// so that the record's first commit, when it follows at once, stores the whole record in its place
    /// with one INSERT (see joinHeld()). The statement runs before any other statement on this
    /// connection, so every view sees the record; the write is committed, at the latest, when the
    /// windows' thread next waits for input, before any other write on this connection, and when the
    /// connection closes. Off the windows' thread, and on a file that was read-only when it was opened,
    /// both happen at once. Returns a token for joinHeld().
    quint64 holdOpen(const QString &insertSql, const QVariantList &binds);
    enum class Join {
        None, ///< the held write has ended: the caller begins a write of its own
        Joined, ///< the held statement ran; the caller's writes are its part of the same write
        Insert, ///< the held statement never ran: the caller runs its own INSERT in its place
    };
    /// Takes over the held write with this token (the caller then ends it with commitWrite() or
    /// rollback(); a rollback undoes only the caller's part, and stores the held record as it was held).
    Join joinHeld(quint64 token);
    /// Commits a held write now; a failure reaches the windows as a store failure.
    void releaseHeld();
    /// The INSERT of one whole record, its number included: the fields, then the stored sort keys, then
    /// recno.
    const QString &insertRowSql() const { return m_insertRow; }
    const QString &lastRecnoSql() const { return m_lastRecno; } ///< the highest record number, NULL for none

    /// Column values to and from SQLite for a field of this table.
    QVariant toSql(int field, const QVariant &value) const;
    QVariant fromSql(int field, const QVariant &value) const;
    QVariant blank(int field) const;
    QStringList columns() const { return m_columns; } ///< the fields, quoted, in field order
    QString columnList() const { return m_columnList; } ///< the same, joined by commas
    const QString &selectRowSql() const { return m_selectRow; } ///< every field of one record, by recno
    static QString sortKeyColumn(const QString &field) { return QStringLiteral("\"_key_%1\"").arg(field); }
    static QString sortKey(const QString &text);
    const QStringList &foldedFields() const { return m_folded; } ///< fields that carry a stored sort key

    [[noreturn]] void fail(const QString &operation, const class QSqlError &error) const;
    /// Throws the "damaged" StoreError of this file when SQLite's quick check finds any fault in it: a
    /// statement over several files tells which of them is damaged so.
    void checkWhole();

private:
    Connection(const QString &file, const TableDef &def, int retries);
    void connect();
    void disconnect();
    void refuseForeignFile(bool existed);
    void createOrUpgrade();
    bool reopenIfWritableNow();
    void addColumn(const QString &definition);

    QString m_file;
    const TableDef &m_def;
    QString m_name;
    int m_retries = 5;
    bool m_wal = false;
    bool m_openedReadOnly = false;
    bool m_inWrite = false;
    quint64 m_held = 0; ///< the token of the write held open, 0 for none
    quint64 m_holds = 0;
    bool m_joined = false; ///< the write in progress took over a held one (savepoint "joined")
    bool m_releasePosted = false; ///< a release of held writes waits in the windows' event queue
    /// The held statement not yet run (see holdOpen()); kept while a joined caller runs its own, so that
    /// a failure of that one can still store the held record.
    QString m_heldSql;
    QVariantList m_heldBinds;
    bool m_heldTaken = false; ///< the write in progress took the held statement's place
    QStringList m_columns;
    QString m_columnList;
    QString m_selectRow;
    QString m_insertRow;
    QString m_lastRecno;
    QStringList m_folded;
    struct Finalize
    {
        void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;
    int prepare(const QString &sql, Statement &into) const; ///< an SQLite result code
    static void bind(sqlite3_stmt *statement, int at, const QVariant &value);
    static QVariant columnValue(sqlite3_stmt *statement, int column);

    sqlite3 *m_db = nullptr; ///< the SQLite connection under m_name, while it is open
    /// Statements with parameters and those of every write, prepared once.
    std::unordered_map<QString, Statement> m_prepared;
};

} // namespace store
