#include "HeifPicture.h"
#include "PluginApi.h"

#include <QFile>

namespace output::HeifPicture {

bool isHeifFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(64);
    // Every HEIF file starts with a file-type box: only for such a file is the decoder loaded at all.
    if (start.size() < 12 || start.mid(4, 4) != "ftyp")
        return false;
    const HeifPluginApi *heif = Plugins::heif();
    return heif && heif->isHeifStart(start);
}

QSize size(const QString &path)
{
    const HeifPluginApi *heif = Plugins::heif();
    return heif ? heif->size(path) : QSize();
}

QImage read(const QString &path, const QSize &scaledTo, qint64 maxPixels)
{
    const HeifPluginApi *heif = Plugins::heif();
    return heif ? heif->read(path, scaledTo, maxPixels) : QImage();
}

QStringList nameFilters()
{
    return { QStringLiteral("*.heic"), QStringLiteral("*.heif"), QStringLiteral("*.hif"),
        QStringLiteral("*.HEIC"), QStringLiteral("*.HEIF"), QStringLiteral("*.HIF") };
}

} // namespace output::HeifPicture
