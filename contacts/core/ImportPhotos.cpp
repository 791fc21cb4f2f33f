/*
 * Writes an import's photos so that they can be taken back until the import is committed. The
 * first write() opens a list file through openList(); a photo's name goes on the list before the
 * photo is made, and the destructor removes the photos unless keep() was called, then the list.
 * After a kill the list stays on disk for removeUnfinished() to work through. The set behind
 * running(), shared by the whole process under runningLock, tells it which lists still have an
 * owner here.
 */
#include "ImportPhotos.h"

#include "FileAccess.h"
#include "StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QObject>
#include <QRandomGenerator>

#include <signal.h>

namespace contacts {

namespace {

QString listPattern() { return QStringLiteral(".import-*.pending"); }

// The lists of the imports running in this process now (several windows may import at once):
// process-wide because the photo files are, and an import must not tidy away another's. Thread rule:
// any thread, under runningLock.
QMutex runningLock;
QSet<QString> &running()
{
    static QSet<QString> lists; // guarded by runningLock
    return lists;
}

// Whether the import that keeps a list is still at work, in this process or in another one.
bool stillRunning(const QString &listName, const QString &listPath)
{
    {
        QMutexLocker locker(&runningLock);
        if (running().contains(listPath))
            return true;
    }
    // The part between the first two dashes is the process number: ".import-1234-00ab.pending"
    // gives 1234. Signal 0 sends nothing and only tests for the process. This process's own number
    // does not count: its live lists are in the set above, and a leftover list may carry the same
    // number from an earlier process.
    const qint64 pid = listName.section(QLatin1Char('-'), 1, 1).toLongLong();
    return pid > 0 && pid != QCoreApplication::applicationPid() && ::kill(pid_t(pid), 0) == 0;
}

// exists() follows links and is false for one whose target is gone, so links are asked about
// separately.
bool isFree(const QString &path) { return !QFileInfo::exists(path) && !store::FileAccess::isLink(path); }

} // namespace

ImportPhotos::ImportPhotos(const QString &dataFolder)
    : m_folder(QDir(dataFolder).filePath(QStringLiteral("contactphotos")))
{
}

ImportPhotos::~ImportPhotos()
{
    if (!m_kept) {
        for (const QString &path : std::as_const(m_written))
            QFile::remove(path);
    }
    // The list file goes before its entry in running(): the other way round, removeUnfinished() in
    // another thread could take the list for abandoned.
    if (m_list.isOpen()) {
        m_list.close();
        QFile::remove(m_list.fileName());
        QMutexLocker locker(&runningLock);
        running().remove(m_list.fileName());
    }
}

// "Jane Doe!" becomes "jane doe!", then "jane-doe-", then "jane-doe": a run of other characters
// makes one dash, with none left at either end. The result holds no dot or slash, which matters
// because removeUnfinished() passes over listed names that start with a dot or contain a slash.
QString ImportPhotos::baseName(const QString &shownName)
{
    QString safe;
    for (const QChar c : shownName.simplified().toLower()) {
        if (safe.size() >= maxBaseLength)
            break;
        const bool letter = c.isLetterOrNumber() && !c.isHighSurrogate() && !c.isLowSurrogate();
        if (letter)
            safe += c;
        else if (!safe.isEmpty() && !safe.endsWith(QLatin1Char('-')))
            safe += QLatin1Char('-');
    }
    while (safe.endsWith(QLatin1Char('-')))
        safe.chop(1);
    return safe.isEmpty() ? QStringLiteral("contact") : safe;
}

void ImportPhotos::openList()
{
    if (!store::FileAccess::makeFolder(m_folder, true) || !QFileInfo(m_folder).isDir())
        throw store::StoreError(QObject::tr("The folder %1 could not be made for the contacts' photos.")
                                    .arg(QDir::toNativeSeparators(m_folder)));
    const QString name = QStringLiteral(".import-%1-%2.pending")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    m_list.setFileName(QDir(m_folder).filePath(name));
    // Unbuffered, so each name reaches the system as it is written and is not lost with this
    // process's memory in a kill.
    if (!store::FileAccess::makeFile(m_list.fileName())
        || !m_list.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw store::StoreError(QObject::tr("The photo list %1 could not be written: %2.")
                                    .arg(QDir::toNativeSeparators(m_list.fileName()), m_list.errorString()));
    QMutexLocker locker(&runningLock);
    running().insert(m_list.fileName());
}

QString ImportPhotos::write(const QString &shownName, const QByteArray &bytes, const QString &suffix)
{
    if (!m_list.isOpen())
        openList();
    const QString base = baseName(shownName);
    QString name = base + QLatin1Char('.') + suffix;
    QFile file;
    // With "jane-doe.jpg" taken, a name such as "jane-doe-03fa9c.jpg" is tried, up to 32 random
    // ones before giving up. Each refused name goes into m_taken, so the next photo for that
    // contact name passes over it without asking the disk.
    for (int attempt = 0; m_taken.contains(name) || !isFree(QDir(m_folder).filePath(name)); ++attempt) {
        if (attempt >= 32)
            throw store::StoreError(QObject::tr("No free name was found for a photo in %1.")
                                        .arg(QDir::toNativeSeparators(m_folder)));
        m_taken.insert(name);
        name = QStringLiteral("%1-%2.%3")
                   .arg(base)
                   .arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QLatin1Char('0'))
                   .arg(suffix);
    }
    // Listed before it exists, so a kill at any moment leaves no file of this import the list does not name.
    const QByteArray line = name.toUtf8() + '\n';
    if (m_list.write(line) != line.size())
        throw store::StoreError(QObject::tr("The photo list %1 could not be written: %2.")
                                    .arg(QDir::toNativeSeparators(m_list.fileName()), m_list.errorString()));
    file.setFileName(QDir(m_folder).filePath(name));
    // Made first with the data folder's file mode, whatever the umask.
    if (!store::FileAccess::makeFile(file.fileName()) || !file.open(QIODevice::WriteOnly))
        throw store::StoreError(QObject::tr("The photo %1 could not be written: %2.")
                                    .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    m_taken.insert(name);
    // Noted before the bytes are written, so that the destructor also removes a file whose write
    // fails halfway.
    m_written << file.fileName();
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw store::StoreError(QObject::tr("The photo %1 could not be written: %2.")
                                    .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    return file.fileName();
}

// Only sets a flag; the destructor acts on it. After a kill in between, removeUnfinished() finds
// the list and spares the photos that its callback confirms.
void ImportPhotos::keep() { m_kept = true; }

bool ImportPhotos::hasUnfinished(const QString &dataFolder)
{
    const QDir folder(QDir(dataFolder).filePath(QStringLiteral("contactphotos")));
    return !folder.entryList({ listPattern() }, QDir::Files | QDir::Hidden).isEmpty();
}

void ImportPhotos::removeUnfinished(
    const QString &dataFolder, const std::function<bool(const QString &)> &named)
{
    const QDir folder(QDir(dataFolder).filePath(QStringLiteral("contactphotos")));
    for (const QString &listName : folder.entryList({ listPattern() }, QDir::Files | QDir::Hidden)) {
        const QString listPath = folder.filePath(listName);
        if (stillRunning(listName, listPath))
            continue;
        QFile list(listPath);
        if (!list.open(QIODevice::ReadOnly))
            continue;
        bool all = true;
        for (const QByteArray &line : list.readAll().split('\n')) {
            const QString name = QString::fromUtf8(line).trimmed();
            // Only plain names in this folder: a list never sends a removal anywhere else.
            if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
                || name.startsWith(QLatin1Char('.')))
                continue;
            // Built the same way as the path write() returned, so the callback can compare the two
            // as text if the data folder is spelled the same.
            const QString path = folder.filePath(name);
            // A listed name may have no file, when the kill came between the two steps; nothing is
            // left to do then. A removal that fails keeps the list for another try.
            if (QFileInfo::exists(path) && !named(path) && !QFile::remove(path))
                all = false;
        }
        list.close();
        if (all)
            QFile::remove(listPath);
    }
}

} // namespace contacts
