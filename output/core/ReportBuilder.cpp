/*
 * Lays a layout's JSON over gathered records and returns the finished page document. The layout's
 * kind picks one of three paths; each adds pages, describes the place, record and page number in
 * an ElementContext, and passes it with a JSON array of elements to the one ElementBuilder. Single
 * pages and one-per-record pages apply the page range while they are made, whereas lists and
 * labels are laid out whole and trimmed afterwards.
 */
#include "ReportBuilder.h"

#include "ListColumns.h"
#include "PicturePrimitive.h"
#include "RectPrimitive.h"

#include "RenderContext.h"
#include "ReportEngine.h"
#include <algorithm>

namespace output {

namespace {

// Bordered pages: the seven pictures stand around the page, three along the top, one at the middle of
// each side and one in each bottom corner; the design is laid out again for the frame inside them
// (its type keeps its size; frames narrow and text refits).
constexpr double borderPicture = 56;
constexpr double borderClearance = 6; // between the border pictures and the design
constexpr double designMargin = 36; // the plain design's margin on every side
constexpr double borderEdge = 10;

// A missing key or a value that is not an array gives an empty array, so optional layout sections
// need no check.
QJsonArray array(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toArray();
}

// The printer's offset for labels and envelopes, in points.
QPointF printOffset(const ReportData &data) { return data.placement.offsetMillimetres * 72.0 / 25.4; }

} // namespace

// Members are initialized in the order the class declares them, so m_context is set before
// m_elements uses it; the parameter is already moved from by then. Layout and data are kept by
// reference and must outlive the builder.
ReportBuilder::ReportBuilder(
    const ReportLayout &layout, const ReportData &data, std::shared_ptr<RenderContext> context)
    : m_layout(layout)
    , m_data(data)
    , m_context(std::move(context))
    , m_elements(
          data, layout.json().value(QLatin1String("styles")).toObject(), layout.isOneContact(), *m_context)
{
}

// The range becomes 0-based and inclusive: pages 2 to 3 give first 1 and last 2, and a negative
// last means no end. Any kind other than "list" and "labels" is built by buildPages.
std::unique_ptr<PageDocument> ReportBuilder::build(int firstPage, int lastPage) const
{
    auto document = std::make_unique<PageDocument>(m_layout.name(), reportTitle(m_layout.name()), m_context);
    const int first = std::max(0, firstPage - 1);
    const int last = lastPage < 0 ? -1 : lastPage - 1;
    const QString kind = m_layout.kind();
    document->setPrintOffset(printOffset(m_data));
    if (kind == QLatin1String("list"))
        buildList(*document);
    else if (kind == QLatin1String("labels"))
        buildLabels(*document);
    else {
        buildPages(*document, first, last);
        return document; // already limited to the range
    }
    // Where a list page breaks depends on all rows before it, so the earlier pages must be laid
    // out even when they are not wanted.
    document->removePagesOutside(first, last);
    return document;
}

void ReportBuilder::buildPages(PageDocument &document, int first, int last) const
{
    const bool perRecord = m_layout.isOneContact() || m_layout.kind() == QLatin1String("perRecord");
    if (!perRecord) {
        // The single page exists only when the range starts at page 1; without records it is still
        // made, with a null record.
        if (first == 0) {
            const QVariantHash *record = m_data.records.isEmpty() ? nullptr : &m_data.records.first();
            addPageElements(document.addPage(m_layout.pageSize()), record, 1);
        }
        return;
    }
    // Page i shows record i, so the range limits the records directly: first 1 and last 2 build
    // records[1] and records[2], numbered 2 and 3.
    for (int i = first; i < m_data.records.size() && (last < 0 || i <= last); ++i)
        addPageElements(document.addPage(m_layout.pageSize()), &m_data.records[i], i + 1);
    addEmptyNote(document, first);
}

// With nobody to print, a page says so instead of coming out blank.
void ReportBuilder::addEmptyNote(PageDocument &document, int first) const
{
    const QJsonArray note = array(m_layout.json(), "empty");
    // The range must start at the first page, or a request for later pages would bring up the note
    // as a page of its own.
    if (!m_data.records.isEmpty() || note.isEmpty() || first > 0 || document.pageCount() > 0)
        return;
    m_elements.add(document.addPage(m_layout.pageSize()), note, ElementContext());
}

void ReportBuilder::addPageElements(Page &page, const QVariantHash *record, int number) const
{
    ElementContext context;
    context.record = record;
    context.page = number;
    if (m_layout.hasBorder()) {
        // Maps the plain design's area onto the space inside the border. On a 612 by 792 page
        // inner is 72, the design area 540 by 720 and the inside 468 by 648, so the scales are
        // 0.867 and 0.9. The origin (40.8, 39.6) then puts the design's own 36 point margin
        // exactly at 72.
        const double inner = borderEdge + borderPicture + borderClearance;
        const QSizeF design = page.size - QSizeF(2 * designMargin, 2 * designMargin);
        const QSizeF inside = page.size - QSizeF(2 * inner, 2 * inner);
        context.scaleX = inside.width() / design.width();
        context.scaleY = inside.height() / design.height();
        context.origin
            = QPointF(inner - designMargin * context.scaleX, inner - designMargin * context.scaleY);
    }
    // Uses the same pixel rectangle and print offset as the later painting, so the elements are
    // given the transform that painting will use.
    if (m_data.paintDpi > 0) {
        const QRectF pixels(QPointF(), QSizeF(PageDocument::pixelSize(page.size, m_data.paintDpi)));
        context.paintTransform = PageDocument::paintTransform(page.size, pixels, printOffset(m_data));
    }
    m_elements.add(page, array(m_layout.json(), "elements"), context);
    if (m_layout.hasBorder())
        addBorder(page);
}

void ReportBuilder::addBorder(Page &page) const
{
    const QSizeF size = page.size;
    // The frame line runs through the middle of the pictures, 10 + 28 = 38 points from the paper's
    // edge. It goes into the items first, so that grounds and pictures come after it.
    const double inset = borderEdge + borderPicture / 2;
    const QColor line = m_elements.palette().colour(QStringLiteral("themeRule"));
    auto outline = std::make_unique<RectPrimitive>(
        QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset), Qt::transparent, line, 2.0,
        10);
    outline->setRole(QStringLiteral("borderframe"));
    page.items.push_back(std::move(outline));
    const double left = borderEdge;
    const double right = size.width() - borderEdge - borderPicture;
    const double centreX = (size.width() - borderPicture) / 2;
    const double top = borderEdge;
    const double middle = (size.height() - borderPicture) / 2;
    const double bottom = size.height() - borderEdge - borderPicture;
    // The order decides which field fills which place: themepic1 to 3 along the top, 4 and 5 at
    // the left and right side, 6 and 7 in the bottom corners.
    const QPointF corners[7] = { { left, top }, { centreX, top }, { right, top }, { left, middle },
        { right, middle }, { left, bottom }, { right, bottom } };
    for (int i = 0; i < 7; ++i) {
        const QString field = QStringLiteral("themepic") + QString::number(i + 1);
        const QString path = m_data.newsletter.value(field).toString().trimmed();
        const QRectF box(corners[i], QSizeF(borderPicture, borderPicture));
        if (path.isEmpty())
            continue; // an unset border picture leaves the frame line showing
        // A white ground keeps the frame line from running through a picture with transparent parts.
        page.items.push_back(std::make_unique<RectPrimitive>(box, Qt::white));
        auto picture = std::make_unique<PicturePrimitive>(
            box, path, PicturePrimitive::Fit::Keep, m_context->pictures());
        picture->setRole(field);
        page.items.push_back(std::move(picture));
    }
}

Page &ReportBuilder::startListPage(PageDocument &document) const
{
    Page &page = document.addPage(m_layout.pageSize());
    ElementContext context;
    context.page = document.pageCount();
    m_elements.add(page, array(m_layout.json(), "header"), context);
    m_elements.add(page, array(m_layout.json(), "footer"), context);
    return page;
}

void ReportBuilder::buildList(PageDocument &document) const
{
    const QJsonObject body = m_layout.json().value(QLatin1String("body")).toObject();
    const QJsonObject detail = m_layout.json().value(QLatin1String("detail")).toObject();
    const double top = body.value(QLatin1String("top")).toDouble(120);
    const double bottom = body.value(QLatin1String("bottom")).toDouble(740);
    // The minimum keeps y moving on; with a height of zero all rows would land on one spot.
    const double height = std::max(4.0, detail.value(QLatin1String("height")).toDouble(24));
    // People without the field a list is ordered by (a birthday) come last, in their order.
    QList<const QVariantHash *> records;
    for (const QVariantHash &record : m_data.records)
        records << &record;
    const QString lastWhenEmpty = m_layout.json().value(QLatin1String("lastWhenEmpty")).toString();
    if (!lastWhenEmpty.isEmpty())
        std::stable_partition(records.begin(), records.end(), [&lastWhenEmpty](const QVariantHash *record) {
            return !record->value(lastWhenEmpty).toString().trimmed().isEmpty();
        });
    // The page comes before the check for records, so an empty list still shows its header and
    // footer around the note.
    Page *page = &startListPage(document);
    if (m_data.records.isEmpty()) {
        ElementContext context;
        m_elements.add(*page, array(m_layout.json(), "empty"), context);
        return;
    }
    const QJsonArray row = ListColumns::oneSizePerColumn(array(detail, "elements"), records, m_elements);
    double y = top;
    for (int i = 0; i < m_data.records.size(); ++i) {
        // With top 120, bottom 740 and height 24, the 25th row ends at 720 and the 26th would end
        // at 744, so it opens a new page. The 0.01 absorbs rounding when rows fill the body
        // exactly. Without the second test, a row taller than the body would leave the first page
        // without rows.
        if (y + height > bottom + 0.01 && y > top) {
            page = &startListPage(document);
            y = top;
        }
        ElementContext context;
        context.record = records[i];
        context.index = i;
        context.page = document.pageCount();
        context.origin = QPointF(0, y);
        m_elements.add(*page, ListColumns::flowed(row, context, m_elements), context);
        y += height;
    }
}

void ReportBuilder::buildLabels(PageDocument &document) const
{
    const QJsonObject sheet = m_layout.json().value(QLatin1String("sheet")).toObject();
    // At least one column and one row, since both are divisors below.
    const int columns = std::max(1, sheet.value(QLatin1String("columns")).toInt(3));
    const int rows = std::max(1, sheet.value(QLatin1String("rows")).toInt(10));
    const double left = sheet.value(QLatin1String("left")).toDouble();
    const double top = sheet.value(QLatin1String("top")).toDouble();
    const double pitchX = sheet.value(QLatin1String("pitchX")).toDouble();
    const double pitchY = sheet.value(QLatin1String("pitchY")).toDouble();
    const QJsonArray cell = array(m_layout.json(), "cell");
    // A partly used sheet: the first sheet starts at the first free label.
    const int skipped = std::clamp(m_data.placement.firstLabel, 1, columns * rows) - 1;
    Page *page = nullptr;
    for (int i = 0; i < m_data.records.size(); ++i) {
        // With 3 by 10 labels and first label 5, skipped is 4: record 0 takes slot 4 (second row,
        // second column) and record 26 takes slot 0 on a new sheet. The test for a null page
        // covers a first record that does not start at slot 0.
        const int slot = (i + skipped) % (columns * rows);
        if (!page || slot == 0)
            page = &document.addPage(m_layout.pageSize());
        ElementContext context;
        context.record = &m_data.records[i];
        context.index = i;
        context.page = document.pageCount();
        context.origin = QPointF(left + (slot % columns) * pitchX, top + (slot / columns) * pitchY);
        m_elements.add(*page, cell, context);
    }
    // Passes 0 because build applies the range only after this returns.
    addEmptyNote(document, 0);
}

} // namespace output
