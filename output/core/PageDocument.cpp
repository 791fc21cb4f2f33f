/*
 * Keeps a report's pages as owned primitives and paints one of them into whatever rectangle the
 * caller gives. Pages are filled through the reference addPage returns; paintPage then maps points
 * onto the target, clips to the paper, starts the picture decodes and draws the items in stored
 * order. Page numbers are 0-based, and one outside the document gives an empty size, paints
 * nothing or finds nothing.
 */
#include "PageDocument.h"

#include "PicturePrimitive.h"
#include "RenderContext.h"

#include <QPainter>

namespace output {

PageDocument::PageDocument(const QString &title, std::shared_ptr<RenderContext> context)
    : PageDocument(title, title, std::move(context))
{
}

PageDocument::PageDocument(
    const QString &reportName, const QString &title, std::shared_ptr<RenderContext> context)
    : m_title(title)
    , m_reportName(reportName)
    , m_context(std::move(context))
{
}

QSizeF PageDocument::pageSizePoints(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    return m_pages[page]->size;
}

void PageDocument::paintPage(QPainter *painter, int page, const QRectF &target) const
{
    // An empty page size must stop here: paintTransform divides by the page's width and height.
    if (page < 0 || page >= pageCount() || m_pages[page]->size.isEmpty())
        return;
    const Page &shown = *m_pages[page];
    painter->save();
    // Under paintTransform itself, so a page built ahead for a known resolution asks for its pictures at
    // exactly the sizes painting asks for.
    painter->setTransform(paintTransform(shown.size, target, m_offset), true);
    // The transform already includes the offset, so the paper is shifted back by it: with an
    // offset of (10, 5) it starts at (-10, -5), which lands on the target's corner.
    const QRectF paper(-m_offset, shown.size); // the sheet, where the printer's offset moves the drawing
    painter->setClipRect(paper, Qt::IntersectClip);
    painter->fillRect(paper, Qt::white);
    prefetchPictures(shown.items, painter->transform(), *m_context);
    for (const auto &item : shown.items)
        item->paint(painter, *m_context);
    painter->restore();
}

// QTransform applies the call made last to a point first: offset, then scale, then move to the
// target. With a page 600 points wide on a target 1200 wide at left 50 and an offset of 10, x = 0
// becomes 10, then 20, then 70.
QTransform PageDocument::paintTransform(const QSizeF &pageSize, const QRectF &target, const QPointF &offset)
{
    QTransform transform;
    transform.translate(target.left(), target.top());
    transform.scale(target.width() / pageSize.width(), target.height() / pageSize.height());
    transform.translate(offset.x(), offset.y());
    return transform;
}

// A point is 1/72 inch, so 612 x 792 points at 100 dpi give 850 x 1100 pixels; fractions are
// rounded to the nearest pixel.
QSize PageDocument::pixelSize(const QSizeF &pageSize, int dpi) { return (pageSize * dpi / 72.0).toSize(); }

// Every item paints under the page's transform, so the sizes its pictures will ask for are known here.
void PageDocument::prefetchPictures(
    const std::vector<std::unique_ptr<Primitive>> &items, const QTransform &transform, RenderContext &context)
{
    QList<PictureCache::Request> requests;
    for (const auto &item : items) {
        if (item->kind() != Primitive::Kind::Picture)
            continue;
        const auto &picture = static_cast<const PicturePrimitive &>(*item);
        const QSize size = picture.decodedSize(transform);
        // The last field asks for a cropped decode. It is part of the cache's key, so a cropped
        // and an uncropped picture of one size are kept apart.
        if (!size.isEmpty())
            requests.append({ picture.path(), size, picture.fit() == PicturePrimitive::Fit::Cover });
    }
    context.pictures().prefetch(requests);
}

// Each page is allocated on its own, so the returned reference stays valid while more pages are
// added, until removePagesOutside drops that page.
Page &PageDocument::addPage(const QSizeF &size)
{
    m_pages.push_back(std::make_unique<Page>());
    m_pages.back()->size = size;
    return *m_pages.back();
}

// A negative last means up to the end. The pages kept are renumbered from 0: (1, -1) on four pages
// leaves the old 1 to 3 as 0 to 2.
void PageDocument::removePagesOutside(int first, int last)
{
    std::vector<std::unique_ptr<Page>> kept;
    for (int i = 0; i < pageCount(); ++i) {
        if (i >= first && (last < 0 || i <= last))
            kept.push_back(std::move(m_pages[i]));
    }
    m_pages = std::move(kept);
}

// The pointers are borrowed from the page and end with it.
QList<const Primitive *> PageDocument::find(int page, const QString &role) const
{
    QList<const Primitive *> found;
    if (page < 0 || page >= pageCount())
        return found;
    for (const auto &item : m_pages[page]->items) {
        if (item->role() == role)
            found << item.get();
    }
    return found;
}

const Primitive *PageDocument::first(int page, const QString &role) const
{
    const QList<const Primitive *> found = find(page, role);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace output
