#include "FileFolders.h"

#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace shell {

namespace {

const char *const lastFolderKey = "files/lastFolder";

bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString inner = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString outer = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return inner == outer || inner.startsWith(outer + QLatin1Char('/'));
}

bool isProgramFolder(const QString &folder)
{
    return isInside(folder, store::Folders::program().launch())
        || isInside(folder, store::Folders::program().working())
        || isInside(folder, store::Folders::program().data());
}

} // namespace

QString FileFolders::start()
{
    const QString last = QSettings().value(QLatin1String(lastFolderKey)).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir() && !isProgramFolder(last))
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir() && !isProgramFolder(documents))
        return documents;
    return QDir::homePath();
}

QString FileFolders::startWith(const QString &fileName) { return QDir(start()).filePath(fileName); }

void FileFolders::remember(const QString &chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (!isProgramFolder(folder))
        QSettings().setValue(QLatin1String(lastFolderKey), folder);
}

} // namespace shell
