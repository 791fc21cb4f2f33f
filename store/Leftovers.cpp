#include "Leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

// Made by QTemporaryFile ("XXXXXX": six letters or digits) and by the table build (".part-" and a
// process number, with SQLite's journal files beside it).
const QStringList patterns { QStringLiteral(".newsletter*.jpg.??????"),
    QStringLiteral(".additionalimages.jpg.??????"), QStringLiteral("*.db.part-*"),
    QStringLiteral(".write-test-??????") };

constexpr int quietSeconds = 60;

bool isOwnPlainFile(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode)
        && info.st_uid == ::geteuid();
}

} // namespace

int removeLeftovers(const QString &folder)
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-quietSeconds);
    int removed = 0;
    const QDir dir(folder);
    for (const QFileInfo &file : dir.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
        if (file.lastModified().toUTC() < before && isOwnPlainFile(file.filePath())
            && QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace store
