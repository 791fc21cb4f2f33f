/*
 * Counts how often each colour occurs, cuts the counted set into boxes until there are enough, and
 * averages each box into one palette entry. Call add() for the whole picture first, then
 * palette(), then indexOf(), which searches the palette last built and remembers its answers. A
 * box is a begin and end index into m_entries, so boxes stay valid only because splitting sorts
 * within one box at a time.
 */
#include "ColourQuantiser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace makeart {

void ColourQuantiser::add(QRgb colour) { ++m_counts[colour | 0xff000000u]; }

int ColourQuantiser::channel(QRgb colour, int axis)
{
    return axis == 0 ? qRed(colour) : axis == 1 ? qGreen(colour) : qBlue(colour);
}

// Ties go to the earlier axis, red before green before blue. The box must not be empty, or the
// range would come out as -255.
int ColourQuantiser::longestAxis(const Box &box, int *range) const
{
    int low[3] = { 255, 255, 255 };
    int high[3] = { 0, 0, 0 };
    for (int i = box.begin; i < box.end; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            const int value = channel(m_entries[i].colour, axis);
            low[axis] = std::min(low[axis], value);
            high[axis] = std::max(high[axis], value);
        }
    }
    int best = 0;
    for (int axis = 1; axis < 3; ++axis)
        best = high[axis] - low[axis] > high[best] - low[best] ? axis : best;
    *range = high[best] - low[best];
    return best;
}

QRgb ColourQuantiser::average(const Box &box) const
{
    double sum[3] = { 0, 0, 0 };
    double total = 0;
    for (int i = box.begin; i < box.end; ++i) {
        for (int axis = 0; axis < 3; ++axis)
            sum[axis] += double(channel(m_entries[i].colour, axis)) * m_entries[i].count;
        total += m_entries[i].count;
    }
    // The 0.5 rounds to nearest: three pixels of 10 and one of 20 average 12.5, which becomes 13.
    return qRgb(int(sum[0] / total + 0.5), int(sum[1] / total + 0.5), int(sum[2] / total + 0.5));
}

// Splits the box whose colours spread widest (weighted by how many pixels it covers) at the
// pixel-weighted median of its longest axis.
bool ColourQuantiser::splitWidest(QList<Box> &boxes)
{
    int chosen = -1;
    double chosenScore = 0;
    int chosenAxis = 0;
    for (int b = 0; b < boxes.size(); ++b) {
        if (boxes[b].end - boxes[b].begin < 2)
            continue;
        int range = 0;
        const int axis = longestAxis(boxes[b], &range);
        double pixels = 0;
        for (int i = boxes[b].begin; i < boxes[b].end; ++i)
            pixels += m_entries[i].count;
        // The square root keeps size from drowning spread: a range of 100 over 400 pixels scores
        // 2000 and beats a range of 10 over 10000 pixels, which scores 1000.
        const double score = double(range) * std::sqrt(pixels);
        if (chosen < 0 || score > chosenScore) {
            chosen = b;
            chosenScore = score;
            chosenAxis = axis;
        }
    }
    if (chosen < 0)
        return false;
    Box &box = boxes[chosen];
    std::sort(m_entries.begin() + box.begin, m_entries.begin() + box.end,
        [chosenAxis](const Entry &a, const Entry &b) {
            return channel(a.colour, chosenAxis) < channel(b.colour, chosenAxis);
        });
    double total = 0;
    for (int i = box.begin; i < box.end; ++i)
        total += m_entries[i].count;
    double running = 0;
    int split = box.begin + 1;
    // Stopping one short of the end leaves at least one entry for the upper box. Counts of 1, 1
    // and 6 never reach half of 8 in time, so the split falls before the 6.
    for (int i = box.begin; i < box.end - 1; ++i) {
        running += m_entries[i].count;
        split = i + 1;
        if (running >= total / 2)
            break;
    }
    // This copy and the new end must come before append(), which may move the list and leave the
    // reference dangling.
    const Box upper { split, box.end };
    box.end = split;
    boxes.append(upper);
    return true;
}

QList<QRgb> ColourQuantiser::palette(int maxColours)
{
    m_entries.clear();
    m_lookup.clear();
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        m_entries.append({ it.key(), it.value() });
    // A hash has no dependable order, so sorting makes the same picture give the same palette
    // every time.
    std::sort(m_entries.begin(), m_entries.end(),
        [](const Entry &a, const Entry &b) { return a.colour < b.colour; });
    m_palette.clear();
    if (m_entries.size() <= maxColours) {
        for (const Entry &entry : std::as_const(m_entries))
            m_palette.append(entry.colour);
        return m_palette;
    }
    QList<Box> boxes { { 0, int(m_entries.size()) } };
    while (boxes.size() < maxColours && splitWidest(boxes)) { }
    for (const Box &box : std::as_const(boxes))
        m_palette.append(average(box));
    return m_palette;
}

int ColourQuantiser::indexOf(QRgb colour)
{
    colour |= 0xff000000u;
    const auto found = m_lookup.constFind(colour);
    if (found != m_lookup.cend())
        return found.value();
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < m_palette.size(); ++i) {
        const int dr = qRed(colour) - qRed(m_palette[i]);
        const int dg = qGreen(colour) - qGreen(m_palette[i]);
        const int db = qBlue(colour) - qBlue(m_palette[i]);
        // Green counts most and blue least. The largest sum, 9 * 255 * 255 = 585225, fits an int.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    m_lookup.insert(colour, best);
    return best;
}

} // namespace makeart
