/*
 * Picks the folder a file dialog opens in and keeps the last one used in QSettings. remember()
 * writes the folder and start() reads it back, and both put it through the same test against the
 * launch, working and data folders.
 */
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
    // The added slash keeps out a sibling that merely begins alike: for the folder /opt/app,
    // /opt/app/data is inside but /opt/apples is not.
    return inner == outer || inner.startsWith(outer + QLatin1Char('/'));
}

bool isProgramFolder(const store::Folders &folders, const QString &folder)
{
    return isInside(folder, folders.launch()) || isInside(folder, folders.working())
        || isInside(folder, folders.data());
}

} // namespace

QString FileFolders::start(const store::Folders &folders)
{
    const QString last = QSettings().value(QLatin1String(lastFolderKey)).toString();
    // The stored folder may have been deleted since, or lie in a program folder by now, so it is
    // tested again on every call.
    if (!last.isEmpty() && QFileInfo(last).isDir() && !isProgramFolder(folders, last))
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir() && !isProgramFolder(folders, documents))
        return documents;
    return QDir::homePath();
}

QString FileFolders::startWith(const store::Folders &folders, const QString &fileName)
{
    return QDir(start(folders)).filePath(fileName);
}

void FileFolders::remember(const store::Folders &folders, const QString &chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (!isProgramFolder(folders, folder))
        QSettings().setValue(QLatin1String(lastFolderKey), folder);
}

} // namespace shell
