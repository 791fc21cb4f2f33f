/*
 * Draws a layout as a miniature page from a table of blocks held in fractions of the page. Each
 * sketch function lists one layout's blocks, and blocksFor() picks the function by code. On every
 * paint, pageRect() fits the page into the widget and drawBlock() turns each block's fractions
 * into pixels, so nothing is cached and a resize needs no extra work. The painter is shared by all
 * the drawing helpers, which set the pen and brush they need and do not restore them.
 */
#include "LayoutSketch.h"

#include "Folders.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace editor {

namespace {

using Kind = LayoutSketch::Kind;
using Block = LayoutSketch::Block;

constexpr qreal pageAspect = 8.5 / 11.0; // a Letter page, upright

// Every sketch passes its body through here. The band ends at 0.05 + 0.11 = 0.16 of the page
// height, so body blocks start at 0.20 to stay clear of it.
QList<Block> withHeadline(QList<Block> body)
{
    body.prepend({ Kind::Headline, QRectF(0.06, 0.05, 0.88, 0.11) });
    return body;
}

// Four pictures in a two-by-two block whose top left corner is (x, y).
QList<Block> fourPictures(qreal x, qreal y, qreal width, qreal height)
{
    // The gap of 0.02 is taken off before halving, so the block keeps its outer size. A width of
    // 0.56 gives pictures 0.27 wide; from x = 0.38 the second column starts at 0.67 and ends at
    // 0.94, the right margin.
    const qreal w = (width - 0.02) / 2, h = (height - 0.02) / 2;
    return { { Kind::Picture, QRectF(x, y, w, h) }, { Kind::Picture, QRectF(x + w + 0.02, y, w, h) },
        { Kind::Picture, QRectF(x, y + h + 0.02, w, h) },
        { Kind::Picture, QRectF(x + w + 0.02, y + h + 0.02, w, h) } };
}

QList<Block> sketchOne()
{
    // The list type is spelled out because a bare braced list cannot be an operand of +.
    return withHeadline(QList<Block> { { Kind::SideText, QRectF(0.06, 0.20, 0.28, 0.36) },
                            { Kind::SideText, QRectF(0.06, 0.59, 0.28, 0.36) },
                            { Kind::Text, QRectF(0.38, 0.20, 0.56, 0.36) } }
        + fourPictures(0.38, 0.59, 0.56, 0.36));
}

QList<Block> sketchTwo()
{
    QList<Block> body { { Kind::SideText, QRectF(0.06, 0.20, 0.28, 0.56) },
        { Kind::Text, QRectF(0.38, 0.20, 0.56, 0.56) } };
    // The step of 0.225 is a picture's width of 0.205 plus a gap of 0.02; the fourth picture
    // starts at 0.735 and ends at 0.94, level with the text above.
    for (int i = 0; i < 4; ++i)
        body.append({ Kind::Picture, QRectF(0.06 + i * 0.225, 0.80, 0.205, 0.15) });
    return withHeadline(body);
}

QList<Block> sketchThree()
{
    QList<Block> body { { Kind::Text, QRectF(0.06, 0.20, 0.88, 0.30) } };
    // Row by row; the last picture starts at (0.66, 0.755) and ends at (0.94, 0.95), so changing a
    // step means changing the size with it.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            body.append({ Kind::Picture, QRectF(0.06 + column * 0.30, 0.54 + row * 0.215, 0.28, 0.195) });
    return withHeadline(body);
}

QList<Block> sketchFour()
{
    QList<Block> body { { Kind::Text, QRectF(0.38, 0.20, 0.30, 0.75) } };
    for (int i = 0; i < 3; ++i)
        body.append({ Kind::SideText, QRectF(0.06, 0.20 + i * 0.255, 0.28, 0.235) });
    // Four pictures share the height that three side texts take on the left, hence the smaller
    // step: the last one ends at 0.77 + 0.17 = 0.94.
    for (int i = 0; i < 4; ++i)
        body.append({ Kind::Picture, QRectF(0.72, 0.20 + i * 0.19, 0.22, 0.17) });
    return withHeadline(body);
}

QList<Block> sketchFive()
{
    QList<Block> body { { Kind::Text, QRectF(0.06, 0.20, 0.88, 0.33) } };
    for (int i = 0; i < 3; ++i)
        body.append({ Kind::SideText, QRectF(0.06 + i * 0.305, 0.57, 0.27, 0.38) });
    return withHeadline(body);
}

QList<Block> sketchSix()
{
    return withHeadline(
        { { Kind::Text, QRectF(0.06, 0.20, 0.42, 0.75) }, { Kind::Text, QRectF(0.52, 0.20, 0.42, 0.75) } });
}

QList<Block> sketchSeven()
{
    return withHeadline({ { Kind::BigPicture, QRectF(0.06, 0.20, 0.88, 0.40) },
        { Kind::Text, QRectF(0.06, 0.64, 0.88, 0.31) } });
}

QList<Block> sketchEight()
{
    return withHeadline({ { Kind::Text, QRectF(0.06, 0.20, 0.88, 0.31) },
        { Kind::BigPicture, QRectF(0.06, 0.55, 0.88, 0.40) } });
}

// The text on the left; two pictures, one above the other, on the right.
QList<Block> sketchNine()
{
    return withHeadline(
        { { Kind::Text, QRectF(0.06, 0.20, 0.52, 0.75) }, { Kind::Picture, QRectF(0.62, 0.24, 0.32, 0.34) },
            { Kind::Picture, QRectF(0.62, 0.61, 0.32, 0.34) } });
}

QList<Block> sketchA()
{
    return withHeadline(
        { { Kind::Text, QRectF(0.06, 0.20, 0.88, 0.38) }, { Kind::Picture, QRectF(0.06, 0.62, 0.43, 0.33) },
            { Kind::Picture, QRectF(0.51, 0.62, 0.43, 0.33) } });
}

// As the page prints: the picture over the text, the side column on the right.
QList<Block> sketchB()
{
    return withHeadline({ { Kind::Picture, QRectF(0.06, 0.20, 0.56, 0.33) },
        { Kind::Text, QRectF(0.06, 0.57, 0.56, 0.38) }, { Kind::SideText, QRectF(0.66, 0.20, 0.28, 0.75) } });
}

QList<Block> sketchC()
{
    return withHeadline(QList<Block> { { Kind::Text, QRectF(0.06, 0.20, 0.56, 0.40) },
                            { Kind::SideText, QRectF(0.66, 0.20, 0.28, 0.75) } }
        + fourPictures(0.06, 0.64, 0.56, 0.31));
}

QImage readPlaceholder(const store::Folders &folders)
{
    QImageReader reader(folders.image(QStringLiteral("image.gif")));
    reader.setAutoTransform(true);
    // The size is asked for before read(), so an oversized image can be turned down without being
    // decoded.
    const QSize size = reader.size();
    if (size.isValid() && size.width() * size.height() > 4096 * 4096)
        return {}; // not the small placeholder it should be: draw the mountain instead
    // A missing or unreadable file gives a null image here, which drawPicture() answers with a
    // plain fill.
    return reader.read();
}

} // namespace

// The placeholder is read once per widget and does not depend on the code, so setCode() can switch
// layouts without touching the disk.
LayoutSketch::LayoutSketch(const QString &code, const store::Folders &folders, QWidget *parent)
    : QWidget(parent)
    , m_code(code)
    , m_placeholder(readPlaceholder(folders))
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Sketch of layout %1").arg(code));
}

QList<LayoutSketch::Block> LayoutSketch::blocksFor(const QString &code)
{
    using Maker = QList<Block> (*)();
    static const QList<QPair<QString, Maker>> makers {
        { "1", sketchOne },
        { "2", sketchTwo },
        { "3", sketchThree },
        { "4", sketchFour },
        { "5", sketchFive },
        { "6", sketchSix },
        { "7", sketchSeven },
        { "8", sketchEight },
        { "9", sketchNine },
        { "A", sketchA },
        { "B", sketchB },
        { "C", sketchC },
    };
    // The match is exact and case-sensitive: "A" finds a sketch, "a" gives an empty list and so a
    // blank page.
    for (const auto &[name, maker] : makers)
        if (name == code)
            return maker();
    return {};
}

QRect LayoutSketch::pageRect() const
{
    // The wider margin at the right and bottom leaves room for the shadow, which paintEvent()
    // shifts by 2. A widget of 118 x 150 leaves 112 x 144, and the page becomes 111 x 144, limited
    // by the height.
    const QRect area = rect().adjusted(2, 2, -4, -4);
    QSize page = QSizeF(pageAspect, 1.0).scaled(QSizeF(area.size()), Qt::KeepAspectRatio).toSize();
    QRect placed(QPoint(0, 0), page);
    placed.moveCenter(area.center());
    return placed;
}

void LayoutSketch::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    setAccessibleName(tr("Sketch of layout %1").arg(code));
    update();
}

void LayoutSketch::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

void LayoutSketch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page = pageRect();
    painter.fillRect(page.translated(2, 2), QColor(0, 0, 0, 50)); // a little shadow
    if (m_marked)
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2.5));
    else
        painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    // Painted after the shadow, so the white page covers all of it but the right and bottom edges.
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    for (const Block &block : blocksFor(m_code))
        drawBlock(painter, block, page);
}

void LayoutSketch::drawBlock(QPainter &painter, const Block &block, const QRectF &page) const
{
    const QRectF area(page.x() + block.place.x() * page.width(), page.y() + block.place.y() * page.height(),
        block.place.width() * page.width(), block.place.height() * page.height());
    switch (block.kind) {
    case Kind::Headline: {
        painter.fillRect(area, QColor(0x3d, 0x6f, 0xb0));
        // The insets leave a white title box of 64% of the band's width and 36% of its height,
        // centred.
        const QRectF title = area.adjusted(
            area.width() * 0.18, area.height() * 0.32, -area.width() * 0.18, -area.height() * 0.32);
        painter.fillRect(title, Qt::white);
        break;
    }
    case Kind::Text:
        drawLines(painter, area, 4.0);
        break;
    case Kind::SideText:
        drawSideText(painter, area);
        break;
    case Kind::Picture:
    case Kind::BigPicture:
        drawPicture(painter, area);
        break;
    }
}

// The gap must be above zero, or the loop never ends. An area 20 high gets lines at 1.5, 5.5, 9.5,
// 13.5 and 17.5, the fifth cut to 60% of the width; an area too low for one line gets none.
void LayoutSketch::drawLines(QPainter &painter, const QRectF &area, qreal gap) const
{
    painter.setPen(QPen(QColor(0xa8, 0xa8, 0xa8), 1.4));
    int line = 0;
    for (qreal y = area.top() + 1.5; y <= area.bottom() - 1; y += gap, ++line) {
        const qreal end = line % 5 == 4 ? area.left() + area.width() * 0.6 : area.right(); // paragraph ends
        painter.drawLine(QPointF(area.left(), y), QPointF(end, y));
    }
}

void LayoutSketch::drawSideText(QPainter &painter, const QRectF &area) const
{
    painter.fillRect(area, QColor(0xe6, 0xee, 0xf8));
    // The bar is 5 pixels high, or a quarter of the area when that is under 20 high. The lines'
    // area starts 3 pixels below the bar, whatever its height.
    const QRectF title(area.left() + 2, area.top() + 2, area.width() * 0.7, qMin(5.0, area.height() / 4));
    painter.fillRect(title, QColor(0x3d, 0x6f, 0xb0));
    drawLines(painter, area.adjusted(2, title.height() + 5, -2, -1), 4.0);
}

void LayoutSketch::drawPicture(QPainter &painter, const QRectF &area) const
{
    if (!m_placeholder.isNull())
        painter.drawImage(area, m_placeholder);
    else
        painter.fillRect(area, QColor(0xcf, 0xe4, 0xf7));
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    // Without this the white page brush set in paintEvent() would fill the rectangle and hide the
    // picture just drawn.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

void LayoutSketch::mouseReleaseEvent(QMouseEvent *event)
{
    // Testing the release position lets the user cancel a press by dragging off the page; the
    // margin around the page does not count.
    if (event->button() == Qt::LeftButton && pageRect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace editor
