/*
 * Derives the permission bits of files and folders from the mode of the folder around them, and
 * applies them on creation or when tightening. isShared() makes the choice between group and
 * private access that the modes build on. Links are examined with lstat and the rest with stat,
 * which tells a link apart from its target.
 */
#include "FileAccess.h"
#include "StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store::FileAccess {

namespace {

bool statOf(const QString &path, struct stat *info, bool follow = true)
{
    const QByteArray name = QFile::encodeName(path);
    return (follow ? ::stat(name.constData(), info) : ::lstat(name.constData(), info)) == 0;
}

mode_t fileModeIn(const QString &folder) { return isShared(folder) ? 0660 : 0600; }

} // namespace

bool isShared(const QString &folder)
{
    struct stat info
    {
    };
    // A folder that cannot be examined counts as not shared, so the stricter modes apply.
    return statOf(folder, &info) && (info.st_mode & (S_IWGRP | S_ISGID)) != 0;
}

bool makeFolder(const QString &folder, bool likeParent)
{
    if (QFileInfo(folder).isDir())
        return true;
    // Cleaning drops a trailing slash first; for "a/b/" the parent would otherwise come out as
    // "a/b" itself.
    const QString parent = QFileInfo(QDir::cleanPath(QDir(folder).absolutePath())).absolutePath();
    if (!QFileInfo(parent).isDir() && !makeFolder(parent, false))
        return false;
    struct stat above
    {
    };
    const bool shared = likeParent && isShared(parent) && statOf(parent, &above);
    // With likeParent, a parent of 02775 gives 02770; a parent made just above is 0700, hence not
    // shared, and gives 0700.
    const mode_t mode = shared ? mode_t(0770 | (above.st_mode & S_ISGID)) : mode_t(0700);
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), mode) != 0)
        return errno == EEXIST && QFileInfo(folder).isDir(); // made by someone else meanwhile
    return ::chmod(name.constData(), mode) == 0; // the umask took its share at mkdir
}

bool makeFile(const QString &file)
{
    const mode_t mode = fileModeIn(QFileInfo(file).absolutePath());
    // O_EXCL leaves an existing file's content and mode untouched; that case still returns true
    // below unless the path is a link.
    const int fd = ::open(
        QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return errno == EEXIST && QFileInfo::exists(file) && !isLink(file);
    const bool ok = ::fchmod(fd, mode) == 0; // the umask took its share at open
    ::close(fd);
    return ok;
}

void restrict(const QString &file)
{
    struct stat info
    {
    };
    if (isLink(file) || !statOf(file, &info))
        return;
    const mode_t allowed = isShared(QFileInfo(file).absolutePath()) ? 0770 : 0700;
    // Masking can only clear bits: in a private folder 0644 becomes 0600 and 0444 becomes 0400,
    // while a shared folder turns 0664 into 0660.
    const mode_t wanted = info.st_mode & 0777 & allowed;
    if (wanted != (info.st_mode & 0777))
        ::chmod(QFile::encodeName(file).constData(), wanted);
}

bool isLink(const QString &file)
{
    struct stat info
    {
    };
    return statOf(file, &info, false) && S_ISLNK(info.st_mode);
}

void refuseLink(const QString &file)
{
    // A missing path passes as well, so this can run before the file exists.
    if (!isLink(file))
        return;
    const QString shown = QDir::toNativeSeparators(file);
    throw StoreError(
        QCoreApplication::translate("store",
            "The table file %1 is a link to another file, so the program does not use it: "
            "nothing was written to it or through it.\n\nClose the program, put the file itself "
            "in its place (or remove the link to have it made anew), and start the program again.")
            .arg(shown),
        file, StoreError::Kind::Foreign);
}

} // namespace store::FileAccess
