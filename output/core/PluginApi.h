#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

namespace output {

/// What the picture plugins give. The face detector (OpenCV) and the HEIF decoder (libheif) bring some
/// seventy libraries between them, which the program's first window never uses: they live in plugins of
/// their own, loaded the first time a photograph needs them, so starting the program does not wait for
/// them. Both sides are built from this tree with the same Qt, so Qt types cross the boundary as they are.
/// Every function may be called from any thread.
struct FacePluginApi
{
    bool (*available)(); ///< whether the detector and its cascade file could be loaded
    /// The faces in a greyscale picture, as rectangles in its pixels, from `smallest` pixels up.
    QList<QRect> (*faces)(const QImage &grey, int smallest);
};

struct HeifPluginApi
{
    bool (*isHeifStart)(const QByteArray &start); ///< the file's first bytes name a picture libheif reads
    QSize (*size)(const QString &path);
    QImage (*read)(const QString &path, const QSize &scaledTo, qint64 maxPixels);
};

namespace Plugins {

/// The plugin's functions, loaded on the first call (later calls return at once); nullptr when the plugin
/// is not installed or cannot be loaded, which the callers take as "no faces" and "cannot be read".
const FacePluginApi *faces();
const HeifPluginApi *heif();

} // namespace Plugins

} // namespace output

extern "C" {
using FendryFacePluginEntry = const output::FacePluginApi *(*)();
using FendryHeifPluginEntry = const output::HeifPluginApi *(*)();
}
