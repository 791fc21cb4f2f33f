/*
 * Lays a caption and a list of titles out over fixed-size pages and paints one page per call. The
 * page count and the slice of titles on a page both come from linesPerPage, so pages are numbered
 * from 0 to pageCount() - 1.
 */
#include "TitleListPages.h"

#include <QFont>
#include <QPainter>

namespace editor {

namespace {
const QSizeF letter(612, 792);
constexpr qreal margin = 72;
constexpr qreal lineHeight = 18;
} // namespace

TitleListPages::TitleListPages(const QString &caption, const QStringList &titles)
    : m_caption(caption)
    , m_titles(titles)
{
}

int TitleListPages::pageCount() const
{
    // Rounds up: 36 titles fill one page and 37 need two. An empty list still gives one page, with
    // the caption and its rule alone.
    return qMax(1, int((m_titles.size() + linesPerPage - 1) / linesPerPage));
}

QSizeF TitleListPages::pageSizePoints(int) const { return letter; }

// Drawn in points, scaled into the target, so preview and printer get the same page.
void TitleListPages::paintPage(QPainter *painter, int page, const QRectF &target) const
{
    painter->save();
    painter->translate(target.topLeft());
    // The axes scale separately, so a target with other proportions stretches the page.
    painter->scale(target.width() / letter.width(), target.height() / letter.height());
    painter->fillRect(QRectF(QPointF(0, 0), letter), Qt::white);
    painter->setPen(Qt::black);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    painter->setFont(font);
    const qreal width = letter.width() - 2 * margin;
    painter->drawText(QRectF(margin, margin - 24, width, 22), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    painter->drawLine(QPointF(margin, margin + 2), QPointF(margin + width, margin + 2));
    font.setPixelSize(11);
    font.setBold(false);
    painter->setFont(font);
    const int from = page * linesPerPage;
    for (int line = 0; line < linesPerPage && from + line < m_titles.size(); ++line) {
        // Row 35, the last, ends 72 + 10 + 36 * 18 = 730 points down a page of 792.
        const QRectF row(margin, margin + 10 + line * lineHeight, width, lineHeight);
        painter->drawText(
            row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_titles.at(from + line));
    }
    painter->restore();
}

} // namespace editor
