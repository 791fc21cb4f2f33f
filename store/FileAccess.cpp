/*
 * Creates folders and files that only their owner may use, and leaves a file's permissions alone
 * when its folder grants group or others access; makeFile goes through restrict, which asks
 * isShared about the containing folder.
 */
#include "FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace store::FileAccess {

namespace {

constexpr QFile::Permissions folderOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
    | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
constexpr QFile::Permissions fileOnly
    = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

} // namespace

bool isShared(const QString &folder)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return (QFileInfo(folder).permissions() & others) != 0;
}

bool makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    return QFile::setPermissions(folder, folderOnly);
}

bool makeFile(const QString &file)
{
    QFile created(file);
    // NewOnly makes the open fail on an existing file, so its content and permissions stay as they
    // are and the call still counts as success.
    if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo::exists(file);
    created.close();
    restrict(file);
    return true;
}

void restrict(const QString &file)
{
    if (!isShared(QFileInfo(file).absolutePath()))
        QFile::setPermissions(file, fileOnly);
}

} // namespace store::FileAccess
