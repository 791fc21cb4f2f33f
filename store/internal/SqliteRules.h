#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlError;

namespace store::sqlite {

// The rules every SQLite file of the store is opened and used under: the table files (Connection) and
// the program's own record files beside them (RecordFile, the outbox). Thread rule: a Qt SQL connection
// belongs to the thread that opened it; nothing here keeps state.

/// How long SQLite itself waits for a lock, and the pause before a refused statement is tried again:
/// one refused lock costs RowWriter::lockWaitMs.
constexpr int busyTimeoutMs = 200;
constexpr int retryPauseMs = 50;

/// A refused lock (SQLITE_BUSY, SQLITE_LOCKED): worth trying again.
bool isBusy(const QSqlError &error);
bool onNetworkFileSystem(const QString &folder);
/// WAL on local disks; the rollback journal on network file systems, where WAL's memory shared between
/// the processes is not to be had.
bool useWal(const QString &folder);

/// Refuses a symbolic link in the file's place and makes the file when it is missing, the person's only
/// (see FileAccess); throws StoreError naming the file.
void makeFile(const QString &file);
/// Keeps the file and its journal files the person's only (files of earlier versions were made under the
/// umask, readable by every account on the computer).
void restrictFiles(const QString &file);
/// Adds the named Qt SQL connection to the file and opens it, with the busy time-out; throws StoreError
/// (a missing driver, a file that cannot be opened).
QSqlDatabase open(const QString &name, const QString &file, int retries);
/// Closes and removes the named connection.
void close(const QString &name);

/// Throws the StoreError that tells the person what happened to the file and what to do.
[[noreturn]] void fail(const QString &file, const QString &operation, const QSqlError &error, int retries);

} // namespace store::sqlite
