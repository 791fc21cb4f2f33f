#include "PictureRoom.h"

#include <algorithm>
#include <cmath>

namespace output {

namespace {

constexpr double slack = 1; // points: frames a layout lines up are equal to within this
constexpr double beside = 24; // points: blocks this close to each other's edges stand side by side

bool near(double a, double b) { return std::abs(a - b) <= slack; }

} // namespace

QList<PictureRoom::Frame> PictureRoom::share(QList<Frame> frames, double gap)
{
    for (int round = 0; round < 64; ++round) {
        if (joinOnce(frames, gap, true))
            continue;
        if (!joinOnce(frames, gap, false))
            break;
    }
    frames.erase(std::remove_if(frames.begin(), frames.end(), [](const Frame &frame) { return frame.empty; }),
        frames.end());
    return frames;
}

// Two frames whose union is a rectangle with no more than a gap between them.
bool PictureRoom::joinable(const QRectF &a, const QRectF &b, double gap)
{
    const bool row = near(a.top(), b.top()) && near(a.height(), b.height())
        && (std::abs(a.right() - b.left()) <= gap || std::abs(b.right() - a.left()) <= gap);
    const bool column = near(a.left(), b.left()) && near(a.width(), b.width())
        && (std::abs(a.bottom() - b.top()) <= gap || std::abs(b.bottom() - a.top()) <= gap);
    return row || column;
}

// One empty frame joins a picture (intoPictures) or another empty frame; true when one did. Empty
// frames joined together are kept only while they might still line up with a picture.
bool PictureRoom::joinOnce(QList<Frame> &frames, double gap, bool intoPictures)
{
    for (int e = 0; e < frames.size(); ++e) {
        if (!frames[e].empty)
            continue;
        for (int other = 0; other < frames.size(); ++other) {
            if (other == e || frames[other].empty != !intoPictures
                || !joinable(frames[e].rect, frames[other].rect, gap))
                continue;
            if (!intoPictures) {
                // Two empty frames join only when the joined one lines up with a picture.
                const QRectF joined = frames[e].rect.united(frames[other].rect);
                const bool useful = std::any_of(frames.cbegin(), frames.cend(),
                    [&](const Frame &frame) { return !frame.empty && joinable(joined, frame.rect, gap); });
                if (!useful)
                    continue;
            }
            frames[other].rect = frames[other].rect.united(frames[e].rect);
            frames.removeAt(e);
            return true;
        }
    }
    return false;
}

QRectF PictureRoom::mainWithRoom(const QRectF &main, const QList<Frame> &frames, QRectF *between)
{
    *between = QRectF();
    if (frames.isEmpty()
        || std::any_of(frames.cbegin(), frames.cend(), [](const Frame &f) { return !f.empty; }))
        return main;
    QRectF room;
    for (const Frame &frame : frames)
        room = room.united(frame.rect);
    if (!near(room.left(), main.left()) || !near(room.right(), main.right()))
        return main;
    if (room.top() >= main.bottom()) {
        *between = QRectF(main.left(), main.bottom(), main.width(), room.top() - main.bottom());
        return QRectF(main.topLeft(), QPointF(main.right(), room.bottom()));
    }
    if (room.bottom() <= main.top()) {
        *between = QRectF(main.left(), room.bottom(), main.width(), main.top() - room.bottom());
        return QRectF(QPointF(main.left(), room.top()), main.bottomRight());
    }
    return main;
}

// Where the pictures' room is wider than the main text above it (a side column beside the text), the
// text and the blocks beside it that end with it grow down over the room; where it is a column beside
// the text, the text grows across it; where the room lies beside a block of the same height (a side
// column under the text, next to the pictures), that block grows across it. Bars and rules narrower
// than a block keep their size.
QHash<int, QRectF> PictureRoom::spread(
    const QRectF &main, const QList<Frame> &frames, const QList<Frame> &blocks, QRectF *between)
{
    *between = QRectF();
    QHash<int, QRectF> grown;
    if (frames.isEmpty()
        || std::any_of(frames.cbegin(), frames.cend(), [](const Frame &f) { return !f.empty; }))
        return grown;
    QRectF room;
    for (const Frame &frame : frames)
        room = room.united(frame.rect);
    if (room.top() >= main.bottom() - slack && main.left() >= room.left() - slack
        && main.right() <= room.right() + slack) {
        for (const Frame &block : blocks) {
            const QRectF &r = block.rect;
            if (r.left() >= room.left() - slack && r.right() <= room.right() + slack
                && std::abs(r.bottom() - main.bottom()) <= beside / 2 && r.top() < main.bottom())
                grown.insert(block.element, QRectF(r.topLeft(), QPointF(r.right(), room.bottom())));
        }
        *between = QRectF(room.left(), main.bottom(), room.width(), room.top() - main.bottom());
        return grown;
    }
    if ((room.left() >= main.right() - slack || room.right() <= main.left() + slack)
        && room.top() >= main.top() - slack && room.bottom() <= main.bottom() + slack) {
        // A column of pictures beside the text, as tall as it or under a title: the text grows across.
        grown.insert(-1, main.united(QRectF(room.left(), main.top(), room.width(), main.height())));
        *between = QRectF(room.left(), main.top(), room.width(), room.top() - main.top());
        return grown;
    }
    // Blocks in the room's band, left or right of it, the nearest one's edge within reach of it.
    for (const bool left : { true, false }) {
        QList<const Frame *> band;
        double edge = left ? -1e9 : 1e9;
        for (const Frame &block : blocks) {
            const QRectF &r = block.rect;
            const bool inBand = r.top() >= room.top() - slack && r.bottom() <= room.bottom() + slack;
            if (!inBand || r.width() < beside || (left ? r.right() > room.left() : r.left() < room.right()))
                continue;
            band << &block;
            edge = left ? std::max(edge, r.right()) : std::min(edge, r.left());
        }
        if (band.isEmpty() || std::abs(edge - (left ? room.left() : room.right())) > beside)
            continue;
        const double by = left ? room.right() - edge : room.left() - edge;
        for (const Frame *block : std::as_const(band)) {
            const QRectF &r = block->rect;
            if (std::abs((left ? r.right() : r.left()) - edge) <= beside)
                grown.insert(block->element, left ? r.adjusted(0, 0, by, 0) : r.adjusted(by, 0, 0, 0));
        }
        return grown;
    }
    return grown;
}

} // namespace output
