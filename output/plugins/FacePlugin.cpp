// The face detector plugin: OpenCV's Haar cascade (the one Debian's opencv-data installs) behind the
// functions of FacePluginApi.

#include "PluginApi.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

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

bool available() { return detector() != nullptr; }

QList<QRect> faces(const QImage &grey, int smallest)
{
    QList<QRect> found;
    cv::CascadeClassifier *cascade = detector();
    if (!cascade || grey.isNull() || grey.format() != QImage::Format_Grayscale8)
        return found;
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()),
        size_t(grey.bytesPerLine()));
    cv::Mat equalised;
    std::vector<cv::Rect> rects;
    try {
        cv::equalizeHist(view, equalised);
        QMutexLocker locker(&detectorLock);
        cascade->detectMultiScale(equalised, rects, 1.25, 3, 0, cv::Size(smallest, smallest));
    } catch (const cv::Exception &) {
        return found;
    }
    for (const cv::Rect &r : rects)
        found << QRect(r.x, r.y, r.width, r.height);
    return found;
}

const output::FacePluginApi api { available, faces };

} // namespace

extern "C" Q_DECL_EXPORT const output::FacePluginApi *fendry_face_plugin() { return &api; }
