#pragma once

#include <QHash>
#include <QList>
#include <QRectF>

namespace output {

/// Where a page's pictures go when some frames have no picture: a printed page shows no empty frame.
/// An empty frame gives its room to a neighbour it lines up with (beside it with the same top and
/// height, or above or below it with the same left and width), empty neighbours joining first when
/// together they line up with a picture. When no frame has a picture, the room goes to the main text
/// where it lines up with it (the title and rule over the pictures go too). The editor keeps showing
/// every frame; this is for the printed page only.
class PictureRoom
{
public:
    struct Frame
    {
        int element = -1; ///< the layout element's index
        QRectF rect;
        bool empty = false;
    };

    /// The picture frames after sharing; an empty frame that gave its room away is gone.
    static QList<Frame> share(QList<Frame> frames, double gap);

    /// The main text's frame grown over the pictures' room when every frame is empty and the room lies
    /// straight above or below it, across its width; the main frame as it is otherwise. between is where
    /// the elements that stood between them were (they go).
    static QRectF mainWithRoom(const QRectF &main, const QList<Frame> &frames, QRectF *between);

    /// When every frame is empty and the room does not line up with the main text alone: the blocks
    /// (texts and boxes, the main text among them) grown over it, by element. Below a main text that
    /// is narrower than the room, the main text and the blocks beside it ending with it grow down
    /// (between is then where the elements between them and the room were); beside the main text (a
    /// column of pictures no taller than it), the main text grows across, under the key -1 (between
    /// is where the pictures' title was); beside a block of the room's height, that block grows across.
    static QHash<int, QRectF> spread(
        const QRectF &main, const QList<Frame> &frames, const QList<Frame> &blocks, QRectF *between);

private:
    static bool joinable(const QRectF &a, const QRectF &b, double gap);
    static bool joinOnce(QList<Frame> &frames, double gap, bool intoPictures);
};

} // namespace output
