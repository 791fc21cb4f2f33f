/*
 * Paints a bank card of 60 by 38 pixels in one of three colour sets. The layers go from back to
 * front: the gradient body, slanted stripes clipped to it, then the chip, the number dots and a
 * short bar.
 */
#include "Artwork.h"
#include "Canvas.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace makeart {

namespace {

struct CardLook
{
    QColor top;
    QColor bottom;
    QColor stripe;
};

// Three plain bank cards in different colours; no maker's marks.
const CardLook looks[] = {
    { QColor(40, 70, 160), QColor(20, 36, 100), QColor(120, 170, 240) },
    { QColor(200, 50, 40), QColor(130, 20, 30), QColor(250, 170, 60) },
    { QColor(40, 150, 170), QColor(20, 90, 120), QColor(170, 235, 220) },
};

// Leaves its own pen and brush set on the painter, so the caller has to set them again afterwards.
void drawChip(QPainter &p, const QRectF &chip)
{
    QLinearGradient gold(chip.topLeft(), chip.bottomRight());
    gold.setColorAt(0, QColor(250, 226, 140));
    gold.setColorAt(1, QColor(200, 160, 60));
    p.setPen(QPen(QColor(150, 110, 30), 0.8));
    p.setBrush(gold);
    p.drawRoundedRect(chip, 2, 2);
    p.drawLine(QPointF(chip.left(), chip.center().y()), QPointF(chip.right(), chip.center().y()));
    p.drawLine(QPointF(chip.center().x(), chip.top()), QPointF(chip.center().x(), chip.bottom()));
}

} // namespace

QImage paymentCard(int variant)
{
    // A variant out of range takes the nearest look: -1 gives the first and 7 the third. The upper
    // bound has to follow the number of entries in looks.
    const CardLook &look = looks[qBound(0, variant, 2)];
    QImage image = transparentCanvas(60, 38);
    QPainter p(&image);
    prepare(p);
    // Set in by one pixel, since half of the outline's width falls outside the rectangle and would
    // be cut at the edge of the picture.
    const QRectF card(1, 1, 58, 36);
    QLinearGradient fill(card.topLeft(), card.bottomRight());
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    p.setPen(QPen(look.bottom.darker(140), 1));
    p.setBrush(fill);
    p.drawRoundedRect(card, 4, 4);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(card, 4, 4);
    // The third stripe starts at x = 48 and reaches 66 at the top, past the card's right edge at
    // 59; the clip cuts it along the rounded corner. The restore below lifts the clip again.
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    QColor stripe = look.stripe;
    for (int i = 0; i < 3; ++i) {
        // The stripes fade to the right, with alphas of 150, 110 and 70.
        stripe.setAlpha(150 - i * 40);
        p.setBrush(stripe);
        const qreal x = 34 + i * 7;
        p.drawPolygon(
            QPolygonF({ QPointF(x, 37), QPointF(x + 4, 37), QPointF(x + 18, 1), QPointF(x + 14, 1) }));
    }
    p.restore();
    drawChip(p, QRectF(7, 10, 11, 8.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    // Four groups of four dots. Dots are 2.2 apart and groups 10.5, which leaves 3.9 between the
    // last dot of one group and the first of the next; the last centre is at x = 45.6.
    for (int group = 0; group < 4; ++group) {
        for (int dot = 0; dot < 4; ++dot)
            p.drawEllipse(QPointF(7.5 + group * 10.5 + dot * 2.2, 26), 0.8, 0.8);
    }
    p.drawRoundedRect(QRectF(7, 30, 18, 2), 1, 1);
    return image;
}

} // namespace makeart
