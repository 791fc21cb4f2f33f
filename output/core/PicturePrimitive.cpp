/*
 * Draws a picture file into its frame, or a plain drawing when there is no picture to show. The
 * constructor settles the state from the file's header alone; the pixels are fetched in paint(),
 * from the cache of the context it is given. pictureRect() gives the place in page points, and
 * decodedSize() turns that and the painter's transform into the pixel size paint() asks for.
 */
#include "PicturePrimitive.h"

#include "RenderContext.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace output {

namespace {

constexpr double maxDpi = 300;

} // namespace

PicturePrimitive::PicturePrimitive(const QRectF &frame, const QString &path, Fit fit, PictureCache &pictures)
    : Primitive(frame)
    , m_path(path)
    , m_fit(fit)
    , m_state(State::Empty)
{
    // With no path the cache is not asked, and m_size stays invalid, which isEmpty() counts as
    // empty.
    if (path.isEmpty())
        return;
    const PictureCache::Info info = pictures.info(path);
    m_state = info.ok ? State::Picture : State::Placeholder;
    m_size = info.size;
}

QRectF PicturePrimitive::pictureRect() const
{
    // Stretch and Cover fill the whole frame; for Cover the cache has already cut the image to
    // fit.
    if (m_fit != Fit::Keep || m_size.isEmpty())
        return frame();
    // A 4000 x 3000 picture in a 200 x 200 point frame becomes 200 x 150, with 25 points free
    // above and below.
    const QSizeF shown = QSizeF(m_size).scaled(frame().size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), shown);
    rect.moveCenter(frame().center());
    return rect;
}

void PicturePrimitive::paint(QPainter *painter, RenderContext &context) const
{
    if (m_state == State::Empty) {
        paintEmpty(painter);
        return;
    }
    if (m_state == State::Placeholder) {
        paintPlaceholder(painter);
        return;
    }
    const QRectF target = pictureRect();
    const QTransform transform = painter->transform();
    // Grows outward to whole pixels, so 10.2 to 20.1 becomes 10 to 21. decodedSize() rounds the
    // same way, which lets the sizes match below.
    const QRect device = transform.mapRect(target).toAlignedRect();
    const QImage image = context.pictures().image(m_path, decodedSize(transform), m_fit == Fit::Cover);
    // A good header does not prove that the pixels decode, so this can still end in the
    // placeholder.
    if (image.isNull()) {
        paintPlaceholder(painter);
        return;
    }
    painter->save();
    // Fails for a rotated painter and for images held back by the 300 dpi limit; those are
    // resampled into the target.
    if (transform.type() <= QTransform::TxScale && image.size() == device.size()) {
        // Decoded at the drawn size: copy it to the device as it is, without resampling.
        painter->resetTransform();
        painter->drawImage(device.topLeft(), image);
    } else {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, image);
    }
    painter->restore();
}

QSize PicturePrimitive::decodedSize(const QTransform &transform) const
{
    if (m_state != State::Picture)
        return {};
    const QRectF target = pictureRect();
    const QRect device = transform.mapRect(target).toAlignedRect();
    QSize want(std::max(1, device.width()), std::max(1, device.height()));
    // Printers at 600 or 1200 dpi show no more of a photograph than 300 dpi hold.
    const QSizeF finest = target.size() * maxDpi / 72.0;
    // A target of 144 x 96 points allows 600 x 400 pixels, so at 600 dpi the 1200 x 800 wanted is
    // cut to that. One side over the limit replaces both.
    if (want.width() > finest.width() || want.height() > finest.height())
        want = finest.toSize().expandedTo(QSize(1, 1));
    if (m_fit == Fit::Keep)
        want = m_size.scaled(want, Qt::KeepAspectRatio);
    return want;
}

void PicturePrimitive::paintEmpty(QPainter *painter) const
{
    painter->save();
    painter->setPen(QPen(QColor(0xd8, 0xd8, 0xd8), 0.75));
    painter->setBrush(QColor(0xf4, 0xf4, 0xf4));
    painter->drawRect(frame());
    painter->restore();
}

void PicturePrimitive::paintPlaceholder(QPainter *painter) const
{
    const QRectF box = frame();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(0xc4, 0xc4, 0xc4), 0.75));
    painter->setBrush(QColor(0xe9, 0xe9, 0xe9));
    painter->drawRect(box);
    // A small landscape sign: a sun over two hills.
    const double unit = std::min(box.width(), box.height()) / 4;
    const QPointF centre = box.center();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xbd, 0xbd, 0xbd));
    painter->drawEllipse(QPointF(centre.x() + unit * 0.6, centre.y() - unit * 0.55), unit * 0.3, unit * 0.3);
    QPainterPath hills;
    hills.moveTo(centre.x() - unit * 1.2, centre.y() + unit * 0.7);
    hills.lineTo(centre.x() - unit * 0.4, centre.y() - unit * 0.3);
    hills.lineTo(centre.x() + unit * 0.2, centre.y() + unit * 0.3);
    hills.lineTo(centre.x() + unit * 0.55, centre.y() - unit * 0.05);
    hills.lineTo(centre.x() + unit * 1.2, centre.y() + unit * 0.7);
    hills.closeSubpath();
    painter->drawPath(hills);
    painter->restore();
}

} // namespace output
