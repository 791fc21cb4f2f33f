#include "PictureFrame.h"

#include "Folders.h"
#include "PictureCache.h"
#include "RenderContext.h"

#include <QFutureWatcher>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

namespace editor {

namespace {

// The program's "Image not available" picture along the search path; read once per installed file.
// Process-wide because every frame of every window shows the same card; the windows' thread only.
QImage notAvailablePicture(const store::Folders &folders)
{
    static QString readFrom;
    static QImage picture;
    const QString path = folders.resolve(QStringLiteral("imagenotavailable.jpg"));
    if (path != readFrom) {
        readFrom = path;
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        picture = size.isValid() && size.width() <= 2000 && size.height() <= 2000 ? reader.read() : QImage();
    }
    return picture;
}

} // namespace

PictureFrame::PictureFrame(std::shared_ptr<output::RenderContext> context, QWidget *parent)
    : QFrame(parent)
    , m_context(std::move(context))
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setAccessibleName(tr("Picture"));
}

PictureFrame::~PictureFrame() = default; // a decode still running finishes into nothing

void PictureFrame::setPath(const QString &path)
{
    m_path = path;
    setToolTip(path);
    update();
}

void PictureFrame::setFit(Fit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    update();
}

PictureFrame::State PictureFrame::state() const
{
    if (m_path.trimmed().isEmpty())
        return State::Empty;
    return m_context->pictures().info(m_path).ok ? State::Picture : State::Placeholder;
}

bool PictureFrame::pictureReady() const
{
    const Wanted wanted = wantedFor(contentsRect());
    return !wanted.pixels.isEmpty() && m_shown == wanted && !m_image.isNull();
}

QSize PictureFrame::sizeHint() const { return QSize(120, 90); }

QSize PictureFrame::minimumSizeHint() const { return QSize(24, 18); }

// The picture the frame needs for an area: its path, the device pixels it covers and how it is fitted.
// Empty pixels when there is nothing to decode.
PictureFrame::Wanted PictureFrame::wantedFor(const QRect &area) const
{
    Wanted wanted { m_path, QSize(), m_fit };
    if (area.isEmpty() || state() != State::Picture)
        return wanted;
    const QSize device = (QSizeF(area.size()) * devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
    wanted.pixels = m_fit == Fit::Keep
        ? m_context->pictures().info(m_path).size.scaled(device, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
        : device;
    return wanted;
}

void PictureFrame::startDecode(const Wanted &wanted)
{
    if (m_watcher && m_decoding == wanted)
        return;
    delete m_watcher; // a decode for an older size or path is not waited for
    m_decoding = wanted;
    m_watcher = new QFutureWatcher<QImage>(this);
    connect(m_watcher, &QFutureWatcher<QImage>::finished, this, &PictureFrame::decodeFinished);
    // The context stays alive for the decode however long the frame lives.
    m_watcher->setFuture(QtConcurrent::run([context = m_context, wanted] {
        return context->pictures().image(wanted.path, wanted.pixels, wanted.fit == Fit::Cover);
    }));
}

void PictureFrame::decodeFinished()
{
    m_image = m_watcher->result();
    m_image.setDevicePixelRatio(devicePixelRatioF());
    m_shown = m_decoding;
    m_watcher->deleteLater();
    m_watcher = nullptr;
    update();
    emit pictureShown();
}

// Where the decoded picture goes inside the area.
QRect PictureFrame::placed(const QRect &area) const
{
    if (m_fit != Fit::Keep)
        return area;
    // The size asked for, not the one decoded: a picture is not enlarged when it is decoded (a small
    // clipart, or any picture on a 200% screen), and the page still shows it at the frame's size.
    const QSize pixels = m_shown.pixels.isEmpty() ? m_image.size() : m_shown.pixels;
    QRect where(QPoint(0, 0), (QSizeF(pixels) / devicePixelRatioF()).toSize());
    where.moveCenter(area.center());
    return where;
}

void PictureFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    if (m_path.trimmed().isEmpty() || area.isEmpty())
        return;
    QPainter painter(this);
    if (state() == State::Placeholder) {
        drawPlaceholder(painter, area);
        return;
    }
    const Wanted wanted = wantedFor(area);
    if (!(m_shown == wanted))
        startDecode(wanted);
    if (m_image.isNull() || m_shown.path != m_path) {
        if (m_shown == wanted) // read and found unreadable after all
            drawPlaceholder(painter, area);
        return; // the picture is on its way
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(placed(area), m_image); // the last size's picture until this size's is ready
}
// The file named by the path is gone or is no picture: "Image not available", or when even that is
// missing a grey card with a crossed-out picture.
void PictureFrame::drawPlaceholder(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, QColor(0xe4, 0xe4, 0xe4));
    const QImage notAvailable = notAvailablePicture(m_context->folders());
    if (!notAvailable.isNull()) {
        QRect where(QPoint(0, 0), notAvailable.size().scaled(area.size(), Qt::KeepAspectRatio));
        where.moveCenter(area.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(where, notAvailable);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMax(8, qMin(area.width(), area.height()) / 2);
    QRect icon(0, 0, side, side * 3 / 4);
    icon.moveCenter(area.center());
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(icon);
    painter.drawLine(icon.topLeft(), icon.bottomRight());
    painter.drawLine(icon.topRight(), icon.bottomLeft());
}

void PictureFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

} // namespace editor
