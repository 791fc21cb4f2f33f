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

namespace {

// The detector's box runs from about the eyebrows to below the mouth. Grown by these shares of its
// height it holds the whole face, brows to chin; the eyes and the mouth lie in the band given.
constexpr double browsAbove = 0.12;
constexpr double chinBelow = 0.22;
constexpr double faceSides = 0.06;
constexpr double eyesFrom = 0.2;
constexpr double mouthTo = 0.9;

QRectF inPixels(const QRectF &face, const QSize &picture)
{
    return { face.left() * picture.width(), face.top() * picture.height(), face.width() * picture.width(),
        face.height() * picture.height() };
}

QRectF wholeFace(const QRectF &box)
{
    return box.adjusted(-box.width() * faceSides, -box.height() * browsAbove, box.width() * faceSides,
        box.height() * chinBelow);
}

QRectF eyesAndMouth(const QRectF &box)
{
    return { box.left(), box.top() + box.height() * eyesFrom, box.width(),
        box.height() * (mouthTo - eyesFrom) };
}

bool fitsIn(const QRectF &room, const QSize &part)
{
    return room.width() <= part.width() + 0.5 && room.height() <= part.height() + 0.5;
}

// The faces kept whole: as many as fit in the part together, and of sets as large, the one with the
// larger faces. Each face in turn leads, the others joining largest first where they still fit.
QRectF wholeFacesKept(QList<QRectF> boxes, const QSize &part)
{
    std::sort(boxes.begin(), boxes.end(),
        [](const QRectF &a, const QRectF &b) { return a.width() * a.height() > b.width() * b.height(); });
    QRectF best;
    int bestCount = 0;
    double bestArea = 0;
    for (int lead = 0; lead < boxes.size(); ++lead) {
        QRectF room = wholeFace(boxes[lead]);
        if (!fitsIn(room, part))
            continue;
        int count = 1;
        double area = boxes[lead].width() * boxes[lead].height();
        for (int other = 0; other < boxes.size(); ++other) {
            const QRectF joined = room | wholeFace(boxes[other]);
            if (other != lead && fitsIn(joined, part)) {
                room = joined;
                ++count;
                area += boxes[other].width() * boxes[other].height();
            }
        }
        if (count > bestCount || (count == bestCount && area > bestArea)) {
            best = room;
            bestCount = count;
            bestArea = area;
        }
    }
    return best;
}

// Where no whole face fits (a wide, flat frame close on a face): the largest face's eyes and mouth,
// giving up the forehead and hair first, then the chin. The centre of the part.
QPointF aroundFeatures(const QList<QRectF> &boxes, const QSize &part)
{
    const QRectF largest = *std::max_element(boxes.cbegin(), boxes.cend(),
        [](const QRectF &a, const QRectF &b) { return a.width() * a.height() < b.width() * b.height(); });
    const QRectF whole = wholeFace(largest);
    const QRectF features = eyesAndMouth(largest);
    double top = whole.bottom() - part.height(); // down to the chin
    if (top > features.top())
        top = features.height() <= part.height() ? features.top()
                                                 : features.center().y() - part.height() / 2.0;
    return { largest.center().x(), top + part.height() / 2.0 };
}

} // namespace

QRect FaceFinder::placeCrop(const QSize &picture, const QSize &part, const QList<QRectF> &faces)
{
    const auto clampTo = [](double start, int length, int whole) {
        return int(std::clamp(start, 0.0, double(std::max(0, whole - length))));
    };
    QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
    if (!faces.isEmpty()) {
        QList<QRectF> boxes;
        for (const QRectF &face : faces)
            boxes << inPixels(face, picture);
        const QRectF kept = wholeFacesKept(boxes, part);
        if (!kept.isEmpty()) {
            // The faces kept whole, with what room is left shared above and below them (hair, shoulders).
            centre = kept.center();
        } else {
            centre = aroundFeatures(boxes, part);
        }
    } else if (picture.height() > picture.width()) {
        centre.setY(picture.height() / 3.0);
    }
    return QRect(clampTo(centre.x() - part.width() / 2.0, part.width(), picture.width()),
        clampTo(centre.y() - part.height() / 2.0, part.height(), picture.height()), part.width(),
        part.height());
}

} // namespace output
