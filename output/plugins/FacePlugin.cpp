// The face detector plugin: OpenCV's Haar cascade (the one Debian's opencv-data installs) behind the
// functions of FacePluginApi.

#include "PluginApi.h"

#include <opencv2/core/persistence.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <memory>
#include <string>
#include <vector>

namespace {

// A detector keeps the picture it works on inside it, so two threads must not search with one at the
// same time; two detectors search side by side without slowing each other down (each search also
// spreads itself over the cores with OpenCV's own threads). So each search borrows a detector of its
// own from a pool, made the first time one more is needed from the cascade file read once into memory.
// Never destroyed: a picture still being decoded on a pool thread while the process ends may be searched.
struct Detectors
{
    QMutex lock;
    std::vector<cv::CascadeClassifier *> idle;
    std::string cascade; ///< the cascade file's text; empty when it cannot be read
};

Detectors &detectors()
{
    // The plug-in's detectors for the whole run: reading a cascade costs more than finding faces in a
    // page's photographs. Thread rule: made once (the compiler guards it); Detectors locks itself.
    static Detectors *const pool = [] {
        auto *made = new Detectors;
        QFile file(QStringLiteral(FENDRY_FACE_CASCADE));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            made->cascade.assign(bytes.constData(), size_t(bytes.size()));
        }
        return made;
    }();
    return *pool;
}

// A detector for this search; nullptr when the cascade cannot be read. Give it back with giveBack().
cv::CascadeClassifier *borrow()
{
    Detectors &pool = detectors();
    {
        QMutexLocker locker(&pool.lock);
        if (!pool.idle.empty()) {
            cv::CascadeClassifier *ready = pool.idle.back();
            pool.idle.pop_back();
            return ready;
        }
    }
    if (pool.cascade.empty())
        return nullptr;
    auto made = std::make_unique<cv::CascadeClassifier>();
    try {
        cv::FileStorage storage(pool.cascade, cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (storage.isOpened() && made->read(storage.getFirstTopLevelNode()) && !made->empty())
            return made.release();
    } catch (const cv::Exception &) {
    }
    return nullptr;
}

void giveBack(cv::CascadeClassifier *detector)
{
    if (!detector)
        return;
    Detectors &pool = detectors();
    QMutexLocker locker(&pool.lock);
    pool.idle.push_back(detector);
}

bool available()
{
    cv::CascadeClassifier *detector = borrow();
    giveBack(detector);
    return detector != nullptr;
}

QList<QRect> faces(const QImage &grey, int smallest)
{
    QList<QRect> found;
    if (grey.isNull() || grey.format() != QImage::Format_Grayscale8)
        return found;
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()),
        size_t(grey.bytesPerLine()));
    cv::Mat equalised;
    std::vector<cv::Rect> rects;
    try {
        cv::equalizeHist(view, equalised);
    } catch (const cv::Exception &) {
        return found;
    }
    cv::CascadeClassifier *cascade = borrow();
    if (!cascade)
        return found;
    try {
        cascade->detectMultiScale(equalised, rects, 1.25, 3, 0, cv::Size(smallest, smallest));
    } catch (const cv::Exception &) {
        rects.clear();
    }
    giveBack(cascade);
    for (const cv::Rect &r : rects)
        found << QRect(r.x, r.y, r.width, r.height);
    return found;
}

const output::FacePluginApi api { available, faces };

} // namespace

extern "C" Q_DECL_EXPORT const output::FacePluginApi *fendry_face_plugin() { return &api; }
