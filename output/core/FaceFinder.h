#pragma once

#include <QImage>
#include <QList>
#include <QRectF>

namespace output {

/// Finds frontal faces in a photograph with OpenCV's face detector (the Haar cascade Debian's
/// opencv-data installs). Any thread may call it; the one detector is loaded once and searches take
/// turns on it.
class FaceFinder
{
public:
    /// Faces are looked for in a copy of the picture this many pixels long at most; a smaller copy finds
    /// fewer of the smaller faces.
    static constexpr int searchSide = 480;

    /// Whether the detector could be loaded (false without the cascade file).
    static bool available();
    /// The faces in the picture, each as a rectangle in fractions of the picture's width and height.
    static QList<QRectF> faces(const QImage &picture);
    /// Where to cut a part of the given size out of a picture of the given size so the faces stay in it.
    /// With faces: as many whole faces (brows to chin) as fit together, the larger ones first; where not
    /// even one fits (a wide, flat frame), the largest face's eyes and mouth, its forehead and hair
    /// given up first. Without: centred, except that a portrait picture is cut around its upper third
    /// (where faces mostly are). The one crop rule of the program: pages and the editor's frames use it.
    static QRect placeCrop(const QSize &picture, const QSize &part, const QList<QRectF> &faces);
};

} // namespace output
