#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace classlib {

/// The progress of a long piece of work as the progress window shows it: the share done, the whole
/// percentage and the width of the dark bar over a light bar of a given width.
class ThermomState
{
public:
    explicit ThermomState(double maximum = 100);

    double maximum() const { return m_maximum; }
    /// Shows `value` out of the maximum; values past the maximum count as complete, values below zero
    /// as nothing done.
    void update(double value);

    double fraction() const { return m_fraction; }
    int percent() const { return m_percent; } ///< whole part of the share done, 0 to 100
    bool barVisible() const { return m_fraction > 0; }
    int barWidth(int fullWidth) const;

    /// The window's optional arguments. An argument of the wrong kind is ignored: the title becomes
    /// empty, the maximum 100 (also for a maximum of zero or below), a colour keeps its default.
    static QString titleFrom(const QVariant &title);
    static double maximumFrom(const QVariant &maximum);
    /// A colour number (red + green * 256 + blue * 65536) as 0xRRGGBB; nothing for a negative number,
    /// a number past white or another kind of value.
    static std::optional<unsigned> colourFrom(const QVariant &colour);

private:
    double m_maximum = 100;
    double m_fraction = 0;
    int m_percent = 0;
};

} // namespace classlib
