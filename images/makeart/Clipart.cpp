/*
 * Draws one 400 x 400 transparent picture for a theme name and a number. clipart() picks the
 * drawing function: numbers up to 4 give a page corner, higher ones a free-standing motif. Corner
 * drawings are laid out once for the top left and send their points through a Corner, which
 * mirrors them for the other three. Most of them also hand Trail lists to alongBothEdges(), which
 * calls back for each motif. Painting order is stacking order, so later shapes cover earlier ones.
 */
#include "Artwork.h"
#include "Canvas.h"
#include "Motifs.h"

#include <QPainterPath>

#include <cmath>

#include <functional>

namespace makeart {

namespace {

// Corner layouts mirror around this, but the motifs use literal coordinates around 200, so
// changing it alone would leave them off centre.
constexpr int side = 400;

// Maps a layout drawn for the top left corner onto any corner. Leaves and snowflakes may be mirrored
// freely; hearts and balloons stay upright.
struct Corner
{
    bool right;
    bool bottom;
    QPointF at(qreal x, qreal y) const { return { right ? side - x : x, bottom ? side - y : y }; }
    // Mirrors an angle measured from the vertical: a left-right flip negates it and a top-bottom
    // flip takes it from 180. An angle of 150 stays 150 at the top left and becomes -150 at the
    // top right, 30 at the bottom left and 330 at the bottom right.
    qreal turn(qreal angle) const
    {
        return bottom ? 180 - (right ? -angle : angle) : (right ? -angle : angle);
    }
    qreal upright(qreal angle) const { return right ? -angle : angle; }
};

// 1 is top left, 2 top right, 3 bottom left and 4 bottom right; a number outside these also lands
// at the top left.
Corner cornerFor(int number) { return { number == 2 || number == 4, number == 3 || number == 4 }; }

// A trail of motifs along the top edge, repeated down the left edge (mirrored over the diagonal).
struct Trail
{
    qreal x, y, size, angle;
};

// Draws each entry twice: the even index lies on the top or bottom edge, the odd one on the side.
// A callback can use index / 2 for the place in the trail, which both twins share, or the plain
// index to tell them apart.
void alongBothEdges(const QList<Trail> &trail, const std::function<void(QPointF, qreal, qreal, int)> &draw,
    const Corner &corner, bool keepUpright)
{
    int index = 0;
    for (const Trail &t : trail) {
        const qreal topAngle = keepUpright ? corner.upright(t.angle) : corner.turn(t.angle);
        // Swapping x and y turns an angle a into -90 - a, so 150 becomes -240, the same direction
        // as 120. Upright motifs just lean the other way.
        const qreal leftAngle = keepUpright ? corner.upright(-t.angle) : corner.turn(-90 - t.angle);
        draw(corner.at(t.x, t.y), t.size, topAngle, index);
        draw(corner.at(t.y, t.x), t.size, leftAngle, index + 1);
        index += 2;
    }
}

const QColor autumn[] = { QColor(206, 52, 30), QColor(232, 124, 28), QColor(226, 176, 36),
    QColor(166, 70, 30), QColor(156, 150, 44) };

// The curve is stroked wide and dark, then narrow and light, so the second pass reads as a
// highlight along the middle.
void drawTwig(QPainter &p, const Corner &c)
{
    QPainterPath twig;
    twig.moveTo(c.at(372, 40));
    twig.cubicTo(c.at(260, 44), c.at(120, 6), c.at(24, 24));
    twig.cubicTo(c.at(6, 120), c.at(44, 260), c.at(40, 372));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(104, 70, 38), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(twig);
    p.setPen(QPen(QColor(150, 108, 64), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(twig);
}

void leafCorner(QPainter &p, int number)
{
    const Corner c = cornerFor(number);
    drawTwig(p, c);
    const QList<Trail> trail { { 362, 44, 44, 150 }, { 306, 42, 62, 200 }, { 240, 40, 80, 160 },
        { 170, 38, 96, 125 } };
    alongBothEdges(
        trail,
        [&p](QPointF at, qreal size, qreal angle, int i) {
            const QColor colour = autumn[(i + 1) % 5];
            switch (i / 2) {
            case 0:
                drawPlainLeaf(p, at, size, angle, colour);
                break;
            case 1:
                drawMapleLeaf(p, at, size, angle, colour);
                break;
            case 2:
                drawPlainLeaf(p, at, size, angle, colour);
                break;
            // Entry 3, the largest leaf of the trail, lands here; further entries would become oak
            // leaves too.
            default:
                drawOakLeaf(p, at, size, angle, colour);
                break;
            }
        },
        c, false);
    drawAcorn(p, c.at(130, 120), 50, c.turn(-30));
    drawMapleLeaf(p, c.at(84, 84), 150, c.turn(140), autumn[0]);
}

void leafMotif(QPainter &p, int number)
{
    if (number == 5) {
        drawMapleLeaf(p, QPointF(200, 196), 330, 12, autumn[0]);
    } else if (number == 6) {
        drawOakLeaf(p, QPointF(190, 180), 300, -28, autumn[1]);
        drawAcorn(p, QPointF(292, 300), 96, 20);
        drawAcorn(p, QPointF(220, 330), 84, -14);
    } else {
        drawPlainLeaf(p, QPointF(128, 190), 220, -42, autumn[2]);
        drawOakLeaf(p, QPointF(272, 190), 230, 40, autumn[3]);
        drawMapleLeaf(p, QPointF(200, 170), 260, 0, autumn[1]);
    }
}

const QColor reds[]
    = { QColor(214, 36, 62), QColor(240, 108, 150), QColor(190, 20, 50), QColor(250, 150, 180) };

void ribbon(QPainter &p, const Corner &c)
{
    QPainterPath line;
    line.moveTo(c.at(392, 22));
    line.cubicTo(c.at(300, 0), c.at(200, 40), c.at(100, 22));
    line.cubicTo(c.at(40, 14), c.at(14, 40), c.at(22, 100));
    line.cubicTo(c.at(40, 200), c.at(0, 300), c.at(22, 392));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 150, 176), 3, Qt::DotLine, Qt::RoundCap));
    p.drawPath(line);
}

void heartCorner(QPainter &p, int number)
{
    const Corner c = cornerFor(number);
    ribbon(p, c);
    const QList<Trail> trail { { 378, 42, 20, -10 }, { 340, 40, 30, 12 }, { 292, 44, 42, -12 },
        { 232, 42, 58, 10 }, { 160, 46, 74, -8 } };
    alongBothEdges(
        trail,
        [&p](QPointF at, qreal size, qreal angle, int i) { drawHeart(p, at, size, angle, reds[i % 4]); }, c,
        true);
    drawHeart(p, c.at(96, 98), 140, c.upright(-14), reds[0]);
}

void heartMotif(QPainter &p, int number)
{
    if (number == 5) {
        // A paper-lace rim: scallops around a white heart a little larger than the red one.
        QPolygonF rim;
        // A heart curve sampled every 3 degrees gives 120 points. At 180 degrees the bracket is
        // -13 - 5 + 2 - 1 = -17, which puts the tip at y = 188 + 163.2 = 351.2.
        for (int i = 0; i < 360; i += 3) {
            const qreal t = qDegreesToRadians(qreal(i));
            rim << QPointF(200 + 9.6 * 16 * std::pow(std::sin(t), 3),
                188 - 9.6 * (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)));
        }
        p.setPen(QPen(QColor(240, 150, 176), 2));
        p.setBrush(QColor(255, 236, 242));
        // Every fourth point carries a scallop, drawn before the rim is filled so that only the
        // outer part stays visible.
        for (qsizetype i = 0; i < rim.size(); i += 4) {
            // Point 60 is the tip and keeps its scallop; 56 and 64 are its neighbours, at 168 and
            // 192 degrees.
            if (i == 56 || i == 64) // too close to the point at the bottom
                continue;
            p.drawEllipse(rim[i], 13, 13);
        }
        p.setPen(Qt::NoPen);
        p.drawPolygon(rim);
        p.setPen(QPen(QColor(240, 150, 176), 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The transforms reach the points from right to left: move (200, 192) to the origin,
        // shrink to 94 percent, move back. The dotted line thus runs just inside the rim.
        p.drawPolygon(QTransform().translate(200, 192).scale(0.94, 0.94).translate(-200, -192).map(rim));
        drawHeart(p, QPointF(200, 200), 290, 0, reds[0]);
    } else if (number == 6) {
        drawHeart(p, QPointF(150, 170), 240, -16, reds[1]);
        drawHeart(p, QPointF(250, 230), 240, 14, reds[0]);
    } else {
        drawHeart(p, QPointF(110, 150), 150, -18, reds[3]);
        drawHeart(p, QPointF(290, 150), 150, 18, reds[1]);
        drawHeart(p, QPointF(200, 250), 200, 0, reds[2]);
    }
}

void sparkles(QPainter &p, const Corner &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 196, 236));
    const QPointF dots[] = { { 150, 110 }, { 190, 90 }, { 110, 170 }, { 260, 88 }, { 88, 250 }, { 320, 86 },
        { 86, 320 }, { 210, 130 }, { 130, 210 } };
    for (const QPointF &dot : dots) {
        p.drawEllipse(c.at(dot.x(), dot.y()), 4, 4);
    }
}

void snowCorner(QPainter &p, int number)
{
    const Corner c = cornerFor(number);
    sparkles(p, c);
    const QList<Trail> trail { { 380, 34, 22, 0 }, { 340, 52, 34, 10 }, { 282, 38, 50, 0 },
        { 206, 52, 74, 15 } };
    // Halving the index gives both twins the same pattern; the four entries use 0, 1, 2 and 0.
    alongBothEdges(
        trail,
        [&p](QPointF at, qreal size, qreal angle, int i) { drawSnowflake(p, at, size, angle, i / 2 % 3); }, c,
        false);
    drawSnowflake(p, c.at(94, 94), 160, 8, 2);
}

const QColor balloonColours[] = { QColor(220, 40, 50), QColor(40, 110, 220), QColor(250, 196, 30),
    QColor(60, 170, 80), QColor(150, 70, 200), QColor(250, 120, 30) };

// Each side is the same shape with its x offsets negated. Loop and tail both start and end at the
// knot, and the circle drawn last hides where they meet.
void drawBow(QPainter &p, QPointF at, const QColor &colour)
{
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(colour);
    for (int sideSign : { -1, 1 }) {
        QPainterPath loop;
        loop.moveTo(at);
        loop.cubicTo(at + QPointF(sideSign * 30, -22), at + QPointF(sideSign * 34, 14), at);
        p.drawPath(loop);
        QPainterPath tail;
        tail.moveTo(at);
        tail.cubicTo(
            at + QPointF(sideSign * 6, 18), at + QPointF(sideSign * 18, 26), at + QPointF(sideSign * 14, 44));
        tail.lineTo(at + QPointF(sideSign * 6, 40));
        tail.cubicTo(at + QPointF(sideSign * 8, 24), at + QPointF(sideSign * 2, 16), at);
        p.drawPath(tail);
    }
    p.drawEllipse(at, 6, 6);
}

struct Placed
{
    qreal x, y, size;
};

// A bunch of balloons tied together at `tie`, drawn so each string leaves its balloon's knot.
void bunch(QPainter &p, const QList<Placed> &balloons, QPointF tie, int firstColour)
{
    int colour = firstColour;
    // Each string is drawn just before its own balloon, so the list runs from back to front.
    for (const Placed &b : balloons) {
        drawString(p, QPointF(b.x, b.y + b.size * 0.5), tie, 0.08);
        drawBalloon(p, QPointF(b.x, b.y), b.size, balloonColours[colour++ % 6]);
    }
    // Three balloons use up firstColour to firstColour + 2, so an offset of 4 gives the bow a
    // colour of its own. Starting at 1, the balloons take 1, 2 and 3 and the bow takes 5.
    drawBow(p, tie, balloonColours[(firstColour + 4) % 6]);
}

void balloonCorner(QPainter &p, int number)
{
    const Corner c = cornerFor(number);
    auto at = [&c](qreal x, qreal y, qreal size) {
        const QPointF point = c.at(x, y);
        return Placed { point.x(), point.y(), size };
    };
    // A plain top-bottom flip would put the bow above its balloons, so the bottom corners have
    // their own layout. There the tie at 70 lands at y = 330, under balloons at 70, 100 and 194.
    if (!c.bottom) {
        bunch(p, { at(168, 74, 110), at(72, 86, 130), at(112, 178, 112) }, c.at(230, 300), number);
    } else {
        bunch(p, { at(180, 330, 100), at(74, 300, 120), at(128, 206, 110) }, c.at(210, 70), number + 2);
    }
}

void balloonMotif(QPainter &p, int number)
{
    if (number == 5) {
        drawString(p, QPointF(200, 260), QPointF(210, 392), 0.12);
        drawBalloon(p, QPointF(200, 150), 220, balloonColours[0]);
    } else if (number == 6) {
        bunch(p, { Placed { 130, 120, 150 }, Placed { 270, 120, 150 }, Placed { 200, 170, 160 } },
            QPointF(200, 340), 1);
    } else {
        // Each string starts half a balloon size below its centre, as in bunch(): 140 + 176 / 2 =
        // 228. The lower ends are swapped so that the strings cross.
        drawString(p, QPointF(130, 228), QPointF(230, 380), 0.1);
        drawString(p, QPointF(270, 218), QPointF(170, 380), -0.1);
        drawBalloon(p, QPointF(130, 140), 176, balloonColours[3]);
        drawBalloon(p, QPointF(270, 130), 176, balloonColours[4]);
    }
}

const QColor vineGreens[] = { QColor(72, 140, 56), QColor(112, 172, 70), QColor(92, 150, 50) };

void drawTendril(QPainter &p, QPointF centre, qreal scale, bool clockwise)
{
    QPainterPath curl;
    // The angle runs to 3.2 pi, which is 1.6 turns, while the radius shrinks to a seventh: a
    // tendril of 10 ends about 1.4 from its centre instead of closing to a point.
    for (int i = 0; i <= 60; ++i) {
        const qreal t = i / 60.0 * 3.2 * M_PI;
        const qreal r = scale * (1 - i / 70.0);
        const QPointF point = centre + QPointF(r * std::cos(t), (clockwise ? 1 : -1) * r * std::sin(t));
        i == 0 ? curl.moveTo(point) : curl.lineTo(point);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(vineGreens[0], 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curl);
}

void drawVine(QPainter &p, const Corner &c)
{
    QPainterPath vine;
    vine.moveTo(c.at(388, 30));
    vine.cubicTo(c.at(280, 10), c.at(160, 50), c.at(40, 34));
    vine.cubicTo(c.at(28, 36), c.at(30, 40), c.at(34, 60));
    vine.cubicTo(c.at(50, 160), c.at(10, 280), c.at(30, 388));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(vineGreens[0].darker(120), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(vine);
    p.setPen(QPen(vineGreens[1], 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(vine);
    // The 12 is added before mirroring, so it shifts down in the top corners and up in the bottom
    // ones. One flip reverses the curl and two restore it, hence the inequality.
    for (const QPointF &spot : { QPointF(280, 36), QPointF(36, 280), QPointF(190, 26), QPointF(26, 190) })
        drawTendril(p, c.at(spot.x(), spot.y() + 12), 10, c.right != c.bottom);
}

void pumpkinCorner(QPainter &p, int number)
{
    const Corner c = cornerFor(number);
    drawVine(p, c);
    const QList<Trail> leaves { { 356, 34, 54, 160 }, { 232, 30, 74, 200 }, { 150, 36, 70, 140 } };
    alongBothEdges(
        leaves,
        [&p](QPointF at, qreal size, qreal angle, int i) {
            drawMapleLeaf(p, at, size, angle, vineGreens[i % 3]);
        },
        c, false);
    const QList<Trail> pumpkins { { 300, 56, 58, 4 }, { 200, 62, 70, -6 } };
    // Index 3 is the second entry's twin on the side edge, drawn as a lantern.
    alongBothEdges(
        pumpkins,
        [&p](QPointF at, qreal size, qreal angle, int i) { drawPumpkin(p, at, size, angle, i == 3); }, c,
        true);
    drawPumpkin(p, c.at(96, 100), 150, c.upright(-6), number == 1 || number == 4);
}

void pumpkinMotif(QPainter &p, int number)
{
    if (number == 7) {
        drawPumpkin(p, QPointF(176, 206), 300, -4, false);
        drawPumpkin(p, QPointF(290, 290), 170, 6, true);
        return;
    }
    drawPumpkin(p, QPointF(200, 206), 370, 0, number == 6);
}

} // namespace

// clipart() compares against these names, so a rename must be made in both places. The last one is
// not compared there: it is the fallback, which unknown names reach as well.
QStringList clipartThemes()
{
    return { QStringLiteral("leaves"), QStringLiteral("hearts"), QStringLiteral("snowflakes"),
        QStringLiteral("balloons"), QStringLiteral("pumpkins") };
}

QImage clipart(const QString &theme, int number)
{
    QImage image = transparentCanvas(side, side);
    QPainter p(&image);
    prepare(p);
    // The snowflake motif has no function of its own: 5, 6 and 7 give angles of 50, 60 and 70 with
    // patterns 0, 1 and 2.
    const bool corner = number <= 4;
    if (theme == QLatin1String("leaves"))
        corner ? leafCorner(p, number) : leafMotif(p, number);
    else if (theme == QLatin1String("hearts"))
        corner ? heartCorner(p, number) : heartMotif(p, number);
    else if (theme == QLatin1String("snowflakes"))
        corner ? snowCorner(p, number) : drawSnowflake(p, QPointF(200, 200), 360, number * 10, number - 5);
    else if (theme == QLatin1String("balloons"))
        corner ? balloonCorner(p, number) : balloonMotif(p, number);
    else
        corner ? pumpkinCorner(p, number) : pumpkinMotif(p, number);
    return image;
}

} // namespace makeart
