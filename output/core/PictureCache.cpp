#include "PictureCache.h"

#include "FaceFinder.h"
#include "HeifPicture.h"
#include "ThreadHandOff.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <functional>
#include <future>
#include <map>

namespace output {

namespace {

constexpr qint64 maxPixels = 400LL * 1000 * 1000; // beyond this a picture is not read at all
constexpr qint64 maxFullDecodeBytes = 128LL << 20; // formats that cannot decode scaled
constexpr int maxSide = 6000; // no drawn picture needs more
constexpr qint64 maxPixelsPerByte = 2000; // even a flat colour takes more than a byte per 2000 pixels
constexpr qint64 maxParallelFullDecodeBytes = 16LL << 20; // larger unscalable files are read one by one

} // namespace

PictureCache::PictureCache(QThreadPool *decodePool)
    : m_pool(decodePool)
{
    setMaxBytes(96LL << 20);
}

PictureCache::~PictureCache() { clear(); }

void PictureCache::setMaxBytes(qint64 bytes)
{
    QMutexLocker locker(&m_lock);
    m_images.setMaxCost(int(bytes / 1024));
}

int PictureCache::decodeCount() const
{
    QMutexLocker locker(&m_lock);
    return m_decodes;
}

int PictureCache::fileReadCount() const
{
    QMutexLocker locker(&m_lock);
    return m_fileReads;
}

int PictureCache::faceSearchCount() const
{
    QMutexLocker locker(&m_lock);
    return m_faceSearches;
}

void PictureCache::clear()
{
    std::map<QString, std::shared_future<QImage>> running;
    std::map<QString, std::shared_future<QList<QRectF>>> searching;
    {
        QMutexLocker locker(&m_lock);
        running.swap(m_pending);
        searching.swap(m_facesPending);
        m_images.clear();
        m_infos.clear();
        m_faces.clear();
        m_decodes = 0;
        m_fileReads = 0;
        m_faceSearches = 0;
    }
    for (auto &entry : running)
        entry.second.wait(); // decodes still running end before the cache is reused
    for (auto &entry : searching)
        entry.second.wait();
}

QString PictureCache::stamp(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    return path + QLatin1Char('|') + QString::number(file.lastModified().toMSecsSinceEpoch())
        + QLatin1Char('|') + QString::number(file.size());
}

bool PictureCache::looksTruncated(const QString &path, const QByteArray &format)
{
    if (format != "jpeg" && format != "jpg")
        return false;
    // A whole JPEG ends with its end-of-image marker (some cameras add a little data after it).
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const qint64 tail = std::min<qint64>(file.size(), 4096);
    file.seek(file.size() - tail);
    return !file.read(tail).contains("\xff\xd9");
}

PictureCache::Info PictureCache::info(const QString &path)
{
    const QString key = stamp(path);
    if (key.isEmpty())
        return {};
    {
        QMutexLocker locker(&m_lock);
        const auto found = m_infos.constFind(key);
        if (found != m_infos.constEnd())
            return *found;
    }
    const Info result = readHeader(path, key);
    QMutexLocker locker(&m_lock);
    if (m_infos.size() > 2000)
        m_infos.clear();
    m_infos.insert(key, result);
    return result;
}

// Reads the header; no lock is held meanwhile.
PictureCache::Info PictureCache::readHeader(const QString &path, const QString &key)
{
    Q_UNUSED(key);
    Info result;
    if (HeifPicture::isHeifFile(path)) {
        // Phone photos Qt has no reader for; libheif decodes them at any size.
        const QSize shown = HeifPicture::size(path);
        result.ok
            = shown.isValid() && !shown.isEmpty() && qint64(shown.width()) * shown.height() <= maxPixels;
        result.scalable = true;
        result.size = shown;
        return result;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize raw = reader.size();
    const bool scalable = reader.supportsOption(QImageIOHandler::ScaledSize);
    const qint64 pixels = qint64(raw.width()) * raw.height();
    // A header that claims far more pixels than the file could hold (a damaged or doctored file) is
    // not read: its decode would come out as a flat grey block.
    const bool plausible = QFileInfo(path).size() * maxPixelsPerByte >= pixels;
    if (reader.canRead() && raw.isValid() && !raw.isEmpty() && pixels <= maxPixels && plausible
        && (scalable || pixels * 4 <= maxFullDecodeBytes) && !looksTruncated(path, reader.format())) {
        result.ok = true;
        result.scalable = scalable;
        result.size
            = reader.transformation() & QImageIOHandler::TransformationRotate90 ? raw.transposed() : raw;
    }
    return result;
}

QImage PictureCache::image(const QString &path, const QSize &pixelSize, bool crop)
{
    const QString file = stamp(path);
    if (file.isEmpty() || pixelSize.isEmpty())
        return {};
    const QString key = keyOf(file, pixelSize, crop);
    std::shared_future<QImage> waiting;
    std::promise<QImage> mine;
    {
        QMutexLocker locker(&m_lock);
        if (const QImage *cached = m_images.object(key))
            return *cached;
        const auto pending = m_pending.find(key);
        if (pending != m_pending.end()) {
            waiting = pending->second;
        } else {
            // Decoded here; a thread asking for the same picture meanwhile waits for this decode.
            m_pending.emplace(key, mine.get_future().share());
            ++m_decodes;
        }
    }
    if (waiting.valid()) {
        const QImage decoded = waiting.get();
        QMutexLocker locker(&m_lock);
        const auto pending = m_pending.find(key);
        if (pending != m_pending.end()) {
            m_pending.erase(pending);
            keep(key, decoded);
        }
        return decoded;
    }
    const Info about = info(path);
    QImage decoded;
    if (about.ok)
        decoded = decodeFile(path, about, pixelSize, crop);
    mine.set_value(decoded);
    QMutexLocker locker(&m_lock);
    m_pending.erase(key);
    keep(key, decoded);
    return decoded;
}

QString PictureCache::keyOf(const QString &stamped, const QSize &pixelSize, bool crop)
{
    return stamped + QLatin1Char('|') + QString::number(pixelSize.width()) + QLatin1Char('x')
        + QString::number(pixelSize.height()) + (crop ? QStringLiteral("c") : QString());
}

void PictureCache::keep(const QString &key, const QImage &image)
{
    if (image.isNull())
        return;
    const int cost = std::max<int>(1, int(image.sizeInBytes() / 1024));
    m_images.insert(key, new QImage(image), cost);
}

void PictureCache::prefetch(const QList<Request> &requests)
{
    if (!m_pool)
        return;
    const size_t most = size_t(std::max(2, m_pool->maxThreadCount()) * 2);
    for (const Request &request : requests) {
        const QString file = stamp(request.path);
        if (file.isEmpty() || request.pixelSize.isEmpty())
            continue;
        const QString key = keyOf(file, request.pixelSize, request.crop);
        {
            QMutexLocker locker(&m_lock);
            if (m_pending.size() >= most)
                return; // the rest are decoded when painted
            if (m_pending.count(key) || m_images.contains(key))
                continue;
        }
        const Info about = info(request.path);
        const qint64 fullBytes = qint64(about.size.width()) * about.size.height() * 4;
        if (!about.ok || (!about.scalable && fullBytes > maxParallelFullDecodeBytes))
            continue;
        auto promise = std::make_shared<std::promise<QImage>>();
        {
            QMutexLocker locker(&m_lock);
            if (m_pending.count(key) || m_images.contains(key))
                continue;
            m_pending.emplace(key, promise->get_future().share());
            ++m_decodes;
        }
        const QString path = request.path;
        const QSize size = request.pixelSize;
        const bool crop = request.crop;
        std::function<void()> decode = [this, promise, path, about, size, crop] {
            handoff::take();
            promise->set_value(decodeFile(path, about, size, crop));
        };
        if (crop && !m_detectorStarted.exchange(true))
            m_pool->start([] { FaceFinder::available(); });
        handoff::give();
        m_pool->start(std::move(decode));
    }
}

QList<QRectF> PictureCache::facesIn(const QString &path, const Info &about, const QImage &picture)
{
    const QString stamped = stamp(path);
    std::shared_future<QList<QRectF>> waiting;
    std::promise<QList<QRectF>> mine;
    {
        QMutexLocker locker(&m_lock);
        const auto found = m_faces.constFind(stamped);
        if (found != m_faces.constEnd())
            return *found;
        const auto pending = m_facesPending.find(stamped);
        if (pending != m_facesPending.end())
            waiting = pending->second;
        else
            m_facesPending.emplace(stamped, mine.get_future().share());
    }
    if (waiting.valid())
        return waiting.get();
    const QList<QRectF> faces = searchFaces(path, about, picture);
    {
        QMutexLocker locker(&m_lock);
        ++m_faceSearches;
        if (m_faces.size() > 2000)
            m_faces.clear();
        m_faces.insert(stamped, faces);
        m_facesPending.erase(stamped);
    }
    mine.set_value(faces);
    return faces;
}

// The size faces are looked for at: the file's own size, or a copy no longer than the search side.
QSize PictureCache::searchSize(const Info &about)
{
    return about.size.boundedTo(
        about.size.scaled(FaceFinder::searchSide, FaceFinder::searchSide, Qt::KeepAspectRatio));
}

bool PictureCache::facesKnown(const QString &path) const
{
    const QString stamped = stamp(path);
    QMutexLocker locker(&m_lock);
    return m_faces.contains(stamped) || m_facesPending.count(stamped);
}

// The faces in a copy of the picture as large as the search uses: the decoded picture when it is large
// enough (or the file is no larger), otherwise a copy read from the file, so the faces found never
// depend on which frame happened to ask first. Holds no lock.
QList<QRectF> PictureCache::searchFaces(const QString &path, const Info &about, const QImage &picture)
{
    const QSize searched = searchSize(about);
    const bool largeEnough
        = !picture.isNull() && (picture.width() >= searched.width() || picture.height() >= searched.height());
    return FaceFinder::faces(largeEnough ? picture : readFile(path, about, searched));
}

// Decodes a file at the size given, with the decoder's own scaling (a JPEG is decoded at a fraction of
// its size by libjpeg, not at full size and then scaled down). Holds no lock.
QImage PictureCache::readFile(const QString &path, const Info &about, const QSize &want)
{
    {
        QMutexLocker locker(&m_lock);
        ++m_fileReads;
    }
    if (HeifPicture::isHeifFile(path))
        return HeifPicture::read(path, want, maxPixels);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (want != about.size) {
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        reader.setScaledSize(turned ? want.transposed() : want);
    }
    return reader.read();
}

// Reads one file, holding no lock, so several can be read at once.
QImage PictureCache::decodeFile(const QString &path, const Info &about, const QSize &pixelSize, bool crop)
{
    // Never decode larger than the file holds, nor larger than any page can use.
    const QSize covering = crop ? about.size.scaled(pixelSize, Qt::KeepAspectRatioByExpanding) : pixelSize;
    const QSize want = covering.boundedTo(about.size).boundedTo(QSize(maxSide, maxSide));
    // A frame smaller than the face search needs, of a picture not searched yet: the file is read once,
    // at the search's size, searched, and scaled down for the frame, instead of being read twice.
    const QSize searched = searchSize(about);
    const bool searchFirst
        = crop && want.width() < searched.width() && want.height() < searched.height() && !facesKnown(path);
    QImage image = readFile(path, about, searchFirst ? searched : want);
    if (searchFirst && !image.isNull()) {
        facesIn(path, about, image);
        image = image.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (image.isNull())
        return {};
    if (crop) {
        // Cut a part with the frame's proportions (at the frame's size when the file has it), placed so
        // the faces stay in it.
        const QSize part = pixelSize.scaled(image.size(), Qt::KeepAspectRatio);
        if (part != image.size())
            image = image.copy(FaceFinder::placeCrop(image.size(), part, facesIn(path, about, image)));
    }
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(
            image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

} // namespace output
