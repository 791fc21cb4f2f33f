#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace makeart {

/// A transparent picture ready to paint on.
QImage transparentCanvas(int width, int height);
/// A picture filled with one colour (for JPEG files, which keep no transparency).
QImage filledCanvas(int width, int height, const QColor &colour);
/// Antialiased painter setup shared by every drawing.
void prepare(QPainter &painter);
/// The typeface the pictures use: a friendly sans face when installed, otherwise DejaVu Sans.
QFont artFont(qreal pixelSize, int weight = QFont::Normal);
/// The same picture composed over white, for formats without an alpha channel.
QImage onWhite(const QImage &image);

} // namespace makeart
