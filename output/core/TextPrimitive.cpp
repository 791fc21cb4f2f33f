#include "TextPrimitive.h"

#include "RenderContext.h"
#include "TextStyle.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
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
    QString shown;
    for (int i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.hyphenated) {
            shown += line.text.chopped(1); // the word goes on on the next line
        } else {
            shown += line.text;
            if (i + 1 < m_lines.size())
                shown += QLatin1Char(' ');
        }
    }
    return shown;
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
    // Qt's PDF writer (and so its printer path) drops colour-bitmap glyphs: on such devices emoji are
    // drawn as pictures at the device's resolution, the rest of the line as text.
    const bool vectorDevice
        = painter->paintEngine() && painter->paintEngine()->type() != QPaintEngine::Raster;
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
        if (!vectorDevice || !drawWithEmojiPictures(painter, font, line))
            painter->drawText(QPointF(), line.text);
    }
    painter->restore();
}

} // namespace output

namespace output {

namespace {

bool isEmoji(char32_t code)
{
    return (code >= 0x1F000 && code <= 0x1FAFF) || (code >= 0x2600 && code <= 0x27BF) || code == 0xFE0F
        || code == 0x200D || (code >= 0x2B00 && code <= 0x2BFF) || (code >= 0xE0020 && code <= 0xE007F);
}

} // namespace

// Draws a line in runs, its emoji as pictures; false (nothing drawn) for a line without emoji or one
// that runs right to left (drawn as text whole).
bool TextPrimitive::drawWithEmojiPictures(QPainter *painter, const QFont &font, const Line &line) const
{
    struct Run
    {
        QString text;
        bool emoji;
    };
    QList<Run> runs;
    const QList<uint> codes = line.text.toUcs4();
    for (const uint code : codes) {
        const bool emoji = isEmoji(code) && !(code == 0x200D && (runs.isEmpty() || !runs.last().emoji));
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        if (runs.isEmpty() || runs.last().emoji != emoji)
            runs.append({ character, emoji });
        else
            runs.last().text += character;
    }
    if (line.rightToLeft || std::none_of(runs.begin(), runs.end(), [](const Run &run) { return run.emoji; }))
        return false;
    QPaintDevice *device = painter->device();
    const QFontMetricsF metrics(font, device);
    const double ascent = metrics.ascent();
    const double height = metrics.height();
    // Pictures at the device's resolution, as the painter maps them.
    const double pixelsPerUnit = std::max(1.0, std::sqrt(std::abs(painter->transform().determinant())));
    double x = 0;
    for (const Run &run : runs) {
        const double advance = metrics.horizontalAdvance(run.text);
        if (!run.emoji) {
            painter->drawText(QPointF(x, 0), run.text);
        } else {
            const QSize size(
                int(std::ceil(advance * pixelsPerUnit)) + 2, int(std::ceil(height * pixelsPerUnit)) + 2);
            QImage picture(size, QImage::Format_ARGB32_Premultiplied);
            picture.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254 * pixelsPerUnit));
            picture.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254 * pixelsPerUnit));
            picture.fill(Qt::transparent);
            QPainter drawing(&picture);
            drawing.setRenderHint(QPainter::TextAntialiasing);
            drawing.setFont(font);
            drawing.setPen(m_colour);
            drawing.scale(pixelsPerUnit, pixelsPerUnit);
            drawing.drawText(QPointF(1 / pixelsPerUnit, 1 / pixelsPerUnit + ascent), run.text);
            drawing.end();
            painter->drawImage(QRectF(x - 1 / pixelsPerUnit, -ascent - 1 / pixelsPerUnit,
                                   size.width() / pixelsPerUnit, size.height() / pixelsPerUnit),
                picture);
        }
        x += advance;
    }
    return true;
}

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
