#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace store {

namespace {

struct Paths
{
    QString launch;
    QString working;
    QString data;
    QString installed; // searched last; only in a per-user run
    bool perUser = false;
};

// Where a system install puts what the portable one keeps beside bin/ (the package's install rules
// use the same folders).
const char *const sharedFolder = "/../share/fendry-newsletter";

// Thread rule: written once by setUp() at start-up (or by a test before it opens anything), read from
// any thread afterwards; never written while other threads run.
Paths &paths()
{
    static Paths p;
    return p;
}

QString clean(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

} // namespace

void Folders::setUp(const QString &launchFolder)
{
    const QString launch = clean(launchFolder);
    const QString working = clean(launch + QStringLiteral("/../sources"));
    setUp(launch, working, clean(working + QStringLiteral("/../data")));
}

void Folders::setUp(const QString &launchFolder, const QString &workingFolder, const QString &dataFolder)
{
    paths() = { clean(launchFolder), clean(workingFolder), clean(dataFolder), QString(), false };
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

void Folders::choose(const QString &launchFolder, const QString &programFolder)
{
    const QString launch = clean(launchFolder);
    const QString program = clean(programFolder);
    // Started from some other folder (a terminal in the home folder, say), a portable program keeps
    // to its own tree, where its layouts, pictures, help and data are: the folder it was started in
    // has no "sources" of its own.
    if (launch != program && !QFileInfo(clean(launch + QStringLiteral("/../sources"))).isDir()
        && QFileInfo(clean(program + QStringLiteral("/../sources"))).isDir()) {
        choose(program, program);
        return;
    }
    const QString parent = clean(launch + QStringLiteral("/.."));
    const QString beside = parent + QStringLiteral("/sources");
    const QString shared = clean(programFolder + QLatin1String(sharedFolder));
    // A parent the person may write is the portable layout, unless the program is a system install
    // started from some other folder (the home folder, say, which root may write): that has no
    // "sources" beside it.
    const bool portable = QFileInfo(parent).isWritable()
        && (QFileInfo(beside).isDir() || !QFileInfo(shared + QStringLiteral("/sources")).isDir());
    if (portable) {
        setUp(launch);
        // The layouts and pictures installed with the program are found even when the working folder
        // beside the launch folder is some other one (an empty one left behind, an older copy).
        if (const QString own = installedWorking(programFolder); !own.isEmpty() && own != working())
            paths().installed = own;
        return;
    }
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/fendry-newsletter");
    const QString help = shared + QStringLiteral("/help");
    setUp(QFileInfo(help).isDir() ? help : launch, own + QStringLiteral("/sources"),
        own + QStringLiteral("/data"));
    paths().installed = QFileInfo(beside).isDir() ? beside : installedWorking(programFolder);
    paths().perUser = true;
}

bool Folders::perUser() { return paths().perUser; }

QString Folders::installed() { return paths().installed; }

QString Folders::launch() { return paths().launch; }

QString Folders::working() { return paths().working; }

QString Folders::data() { return paths().data; }

QString Folders::images() { return paths().working + QStringLiteral("/images"); }

QStringList Folders::searchPath()
{
    // A person's own copy in the working or data folder wins over what was installed.
    QStringList path { paths().working, paths().data };
    if (!paths().installed.isEmpty())
        path << paths().installed;
    return path;
}

QString Folders::resolve(const QString &name)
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

QString Folders::image(const QString &name) { return resolve(QStringLiteral("images/") + name); }

} // namespace store
