#pragma once

#include <QPainter>
#include <QRectF>

namespace makeart {

// Little made-up photographs for the sample pictures, each filling `frame`.

/// Sky, sun and two green hills.
void drawLandscape(QPainter &p, const QRectF &frame);
/// Sea, sand and a sailing boat.
void drawSeaside(QPainter &p, const QRectF &frame);
/// A round tree on a lawn, with flowers.
void drawGarden(QPainter &p, const QRectF &frame);
/// A birthday cake with candles.
void drawCake(QPainter &p, const QRectF &frame);

} // namespace makeart
