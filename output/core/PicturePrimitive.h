#pragma once

#include "Primitive.h"

#include <QSize>
#include <QTransform>

namespace output {

/// A picture file drawn into a frame. The file is decoded when painted, at the drawn size, through the
/// process-wide PictureCache. A file that cannot be drawn shows a placeholder; no file shows a quiet
/// empty frame.
class PicturePrimitive : public Primitive
{
public:
    enum class Fit { Stretch, Keep, Cover };
    enum class State { Picture, Placeholder, Empty };

    PicturePrimitive(const QRectF &frame, const QString &path, Fit fit);

    Kind kind() const override { return Kind::Picture; }
    void paint(QPainter *painter) const override;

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
