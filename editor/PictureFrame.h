#pragma once

#include <QFrame>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace output {
class RenderContext;
}

template <typename T> class QFutureWatcher;

namespace editor {

/// A frame that shows the picture of a path the way a page draws it: cut to the frame around the faces
/// in it (Cover), scaled to fit keeping its proportions (Keep), or stretched to fill the frame. An empty
/// path shows an empty frame. Whether a file can be drawn is the report engine's decision (its picture
/// cache), so a file the page draws as a placeholder is a placeholder here too. Pictures are decoded
/// (and searched for faces) by the engine's cache on a worker thread, at the size they are drawn; the
/// frame paints a plain background until its picture is ready.
class PictureFrame : public QFrame
{
    Q_OBJECT

public:
    enum class State { Empty, Picture, Placeholder };
    enum class Fit { Stretch, Keep, Cover };

    /// Pictures are decoded through the context's picture cache, the one the pages draw with.
    explicit PictureFrame(std::shared_ptr<output::RenderContext> context, QWidget *parent = nullptr);
    ~PictureFrame() override;

    void setPath(const QString &path);
    QString path() const { return m_path; }
    void setFit(Fit fit);
    Fit fit() const { return m_fit; }
    void setKeepProportions(bool keep) { setFit(keep ? Fit::Keep : Fit::Stretch); }
    bool keepProportions() const { return m_fit == Fit::Keep; }

    /// What the frame shows for its path: nothing, the picture, or the placeholder.
    State state() const;
    /// Whether the picture for the frame's present size is decoded and painted (false while it is being
    /// read, and for an empty frame or a placeholder).
    bool pictureReady() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void pictureShown(); ///< a decode for the present path and size has come back

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Wanted
    {
        QString path;
        QSize pixels;
        Fit fit = Fit::Stretch;
        bool operator==(const Wanted &) const = default;
    };

    Wanted wantedFor(const QRect &area) const;
    void startDecode(const Wanted &wanted);
    void decodeFinished();
    QRect placed(const QRect &area) const;
    void drawPlaceholder(QPainter &painter, const QRect &area) const;

    std::shared_ptr<output::RenderContext> m_context;
    QString m_path;
    Fit m_fit = Fit::Stretch;
    QImage m_image; ///< the picture as last decoded, for m_shown
    Wanted m_shown; ///< what m_image was decoded for
    Wanted m_decoding; ///< the decode running, if any
    QFutureWatcher<QImage> *m_watcher = nullptr;
};

} // namespace editor
