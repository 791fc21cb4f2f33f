#include "FaceFinder.h"
#include "PluginApi.h"

#include <algorithm>

namespace output {

// The detector itself lives in a plugin (PluginApi.h), loaded the first time a photograph is searched.
bool FaceFinder::available()
{
    const FacePluginApi *plugin = Plugins::faces();
    return plugin && plugin->available();
}

QList<QRectF> FaceFinder::faces(const QImage &picture)
{
    QList<QRectF> found;
    const FacePluginApi *plugin = Plugins::faces();
    if (!plugin || picture.isNull())
        return found;
    QImage grey = picture;
    if (std::max(grey.width(), grey.height()) > searchSide)
        grey = grey.scaled(searchSide, searchSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    grey = grey.convertToFormat(QImage::Format_Grayscale8);
    // Faces from a twelfth of the picture's short side up (a row of a dozen people across a group
    // photograph), in steps of a quarter: the smallest faces are the dearest to look for (most of the
    // search goes to them) and decide least where a frame is cut.
    const int smallest = std::max(24, std::min(grey.width(), grey.height()) / 12);
    for (const QRect &r : plugin->faces(grey, smallest))
        found << QRectF(double(r.x()) / grey.width(), double(r.y()) / grey.height(),
            double(r.width()) / grey.width(), double(r.height()) / grey.height());
    return found;
}

QRect FaceFinder::placeCrop(const QSize &picture, const QSize &part, const QList<QRectF> &faces)
{
    const auto clampTo = [](double start, int length, int whole) {
        return int(std::clamp(start, 0.0, double(std::max(0, whole - length))));
    };
    double centreX = picture.width() / 2.0;
    double centreY = picture.height() / 2.0;
    if (!faces.isEmpty()) {
        QRectF all;
        for (const QRectF &face : faces)
            all |= face;
        // Faces and a little room above them (hair) and below (chin and shoulders).
        const QRectF room(all.left() * picture.width(), (all.top() - all.height() * 0.25) * picture.height(),
            all.width() * picture.width(), all.height() * 1.6 * picture.height());
        centreX = room.center().x();
        centreY = room.center().y();
        if (room.height() > part.height())
            centreY = room.top() + part.height() / 2.0; // the tops of the faces, rather than the chins
    } else if (picture.height() > picture.width()) {
        centreY = picture.height() / 3.0;
    }
    return QRect(clampTo(centreX - part.width() / 2.0, part.width(), picture.width()),
        clampTo(centreY - part.height() / 2.0, part.height(), picture.height()), part.width(), part.height());
}

} // namespace output
