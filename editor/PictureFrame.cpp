/*
 * Shows one picture file in a frame and decodes it as late as it can: setPath() just drops the old
 * result, and the file is opened when paintEvent() or state() needs it. decoded() keeps the image,
 * the area size it was made for and whether it failed in mutable members, so const methods can
 * fill them. A decode is repeated when the area size no longer matches, and clearing m_decodedFor
 * is how the setters ask for a new one.
 */
#include "PictureFrame.h"

#include "Folders.h"
#include "HeifPicture.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace editor {

namespace {

// Whether the stored orientation turns the picture on its side.
bool turnsSideways(const QImageReader &reader)
{
    // The flag is also part of the 270 degree turn, so this one test covers both quarter turns.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

// The program's "Image not available" picture along the search path; read once per installed file.
QImage notAvailablePicture()
{
    static QString readFrom;
    static QImage picture;
    const QString path = store::Folders::resolve(QStringLiteral("imagenotavailable.jpg"));
    if (path != readFrom) {
        readFrom = path;
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        // Anything over 2000 pixels either way is left undecoded. The null picture is remembered
        // for that path too, and drawPlaceholder() then draws its own card.
        picture = size.isValid() && size.width() <= 2000 && size.height() <= 2000 ? reader.read() : QImage();
    }
    return picture;
}

} // namespace

PictureFrame::PictureFrame(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setAccessibleName(tr("Picture"));
}

// There is no early return for an unchanged path: setting it again makes the frame read the file
// anew, which picks up a picture replaced on disk.
void PictureFrame::setPath(const QString &path)
{
    m_path = path;
    m_image = QImage();
    m_decodedFor = QSize();
    m_failed = false;
    setToolTip(path);
    update();
}

void PictureFrame::setKeepProportions(bool keep)
{
    if (keep == m_keepProportions)
        return;
    m_keepProportions = keep;
    // The decoded size depends on this setting, so the old image cannot be reused.
    m_decodedFor = QSize();
    update();
}

PictureFrame::State PictureFrame::state() const
{
    if (m_path.trimmed().isEmpty())
        return State::Empty;
    // A frame with no room yet is treated as 1 by 1, so the file can still be tried and the answer
    // does not depend on the frame having been laid out.
    const QSize area = contentsRect().size().expandedTo(QSize(1, 1));
    if (m_decodedFor != area)
        decoded(area);
    return m_failed ? State::Placeholder : State::Picture;
}

QSize PictureFrame::sizeHint() const { return QSize(120, 90); }

QSize PictureFrame::minimumSizeHint() const { return QSize(24, 18); }

// Decodes the picture straight to the size it is drawn at; remembers the outcome for that size.
QImage PictureFrame::decoded(const QSize &area) const
{
    // Noted before the attempt, so a file that fails is not tried again at each repaint of the
    // same size.
    m_decodedFor = area;
    m_image = QImage();
    m_failed = false;
    if (output::HeifPicture::isHeifFile(m_path)) {
        const QSize full = output::HeifPicture::size(m_path);
        const QSize target = full.isValid()
            ? (m_keepProportions ? full.scaled(area, Qt::KeepAspectRatio) : area).expandedTo(QSize(1, 1))
            : QSize();
        m_image = target.isValid() ? output::HeifPicture::read(m_path, target) : QImage();
        m_failed = m_image.isNull();
        return m_image;
    }
    QImageReader reader(m_path);
    reader.setAutoTransform(true);
    QSize full = reader.size();
    if (!full.isValid()) {
        m_failed = true;
        return m_image;
    }
    const bool sideways = turnsSideways(reader);
    if (sideways)
        full.transpose();
    QSize target = m_keepProportions ? full.scaled(area, Qt::KeepAspectRatio) : area;
    // A very long picture can scale down to nothing on one side: 3000 by 10 fitted into 120 by 90
    // gives 120 by 0, which becomes 120 by 1.
    target = target.expandedTo(QSize(1, 1));
    // The reader scales before it turns the picture, so a sideways one needs the target with its
    // sides swapped. A photograph stored as 4000 by 3000 counts as 3000 by 4000; in an area of 120
    // by 90 its target is 67 by 90, and the reader is asked for 90 by 67.
    reader.setScaledSize(sideways ? target.transposed() : target);
    m_image = reader.read();
    m_failed = m_image.isNull();
    return m_image;
}

void PictureFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_path.trimmed().isEmpty())
        return;
    const QRect area = contentsRect();
    if (area.isEmpty())
        return;
    if (m_decodedFor != area.size())
        decoded(area.size());
    QPainter painter(this);
    if (m_failed) {
        drawPlaceholder(painter, area);
        return;
    }
    QRect where(QPoint(0, 0), m_image.size());
    where.moveCenter(area.center());
    painter.drawImage(m_keepProportions ? where : area, m_image);
}

// The file named by the path is gone or is no picture: "Image not available", or when even that is
// missing a grey card with a crossed-out picture.
void PictureFrame::drawPlaceholder(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, QColor(0xe4, 0xe4, 0xe4));
    const QImage notAvailable = notAvailablePicture();
    if (!notAvailable.isNull()) {
        QRect where(QPoint(0, 0), notAvailable.size().scaled(area.size(), Qt::KeepAspectRatio));
        where.moveCenter(area.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(where, notAvailable);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // The card's icon is half the shorter side wide, but at least 8 pixels, and three quarters as
    // high: 45 by 33 in an area of 120 by 90.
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
