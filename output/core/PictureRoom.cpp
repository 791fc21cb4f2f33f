#include "PictureRoom.h"

#include <algorithm>
#include <cmath>

namespace output {

namespace {

constexpr double slack = 1; // points: frames a layout lines up are equal to within this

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

} // namespace output
