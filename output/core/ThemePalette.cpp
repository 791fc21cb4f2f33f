/*
 * Turns a theme name into a set of colours and answers a layout's colour words from them. The
 * constructor looks the name up in a constant table and keeps the colours in members, so colour()
 * only has to compare words. A name the table does not hold is treated like a blank one: band and
 * tint stay transparent, and everything drawn on them is ink.
 */
#include "ThemePalette.h"

#include <QStringList>

namespace output {

namespace {

struct Entry
{
    const char *name;
    const char *band;
    const char *dark;
    const char *tint;
    const char *onBand;
};

constexpr Entry entries[] = {
    { "blue", "#2b5c9e", "#1d3f6e", "#e8eff8", "#ffffff" },
    { "orange", "#e07b24", "#a4520f", "#fcefe1", "#ffffff" },
    { "green", "#3e8e41", "#27602a", "#e8f3e7", "#ffffff" },
    { "red", "#b8342a", "#8a2119", "#f8e5e2", "#ffffff" },
    { "purple", "#6d4c9f", "#4a3170", "#efe9f6", "#ffffff" },
    { "tan", "#cdb08a", "#7a5f3a", "#f6f0e6", "#3b2e1c" },
    { "gray", "#6b7075", "#44484c", "#eeeff0", "#ffffff" },
    { "white", "#ffffff", "#4a4a4a", "#ffffff", "#222222" },
};

const QColor ink(QStringLiteral("#222222"));

} // namespace

// Blanks around the name and its case do not matter: " Blue " finds "blue". The members start with
// the colourless set and are overwritten only on a match.
ThemePalette::ThemePalette(const QString &themeName)
    : m_name(themeName.trimmed().toLower())
    , m_band(Qt::transparent)
    , m_dark(ink)
    , m_tint(Qt::transparent)
    , m_onBand(ink)
{
    for (const Entry &entry : entries) {
        if (m_name == QLatin1String(entry.name)) {
            m_band = QColor(QLatin1String(entry.band));
            m_dark = QColor(QLatin1String(entry.dark));
            m_tint = QColor(QLatin1String(entry.tint));
            m_onBand = QColor(QLatin1String(entry.onBand));
        }
    }
}

QColor ThemePalette::colour(const QString &word) const
{
    if (word == QLatin1String("theme"))
        return m_band;
    // "blue" gives its own band #2b5c9e, while "white" and a blank name give the grey #b0b0b0.
    if (word == QLatin1String("themeRule")) // rules stay visible on white and colourless pages
        return m_band.alpha() == 0 || m_band == QColor(Qt::white) ? QColor(0xb0, 0xb0, 0xb0) : m_band;
    if (word == QLatin1String("themeDark"))
        return m_dark;
    if (word == QLatin1String("themeTint"))
        return m_tint;
    if (word == QLatin1String("onTheme"))
        return m_onBand;
    if (word == QLatin1String("muted"))
        return QColor(QStringLiteral("#666666"));
    if (word == QLatin1String("white"))
        return Qt::white;
    if (word == QLatin1String("none"))
        return Qt::transparent;
    // A code that QColor cannot read, such as "#12", drops through to ink below.
    if (word.startsWith(QLatin1Char('#'))) {
        const QColor fixed(word);
        if (fixed.isValid())
            return fixed;
    }
    // "ink" has no branch of its own and ends here with the unknown words.
    return ink;
}

QStringList ThemePalette::names()
{
    QStringList list;
    for (const Entry &entry : entries)
        list << QLatin1String(entry.name);
    return list;
}

} // namespace output
