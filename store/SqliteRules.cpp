/*
 * Opens and closes named SQLite connections through Qt, prepares the files beneath them and turns
 * SQLite errors into StoreError with advice for the user. The type of file system decides whether
 * write-ahead logging may be used. A failed open() goes to fail(), which sorts the error by code,
 * message text and operation and ends in a throw on every path. Connections are shared only
 * through Qt's registry, by name.
 */
#include "SqliteRules.h"

#include "FileAccess.h"
#include "StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>

#include <sys/vfs.h>

namespace store::sqlite {

bool isBusy(const QSqlError &error)
{
    bool numeric = false;
    // The low byte of an extended code is its primary code: 261 & 0xff is 5, so a busy error
    // during recovery counts as busy too. Text that is no number gives 0 and leaves `numeric`
    // false.
    const int primary = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (numeric && (primary == 5 || primary == 6)) // SQLITE_BUSY, SQLITE_LOCKED
        return true;
    return error.databaseText().contains(QLatin1String("locked"));
}

bool onNetworkFileSystem(const QString &folder)
{
    struct statfs info
    {
    };
    // A folder that cannot be examined counts as local, so useWal() then answers true.
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    // f_type may be a signed type; without the cast a value such as 0xFF534D42 could turn negative
    // and match no case.
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL: // NFS
    case 0x517BUL: // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE (sshfs and friends)
    case 0x564c: // NCP
    case 0x73757245UL: // Coda
    case 0x5346414FUL: // AFS
        return true;
    default:
        return false;
    }
}

// Write-ahead logging keeps its index in memory shared by all processes using the file, which
// machines on a network file system cannot share.
bool useWal(const QString &folder) { return !onNetworkFileSystem(folder); }

void makeFile(const QString &file)
{
    // This comes before the existence test because QFileInfo::exists follows a symbolic link and
    // answers for its target.
    FileAccess::refuseLink(file);
    if (QFileInfo::exists(file) || FileAccess::makeFile(file))
        return;
    throw StoreError(
        QCoreApplication::translate("store",
            "The table file %1 cannot be made: the data folder %2 cannot be written "
            "(it may be full or read-only).\n\nFree some space or ask for write "
            "permission, then try again.")
            .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(QFileInfo(file).absolutePath())),
        file);
}

// The -wal file can hold committed rows that are not yet in the main file, so it needs the same
// restriction.
void restrictFiles(const QString &file)
{
    for (const QString &part : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") })
        FileAccess::restrict(file + part);
}

// Tries once; `retries` is only passed on for the error message. SQLite reads little or nothing of
// the file on opening, so damage may not show until the first statement.
QSqlDatabase open(const QString &name, const QString &file, int retries)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!db.isValid())
        throw StoreError(QCoreApplication::translate("store",
            "The table store cannot start: the SQLite driver for Qt is missing. "
            "Install the package libqt6sql6-sqlite."));
    db.setDatabaseName(file);
    // Connect options take effect only when set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open())
        fail(file, QStringLiteral("open"), db.lastError(), retries);
    return db;
}

void close(const QString &name)
{
    {
        // Passing false keeps Qt from opening the connection just to close it. The block ends this
        // handle's life before removeDatabase(), which warns of a connection still in use if a
        // handle remains.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The first match wins, so the order of the tests matters: a busy error while opening is reported
// as locked, not as a file that cannot be opened. Codes are compared whole, so an extended code
// such as 1032 is not "8" and is recognised by its text, "readonly".
void fail(const QString &file, const QString &operation, const QSqlError &error, int retries)
{
    const QString code = error.nativeErrorCode();
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const QString name = QDir::toNativeSeparators(file);
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    if (code == QLatin1String("26") || text.contains(QLatin1String("not a database")))
        throw StoreError(QCoreApplication::translate("store",
                             "The file %1 is damaged or is not a table file of this program.\n\n"
                             "Nothing was written to it. Move the file to another folder (keep it as a "
                             "copy) and start the program again: the table is then made anew.")
                             .arg(name),
            file, StoreError::Kind::Damaged);
    // A failed "check" counts as damage whatever its code, unless the test above has already
    // matched.
    if (code == QLatin1String("11") || text.contains(QLatin1String("malformed"))
        || operation == QLatin1String("check"))
        throw StoreError(QCoreApplication::translate("store",
                             "The table file %1 is damaged: part of it cannot be read.\n\nNothing was "
                             "printed, sent or written from it. Close the program and put back a copy "
                             "of the file if you have one, or let SQLite's recovery (sqlite3 %1 .recover) "
                             "save what can be read into a new file and put that in its place.")
                             .arg(name),
            file, StoreError::Kind::Damaged);
    if (code == QLatin1String("8") || text.contains(QLatin1String("readonly"))
        || text.contains(QLatin1String("read-only")))
        throw StoreError(QCoreApplication::translate("store",
                             "The table file %1 cannot be written: the file or its data folder is "
                             "read-only.\n\nAsk the owner of the folder for write permission, or "
                             "give yourself write permission to the file, then try again.")
                             .arg(name),
            file, StoreError::Kind::ReadOnly);
    if (isBusy(error))
        throw StoreError(QCoreApplication::translate("store",
                             "The table file %1 is in use by another copy of the program and stayed "
                             "locked after %2 retries.\n\nWait a moment and try again.")
                             .arg(name)
                             .arg(retries),
            file, StoreError::Kind::Locked);
    if (code == QLatin1String("13") || text.contains(QLatin1String("full")))
        throw StoreError(QCoreApplication::translate("store",
                             "The table file %1 cannot be written: the disk holding the folder %2 is "
                             "full.\n\nNothing was lost that was stored before. Free some space on "
                             "that disk and try again.")
                             .arg(name, folder),
            file, StoreError::Kind::Full);
    // Takes the remaining failures of open(), whatever their code.
    if (code == QLatin1String("14") || operation == QLatin1String("open"))
        throw StoreError(QCoreApplication::translate("store",
                             "The table file %1 cannot be opened (%2).\n\nCheck that the data folder "
                             "%3 exists and that you may read and write it, then try again.")
                             .arg(name, text, folder),
            file, StoreError::Kind::Other);
    throw StoreError(QCoreApplication::translate("store",
                         "The table file %1 could not be read or written (%2: %3).\n\nTry again; if it "
                         "keeps failing, make a copy of the data folder %4 before anything else.")
                         .arg(name, operation, text, folder),
        file);
}

} // namespace store::sqlite
