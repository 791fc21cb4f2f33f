#pragma once

#include <QColor>
#include <QString>

namespace output {

/// The colours a theme name stands for on a printed page. A blank name means "no colour": bands and
/// tints are transparent and text on them falls back to ink.
class ThemePalette
{
public:
    explicit ThemePalette(const QString &themeName);

    QString name() const { return m_name; }
    QColor band() const { return m_band; } ///< headline bands, headings, bars
    QColor dark() const { return m_dark; } ///< rules and titles on white paper
    QColor tint() const { return m_tint; } ///< the light background of side columns
    QColor onBand() const { return m_onBand; } ///< text standing on a band

    /// A colour word of a layout: "theme", "themeDark", "themeTint", "themeRule", "onTheme", "ink", "muted",
    /// "white", "none" or "#rrggbb". Unknown words give ink.
    QColor colour(const QString &word) const;

    static QStringList names(); ///< the eight theme names

private:
    QString m_name;
    QColor m_band;
    QColor m_dark;
    QColor m_tint;
    QColor m_onBand;
};

} // namespace output
