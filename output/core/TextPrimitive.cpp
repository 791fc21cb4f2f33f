#include "TextPrimitive.h"

#include "RenderContext.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace output {

namespace {

// Qt's raster engine keeps glyphs up to this many pixels high in its glyph cache and draws larger ones
// as outlines, glyph by glyph, every time.
constexpr double largestCachedGlyph = 64;
constexpr int largestLayerSide = 4000;

} // namespace

TextPrimitive::TextPrimitive(const QRectF &frame, const QString &text, const QFont &font, double pointSize,
    const QColor &colour, QList<Line> lines, bool cut)
    : Primitive(frame)
    , m_text(text)
    , m_font(font)
    , m_pointSize(pointSize)
    , m_colour(colour)
    , m_lines(std::move(lines))
    , m_cut(cut)
{
}

QString TextPrimitive::shownText() const
{
    QStringList parts;
    for (const Line &line : m_lines)
        parts << line.text;
    return parts.join(QLatin1Char(' '));
}

void TextPrimitive::paint(QPainter *painter, RenderContext &context) const
{
    if (m_lines.isEmpty() || m_colour.alpha() == 0)
        return;
    // The painter works in points; the device turns font points into its own pixels, so the font is
    // given in the device's terms to come out at m_pointSize page points.
    const int dpi
        = painter->device() && painter->device()->logicalDpiY() > 0 ? painter->device()->logicalDpiY() : 72;
    const QTransform transform = painter->transform();
    const bool plainScale
        = transform.type() <= QTransform::TxScale && qFuzzyCompare(transform.m11(), transform.m22());
    // Under a plain scale the lines are set untransformed at the device size: glyphs then come from the
    // glyph cache instead of being drawn as outlines, several times faster.
    const double scale = plainScale ? transform.m11() : 1.0;
    // Font engines set type at whole pixel sizes, and the lines were measured at design size
    // (TextFitter): the font is taken at the next whole pixel size and drawn scaled to the exact size,
    // so every device paints the measured widths.
    const double pixels = m_pointSize * scale; // device pixels (under a plain scale), else page points
    const int whole = std::max(1, qRound(pixels));
    const double fraction = pixels / whole;
    QFont font = m_font;
    font.setPointSizeF(whole * 72.0 / dpi);
    if (plainScale && m_pointSize * scale > largestCachedGlyph
        && paintLayer(painter, font, fraction, transform, context.textLayers()))
        return;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(font);
    painter->setPen(m_colour);
    for (const Line &line : m_lines) {
        const QPointF at = plainScale ? transform.map(line.baseline) : line.baseline;
        QTransform place = plainScale ? QTransform() : transform;
        place.translate(at.x(), at.y());
        place.scale(fraction, fraction);
        painter->setTransform(place);
        painter->setLayoutDirection(line.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        painter->drawText(QPointF(), line.text);
    }
    painter->restore();
}

} // namespace output

namespace output {

// Large type on a picture page: drawn once into a layer, laid onto every page that shows it at the same
// place within a pixel, size and colour.
bool TextPrimitive::paintLayer(QPainter *painter, const QFont &font, double fraction,
    const QTransform &transform, TextLayerCache &cache) const
{
    QPaintDevice *device = painter->device();
    if (!device || device->devType() != QInternal::Image || !painter->paintEngine()
        || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QImage &target = *static_cast<const QImage *>(device);
    const QPointF first = transform.map(m_lines.first().baseline);
    const QPoint anchor(int(std::floor(first.x())), int(std::floor(first.y())));
    QList<QPointF> baselines; // device pixels from the anchor; their fractions place the glyphs
    for (const Line &line : m_lines)
        baselines << transform.map(line.baseline) - QPointF(anchor);
    const QPainter::RenderHints hints = painter->renderHints() | QPainter::TextAntialiasing;
    QString key = font.key() + QLatin1Char('|') + font.families().join(QLatin1Char(',')) + QLatin1Char('|')
        + QString::number(m_colour.rgba(), 16) + QLatin1Char('|') + QString::number(target.dotsPerMeterX())
        + QLatin1Char('x') + QString::number(target.dotsPerMeterY()) + QLatin1Char('|')
        + QString::number(int(hints)) + QLatin1Char('|') + QString::number(fraction, 'g', 17);
    for (int i = 0; i < m_lines.size(); ++i)
        key += QLatin1Char('|') + QString::number(baselines[i].x(), 'g', 17) + QLatin1Char(',')
            + QString::number(baselines[i].y(), 'g', 17) + QLatin1Char(':') + m_lines[i].text;

    TextLayerCache::Layer layer;
    if (!cache.find(key, &layer)) {
        // The metrics' bounding rectangle covers every pixel the text touches; the margin holds the
        // antialiased edge.
        const QFontMetricsF metrics(font, device);
        QRectF bounds;
        for (int i = 0; i < m_lines.size(); ++i) {
            const QRectF glyphs = metrics.boundingRect(m_lines[i].text);
            bounds |= QRectF(glyphs.topLeft() * fraction, glyphs.size() * fraction).translated(baselines[i]);
        }
        const QRect box = bounds.toAlignedRect().adjusted(-2, -2, 2, 2);
        if (box.width() > largestLayerSide || box.height() > largestLayerSide)
            return false;
        TextLayerCache::Layer &made = layer;
        made.offset = box.topLeft();
        made.image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        made.image.setDotsPerMeterX(target.dotsPerMeterX());
        made.image.setDotsPerMeterY(target.dotsPerMeterY());
        made.image.fill(Qt::transparent);
        QPainter layerPainter(&made.image);
        layerPainter.setRenderHints(hints);
        layerPainter.setFont(font);
        layerPainter.setPen(m_colour);
        for (int i = 0; i < m_lines.size(); ++i) {
            const QPointF at = baselines[i] - QPointF(made.offset);
            layerPainter.setTransform(QTransform::fromTranslate(at.x(), at.y()).scale(fraction, fraction));
            layerPainter.setLayoutDirection(m_lines[i].rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            layerPainter.drawText(QPointF(), m_lines[i].text);
        }
        layerPainter.end();
        if (!cache.insert(key, made))
            return false; // larger than the whole cache: drawn straight onto the page
    }
    painter->save();
    painter->resetTransform();
    painter->drawImage(anchor + layer.offset, layer.image);
    painter->restore();
    return true;
}

} // namespace output
