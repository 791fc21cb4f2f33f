#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

namespace editor {

/// A frame that shows the picture of a path: stretched to fill the frame, or scaled to fit keeping its
/// proportions. An empty path shows an empty frame; a file that is missing or cannot be read shows a
/// drawn placeholder. Pictures are decoded at the size they are drawn, so huge photographs cost little.
class PictureFrame : public QFrame
{
    Q_OBJECT

public:
    enum class State { Empty, Picture, Placeholder };

    explicit PictureFrame(QWidget *parent = nullptr);

    void setPath(const QString &path);
    QString path() const { return m_path; }
    void setKeepProportions(bool keep);
    bool keepProportions() const { return m_keepProportions; }

    /// What the frame shows for its path: nothing, the picture, or the placeholder.
    State state() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage decoded(const QSize &area) const;
    void drawPlaceholder(QPainter &painter, const QRect &area) const;

    QString m_path;
    bool m_keepProportions = false;
    mutable QImage m_image; ///< the picture as last decoded
    mutable QSize m_decodedFor; ///< the area it was decoded for
    mutable bool m_failed = false;
};

} // namespace editor
