/*
 * Works out the paper a report wants and paints its pages onto a printer, each scaled evenly and
 * centred on the sheet the printer really has.
 */
#include "PagePrinting.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace shell {

QPageLayout reportPageLayout(const ask::PageSet &pages)
{
    const QSizeF size = pages.pageCount() > 0 ? pages.pageSizePoints(0) : QSizeF(612, 792);
    const bool landscape = size.width() > size.height();
    // A page of 684 by 297 points becomes 297 by 684 marked Landscape.
    const QSizeF upright = landscape ? size.transposed() : size;
    return QPageLayout(QPageSize(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
}

bool printPages(QPrinter *target, const ask::PageSet &pages, const QPageLayout &wanted)
{
    if (target->pageLayout().fullRectPoints().size() != wanted.fullRectPoints().size())
        target->setPageLayout(wanted);
    QPainter painter;
    if (!painter.begin(target))
        return false;
    // The printer counts pages from 1, with 0 for no limit: pages 2 to 3 of 5 give first 1 and
    // last 3, painting indexes 1 and 2.
    const int first = target->fromPage() > 0 ? target->fromPage() - 1 : 0;
    const int last = target->toPage() > 0 ? std::min(target->toPage(), pages.pageCount()) : pages.pageCount();
    const QSizeF paper = target->pageLayout().fullRectPixels(target->resolution()).size();
    for (int page = first; page < last; ++page) {
        // begin() has already opened the first sheet.
        if (page > first)
            target->newPage();
        const QSizeF points = pages.pageSizePoints(page);
        const QSizeF shown = points.isEmpty() ? paper : points.scaled(paper, Qt::KeepAspectRatio);
        const QRectF place((paper.width() - shown.width()) / 2, (paper.height() - shown.height()) / 2,
            shown.width(), shown.height());
        pages.paintPage(&painter, page, place);
    }
    return painter.end();
}

} // namespace shell
