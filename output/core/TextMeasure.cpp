#include "TextMeasure.h"

#include <QImage>

#include <algorithm>

namespace output {

namespace {

constexpr double measurePixelsPerPoint = 16;

} // namespace

TextMeasure::TextMeasure(const QFont &given)
    : m_font(given)
{
    const double points = given.pointSizeF() > 0 ? given.pointSizeF() : 11;
    const int pixels = std::max(1, qRound(points * measurePixelsPerPoint));
    m_font.setPixelSize(pixels);
    m_unit = points / pixels;
}

const QPaintDevice *TextMeasure::device()
{
    // The resolution every measure is taken at, one for the run. Thread rule: made once (the compiler
    // guards it), then only read (fonts measure against it; nothing paints on it), by any thread.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

} // namespace output
