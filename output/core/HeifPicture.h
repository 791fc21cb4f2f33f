#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace output {

/// HEIC/HEIF pictures (the photos of most phones), which Qt reads no plugin for, decoded through
/// libheif. Every place that decodes a picture file (the editor's frames, the report engine's pictures,
/// the picture chooser's preview) asks isHeifFile() first and reads such a file here. The picture comes
/// upright: the file's rotation and mirroring are applied.
namespace HeifPicture {

/// True when the file's first bytes say it is a HEIF picture libheif can decode, whatever its name.
bool isHeifFile(const QString &path);
/// The picture's size as shown (after rotation); invalid when the file cannot be read.
QSize size(const QString &path);
/// The picture decoded, scaled to `scaledTo` when that is valid (exactly that size: the caller keeps
/// the proportions if it wants them). A null image when the file cannot be read or is larger than
/// `maxPixels` (the placeholder is drawn instead, nothing is allocated for it).
QImage read(const QString &path, const QSize &scaledTo = {}, qint64 maxPixels = 200'000'000);
/// "*.heic *.heif *.hif" and the upper-case forms, for a file chooser's filter.
QStringList nameFilters();

} // namespace HeifPicture

} // namespace output
