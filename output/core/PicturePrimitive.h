#pragma once

#include "Primitive.h"

#include <QSize>
#include <QTransform>

namespace output {

class PictureCache;

/// A picture file drawn into a frame. The file is decoded when painted, at the drawn size, through the
/// PictureCache of the RenderContext it is painted with. A file that cannot be drawn shows a placeholder; no
/// file shows a quiet empty frame.
class PicturePrimitive : public Primitive
{
public:
    enum class Fit { Stretch, Keep, Cover };
    enum class State { Picture, Placeholder, Empty };

    /// Reads the file's header through the cache (so a page knows at once which pictures it can draw).
    PicturePrimitive(const QRectF &frame, const QString &path, Fit fit, PictureCache &pictures);

    Kind kind() const override { return Kind::Picture; }
    void paint(QPainter *painter, RenderContext &context) const override;

    QString path() const { return m_path; } ///< resolved full path, empty when none
    Fit fit() const { return m_fit; }
    State state() const { return m_state; }
    bool isPlaceholder() const { return m_state == State::Placeholder; }
    /// Where the picture itself lands inside the frame (smaller than the frame when proportions are kept).
    QRectF pictureRect() const;
    /// The pixel size the picture is decoded at when painted under this transform; empty when nothing
    /// is decoded (no file, or a placeholder).
    QSize decodedSize(const QTransform &transform) const;

private:
    void paintPlaceholder(QPainter *painter) const;
    void paintEmpty(QPainter *painter) const;

    QString m_path;
    Fit m_fit;
    State m_state;
    QSize m_size; ///< upright size of the file
};

} // namespace output
