/*
 * Paints leaves, acorns, hearts, snowflakes, pumpkins and balloons as layered vector shapes at a
 * caller's place and size. Apart from drawString, a motif saves the painter, sets up its own
 * coordinate frame, draws from back to front and restores the painter at the end. The three leaves
 * share one order: the stalk first, then the filled outline that hides the stalk's upper end, then
 * the veins on top. Pens and brushes set by one step stay in force for the next, so moving a step
 * can change its colours.
 */
#include "Motifs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace makeart {

namespace {

// Moves the painter into a motif's own frame: origin at its centre, 100 units tall.
void enter(QPainter &p, QPointF at, qreal size, qreal angle)
{
    // This save is still open on return, so a function that calls enter must finish with one
    // matching restore.
    p.save();
    p.translate(at);
    p.rotate(angle);
    // Scaling is set last and so acts first on a point, before the turn and the move. With size 50
    // and angle 90, the point (0, -48) shrinks to (0, -24) and then lands 24 pixels to the right
    // of the centre. Pen widths shrink too: 2.2 units become 1.1 pixels.
    p.scale(size / 100.0, size / 100.0);
}

QPainterPath polygonPath(const QPolygonF &points)
{
    QPainterPath path;
    path.addPolygon(points);
    // addPolygon leaves the outline open, so without this the pen would leave a gap between the
    // last point and the first.
    path.closeSubpath();
    return path;
}

void fillLeaf(QPainter &p, const QPainterPath &outline, const QColor &colour)
{
    // The gradient sits up and left of the centre in leaf units, so the light spot turns and
    // scales with the leaf.
    QRadialGradient fill(QPointF(-8, -10), 62);
    fill.setColorAt(0, colour.lighter(135));
    fill.setColorAt(1, colour.darker(112));
    p.setPen(QPen(colour.darker(160), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(outline);
}

void drawVein(QPainter &p, const QColor &colour, QPointF from, QPointF to, qreal width)
{
    p.setPen(QPen(colour.darker(150), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// Leaf outline distance from the centre, by angle from the tip: seven pointed lobes with teeth.
qreal mapleRadius(qreal degrees)
{
    struct Lobe
    {
        qreal angle, length, width;
    };
    static const Lobe lobes[]
        = { { 0, 48, 34 }, { 52, 44, 30 }, { -52, 44, 30 }, { 108, 28, 26 }, { -108, 28, 26 } };
    // The radius never starts below 13, which fills the gaps between lobes and the stretch beyond
    // 134 degrees, where the last lobe ends. Because no lobe reaches 180 degrees, the angle
    // differences need no wrapping.
    qreal r = 13;
    for (const Lobe &lobe : lobes) {
        // Distance from the lobe's middle as a share of its half-width. The test below keeps 1 -
        // off positive, since a negative base with the power 1.4 would give NaN. Where lobes
        // overlap, the longer radius wins.
        const qreal off = std::abs(degrees - lobe.angle) / lobe.width;
        if (off < 1)
            r = std::max(r, 13 + (lobe.length - 13) * std::pow(1 - off, 1.4));
    }
    // The absolute angle makes both halves mirror each other. At 0 degrees the remainder is 0, so
    // the saw is 1 and the tip reaches 48 * 1.02 = 48.96; at 8 degrees the saw is 0 and the factor
    // drops to 0.94.
    const qreal tooth = std::abs(std::fmod(std::abs(degrees) + 400, 16.0) - 8) / 8; // 0..1 saw
    return r * (0.94 + 0.08 * tooth);
}

} // namespace

void drawMapleLeaf(QPainter &p, QPointF at, qreal size, qreal angle, const QColor &colour)
{
    enter(p, at, size, angle);
    QPolygonF outline;
    // One point per degree, stopping at 179 because 180 would repeat the point at -180. Minus
    // cosine puts angle 0 at the top, as y grows downward.
    for (int i = -180; i < 180; ++i) {
        const qreal degrees = i;
        const qreal r = mapleRadius(degrees);
        const qreal radians = qDegreesToRadians(degrees);
        outline << QPointF(r * std::sin(radians), 6 - r * std::cos(radians));
    }
    drawVein(p, colour, QPointF(0, 6), QPointF(0, 50), 3.2); // the stalk
    fillLeaf(p, polygonPath(outline), colour);
    for (qreal lobe : { 0.0, 52.0, -52.0, 108.0, -108.0 }) {
        const qreal radians = qDegreesToRadians(lobe);
        // Taking 82 percent of the outline's own radius stops each vein short of the edge, even if
        // the lobe table changes.
        const qreal length = mapleRadius(lobe) * 0.82;
        drawVein(p, colour, QPointF(0, 8),
            QPointF(length * std::sin(radians), 6 - length * std::cos(radians)), lobe == 0 ? 2.0 : 1.5);
    }
    p.restore();
}

void drawOakLeaf(QPainter &p, QPointF at, qreal size, qreal angle, const QColor &colour)
{
    enter(p, at, size, angle);
    // Half-width along the midrib (tip at -46, base at 40), with five rounded lobes a side.
    auto halfWidth = [](qreal t) {
        // The sine tapers the leaf to nothing at both ends, and the second factor makes it broader
        // towards the base. Keep t within 0 to 1: outside it the sine can turn negative and the
        // fractional power gives NaN.
        const qreal envelope = std::pow(std::sin(M_PI * t), 0.7) * (0.75 + 0.35 * t);
        // Swings between 0.55 at the notches, where t is a multiple of 1 / 4.5, and 1 at the
        // lobes. At t = 0.5 the half-width is about 26 * 0.925 * 0.916 = 22.
        const qreal lobes = 0.55 + 0.45 * std::pow(std::abs(std::sin(M_PI * 4.5 * t)), 0.6);
        return 26 * envelope * lobes;
    };
    QPolygonF outline;
    // Down the right side, then back up the left in reverse order, so the outline runs round once
    // without crossing itself. The left side is 5 percent narrower, which keeps the leaf from
    // being a perfect mirror image.
    for (int i = 0; i <= 200; ++i)
        outline << QPointF(halfWidth(i / 200.0), -46 + 86 * i / 200.0);
    for (int i = 200; i >= 0; --i)
        outline << QPointF(-halfWidth(i / 200.0) * 0.95, -46 + 86 * i / 200.0);
    drawVein(p, colour, QPointF(0, 38), QPointF(0, 52), 3.2);
    fillLeaf(p, polygonPath(outline), colour);
    drawVein(p, colour, QPointF(0, -42), QPointF(0, 40), 2);
    for (int i = 1; i <= 4; ++i) {
        // The side veins start near the notches. The width is sampled slightly higher up than y
        // because the vein ends at y - 4, and the factor 0.8 keeps that end inside the edge. A
        // fifth pair would push t past 1.
        const qreal y = -46 + 86 * (i + 0.15) / 4.5;
        const qreal w = halfWidth((i - 0.05) / 4.5) * 0.8;
        drawVein(p, colour, QPointF(0, y + 6), QPointF(w, y - 4), 1.3);
        drawVein(p, colour, QPointF(0, y + 6), QPointF(-w, y - 4), 1.3);
    }
    p.restore();
}

void drawPlainLeaf(QPainter &p, QPointF at, qreal size, qreal angle, const QColor &colour)
{
    enter(p, at, size, angle);
    QPainterPath outline;
    outline.moveTo(0, -48);
    outline.cubicTo(22, -30, 30, 5, 0, 36);
    // The second curve mirrors the first and returns to the tip, so the path needs no explicit
    // closing.
    outline.cubicTo(-30, 5, -22, -30, 0, -48);
    drawVein(p, colour, QPointF(0, 34), QPointF(0, 50), 3);
    fillLeaf(p, outline, colour);
    drawVein(p, colour, QPointF(0, -44), QPointF(0, 36), 1.8);
    for (int i = 0; i < 4; ++i) {
        const qreal y = -26 + i * 14;
        // Gives 10.5, 13.5, 13.5 and 10.5, longest in the middle where the leaf is broad.
        const qreal w = 15 - std::abs(i - 1.5) * 3;
        drawVein(p, colour, QPointF(0, y + 8), QPointF(w, y - 2), 1.2);
        drawVein(p, colour, QPointF(0, y + 8), QPointF(-w, y - 2), 1.2);
    }
    p.restore();
}

void drawAcorn(QPainter &p, QPointF at, qreal size, qreal angle)
{
    enter(p, at, size, angle);
    QRadialGradient nut(QPointF(-8, 4), 34);
    nut.setColorAt(0, QColor(224, 164, 92));
    nut.setColorAt(1, QColor(160, 96, 40));
    QPainterPath body;
    body.moveTo(-24, -8);
    body.cubicTo(-26, 20, -10, 40, 0, 46);
    body.cubicTo(10, 40, 26, 20, 24, -8);
    body.closeSubpath();
    p.setPen(QPen(QColor(110, 64, 24), 2));
    p.setBrush(nut);
    p.drawPath(body);
    QPainterPath cap;
    cap.moveTo(-30, -4);
    cap.cubicTo(-30, -30, 30, -30, 30, -4);
    cap.cubicTo(20, 2, -20, 2, -30, -4);
    // The cap is drawn over the open top of the nut and keeps the nut's outline pen.
    p.setBrush(QColor(126, 86, 44));
    p.drawPath(cap);
    // A nested save confines the clip to the hatching. The stalk drawn later rises above the cap
    // and would be cut off if the clip were still set.
    p.save();
    p.setClipPath(cap);
    p.setPen(QPen(QColor(96, 62, 30), 1.3));
    // Two sets of 45 degree lines, 7 units apart, reach well past the cap on both sides; the clip
    // trims them to its shape.
    for (int i = -8; i <= 8; ++i) {
        p.drawLine(QPointF(i * 7 - 20, 6), QPointF(i * 7 + 20, -34));
        p.drawLine(QPointF(i * 7 + 20, 6), QPointF(i * 7 - 20, -34));
    }
    p.restore();
    p.setPen(QPen(QColor(96, 62, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -22), QPointF(4, -36));
    p.restore();
}

void drawHeart(QPainter &p, QPointF at, qreal size, qreal angle, const QColor &colour)
{
    enter(p, at, size, angle);
    QPolygonF outline;
    for (int i = 0; i < 360; ++i) {
        const qreal t = qDegreesToRadians(qreal(i));
        const qreal x = 16 * std::pow(std::sin(t), 3);
        // A parametric heart with y pointing up. At t = 0 it gives 5, the dip between the lobes,
        // and at 180 degrees it gives -17, the bottom point.
        const qreal y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Flips y for the screen, triples the size and lifts the shape by 4, which puts the dip at
        // y = -19 and the point at y = 47.
        outline << QPointF(x * 3.0, -y * 3.0 - 4);
    }
    QRadialGradient fill(QPointF(-14, -18), 70);
    fill.setColorAt(0, colour.lighter(140));
    fill.setColorAt(0.6, colour);
    fill.setColorAt(1, colour.darker(125));
    p.setPen(QPen(colour.darker(150), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // The shine is tilted in a nested frame, about its own centre rather than the heart's.
    p.save();
    p.translate(-22, -24);
    p.rotate(-35);
    p.drawEllipse(QPointF(0, 0), 9, 5);
    p.restore();
    p.restore();
}

void drawSnowflake(QPainter &p, QPointF at, qreal size, qreal angle, int style)
{
    enter(p, at, size, angle);
    QPainterPath arm;
    arm.moveTo(0, 0);
    arm.lineTo(0, -48);
    const qreal branchAt[] = { 16, 28, 38 };
    // One row per style, one column per position in branchAt; a length of 0 means no branch there.
    // The style must not be negative, because the remainder would then be negative too and index
    // before the table.
    const qreal branchLength[][3] = { { 12, 14, 8 }, { 0, 10, 0 }, { 8, 0, 5 } };
    for (int i = 0; i < 3; ++i) {
        const qreal length = branchLength[style % 3][i];
        if (length <= 0)
            continue;
        arm.moveTo(0, -branchAt[i]);
        // 0.87 and 0.5 approximate the cosine and sine of 30 degrees, so branches slant outward.
        // In style 1 the single pair runs from (0, -28) to (8.7, -33) and (-8.7, -33).
        arm.lineTo(length * 0.87, -branchAt[i] - length * 0.5);
        arm.moveTo(0, -branchAt[i]);
        arm.lineTo(-length * 0.87, -branchAt[i] - length * 0.5);
    }
    if (style == 1)
        arm.addPolygon(QPolygonF(
            { QPointF(0, -52), QPointF(5, -44), QPointF(0, -36), QPointF(-5, -44), QPointF(0, -52) }));
    QPainterPath flake;
    // Only the upright arm is built by hand; turning it in steps of 60 degrees makes the other
    // five.
    for (int i = 0; i < 6; ++i)
        flake.addPath(QTransform().rotate(60 * i).map(arm));
    if (style == 2) {
        QPolygonF hexagon;
        // Seven points, the last repeating the first, because the added polygon is not closed for
        // the pen. The 30 degree offset puts corners between the arms, so the arms cross the
        // middles of the sides.
        for (int i = 0; i <= 6; ++i)
            hexagon << QPointF(17 * std::sin(qDegreesToRadians(60.0 * i + 30)),
                -17 * std::cos(qDegreesToRadians(60.0 * i + 30)));
        flake.addPolygon(hexagon);
    }
    p.setBrush(Qt::NoBrush);
    // The whole flake is stroked wide and dark, then narrow and light, leaving a rim of (7 - 3.2)
    // / 2 = 1.9 units. Doing this arm by arm would draw dark rims across finished light strokes.
    p.setPen(QPen(QColor(54, 112, 184), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(flake);
    p.setPen(QPen(QColor(170, 214, 246), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(flake);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(54, 112, 184));
    p.drawEllipse(QPointF(0, 0), 6, 6);
    p.setBrush(QColor(220, 240, 255));
    p.drawEllipse(QPointF(0, 0), 3, 3);
    p.restore();
}

void drawPumpkin(QPainter &p, QPointF at, qreal size, qreal angle, bool lantern)
{
    // Drawn on a 40 x 40 grid, the size of the small sample pictures.
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.scale(size / 40.0, size / 40.0);
    // Moves the origin to the grid's top left corner. It comes after the turn, so the pumpkin
    // still rotates about its centre at (20, 20).
    p.translate(-20, -20);
    // Stem and a curling leaf.
    p.setPen(QPen(QColor(70, 90, 30), 1));
    p.setBrush(QColor(110, 130, 50));
    p.drawRoundedRect(QRectF(18, 5, 4.5, 8), 1.5, 1.5);
    QPainterPath leaf;
    leaf.moveTo(22, 9);
    leaf.cubicTo(25, 3, 31, 3, 34, 6);
    leaf.cubicTo(31, 10, 26, 11, 22, 9);
    p.setBrush(QColor(120, 170, 60));
    p.drawPath(leaf);
    // Body as overlapping ribs, darker at the sides.
    const QColor rim(190, 90, 10);
    // Listed from the outer ribs to the middle one, since later ribs cover earlier ones. They also
    // hide the foot of the stem. Both arrays must keep the same order and length as the loop.
    const QRectF rects[] = { QRectF(3, 12, 16, 24), QRectF(21, 12, 16, 24), QRectF(8, 11, 12, 26),
        QRectF(20, 11, 12, 26), QRectF(14, 10.5, 12, 27) };
    const QColor fills[] = { QColor(236, 120, 20), QColor(236, 120, 20), QColor(248, 142, 30),
        QColor(248, 142, 30), QColor(255, 160, 44) };
    p.setPen(QPen(rim, 1));
    for (int i = 0; i < 5; ++i) {
        QRadialGradient shade(rects[i].center() - QPointF(rects[i].width() * 0.2, rects[i].height() * 0.2),
            rects[i].height() * 0.7);
        shade.setColorAt(0, fills[i].lighter(112));
        shade.setColorAt(1, fills[i].darker(108));
        p.setBrush(shade);
        p.drawEllipse(rects[i]);
    }
    if (lantern) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 40, 0));
        p.drawPolygon(QPolygonF({ QPointF(11, 20), QPointF(16, 20), QPointF(13.5, 16.5) }));
        p.drawPolygon(QPolygonF({ QPointF(24, 20), QPointF(29, 20), QPointF(26.5, 16.5) }));
        QPainterPath mouth;
        mouth.moveTo(9, 23.5);
        mouth.quadTo(20, 27, 31, 23.5);
        mouth.quadTo(29, 33, 20, 33.5);
        mouth.quadTo(11, 33, 9, 23.5);
        // Two teeth left standing.
        mouth.addRect(QRectF(15, 24.6, 3, 3));
        mouth.addRect(QRectF(22, 24.6, 3, 3));
        // Where a tooth lies inside the mouth it is counted twice, so it stays unpainted and the
        // rib shows through. A winding fill would paint the teeth over.
        mouth.setFillRule(Qt::OddEvenFill);
        p.setBrush(QColor(255, 220, 80));
        p.drawPath(mouth);
    } else {
        p.setPen(QPen(QColor(255, 230, 170, 160), 1.2, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: this shine
        // runs from 100 to 160 degrees, on the upper left.
        p.drawArc(QRectF(16, 14, 6, 18), 100 * 16, 60 * 16);
    }
    p.restore();
}

void drawBalloon(QPainter &p, QPointF at, qreal size, const QColor &colour)
{
    enter(p, at, size, 0);
    QPainterPath body;
    body.moveTo(0, 44);
    body.cubicTo(-22, 32, -38, 4, -36, -16);
    body.cubicTo(-34, -40, -16, -50, 0, -50);
    body.cubicTo(16, -50, 34, -40, 36, -16);
    body.cubicTo(38, 4, 22, 32, 0, 44);
    QRadialGradient fill(QPointF(-12, -24), 64);
    fill.setColorAt(0, colour.lighter(160));
    fill.setColorAt(0.45, colour);
    fill.setColorAt(1, colour.darker(135));
    p.setPen(QPen(colour.darker(160), 1.8));
    p.setBrush(fill);
    p.drawPath(body);
    p.setBrush(colour.darker(115));
    // The knot overlaps the body's lower tip and ends at y = 50, exactly half of the size below
    // the centre, which is where a string should start.
    p.drawPolygon(QPolygonF({ QPointF(0, 42), QPointF(-5, 50), QPointF(5, 50) }));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.save();
    p.translate(-16, -28);
    p.rotate(-30);
    p.drawEllipse(QPointF(0, 0), 7, 12);
    p.restore();
    p.restore();
}

void drawString(QPainter &p, QPointF from, QPointF to, qreal wave)
{
    const QPointF along = to - from;
    // A quarter turn of the line, scaled by wave. The control points lie on opposite sides of the
    // line and make an S. From (0, 0) to (0, 100) with wave 0.2 they are (-20, 33) and (20, 66).
    // Zero gives a straight line and a negative wave mirrors the curve.
    const QPointF across(-along.y() * wave, along.x() * wave);
    QPainterPath string;
    string.moveTo(from);
    string.cubicTo(from + along * 0.33 + across, from + along * 0.66 - across, to);
    // There is no save here: the pen and brush stay changed for the caller, and the width is in
    // the caller's units.
    p.setPen(QPen(QColor(120, 120, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
}

} // namespace makeart
