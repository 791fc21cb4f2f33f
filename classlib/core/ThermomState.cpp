/*
 * Turns a progress value into a fraction from 0 to 1, from which the percentage and the bar width
 * follow, and screens loosely typed arguments before they are used.
 */
#include "ThermomState.h"

#include <algorithm>
#include <cmath>

namespace classlib {

namespace {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

// A maximum of zero, below zero or NaN becomes 100, so update() does not divide by zero.
ThermomState::ThermomState(double maximum)
    : m_maximum(maximum > 0 ? maximum : 100)
{
}

void ThermomState::update(double value)
{
    m_fraction = std::clamp(value / m_maximum, 0.0, 1.0);
    // clamp() lets NaN through, and converting NaN to int is undefined, so it counts as nothing
    // done.
    if (std::isnan(m_fraction))
        m_fraction = 0;
    // A small allowance keeps 0.29 * 100 from showing as 28.
    m_percent = int(std::floor(m_fraction * 100 + 1e-9));
}

int ThermomState::barWidth(int fullWidth) const { return int(std::lround(m_fraction * fullWidth)); }

QString ThermomState::titleFrom(const QVariant &title)
{
    return title.typeId() == QMetaType::QString ? title.toString() : QString();
}

double ThermomState::maximumFrom(const QVariant &maximum)
{
    // A number held as text, such as "50", is not converted: it also gives 100.
    if (!isNumber(maximum))
        return 100;
    const double value = maximum.toDouble();
    return value > 0 && std::isfinite(value) ? value : 100;
}

std::optional<unsigned> ThermomState::colourFrom(const QVariant &colour)
{
    if (!isNumber(colour))
        return std::nullopt;
    const double number = colour.toDouble();
    if (number < 0 || number > 0xFFFFFF || !std::isfinite(number))
        return std::nullopt;
    // Red moves from the low byte to the high one: 0x010203 has red 3, green 2 and blue 1, and
    // gives 0x030201.
    const auto packed = unsigned(number);
    const unsigned red = packed & 0xFF, green = (packed >> 8) & 0xFF, blue = (packed >> 16) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}

} // namespace classlib
