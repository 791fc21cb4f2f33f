/*
 * Shows one contact picture in a framed box, decoding the file to about the size needed instead of
 * holding it in full. A new path or a resize runs decode(), which reads through load() and falls
 * back to the placeholder file. paintEvent() never touches the disk: it draws the image left by
 * the last decode, or a text when there is none.
 */
#include "ContactPicture.h"

#include "Folders.h"

#include <QImageReader>
#include <QPainter>

namespace contacts {

static const char placeholderName[] = "imagenotavailable.jpg";

ContactPicture::ContactPicture(const store::Folders &folders, QWidget *parent)
    : QWidget(parent)
    , m_folders(folders)
{
    setAccessibleName(tr("Contact picture"));
    setMinimumSize(60, 60);
}

void ContactPicture::setPicture(const QString &storedPath)
{
    // Setting the same path again costs no decoding while an image is held.
    if (storedPath == m_path && !m_image.isNull())
        return;
    m_path = storedPath;
    decode();
    update();
}

bool ContactPicture::showsPlaceholder() const { return m_placeholder; }

QImage ContactPicture::load(const QString &storedPath, const QSize &box) const
{
    const QString path = storedPath.trimmed().isEmpty() ? QString() : m_folders.resolve(storedPath.trimmed());
    if (path.isEmpty() || box.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isValid())
        return {};
    // size() is the size before rotation, so a quarter turn swaps the sides. A 4000x3000 file
    // shown upright counts as 3000x4000, fits a 160x160 box as 120x160, and goes to the reader as
    // 160x120 because scaling precedes the turn.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    const QSize scaled = size.scaled(box, Qt::KeepAspectRatio);
    // Only shrinks: a smaller picture is decoded at its own size and enlarged when painted.
    if (scaled.width() < size.width())
        reader.setScaledSize(
            reader.transformation() & QImageIOHandler::TransformationRotate90 ? scaled.transposed() : scaled);
    return reader.read();
}

void ContactPicture::decode()
{
    // Device pixels keep the picture sharp: a 160 wide box at ratio 2 decodes up to 320.
    const QSize box = size() * devicePixelRatioF();
    m_image = load(m_path, box);
    // Must be set before the fallback load below, which would hide that the stored picture failed.
    m_placeholder = m_image.isNull() || m_path.trimmed() == QLatin1String(placeholderName);
    if (m_image.isNull())
        m_image = load(QString::fromLatin1(placeholderName), box);
}

void ContactPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    decode();
}

void ContactPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = rect().adjusted(1, 1, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_image.isNull()) {
        painter.fillRect(area, palette().color(QPalette::AlternateBase));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("No picture"));
        return;
    }
    QSize fitted = m_image.size().scaled(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(area.center());
    painter.drawImage(target, m_image);
}

} // namespace contacts
