/*
 * Composes a 300 by 390 mock newsletter page from a title band, small painted scenes, headings and
 * grey bars in place of text. sampleNewsletter lays out the main column from top to bottom, using
 * the y returned by textLines to place what follows, while the side column keeps its own running y
 * inside a fixed panel. The helpers set the pen, brush or font they need and do not put back the
 * old ones, so no step may rely on the state left by another.
 */
#include "Artwork.h"
#include "Canvas.h"
#include "Scenes.h"

#include <QLinearGradient>

namespace makeart {

namespace {

const QColor theme(46, 104, 184);
const QColor ink(60, 64, 72);

// Grey bars standing for lines of body text; the last line of the paragraph is shorter.
qreal textLines(QPainter &p, qreal x, qreal y, qreal width, int lines, qreal lastShare = 0.6)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 182, 192));
    for (int i = 0; i < lines; ++i) {
        // The remainder cycles through 0, 1 and 2, so full lines are 94, 97 or 100 percent of the
        // width and look ragged in the same way on each run.
        const qreal length = i == lines - 1 ? width * lastShare : width * (0.94 + 0.06 * ((i * 7) % 3) / 2.0);
        p.drawRoundedRect(QRectF(x, y + i * 7, length, 3.2), 1.2, 1.2);
    }
    // The next free y: 7 units per line plus a gap of 5. Four lines from 226 give 259.
    return y + lines * 7 + 5;
}

void photo(QPainter &p, const QRectF &frame, void (*scene)(QPainter &, const QRectF &))
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(frame.translated(2, 2));
    p.setBrush(Qt::white);
    p.drawRect(frame);
    // The inset leaves a white border of 3 units. The scene restores the painter itself, and the
    // thin outline comes last so that nothing covers it.
    scene(p, frame.adjusted(3, 3, -3, -3));
    p.setPen(QPen(QColor(200, 204, 210), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

void heading(QPainter &p, const QRectF &box, const QString &text, qreal size)
{
    p.setPen(ink);
    p.setFont(artFont(size, QFont::Bold));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void masthead(QPainter &p)
{
    QLinearGradient band(0, 12, 0, 62);
    band.setColorAt(0, theme.lighter(118));
    band.setColorAt(1, theme);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(12, 12, 276, 50));
    p.setPen(Qt::white);
    p.setFont(artFont(25, QFont::Bold));
    p.drawText(QRectF(12, 12, 276, 50), Qt::AlignCenter, QStringLiteral("The Family Times"));
    p.setPen(QColor(110, 116, 126));
    p.setFont(artFont(8.5));
    // Both captions use the same box with opposite alignment, which keeps them on one level.
    p.drawText(QRectF(14, 64, 272, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Spring Edition"));
    p.drawText(QRectF(14, 64, 272, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Volume 4"));
    p.setPen(QPen(theme, 1));
    p.drawLine(QPointF(12, 78), QPointF(288, 78));
}

void sideColumn(QPainter &p)
{
    const qreal x = 206;
    const qreal width = 82;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 240, 250));
    // The panel ends at y = 374. The contents below just fit, with the last bar ending at 372.2,
    // so extra lines or a taller photo need a taller panel.
    p.drawRect(QRectF(x - 6, 206, width + 6, 168));
    const QStringList titles { QStringLiteral("Birthdays"), QStringLiteral("Recipes") };
    qreal y = 210;
    for (int i = 0; i < 2; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme);
        p.drawRect(QRectF(x - 2, y, width - 2, 15));
        p.setPen(Qt::white);
        p.setFont(artFont(10, QFont::Bold));
        p.drawText(QRectF(x + 2, y, width - 6, 15), Qt::AlignLeft | Qt::AlignVCenter, titles[i]);
        y += 20;
        // The first section alone has a photo; its 52 units of height plus a gap of 6 make the
        // step of 58.
        if (i == 0) {
            photo(p, QRectF(x, y, width - 6, 52), drawCake);
            y += 58;
        }
        y = textLines(p, x, y, width - 6, i == 0 ? 3 : 6, 0.5);
    }
}

} // namespace

QImage sampleNewsletter()
{
    QImage image = filledCanvas(300, 390, Qt::white);
    QPainter p(&image);
    prepare(p);
    masthead(p);
    photo(p, QRectF(12, 84, 276, 116), drawSeaside);
    heading(p, QRectF(12, 206, 180, 16), QStringLiteral("Dear Friends,"), 12);
    qreal y = textLines(p, 12, 226, 182, 4);
    photo(p, QRectF(12, y, 84, 56), drawGarden);
    // Its result is dropped because the text runs beside the photo. The photo is the taller of the
    // two, so its 56 units plus a gap of 6 set the next y.
    textLines(p, 102, y + 1, 92, 8, 0.7);
    y += 62;
    y = textLines(p, 12, y, 182, 3, 0.4);
    heading(p, QRectF(12, y - 2, 180, 14), QStringLiteral("Our Summer Plans"), 10);
    textLines(p, 12, y + 14, 182, 2, 0.55);
    sideColumn(p);
    p.setPen(Qt::NoPen);
    p.setBrush(theme);
    p.drawRect(QRectF(12, 380, 276, 4));
    return image;
}

} // namespace makeart
