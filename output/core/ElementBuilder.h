#pragma once

#include "PageDocument.h"
#include "ReportData.h"
#include "TextStyle.h"
#include "ThemePalette.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <QSet>
#include <QTransform>

#include <optional>

namespace output {

class RenderContext;

/// Where a group of layout elements is being placed and which record it reads.
struct ElementContext
{
    const QVariantHash *record = nullptr; ///< the current table's record, when the band has one
    int page = 1; ///< 1-based, for "{page}"
    int index = 0; ///< the record's place in the run, for alternating bands
    QPointF origin; ///< added to every element position
    double scaleX = 1; ///< applied to positions and widths (bordered pages map the design into the border)
    double scaleY = 1; ///< applied to positions and heights
    double typeScale = 1; ///< applied to type sizes
    double mainSize = 0; ///< the size the page's main text was set at (0: none yet)
    double together = 1; ///< type scale of the elements marked "together" (a label shrinks as one)
    /// The transform the page will be painted under, when known: its pictures start decoding first.
    std::optional<QTransform> paintTransform;
};

/// Turns layout elements (text, picture, rect, line, grid) into page primitives, reading bound fields
/// from the report data. Field references: "newsletter.<field>", "record.<field>", "userdata.address1",
/// "side1" to "side3" (the chosen side-column titles), "main" (the main text: memo1, or smemo of the
/// record on one-contact pages), "page".
class ElementBuilder
{
public:
    ElementBuilder(
        const ReportData &data, const QJsonObject &styles, bool oneContact, RenderContext &context);

    void add(Page &page, const QJsonArray &elements, const ElementContext &context) const;
    QString value(const QString &reference, const ElementContext &context) const;
    /// Replaces every "{reference}"; allEmpty tells whether each reference there was gave nothing.
    QString expand(const QString &text, const ElementContext &context, bool *allEmpty = nullptr) const;
    const ThemePalette &palette() const { return m_palette; }
    TextStyle style(const QJsonObject &element, double scale) const;

private:
    /// Frames moved by the page's arrangement (pictures taking the room of empty frames), and the
    /// elements it leaves out, by index in the element array.
    struct Arrangement
    {
        QHash<int, QRectF> frames;
        QHash<int, QJsonObject> elements; ///< elements changed (the main text balanced over its columns)
        QSet<int> left;
        QJsonObject element(const QJsonArray &all, int index) const
        {
            return elements.value(index, all[index].toObject());
        }
        const QRectF *frame(int index) const
        {
            const auto found = frames.constFind(index);
            return found == frames.constEnd() ? nullptr : &*found;
        }
    };
    Arrangement arrange(const QJsonArray &elements, const ElementContext &context) const;
    void giveRoomToMain(const QJsonArray &elements, const ElementContext &context, const QList<int> &pictures,
        Arrangement &arranged) const;
    void removeBetween(const QJsonArray &elements, const ElementContext &context, const QRectF &between,
        int main, Arrangement &arranged) const;
    void addOne(Page &page, const QJsonObject &element, const ElementContext &context,
        const QRectF *frame = nullptr) const;
    void addText(
        Page &page, const QJsonObject &element, const QRectF &frame, const ElementContext &context) const;
    void addPicture(
        Page &page, const QJsonObject &element, const QRectF &frame, const ElementContext &context) const;
    void addRect(Page &page, const QJsonObject &element, const QRectF &frame) const;
    void addLine(Page &page, const QJsonObject &element, const ElementContext &context) const;
    void addGrid(
        Page &page, const QJsonObject &element, const QRectF &frame, const ElementContext &context) const;
    void addPackedGrid(
        Page &page, const QJsonObject &element, const QRectF &frame, const ElementContext &context) const;
    QRectF frameOf(const QJsonObject &element, const ElementContext &context) const;
    void addBelow(Page &page, size_t first, const QJsonArray &elements, const Arrangement &arranged,
        int index, const ElementContext &context) const;
    static std::pair<size_t, double> extraLines(const Page &page, size_t first, const QString &role);
    QColor colour(const QJsonValue &word, const QString &fallback) const;

    const ReportData &m_data;
    QJsonObject m_styles;
    bool m_oneContact;
    ThemePalette m_palette;
    RenderContext &m_context;
};

} // namespace output
