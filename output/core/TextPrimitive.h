#pragma once

#include "Primitive.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>

namespace output {

class TextLayerCache;

/// Plain text set into a frame: the lines are laid out once when the page is built, so every target
/// draws the same line breaks.
class TextPrimitive : public Primitive
{
public:
    struct Line
    {
        QPointF baseline; ///< left end of the baseline, in points
        QString text;
        double width = 0; ///< as measured, in points
        bool rightToLeft = false; ///< the line's paragraph runs right to left
        bool hyphenated = false; ///< ends in a hyphen that breaks a word over to the next line
        bool endsParagraph = false; ///< the last line of its paragraph
    };

    TextPrimitive(const QRectF &frame, const QString &text, const QFont &font, double pointSize,
        const QColor &colour, QList<Line> lines, bool cut);

    Kind kind() const override { return Kind::Text; }
    void paint(QPainter *painter, RenderContext &context) const override;

    QString text() const { return m_text; } ///< the text as given
    QString shownText() const; ///< the lines as drawn, joined by blanks
    double pointSize() const { return m_pointSize; } ///< after shrinking to fit
    bool isCut() const { return m_cut; } ///< true when the text did not fit and ends in "…"
    const QList<Line> &lines() const { return m_lines; }
    QColor colour() const { return m_colour; }
    QString family() const { return m_font.family(); }
    QFont font() const { return m_font; } ///< the font at pointSize()

private:
    bool drawWithEmojiPictures(QPainter *painter, const QFont &font, const Line &line) const;
    bool paintLayer(QPainter *painter, const QFont &font, double fraction, const QTransform &transform,
        TextLayerCache &cache) const;

    QString m_text;
    QFont m_font;
    double m_pointSize;
    QColor m_colour;
    QList<Line> m_lines;
    bool m_cut;
};

} // namespace output
