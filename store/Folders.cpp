#include "Folders.h"

#include <QDir>
#include <QFileInfo>

namespace store {

namespace {

struct Paths
{
    QString launch;
    QString working;
    QString data;
};

Paths &paths()
{
    static Paths p;
    return p;
}

QString clean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

void Folders::setUp(const QString &launchFolder)
{
    const QString launch = clean(launchFolder);
    const QString working = clean(launch + QStringLiteral("/../sources"));
    setUp(launch, working, clean(working + QStringLiteral("/../data")));
}

void Folders::setUp(const QString &launchFolder, const QString &workingFolder, const QString &dataFolder)
{
    paths() = {clean(launchFolder), clean(workingFolder), clean(dataFolder)};
}

QString Folders::launch()
{
    return paths().launch;
}

QString Folders::working()
{
    return paths().working;
}

QString Folders::data()
{
    return paths().data;
}

QString Folders::images()
{
    return paths().working + QStringLiteral("/images");
}

QStringList Folders::searchPath()
{
    return {paths().working, paths().data};
}

QString Folders::resolve(const QString &name)
{
    if (name.trimmed().isEmpty())
        return {};
    QString local = name;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(local))
        return QFileInfo::exists(local) ? local : QString();
    for (const QString &folder : searchPath()) {
        const QString candidate = QDir(folder).filePath(local);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

QString Folders::image(const QString &name)
{
    return resolve(QStringLiteral("images/") + name);
}

} // namespace store
