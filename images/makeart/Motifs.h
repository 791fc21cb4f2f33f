#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace makeart {

// Single clipart motifs. Each is drawn centred on `at`, about `size` pixels tall, turned clockwise by
// `angle` degrees from upright.

void drawMapleLeaf(QPainter &p, QPointF at, qreal size, qreal angle, const QColor &colour);
void drawOakLeaf(QPainter &p, QPointF at, qreal size, qreal angle, const QColor &colour);
void drawPlainLeaf(QPainter &p, QPointF at, qreal size, qreal angle, const QColor &colour);
void drawAcorn(QPainter &p, QPointF at, qreal size, qreal angle);
void drawHeart(QPainter &p, QPointF at, qreal size, qreal angle, const QColor &colour);
/// style 0: fern-like branches; 1: star arms ending in diamonds; 2: plate crystal with a hexagon.
void drawSnowflake(QPainter &p, QPointF at, qreal size, qreal angle, int style);
/// A pumpkin with stem and leaf; `lantern` carves a friendly face into it.
void drawPumpkin(QPainter &p, QPointF at, qreal size, qreal angle, bool lantern);
/// A balloon centred on `at` with its knot half of `size` below; the string is drawn separately.
void drawBalloon(QPainter &p, QPointF at, qreal size, const QColor &colour);
/// A curly string from `from` to `to`.
void drawString(QPainter &p, QPointF from, QPointF to, qreal wave);

} // namespace makeart
