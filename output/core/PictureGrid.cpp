/*
 * Tries each column count from one up to the number of pictures, keeps the grid with the widest
 * picture, then turns that width into frames, row by row from the area's top.
 */
#include "PictureGrid.h"

#include <algorithm>

namespace output {

namespace {

struct Choice
{
    int columns = 1;
    int rows = 1;
    double width = 0; ///< of each picture
};

Choice best(const QRectF &area, int count, double gapX, double gapY, double below, double aspect)
{
    Choice chosen;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const double cellW = (area.width() - gapX * (columns - 1)) / columns;
        const double cellH = (area.height() - gapY * (rows - 1)) / rows - below;
        // Width or height limits the picture: a cell 100 wide and 60 high at 4/3 gives min(100,
        // 80) = 80. Gaps and captions that outgrow the area give 0, which never replaces the
        // starting choice.
        const double width = std::max(0.0, std::min(cellW, cellH * aspect));
        // A larger picture wins; of nearly equal ones, the grid with fewer empty places.
        if (width > chosen.width * 1.02)
            chosen = { columns, rows, width };
    }
    return chosen;
}

} // namespace

QList<QRectF> PictureGrid::frames(
    const QRectF &area, int count, double gapX, double gapY, double below, double aspect)
{
    QList<QRectF> frames;
    if (count <= 0 || area.isEmpty())
        return frames;
    const Choice grid = best(area, count, gapX, gapY, below, aspect);
    const double height = grid.width / aspect;
    for (int n = 0; n < count; ++n) {
        const int row = n / grid.columns;
        // Five pictures in three columns leave min(3, 5 - 3) = 2 for the second row, centred by
        // its own width.
        const int inRow = std::min(grid.columns, count - row * grid.columns);
        const double rowWidth = inRow * grid.width + (inRow - 1) * gapX;
        const double left = area.left() + (area.width() - rowWidth) / 2;
        frames << QRectF(left + (n % grid.columns) * (grid.width + gapX),
            area.top() + row * (height + below + gapY), grid.width, height);
    }
    return frames;
}

} // namespace output
