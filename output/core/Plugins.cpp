#include "PluginApi.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace output::Plugins {

namespace {

// Where a plugin is looked for: beside the installed program first (<prefix>/lib/fendry-newsletter,
// the portable tree and the Debian package alike), then in the build tree, for the program and the tests
// run from it.
QStringList folders()
{
    QStringList found;
    if (QCoreApplication::instance())
        found << QDir(QCoreApplication::applicationDirPath())
                     .absoluteFilePath(QStringLiteral("../lib/fendry-newsletter"));
    found << QStringLiteral(FENDRY_PLUGIN_BUILD_DIR);
    return found;
}

template <typename Api, typename Entry> const Api *load(const char *name, const char *entry)
{
    for (const QString &folder : folders()) {
        QLibrary library(QDir(folder).absoluteFilePath(QString::fromLatin1(name)));
        if (!library.load())
            continue;
        if (auto get = reinterpret_cast<Entry>(library.resolve(entry)))
            return get(); // the library stays loaded for the rest of the run
        library.unload();
    }
    return nullptr;
}

} // namespace

// Each plugin is loaded once, by whichever thread asks first; the others wait for that load (the rule of
// a function's static locals).
const FacePluginApi *faces()
{
    static const FacePluginApi *const api
        = load<FacePluginApi, FendryFacePluginEntry>("fendry-faces.so", "fendry_face_plugin");
    return api;
}

const HeifPluginApi *heif()
{
    static const HeifPluginApi *const api
        = load<HeifPluginApi, FendryHeifPluginEntry>("fendry-heif.so", "fendry_heif_plugin");
    return api;
}

} // namespace output::Plugins
