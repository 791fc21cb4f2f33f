#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace store {

namespace {

// Where a system install puts what the portable one keeps beside bin/ (the package's install rules
// use the same folders).
const char *const sharedFolder = "/../share/fendry-newsletter";

QString clean(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

} // namespace

Folders::Folders(const QString &launchFolder)
{
    const QString launch = clean(launchFolder);
    const QString working = clean(launch + QStringLiteral("/../sources"));
    *this = Folders(launch, working, clean(working + QStringLiteral("/../data")));
}

Folders::Folders(const QString &launchFolder, const QString &workingFolder, const QString &dataFolder)
    : m_launch(clean(launchFolder))
    , m_working(clean(workingFolder))
    , m_data(clean(dataFolder))
{
}

QString Folders::installedWorking(const QString &programFolder)
{
    for (const QString &candidate : { programFolder + QStringLiteral("/../sources"),
             programFolder + QLatin1String(sharedFolder) + QStringLiteral("/sources") }) {
        if (QFileInfo(candidate).isDir())
            return clean(candidate);
    }
    return {};
}

Folders Folders::chosen(const QString &launchFolder, const QString &programFolder)
{
    const QString launch = clean(launchFolder);
    const QString program = clean(programFolder);
    // Started from some other folder (a terminal in the home folder, say), a portable program keeps
    // to its own tree, where its layouts, pictures, help and data are: the folder it was started in
    // has no "sources" of its own.
    if (launch != program && !QFileInfo(clean(launch + QStringLiteral("/../sources"))).isDir()
        && QFileInfo(clean(program + QStringLiteral("/../sources"))).isDir())
        return chosen(program, program);
    const QString parent = clean(launch + QStringLiteral("/.."));
    const QString beside = parent + QStringLiteral("/sources");
    const QString shared = clean(programFolder + QLatin1String(sharedFolder));
    // A parent the person may write is the portable layout, unless the program is a system install
    // started from some other folder (the home folder, say, which root may write): that has no
    // "sources" beside it.
    const bool portable = QFileInfo(parent).isWritable()
        && (QFileInfo(beside).isDir() || !QFileInfo(shared + QStringLiteral("/sources")).isDir());
    if (portable) {
        Folders folders(launch);
        // The layouts and pictures installed with the program are found even when the working folder
        // beside the launch folder is some other one (an empty one left behind, an older copy).
        if (const QString own = installedWorking(programFolder); !own.isEmpty() && own != folders.working())
            folders.m_installed = own;
        return folders;
    }
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/fendry-newsletter");
    const QString help = shared + QStringLiteral("/help");
    Folders folders(QFileInfo(help).isDir() ? help : launch, own + QStringLiteral("/sources"),
        own + QStringLiteral("/data"));
    folders.m_installed = QFileInfo(beside).isDir() ? beside : installedWorking(programFolder);
    folders.m_perUser = true;
    return folders;
}

QString Folders::images() const { return m_working + QStringLiteral("/images"); }

QStringList Folders::searchPath() const
{
    // A person's own copy in the working or data folder wins over what was installed.
    QStringList path { m_working, m_data };
    if (!m_installed.isEmpty())
        path << m_installed;
    return path;
}

QString Folders::resolve(const QString &name) const
{
    if (name.trimmed().isEmpty())
        return {};
    QString local = name;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(local))
        return QFileInfo::exists(local) ? local : QString();
    // The "Image not available" card is drawn in each language; contacts keep the English name.
    if (local == QLatin1String("imagenotavailable.jpg")) {
        const QString own = QCoreApplication::translate("store", "imagenotavailable.jpg",
            "The file of the \"Image not available\" card in this language: imagenotavailable_de.jpg, ...");
        if (own != local && !own.contains(u'/')) {
            const QString found = resolve(own);
            if (!found.isEmpty())
                return found;
        }
    }
    for (const QString &folder : searchPath()) {
        const QString candidate = QDir(folder).filePath(local);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

QString Folders::image(const QString &name) const { return resolve(QStringLiteral("images/") + name); }

} // namespace store
