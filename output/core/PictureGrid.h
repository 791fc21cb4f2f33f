#pragma once

#include <QList>
#include <QRectF>

namespace output {

/// A page of chosen pictures laid out for how many there are: the grid of rows and columns in which
/// each picture (of the given proportions, with room below it for its caption) comes out largest,
/// filled row by row, a last row that is not full centred, the whole block centred across the area
/// and set from its top.
class PictureGrid
{
public:
    /// The frame of each of count pictures; below is the room under each for its caption.
    static QList<QRectF> frames(
        const QRectF &area, int count, double gapX, double gapY, double below, double aspect = 4.0 / 3.0);
};

} // namespace output
