/*
 * Presents several documents as one run of pages by translating a sequence page number into a
 * document and a page within it. append takes ownership and keeps the running total; sizing and
 * painting go through locate, and a page outside the sequence gives an empty size or paints
 * nothing.
 */
#include "PageSequence.h"

#include "PageDocument.h"

namespace output {

PageSequence::PageSequence(const QString &title)
    : m_title(title)
{
}

PageSequence::~PageSequence() = default;

void PageSequence::append(std::unique_ptr<PageDocument> document, const QString &name)
{
    if (!document || document->pageCount() == 0)
        return;
    // Counted before the move, which leaves document null.
    m_pageCount += document->pageCount();
    m_parts.push_back({ std::move(document), name });
}

// Subtracts each part's page count until the number falls inside one: with parts of 2 and 3 pages,
// page 3 becomes page 1 of the second.
std::pair<const PageDocument *, int> PageSequence::locate(int page) const
{
    if (page < 0)
        return { nullptr, 0 };
    for (const Part &part : m_parts) {
        if (page < part.document->pageCount())
            return { part.document.get(), page };
        page -= part.document->pageCount();
    }
    return { nullptr, 0 };
}

QSizeF PageSequence::pageSizePoints(int page) const
{
    const auto [document, at] = locate(page);
    return document ? document->pageSizePoints(at) : QSizeF();
}

void PageSequence::paintPage(QPainter *painter, int page, const QRectF &target) const
{
    if (const auto [document, at] = locate(page); document)
        document->paintPage(painter, at, target);
}

QString PageSequence::pageName(int page) const
{
    for (const Part &part : m_parts) {
        if (page >= 0 && page < part.document->pageCount())
            return part.name;
        page -= part.document->pageCount();
    }
    return {};
}

} // namespace output
