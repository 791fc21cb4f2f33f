#pragma once

#include <QPainter>
#include <QRectF>

namespace makeart {

// A little made-up photograph for the sample pictures, filling `frame`.

/// Sky, sun and two green hills.
void drawLandscape(QPainter &p, const QRectF &frame);

} // namespace makeart
