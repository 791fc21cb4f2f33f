#include "FaceFinder.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <memory>

namespace output {

namespace {

// One detector for the process, loaded once (its file takes a while to read and some megabytes to
// hold); a detector is not safe to use from two threads at once, so searches take turns. Each search
// spreads itself over every core (OpenCV's own threads), so turns cost little.
QMutex detectorLock;

cv::CascadeClassifier *detector()
{
    // Never destroyed: a picture still being decoded on a pool thread while the process ends may be
    // searched with it.
    static cv::CascadeClassifier *const loaded = []() -> cv::CascadeClassifier * {
        auto made = std::make_unique<cv::CascadeClassifier>();
        try {
            if (QFileInfo::exists(QStringLiteral(FENDRY_FACE_CASCADE)) && made->load(FENDRY_FACE_CASCADE))
                return made.release();
        } catch (const cv::Exception &) {
        }
        return nullptr;
    }();
    return loaded;
}

} // namespace

bool FaceFinder::available() { return detector() != nullptr; }

QList<QRectF> FaceFinder::faces(const QImage &picture)
{
    QList<QRectF> found;
    cv::CascadeClassifier *cascade = detector();
    if (!cascade || picture.isNull())
        return found;
    QImage grey = picture;
    if (std::max(grey.width(), grey.height()) > searchSide)
        grey = grey.scaled(searchSide, searchSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    grey = grey.convertToFormat(QImage::Format_Grayscale8);
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()),
        size_t(grey.bytesPerLine()));
    cv::Mat equalised;
    std::vector<cv::Rect> rects;
    try {
        cv::equalizeHist(view, equalised);
        // Faces from a twelfth of the picture's short side up (a row of a dozen people across a group
        // photograph), in steps of a quarter: the smallest faces are the dearest to look for (most of the
        // search goes to them) and decide least where a frame is cut.
        const int smallest = std::max(24, std::min(grey.width(), grey.height()) / 12);
        QMutexLocker locker(&detectorLock);
        cascade->detectMultiScale(equalised, rects, 1.25, 3, 0, cv::Size(smallest, smallest));
    } catch (const cv::Exception &) {
        return found;
    }
    for (const cv::Rect &r : rects)
        found << QRectF(double(r.x) / grey.width(), double(r.y) / grey.height(),
            double(r.width) / grey.width(), double(r.height) / grey.height());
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
