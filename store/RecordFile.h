#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

class QThread;

namespace store {

/// A SQLite file in which the program keeps records of its own beside the table files (the outbox of
/// the send runs), opened under the same rules as the tables: a symbolic link in its place is refused,
/// a missing file is made the person's only (and an existing one kept so), the journal is WAL on local
/// disks and the rollback journal on network file systems, and a lock another copy of the program holds
/// is waited for as the tables wait, for about lockWaitMs. What the file holds, and its statements, are
/// its owner's. Every failure throws StoreError with the store's sentence for the person.
///
/// Thread rule: confined. Make it on the thread that uses it (a Qt SQL connection belongs to the thread
/// that opened it); each object has a connection of its own.
class RecordFile
{
public:
    /// Whether a commit waits until the disk holds it (Full), also across a power cut; Off only where a
    /// measure must leave the disk out.
    enum class Sync { Full, Off };

    RecordFile(const QString &file, Sync sync, int lockWaitMs);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    QString file() const { return m_file; }
    /// Runs one statement and gives its rows, read whole (no statement stays open). Statements with
    /// parameters are prepared once and reused.
    QList<QVariantList> exec(const QString &sql, const QVariantList &binds = {});
    /// The row id the last INSERT made.
    qint64 lastInsertId() const { return m_lastInsertId; }

    void begin(); ///< BEGIN IMMEDIATE: the write lock, waited for like every other lock
    void commit();
    void rollback() noexcept; ///< a rollback that fails leaves the file as SQLite's journal left it

private:
    struct Statements;
    QString m_file;
    QString m_name;
    int m_retries = 0;
    qint64 m_lastInsertId = 0;
    QThread *m_thread = nullptr;
    std::unique_ptr<Statements> m_statements;
};

} // namespace store
