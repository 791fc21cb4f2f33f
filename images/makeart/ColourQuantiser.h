#pragma once

#include <QHash>
#include <QList>
#include <QRgb>

namespace makeart {

/// Median-cut colour reduction. Feed it the opaque colours of a picture, ask for a palette of at most
/// `maxColours` entries, then map each colour to its nearest palette index.
class ColourQuantiser
{
public:
    void add(QRgb colour);
    /// Builds the palette; colours of a picture that already has few enough are kept exactly.
    QList<QRgb> palette(int maxColours);
    /// Index of the nearest colour of the last built palette.
    int indexOf(QRgb colour);

private:
    struct Entry
    {
        QRgb colour;
        int count;
    };
    struct Box
    {
        int begin;
        int end;
    };

    static int channel(QRgb colour, int axis);
    int longestAxis(const Box &box, int *range) const;
    QRgb average(const Box &box) const;
    bool splitWidest(QList<Box> &boxes);

    QHash<QRgb, int> m_counts;
    QList<Entry> m_entries;
    QList<QRgb> m_palette;
    QHash<QRgb, int> m_lookup;
};

} // namespace makeart
