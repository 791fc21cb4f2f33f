/*
 * Turns the JSON elements of a layout into primitives on a Page, filling in bound fields from the
 * report data. Work enters through add, which first sets some texts on throwaway pages to learn
 * sizes that other texts depend on, then passes each element to addOne to be filtered, framed and
 * handed on by type. A grid calls add again for each cell with a moved origin. What is learned
 * travels in copies of ElementContext, so the builder itself holds no state between calls.
 */
#include "ElementBuilder.h"

#include "Folders.h"
#include "LinePrimitive.h"
#include "PageDocument.h"
#include "PicturePrimitive.h"
#include "RectPrimitive.h"
#include "RenderContext.h"
#include "TextFitter.h"

#include <QDate>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>

namespace output {

namespace {

double number(const QJsonObject &object, const char *key, double fallback = 0)
{
    // The fallback also serves for a value of another type: "12" in quotes is not read as 12.
    return object.value(QLatin1String(key)).toDouble(fallback);
}

QString word(const QJsonObject &object, const char *key, const QString &fallback = {})
{
    return object.value(QLatin1String(key)).toString(fallback);
}

// Turns the font entry into a list of families that ends in a DejaVu one whichever way it was
// given. An array is taken as it stands, the five known words have fixed lists, and another string
// is used as a family name itself.
QStringList families(const QJsonValue &font)
{
    if (font.isArray()) {
        QStringList list;
        for (const QJsonValue &family : font.toArray())
            list << family.toString();
        return list << QStringLiteral("DejaVu Sans");
    }
    const QString name = font.toString(QStringLiteral("sans"));
    if (name == QLatin1String("headline"))
        return { QStringLiteral("Lobster Two"), QStringLiteral("Lobster"), QStringLiteral("EB Garamond"),
            QStringLiteral("DejaVu Serif") };
    if (name == QLatin1String("serif"))
        return { QStringLiteral("EB Garamond"), QStringLiteral("DejaVu Serif") };
    if (name == QLatin1String("display"))
        return { QStringLiteral("Lato"), QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans") };
    if (name == QLatin1String("mono"))
        return { QStringLiteral("DejaVu Sans Mono") };
    if (name == QLatin1String("sans"))
        return { QStringLiteral("Open Sans"), QStringLiteral("Lato"), QStringLiteral("DejaVu Sans") };
    return { name, QStringLiteral("DejaVu Sans") };
}

// Dates use a fixed US English form whatever the system's locale, such as "August 17, 2024"; a
// date and time loses its time, and an invalid date shows as nothing. Bool is caught before
// toString, which would give "true" or "false".
QString display(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate) {
        const QDate date = value.toDate();
        return date.isValid()
            ? QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMMM d, yyyy"))
            : QString();
    }
    if (value.typeId() == QMetaType::QDateTime)
        return display(value.toDateTime().date());
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
    return value.toString();
}

// A birthday is typed as text; the usual written forms are shown as a date, anything else as typed.
QString asDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &form : { QStringLiteral("yyyy-MM-dd"), QStringLiteral("M/d/yyyy"),
             QStringLiteral("MM/dd/yyyy"), QStringLiteral("yyyyMMdd") }) {
        const QDate date = QDate::fromString(trimmed, form);
        if (date.isValid())
            return display(date);
    }
    // A birthday without its year ("08/17") reads like the others, without the year.
    for (const QString &form : { QStringLiteral("M/d"), QStringLiteral("MM/dd"), QStringLiteral("MM-dd") }) {
        // The added year has to be a leap year, or "2/29" would be no valid date and would be
        // shown as typed instead of as "February 29".
        const QDate date
            = QDate::fromString(trimmed + QStringLiteral("/2000"), form + QStringLiteral("/yyyy"));
        if (date.isValid())
            return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMMM d"));
    }
    return trimmed;
}

PicturePrimitive::Fit fitOf(const QString &name)
{
    if (name == QLatin1String("keep"))
        return PicturePrimitive::Fit::Keep;
    if (name == QLatin1String("cover"))
        return PicturePrimitive::Fit::Cover;
    return PicturePrimitive::Fit::Stretch;
}

} // namespace

// The report data and the render context are held by reference and must outlive the builder; the
// styles are copied.
ElementBuilder::ElementBuilder(
    const ReportData &data, const QJsonObject &styles, bool oneContact, RenderContext &context)
    : m_data(data)
    , m_styles(styles)
    , m_oneContact(oneContact)
    , m_palette(data.theme)
    , m_context(context)
{
}

void ElementBuilder::add(Page &page, const QJsonArray &elements, const ElementContext &context) const
{
    // Where the page's resolution is known, its photographs decode while its texts are set.
    if (context.paintTransform) {
        // These primitives serve the prefetch alone and are dropped; the last loop makes the ones
        // that stay. Pictures inside a grid are not gathered here, but the grid's cells come
        // through add themselves with the same transform.
        Page pictures;
        for (const QJsonValue &element : elements) {
            if (word(element.toObject(), "type") == QLatin1String("picture"))
                addOne(pictures, element.toObject(), context);
        }
        PageDocument::prefetchPictures(pictures.items, *context.paintTransform, m_context);
    }
    // The main text is set first: side texts are never set larger than it, and headings stay larger.
    ElementContext withMain = context;
    for (const QJsonValue &element : elements) {
        const QJsonObject object = element.toObject();
        if (word(object, "id") != QLatin1String("main") || word(object, "type") != QLatin1String("text"))
            continue;
        // Set on a page that is thrown away, just to learn the size at which the main text fits
        // its frame. If it is empty no item appears and mainSize keeps the value it came with,
        // which inside a grid cell is that of the surrounding page.
        Page trial;
        addOne(trial, object, context);
        for (const auto &item : trial.items) {
            if (item->kind() == Primitive::Kind::Text)
                withMain.mainSize = static_cast<const TextPrimitive &>(*item).pointSize();
        }
    }
    // Texts marked "together" (a label's name and address) shrink as one: all by the share the one that
    // had to shrink most needed.
    for (const QJsonValue &element : elements) {
        const QJsonObject object = element.toObject();
        if (!object.value(QLatin1String("together")).toBool()
            || word(object, "type") != QLatin1String("text"))
            continue;
        Page trial;
        addOne(trial, object, withMain);
        // The share is fitted size over wanted size. A 12 point name fitted at 9 gives 0.75; a 10
        // point address is then tried at 7.5 and, if that fits, the share stays 0.75, so the last
        // pass starts them at 9 and 7.5. Testing wanted above 0 guards the division.
        const double wanted = style(object, context.typeScale).size;
        for (const auto &item : trial.items) {
            if (item->kind() == Primitive::Kind::Text && wanted > 0)
                withMain.together = std::min(
                    withMain.together, static_cast<const TextPrimitive &>(*item).pointSize() / wanted);
        }
    }
    for (const QJsonValue &element : elements)
        addOne(page, element.toObject(), withMain);
}

void ElementBuilder::addOne(Page &page, const QJsonObject &element, const ElementContext &context) const
{
    const QString every = word(element, "every");
    // The index counts from 0, so "even" elements appear for the first, third and fifth record and
    // "odd" ones for the second and fourth.
    if ((every == QLatin1String("odd") && context.index % 2 == 0)
        || (every == QLatin1String("even") && context.index % 2 == 1))
        return;
    // A label over a field ("Fax") is left out where the field is empty.
    const QString unlessEmpty = word(element, "unlessEmpty");
    if (!unlessEmpty.isEmpty() && value(unlessEmpty, context).trimmed().isEmpty())
        return;
    const QString type = word(element, "type");
    // Lines get no frame because addLine works out its end points itself. An element of unknown
    // type draws nothing.
    const QRectF frame = frameOf(element, context);
    if (type == QLatin1String("text"))
        addText(page, element, frame, context);
    else if (type == QLatin1String("picture"))
        addPicture(page, element, frame, context);
    else if (type == QLatin1String("rect"))
        addRect(page, element, frame);
    else if (type == QLatin1String("line"))
        addLine(page, element, context);
    else if (type == QLatin1String("grid"))
        addGrid(page, element, frame, context);
}

QRectF ElementBuilder::frameOf(const QJsonObject &element, const ElementContext &context) const
{
    const double sx = context.scaleX;
    const double sy = context.scaleY;
    // The origin is already in page units and is not scaled. With origin 36 and scale 0.9, x 100
    // lands at 126 and a width of 200 becomes 180.
    return { context.origin.x() + number(element, "x") * sx, context.origin.y() + number(element, "y") * sy,
        number(element, "w") * sx, number(element, "h") * sy };
}

QString ElementBuilder::value(const QString &reference, const ElementContext &context) const
{
    if (reference.contains(QLatin1Char('|'))) {
        // "a|b": the first of them that is not empty (a cell phone where there is no home phone).
        for (const QString &each : reference.split(QLatin1Char('|'))) {
            // A part holds no "|" any more, so this call goes one level deep. A part of blanks
            // counts as empty, and if all are empty so is the result.
            const QString found = value(each, context);
            if (!found.trimmed().isEmpty())
                return found;
        }
        return {};
    }
    const int dot = reference.indexOf(QLatin1Char('.'));
    const QString source = dot < 0 ? reference : reference.left(dot);
    const QString field = dot < 0 ? QString() : reference.mid(dot + 1);
    // On one-contact pages the text comes from the record, so a context without a record gives an
    // empty main text.
    if (source == QLatin1String("main"))
        return m_oneContact ? value(QStringLiteral("record.smemo"), context)
                            : display(m_data.newsletter.value(QStringLiteral("memo1")));
    if (source == QLatin1String("newsletter"))
        return display(m_data.newsletter.value(field));
    if (source == QLatin1String("record"))
        return context.record ? display(context.record->value(field)) : QString();
    if (source == QLatin1String("userdata"))
        return field == QLatin1String("address1") ? m_data.returnAddress : QString();
    if (source.startsWith(QLatin1String("side")) && source.size() == 5) {
        // digitValue is -1 for anything but a digit, so "sidex" falls out in the range test;
        // "side1" reads entry 0.
        const int which = source.at(4).digitValue();
        return which >= 1 && which <= 3 ? m_data.sideTitles.value(which - 1).trimmed() : QString();
    }
    if (source == QLatin1String("page"))
        return QString::number(context.page);
    return {};
}

QString ElementBuilder::expand(const QString &text, const ElementContext &context, bool *allEmpty) const
{
    // Braces around anything else, such as capitals or spaces, do not match and are printed as
    // they stand. The matches run over the original text, so braces inside a field's value are not
    // expanded in turn.
    static const QRegularExpression reference(QStringLiteral("\\{([a-z0-9_.|]+)\\}"));
    QString result;
    qsizetype at = 0;
    bool empty = true;
    bool any = false;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(at, match.capturedStart() - at);
        const QString shown = value(match.captured(1), context).trimmed();
        any = true;
        empty = empty && shown.isEmpty();
        result += shown;
        at = match.capturedEnd();
    }
    result += text.mid(at);
    // Text without a reference must not count as empty, or fixed headings would vanish. "Fax:
    // {record.fax}" with no fax number does count, and addText then drops the label too.
    if (allEmpty)
        *allEmpty = any && empty;
    return result;
}

TextStyle ElementBuilder::style(const QJsonObject &element, double scale) const
{
    // The named style is the base and the element's own keys override it one by one. An unknown
    // style name gives an empty base, and the defaults below apply.
    QJsonObject merged = m_styles.value(word(element, "style")).toObject();
    for (auto it = element.begin(); it != element.end(); ++it)
        merged.insert(it.key(), it.value());
    TextStyle style;
    style.families = families(merged.value(QLatin1String("font")));
    style.size = number(merged, "size", 11) * scale;
    // The floor is applied after scaling: a minimum of 9 at scale 0.5 would be 4.5 and is raised
    // to 6.5.
    style.minSize = std::max(6.5, number(merged, "min", 9) * scale);
    style.bold = merged.value(QLatin1String("bold")).toBool();
    style.italic = merged.value(QLatin1String("italic")).toBool();
    style.colour = colour(merged.value(QLatin1String("colour")), QStringLiteral("ink"));
    const QString align = word(merged, "align", QStringLiteral("left"));
    const QString valign = word(merged, "valign", QStringLiteral("top"));
    style.align = (align == QLatin1String("center")         ? Qt::AlignHCenter
                          : align == QLatin1String("right") ? Qt::AlignRight
                                                            : Qt::AlignLeft)
        | (valign == QLatin1String("middle")        ? Qt::AlignVCenter
                : valign == QLatin1String("bottom") ? Qt::AlignBottom
                                                    : Qt::AlignTop);
    style.wrap = merged.value(QLatin1String("wrap")).toBool(true);
    style.columns = merged.value(QLatin1String("columns")).toInt(1);
    style.columnGap = number(merged, "gap", 18);
    style.leading = number(merged, "leading", 1.2);
    style.paragraphGap = number(merged, "paragraph", 0.5);
    style.firstBaseline = number(merged, "baseline", 0);
    style.hyphenate = merged.value(QLatin1String("hyphenate")).toBool();
    return style;
}

QColor ElementBuilder::colour(const QJsonValue &word, const QString &fallback) const
{
    return m_palette.colour(word.toString(fallback));
}

void ElementBuilder::addText(
    Page &page, const QJsonObject &element, const QRectF &frame, const ElementContext &context) const
{
    bool allEmpty = false;
    // "field" wins over "text" when both are there. allEmpty stays false for a field, whose
    // emptiness is caught by the trimmed test below.
    QString text = element.contains(QLatin1String("field"))
        ? value(word(element, "field"), context)
        : expand(word(element, "text"), context, &allEmpty);
    if (element.value(QLatin1String("upper")).toBool())
        text = text.toUpper();
    if (word(element, "format") == QLatin1String("date"))
        text = asDate(text);
    if (allEmpty || text.trimmed().isEmpty())
        return;
    TextStyle textStyle = style(element, context.typeScale);
    const QString styleName = word(element, "style");
    if (context.mainSize > 0 && word(element, "id") != QLatin1String("main")) {
        // Body and captions are capped at the main size: with main text at 8, a size of 11 and
        // minimum of 9 both become 8. The minimum has to follow, or it would lie above the size.
        if (styleName == QLatin1String("sidebody") || styleName == QLatin1String("caption")) {
            textStyle.size = std::min(textStyle.size, context.mainSize);
            textStyle.minSize = std::min(textStyle.minSize, textStyle.size);
        } else if (styleName == QLatin1String("sidetitle") || styleName == QLatin1String("phototitle")) {
            // Titles get a higher minimum instead, so that fitting cannot shrink them to the main
            // size. With main text at 10, a title of 14 with minimum 9 may go down to 11; its own
            // size remains the upper limit.
            textStyle.minSize = std::min(textStyle.size, std::max(textStyle.minSize, context.mainSize + 1));
        }
    }
    if (element.value(QLatin1String("together")).toBool() && context.together < 1) {
        textStyle.size *= context.together;
        textStyle.minSize = std::min(textStyle.minSize, textStyle.size);
    }
    if (textStyle.colour.alpha() == 0)
        return;
    auto primitive = TextFitter::fit(text, textStyle, frame, m_context.paragraphs());
    primitive->setRole(word(element, "id"));
    page.items.push_back(std::move(primitive));
}

void ElementBuilder::addPicture(
    Page &page, const QJsonObject &element, const QRectF &frame, const ElementContext &context) const
{
    QString path = value(word(element, "field"), context).trimmed();
    if (!path.isEmpty() && !QFileInfo(path).isAbsolute()) {
        // A relative path that cannot be resolved is kept as it is, and the primitive is still
        // made with it.
        const QString found = store::Folders::resolve(path);
        if (!found.isEmpty())
            path = found;
    }
    // Tests for a blank path, not for a missing file. Without "hideEmpty" an empty path still puts
    // a picture primitive in the frame.
    if (path.isEmpty() && element.value(QLatin1String("hideEmpty")).toBool())
        return;
    auto primitive
        = std::make_unique<PicturePrimitive>(frame, path, fitOf(word(element, "fit")), m_context.pictures());
    primitive->setRole(word(element, "id"));
    page.items.push_back(std::move(primitive));
}

void ElementBuilder::addRect(Page &page, const QJsonObject &element, const QRectF &frame) const
{
    const QColor fill = colour(element.value(QLatin1String("fill")), QStringLiteral("none"));
    const QColor stroke = colour(element.value(QLatin1String("stroke")), QStringLiteral("none"));
    // One visible colour is enough to keep the rectangle, so a bare outline or a fill without an
    // outline both work.
    if (fill.alpha() == 0 && stroke.alpha() == 0)
        return;
    auto primitive = std::make_unique<RectPrimitive>(
        frame, fill, stroke, number(element, "strokeWidth", 1), number(element, "radius"));
    primitive->setRole(word(element, "id"));
    page.items.push_back(std::move(primitive));
}

void ElementBuilder::addLine(Page &page, const QJsonObject &element, const ElementContext &context) const
{
    const QColor lineColour = colour(element.value(QLatin1String("colour")), QStringLiteral("themeRule"));
    if (lineColour.alpha() == 0)
        return;
    // End points may be given outright or as a start and an extent: x 40, y 100, w 200 alone makes
    // a level line from (40, 100) to (240, 100). Defaults are worked out in layout units, before
    // scaling.
    const double x1 = number(element, "x1", number(element, "x"));
    const double y1 = number(element, "y1", number(element, "y"));
    const double x2 = number(element, "x2", x1 + number(element, "w"));
    const double y2 = number(element, "y2", y1 + number(element, "h"));
    const QPointF scale(context.scaleX, context.scaleY);
    const QLineF line(context.origin + QPointF(x1 * scale.x(), y1 * scale.y()),
        context.origin + QPointF(x2 * scale.x(), y2 * scale.y()));
    auto primitive
        = std::make_unique<LinePrimitive>(line, lineColour, number(element, "width", 1) * context.typeScale);
    primitive->setRole(word(element, "id"));
    page.items.push_back(std::move(primitive));
}

void ElementBuilder::addGrid(
    Page &page, const QJsonObject &element, const QRectF &frame, const ElementContext &context) const
{
    // Cells are numbered from 1, row by row; "{n}" in a cell element stands for the cell's number.
    const int columns = std::max(1, element.value(QLatin1String("columns")).toInt(1));
    const int rows = std::max(1, element.value(QLatin1String("rows")).toInt(1));
    const double gapX = number(element, "gapX") * context.scaleX;
    const double gapY = number(element, "gapY") * context.scaleY;
    // The gaps lie between cells, one fewer than the cells. A frame 540 wide with 3 columns and
    // gaps of 18 gives cells of (540 - 36) / 3 = 168.
    const double cellW = (frame.width() - gapX * (columns - 1)) / columns;
    const double cellH = (frame.height() - gapY * (rows - 1)) / rows;
    const QByteArray cell
        = QJsonDocument(element.value(QLatin1String("cell")).toArray()).toJson(QJsonDocument::Compact);
    for (int n = 1; n <= columns * rows; ++n) {
        // A fresh copy each time, because replace works in place and the first cell would use up
        // every "{n}".
        QByteArray numbered = cell;
        numbered.replace("{n}", QByteArray::number(n));
        ElementContext inCell = context;
        // Cell 5 of 3 columns has column 4 % 3 = 1 and row 4 / 3 = 1, so with the widths above it
        // starts 186 to the right of the frame. Frame and gaps are scaled already, and the scales
        // left in the context act on the elements within the cell.
        inCell.origin = frame.topLeft()
            + QPointF(((n - 1) % columns) * (cellW + gapX), ((n - 1) / columns) * (cellH + gapY));
        // Goes through add, not addOne, so each cell finds its own shared shrink for "together"
        // texts, and a cell may hold a grid itself.
        add(page, QJsonDocument::fromJson(numbered).array(), inCell);
    }
}

} // namespace output
