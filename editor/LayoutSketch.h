#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QWidget>

namespace store {
class Folders;
}

namespace editor {

/// A small drawing of one newsletter layout: the headline band, the text columns as grey lines, the
/// side columns with their title bars and the picture frames, placed roughly as the printed page has them.
/// The page itself is the click area: a click on it emits clicked(), which the picker treats like a
/// click on the layout's option.
class LayoutSketch : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Headline, Text, SideText, Picture, BigPicture };

    struct Block
    {
        Kind kind;
        QRectF place; ///< fractions of the page (0..1)
    };

    /// The placeholder picture is read along the folders.
    LayoutSketch(const QString &code, const store::Folders &folders, QWidget *parent = nullptr);

    QString code() const { return m_code; }
    void setCode(const QString &code); ///< draws another layout
    /// The blocks a layout code is drawn with; empty for anything but one of the twelve codes.
    static QList<Block> blocksFor(const QString &code);
    QRect pageRect() const; ///< where the page is drawn in the widget; also its click area
    void setMarked(bool marked); ///< outlines the page while its layout's option is marked
    bool isMarked() const { return m_marked; }

    QSize sizeHint() const override { return QSize(118, 150); }
    QSize minimumSizeHint() const override { return QSize(80, 100); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawBlock(QPainter &painter, const Block &block, const QRectF &page) const;
    void drawLines(QPainter &painter, const QRectF &area, qreal gap) const;
    void drawSideText(QPainter &painter, const QRectF &area) const;
    void drawPicture(QPainter &painter, const QRectF &area) const;

    QString m_code;
    bool m_marked = false;
    QImage m_placeholder; ///< images/image.gif when it is installed
};

} // namespace editor
