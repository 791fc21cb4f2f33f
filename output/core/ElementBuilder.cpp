/*
 * Builds page primitives out of a page's JSON elements. add() is the way in: it settles which
 * elements stay and where, sets some texts on scratch pages to learn their sizes, and only then
 * fills the real page in element order. addOne() picks the method for an element's type, and a
 * plain grid calls add() again for each cell. What the passes learn travels in a copy of the
 * ElementContext, so the builder itself keeps no state between calls. Text bound to report data is
 * looked up through value().
 */
#include "ElementBuilder.h"

#include "Folders.h"
#include "LinePrimitive.h"
#include "PageDocument.h"
#include "PictureGrid.h"
#include "PicturePrimitive.h"
#include "PictureRoom.h"
#include "RectPrimitive.h"
#include "RenderContext.h"
#include "TextFitter.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>

namespace output {

namespace {

// A key that is missing, or holds something other than a JSON number, gives the fallback. A number
// written as a string ("12") is not converted, so it gives the fallback too.
double number(const QJsonObject &object, const char *key, double fallback = 0)
{
    return object.value(QLatin1String(key)).toDouble(fallback);
}

QString word(const QJsonObject &object, const char *key, const QString &fallback = {})
{
    // An empty string that is present is returned as it is; the fallback is for a missing key or a
    // value that is not a string.
    return object.value(QLatin1String(key)).toString(fallback);
}

// The list is in order of preference, and each one ends in a DejaVu family as the last resort. An
// element without a font is treated as "sans".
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
    // Any other word is taken to be the name of a font family itself.
    return { name, QStringLiteral("DejaVu Sans") };
}

// The month names on the pages are those of the program's language (English while it runs
// untranslated, whatever the locale), in the person's own country's words when their locale speaks
// that language (Austrian German says "Jänner").
QLocale pageLocale()
{
    // Without a translation translate() hands back its source text, so the locale is then en_US.
    const QLocale language(QCoreApplication::translate("output", "en_US",
        "The locale whose month and weekday names the pages and lists use: de_DE, fr_FR, es_ES, ..."));
    const QLocale own;
    return own.language() == language.language() ? own : language;
}

// Gives the text shown for a stored value, by its type. An invalid date becomes an empty string,
// so the callers' tests for emptiness treat it like an unfilled field. A false boolean becomes a
// word, so it counts as filled.
QString display(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate) {
        const QDate date = value.toDate();
        return date.isValid() ? pageLocale().toString(date,
                   QCoreApplication::translate("output", "MMMM d, yyyy",
                       "A date on a page or list (QDate format; MMMM is the month's name)"))
                              : QString();
    }
    // The time of day is dropped, and the date then takes the same path as a plain one.
    if (value.typeId() == QMetaType::QDateTime)
        return display(value.toDateTime().date());
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QCoreApplication::translate("output", "Yes")
                              : QCoreApplication::translate("output", "No");
    return value.toString();
}

// A birthday is typed as text; the usual written forms are shown as a date, anything else as typed.
QString asDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The month is read before the day: "3/4/1950" is March 4. "17/8/1950" fits none of the forms,
    // since there is no month 17, and comes back as typed.
    for (const QString &form : { QStringLiteral("yyyy-MM-dd"), QStringLiteral("M/d/yyyy"),
             QStringLiteral("MM/dd/yyyy"), QStringLiteral("yyyyMMdd") }) {
        const QDate date = QDate::fromString(trimmed, form);
        if (date.isValid())
            return display(date);
    }
    // A birthday without its year ("08/17") reads like the others, without the year.
    for (const QString &form : { QStringLiteral("M/d"), QStringLiteral("MM/dd"), QStringLiteral("MM-dd") }) {
        // A year is added because QDate needs one to check the day, and 2000 is a leap year, so
        // "2/29" stays valid. "08-17" becomes "08-17/2000" and is read with "MM-dd/yyyy". The
        // added year is not in the output format.
        const QDate date
            = QDate::fromString(trimmed + QStringLiteral("/2000"), form + QStringLiteral("/yyyy"));
        if (date.isValid())
            return pageLocale().toString(date,
                QCoreApplication::translate(
                    "output", "MMMM d", "A birthday without its year (QDate format)"));
    }
    return trimmed;
}

// A missing or unknown name means Stretch.
PicturePrimitive::Fit fitOf(const QString &name)
{
    if (name == QLatin1String("keep"))
        return PicturePrimitive::Fit::Keep;
    if (name == QLatin1String("cover"))
        return PicturePrimitive::Fit::Cover;
    return PicturePrimitive::Fit::Stretch;
}

} // namespace

// The report data and the render context are held by reference, so both must outlive the builder.
// The styles are held by value.
ElementBuilder::ElementBuilder(
    const ReportData &data, const QJsonObject &styles, bool oneContact, RenderContext &context)
    : m_data(data)
    , m_styles(styles)
    , m_oneContact(oneContact)
    , m_palette(data.theme)
    , m_context(context)
{
}

// The order of the passes matters: the arrangement gives the frames, the main text's size limits
// the side texts, and both are needed before the shared shrinking is measured. Only the last loop
// adds to the caller's page.
void ElementBuilder::add(Page &page, const QJsonArray &elements, const ElementContext &context) const
{
    // The arrangement is keyed by position in this array, so every later loop must index the same,
    // unchanged array.
    const Arrangement arranged = arrange(elements, context);
    // Where the page's resolution is known, its photographs decode while its texts are set.
    if (context.paintTransform) {
        // This page only carries the picture primitives to the prefetch; the last loop makes its
        // own. Pictures inside a plain grid get their turn when addGrid() calls add() for each
        // cell, as the cell's context keeps the paint transform.
        Page pictures;
        for (int i = 0; i < elements.size(); ++i) {
            if (word(elements[i].toObject(), "type") == QLatin1String("picture")
                && !arranged.left.contains(i))
                addOne(pictures, elements[i].toObject(), context, arranged.frame(i));
        }
        PageDocument::prefetchPictures(pictures.items, *context.paintTransform, m_context);
    }
    // The main text is set first: side texts are never set larger than it, and headings stay larger.
    ElementContext withMain = context;
    for (int i = 0; i < elements.size(); ++i) {
        const QJsonObject object = arranged.element(elements, i);
        if (word(object, "id") != QLatin1String("main") || word(object, "type") != QLatin1String("text"))
            continue;
        // The main text is set here only to read the size it ended at, then thrown away and set
        // again below. If it is empty no primitive comes out, and mainSize keeps the value it came
        // with.
        Page trial;
        addOne(trial, object, context, arranged.frame(i));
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
        // Each text is tried with the share found so far. If a 12 point text had to go down to 9,
        // the share is 0.75, and a following 10 point text is tried at 7.5. If that fits, 7.5 / 10
        // leaves the share as it is; if it must shrink further, the share falls for all of them.
        addOne(trial, object, withMain);
        const double wanted = style(object, context.typeScale).size;
        for (const auto &item : trial.items) {
            if (item->kind() == Primitive::Kind::Text && wanted > 0)
                withMain.together = std::min(
                    withMain.together, static_cast<const TextPrimitive &>(*item).pointSize() / wanted);
        }
    }
    // The page may already hold items, such as those of earlier grid cells with the same roles.
    // "below" must find the text of this call, so the search starts here.
    const size_t first = page.items.size();
    for (int i = 0; i < elements.size(); ++i) {
        if (arranged.left.contains(i))
            continue;
        const QJsonObject object = arranged.element(elements, i);
        // The text named by "below" must come earlier in the array, as it is looked up among the
        // items already on the page. If it is not there, the element keeps its designed place.
        if (object.contains(QLatin1String("below")))
            addBelow(page, first, elements, arranged, i, withMain);
        else
            addOne(page, object, withMain, arranged.frame(i));
    }
}

// "below": the element moves down by the lines the named text took beyond its first (a label's address
// under a name that had to wrap), keeping its foot. Where it would then be cut, the named text goes
// back to one line ending in "…" instead: the address is whole before the name is.
void ElementBuilder::addBelow(Page &page, size_t first, const QJsonArray &elements,
    const Arrangement &arranged, int index, const ElementContext &context) const
{
    const QJsonObject object = arranged.element(elements, index);
    const QString above = word(object, "below");
    // A frame moved by the arrangement takes the place of the one in the layout.
    const QRectF designed = arranged.frame(index) ? *arranged.frame(index) : frameOf(object, context);
    const auto [named, extra] = extraLines(page, first, above);
    QRectF frame = designed;
    frame.setTop(std::min(frame.bottom(), frame.top() + extra));
    // The element goes on a scratch page first, because this setting is dropped if its text turns
    // out cut.
    Page set;
    addOne(set, object, context, &frame);
    const auto isCut = [](const Page &p) {
        return std::any_of(p.items.cbegin(), p.items.cend(), [](const auto &item) {
            return item->kind() == Primitive::Kind::Text && static_cast<const TextPrimitive &>(*item).isCut();
        });
    };
    // The index in named means something only when extra is above zero: a name that was not found
    // gives 0 and 0, and item 0 must not be replaced then.
    if (extra > 0 && isCut(set)) {
        for (int k = 0; k < elements.size(); ++k) {
            QJsonObject aboveObject = arranged.element(elements, k);
            if (word(aboveObject, "id") != above)
                continue;
            // A plain false also replaces "atMin", so style() turns off both wrapping and the
            // second line at the minimum size.
            aboveObject.insert(QLatin1String("wrap"), false);
            Page oneLine;
            addOne(oneLine, aboveObject, context, arranged.frame(k));
            // The one-line text takes the same slot, which keeps the order of the page's items. If
            // the new setting gave no item, the earlier one stays.
            if (oneLine.items.size() == 1)
                page.items[named] = std::move(oneLine.items.front());
            break;
        }
        // The name now takes a single line, so the element returns to its full designed frame.
        set = Page();
        addOne(set, object, context, &designed);
    }
    for (auto &item : set.items)
        page.items.push_back(std::move(item));
}

// The index of the text of that role among the page's items from the first given, and how far its
// last line lies below its first.
std::pair<size_t, double> ElementBuilder::extraLines(const Page &page, size_t first, const QString &role)
{
    for (size_t k = first; k < page.items.size(); ++k) {
        const Primitive &item = *page.items[k];
        if (item.kind() != Primitive::Kind::Text || item.role() != role)
            continue;
        const auto &lines = static_cast<const TextPrimitive &>(item).lines();
        // The distance is measured between baselines: lines at 100, 114 and 128 give 28, and a
        // single line gives 0.
        return { k, lines.isEmpty() ? 0 : lines.last().baseline.y() - lines.first().baseline.y() };
    }
    return { 0, 0 };
}

// A printed page shows no empty picture frame: its room goes to the pictures beside it, or to the main
// text when there is no picture at all.
ElementBuilder::Arrangement ElementBuilder::arrange(
    const QJsonArray &elements, const ElementContext &context) const
{
    Arrangement arranged;
    QList<PictureRoom::Frame> frames;
    QList<int> pictures;
    for (int i = 0; i < elements.size(); ++i) {
        const QJsonObject object = elements[i].toObject();
        // A picture marked "hideEmpty" takes no part in the sharing; addPicture() simply leaves it
        // out when its field is empty.
        if (word(object, "type") != QLatin1String("picture")
            || object.value(QLatin1String("hideEmpty")).toBool())
            continue;
        // A frame is empty when its field gives no text. Whether the named file exists is not
        // looked at here.
        frames.append(
            { i, frameOf(object, context), value(word(object, "field"), context).trimmed().isEmpty() });
        pictures << i;
    }
    // With no empty frame, or no pictures at all, the design stays as it is.
    if (std::none_of(frames.cbegin(), frames.cend(), [](const PictureRoom::Frame &f) { return f.empty; }))
        return arranged;
    // The 24 is in design units and follows the larger of the two scales: with scales of 0.5 and
    // 0.8 it becomes 19.2.
    const QList<PictureRoom::Frame> shared
        = PictureRoom::share(frames, 24 * std::max(context.scaleX, context.scaleY));
    // All these pictures are first marked as left out, and those that got a share are then taken
    // back with their new frames. A picture that share() does not return therefore stays off the
    // page.
    for (const int i : pictures)
        arranged.left.insert(i);
    for (const PictureRoom::Frame &frame : shared) {
        arranged.left.remove(frame.element);
        arranged.frames.insert(frame.element, frame.rect);
    }
    if (shared.isEmpty())
        giveRoomToMain(elements, context, pictures, arranged);
    return arranged;
}

// Called when no picture is left. It first tries to enlarge the main text's frame; if that changes
// nothing, it lets the page's texts and rectangles spread over the room. Only the first main text
// is considered, and without one the pictures just disappear.
void ElementBuilder::giveRoomToMain(const QJsonArray &elements, const ElementContext &context,
    const QList<int> &pictures, Arrangement &arranged) const
{
    QList<PictureRoom::Frame> frames;
    for (const int i : pictures)
        frames.append({ i, frameOf(elements[i].toObject(), context), true });
    for (int i = 0; i < elements.size(); ++i) {
        const QJsonObject object = elements[i].toObject();
        if (word(object, "id") != QLatin1String("main") || word(object, "type") != QLatin1String("text"))
            continue;
        QRectF between;
        int columns = 0;
        const QRectF main = frameOf(object, context);
        // An unchanged frame is the sign that the main text could not take the room directly.
        const QRectF grown = PictureRoom::mainWithRoom(main, frames, &between);
        if (grown != main) {
            arranged.frames.insert(i, grown);
        } else {
            QList<PictureRoom::Frame> blocks;
            for (int k = 0; k < elements.size(); ++k) {
                const QString type = word(elements[k].toObject(), "type");
                if (type == QLatin1String("text") || type == QLatin1String("rect"))
                    blocks.append({ k, frameOf(elements[k].toObject(), context), false });
            }
            QHash<int, QRectF> spread = PictureRoom::spread(main, frames, blocks, &between);
            if (spread.contains(-1)) { // across: a text grown as wide as the page gets its columns
                // The entry under -1 is the main text's frame. It moves to the text's own index,
                // because the loop below uses the keys as positions in the element array.
                spread.insert(i, spread.take(-1));
                // Dividing by the scale brings the width back to design units, and the tiny lower
                // bound keeps a zero scale from dividing by zero. A width of 600 at scale 0.8 is
                // 750 units, which gives three columns of 250; 480 units give one. The style's own
                // count is kept if it is higher.
                const double wide = spread.value(i).width() / std::max(1e-9, context.scaleX);
                columns = std::max(style(object, 1).columns, int(wide / 250));
            }
            for (auto it = spread.cbegin(); it != spread.cend(); ++it)
                arranged.frames.insert(it.key(), it.value());
            // Here only other blocks moved, or nothing did. The main text keeps its frame and is
            // not balanced.
            if (!spread.contains(i)) {
                removeBetween(elements, context, between, i, arranged);
                return;
            }
        }
        QJsonObject balanced = object; // a page of text alone reads best with its columns level
        balanced.insert(QLatin1String("balance"), true);
        if (columns > 0)
            balanced.insert(QLatin1String("columns"), columns);
        // The changed copy is stored beside the layout, and add() reads it through
        // Arrangement::element(), so the layout's own array is not touched.
        arranged.elements.insert(i, balanced);
        removeBetween(elements, context, between, i, arranged);
        return;
    }
}

// The title and rule that stood over the pictures go with them.
void ElementBuilder::removeBetween(const QJsonArray &elements, const ElementContext &context,
    const QRectF &between, int main, Arrangement &arranged) const
{
    // A null rectangle means that no strip was cleared, so nothing else has to go.
    if (between.isNull())
        return;
    // The extra unit on each side takes in frames that lie on the edge or miss it by rounding.
    // Both corners must be inside, so an element that only reaches into the strip stays.
    const QRectF around = between.adjusted(-1, -1, 1, 1);
    for (int k = 0; k < elements.size(); ++k) {
        const QRectF frame = frameOf(elements[k].toObject(), context);
        if (k != main && around.contains(frame.topLeft()) && around.contains(frame.bottomRight()))
            arranged.left.insert(k);
    }
}

// A given frame replaces the one written in the element. A line ignores it and works from its own
// coordinates, and an unknown type adds nothing.
void ElementBuilder::addOne(
    Page &page, const QJsonObject &element, const ElementContext &context, const QRectF *given) const
{
    const QString every = word(element, "every");
    // The index is used as it comes, so with a run counted from 0 the first record gets the "even"
    // elements and the second the "odd" ones.
    if ((every == QLatin1String("odd") && context.index % 2 == 0)
        || (every == QLatin1String("even") && context.index % 2 == 1))
        return;
    // A label over a field ("Fax") is left out where the field is empty.
    const QString unlessEmpty = word(element, "unlessEmpty");
    // The reference is read like any other, so "a|b" leaves the label out only when both fields
    // are empty.
    if (!unlessEmpty.isEmpty() && value(unlessEmpty, context).trimmed().isEmpty())
        return;
    const QString type = word(element, "type");
    const QRectF frame = given ? *given : frameOf(element, context);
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

// The origin is added unscaled: with the origin at 36, x 10 and a scale of 0.9, the left edge is
// at 45. Missing numbers count as 0.
QRectF ElementBuilder::frameOf(const QJsonObject &element, const ElementContext &context) const
{
    const double sx = context.scaleX;
    const double sy = context.scaleY;
    return { context.origin.x() + number(element, "x") * sx, context.origin.y() + number(element, "y") * sy,
        number(element, "w") * sx, number(element, "h") * sy };
}

// Finds the text behind a reference. Whatever cannot be resolved gives an empty string rather than
// an error, and the callers take that as an unfilled field.
QString ElementBuilder::value(const QString &reference, const ElementContext &context) const
{
    if (reference.contains(QLatin1Char('|'))) {
        // "a|b": the first of them that is not empty (a cell phone where there is no home phone).
        for (const QString &each : reference.split(QLatin1Char('|'))) {
            // The parts hold no "|" any more, so this calls itself only once for each part.
            const QString found = value(each, context);
            if (!found.trimmed().isEmpty())
                return found;
        }
        return {};
    }
    // Only the first dot separates source and field; later dots belong to the field's name.
    const int dot = reference.indexOf(QLatin1Char('.'));
    const QString source = dot < 0 ? reference : reference.left(dot);
    const QString field = dot < 0 ? QString() : reference.mid(dot + 1);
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
        // "side2" gives the second title, at index 1. A character that is not a digit gives -1 and
        // fails the range test, and a title missing from the list comes out empty.
        const int which = source.at(4).digitValue();
        return which >= 1 && which <= 3 ? m_data.sideTitles.value(which - 1).trimmed() : QString();
    }
    if (source == QLatin1String("page"))
        return QString::number(context.page);
    return {};
}

QString ElementBuilder::expand(const QString &written, const ElementContext &context, bool *allEmpty) const
{
    // A layout's own words ("Phone Book", "Page {page}") in the program's language; the list of them
    // for the translators is kept in LayoutWords.cpp.
    const QString text
        = written.isEmpty() ? written : QCoreApplication::translate("reports", written.toUtf8().constData());
    // Only lower-case letters, digits, "_", "." and "|" make a reference; braces around anything
    // else stay in the text as written.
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
    // For "{record.city}, {record.state}" with both fields empty the result is ", " but allEmpty
    // is true, so addText() can drop the leftover comma. A text without references is never
    // reported as empty.
    if (allEmpty)
        *allEmpty = any && empty;
    return result;
}

TextStyle ElementBuilder::style(const QJsonObject &element, double scale) const
{
    // The named style is the base and the element's own keys are written over it, so a single
    // element can change one property. An unknown style name leaves just the element's keys and
    // the defaults below.
    QJsonObject merged = m_styles.value(word(element, "style")).toObject();
    for (auto it = element.begin(); it != element.end(); ++it)
        merged.insert(it.key(), it.value());
    TextStyle style;
    style.families = families(merged.value(QLatin1String("font")));
    style.size = number(merged, "size", 11) * scale;
    // The minimum shrinks with the scale but stops at 6.5: at scale 0.6 the default 9 would be
    // 5.4, and 6.5 is used.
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
    // "wrap": "atMin" (a label's name): one line shrinking to the minimum, and only then a second line.
    style.wrapAtMin = word(merged, "wrap") == QLatin1String("atMin");
    // Without a "wrap" key the text wraps. A boolean there is no string, so it never switches on
    // wrapAtMin.
    style.wrap = style.wrapAtMin || merged.value(QLatin1String("wrap")).toBool(true);
    style.columns = merged.value(QLatin1String("columns")).toInt(1);
    style.columnGap = number(merged, "gap", 18);
    style.leading = number(merged, "leading", 1.2);
    style.paragraphGap = number(merged, "paragraph", 0.5);
    style.firstBaseline = number(merged, "baseline", 0);
    style.hyphenate = merged.value(QLatin1String("hyphenate")).toBool();
    style.balance = merged.value(QLatin1String("balance")).toBool();
    return style;
}

// A value that is not a string falls back to the given name, which is looked up in the palette
// like any other.
QColor ElementBuilder::colour(const QJsonValue &word, const QString &fallback) const
{
    return m_palette.colour(word.toString(fallback));
}

void ElementBuilder::addText(
    Page &page, const QJsonObject &element, const QRectF &frame, const ElementContext &context) const
{
    bool allEmpty = false;
    // A "field" wins over a "text" and is shown untranslated. allEmpty then stays false, and the
    // test for blank text below catches an empty field.
    QString text = element.contains(QLatin1String("field"))
        ? value(word(element, "field"), context)
        : expand(word(element, "text"), context, &allEmpty);
    if (element.value(QLatin1String("upper")).toBool())
        text = text.toUpper();
    // The date is formed after the upper-casing, so its month name keeps its normal case.
    if (word(element, "format") == QLatin1String("date"))
        text = asDate(text);
    if (allEmpty || text.trimmed().isEmpty())
        return;
    TextStyle textStyle = style(element, context.typeScale);
    const QString styleName = word(element, "style");
    // With the main text at 10, a side text of 11 is brought down to 10. A title of 14 with a
    // minimum of 9 gets the minimum 11, one above the main text. A title designed at 10.5 gets
    // 10.5 as its minimum, as that may not exceed its size.
    if (context.mainSize > 0 && word(element, "id") != QLatin1String("main")) {
        if (styleName == QLatin1String("sidebody") || styleName == QLatin1String("caption")) {
            textStyle.size = std::min(textStyle.size, context.mainSize);
            textStyle.minSize = std::min(textStyle.minSize, textStyle.size);
        } else if (styleName == QLatin1String("sidetitle") || styleName == QLatin1String("phototitle")) {
            textStyle.minSize = std::min(textStyle.size, std::max(textStyle.minSize, context.mainSize + 1));
        }
    }
    if (element.value(QLatin1String("together")).toBool() && context.together < 1) {
        // The common share is applied before fitting, so 12 at a share of 0.75 starts at 9. The
        // minimum is lowered with it where it would otherwise lie above the new size.
        textStyle.size *= context.together;
        textStyle.minSize = std::min(textStyle.minSize, textStyle.size);
    }
    if (textStyle.colour.alpha() == 0)
        return;
    auto primitive = TextFitter::fit(text, textStyle, frame, m_context.paragraphs());
    // This role is what extraLines() compares with the name in "below".
    primitive->setRole(word(element, "id"));
    page.items.push_back(std::move(primitive));
}

void ElementBuilder::addPicture(
    Page &page, const QJsonObject &element, const QRectF &frame, const ElementContext &context) const
{
    QString path = value(word(element, "field"), context).trimmed();
    if (!path.isEmpty() && !QFileInfo(path).isAbsolute()) {
        // A relative path is looked up in the known folders. If it is not found there, the written
        // path is kept and the primitive is still made with it.
        const QString found = m_context.folders().resolve(path);
        if (!found.isEmpty())
            path = found;
    }
    if (path.isEmpty() && element.value(QLatin1String("hideEmpty")).toBool())
        return;
    auto primitive
        = std::make_unique<PicturePrimitive>(frame, path, fitOf(word(element, "fit")), m_context.pictures());
    primitive->setRole(word(element, "id"));
    page.items.push_back(std::move(primitive));
}

// A rectangle that has neither a visible fill nor a visible outline adds no item.
void ElementBuilder::addRect(Page &page, const QJsonObject &element, const QRectF &frame) const
{
    const QColor fill = colour(element.value(QLatin1String("fill")), QStringLiteral("none"));
    const QColor stroke = colour(element.value(QLatin1String("stroke")), QStringLiteral("none"));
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
    // A line may be given by its ends or by a position and an extent: x 10 with w 100 runs from 10
    // to 110. The two forms mix, as x2 falls back to the x1 just found plus "w".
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
    if (element.contains(QLatin1String("pack"))) {
        addPackedGrid(page, element, frame, context);
        return;
    }
    // Cells are numbered from 1, row by row; "{n}" in a cell element stands for the cell's number.
    const int columns = std::max(1, element.value(QLatin1String("columns")).toInt(1));
    const int rows = std::max(1, element.value(QLatin1String("rows")).toInt(1));
    const double gapX = number(element, "gapX") * context.scaleX;
    const double gapY = number(element, "gapY") * context.scaleY;
    // The gaps lie only between cells: a width of 500 with three columns and gaps of 10 leaves
    // 480, so each cell is 160 wide.
    const double cellW = (frame.width() - gapX * (columns - 1)) / columns;
    const double cellH = (frame.height() - gapY * (rows - 1)) / rows;
    // The cell is kept as JSON text so that "{n}" can be replaced wherever it stands, however
    // deeply nested.
    const QByteArray cell
        = QJsonDocument(element.value(QLatin1String("cell")).toArray()).toJson(QJsonDocument::Compact);
    for (int n = 1; n <= columns * rows; ++n) {
        QByteArray numbered = cell;
        numbered.replace("{n}", QByteArray::number(n));
        ElementContext inCell = context;
        // Positions in a cell count from the cell's own corner. With three columns, cell 5 is at
        // column 1 and row 1 counted from 0, so it moves by one cell and one gap both ways.
        inCell.origin = frame.topLeft()
            + QPointF(((n - 1) % columns) * (cellW + gapX), ((n - 1) / columns) * (cellH + gapY));
        // Going through add() gives each cell its own arrangement and its own common share for
        // "together" texts, so one long name does not shrink the other labels.
        add(page, QJsonDocument::fromJson(numbered).array(), inCell);
    }
}

// A grid whose "pack" names each cell's field ("newsletter.bimage{n}") holds only the cells whose field
// is filled, in order, laid out for how many there are (PictureGrid): the cell's picture as large as it
// comes out; the cell's other elements (the caption) under it, "y" below the picture's foot, at their
// own height and as wide as the picture.
void ElementBuilder::addPackedGrid(
    Page &page, const QJsonObject &element, const QRectF &frame, const ElementContext &context) const
{
    const int cells = std::max(1, element.value(QLatin1String("columns")).toInt(1))
        * std::max(1, element.value(QLatin1String("rows")).toInt(1));
    const QString pack = word(element, "pack");
    const QJsonArray cell = element.value(QLatin1String("cell")).toArray();
    const QByteArray cellJson = QJsonDocument(cell).toJson(QJsonDocument::Compact);
    QList<QJsonArray> used;
    for (int n = 1; n <= cells; ++n) {
        // The replacement works on a copy, because QString::replace() changes the string it is
        // called on and the pattern is needed again for the next number.
        if (!value(QString(pack).replace(QLatin1String("{n}"), QString::number(n)), context)
                 .trimmed()
                 .isEmpty())
            used << QJsonDocument::fromJson(QByteArray(cellJson).replace("{n}", QByteArray::number(n)))
                        .array();
    }
    double below = 0; // the room under each picture
    for (const QJsonValue &each : cell) {
        const QJsonObject object = each.toObject();
        // The lowest foot among the other elements decides: a caption with y 4 and height 20 needs
        // 24 under each picture at scale 1.
        if (word(object, "type") != QLatin1String("picture"))
            below = std::max(below, (number(object, "y") + number(object, "h")) * context.scaleY);
    }
    const QList<QRectF> pictures = PictureGrid::frames(frame, int(used.size()),
        number(element, "gapX") * context.scaleX, number(element, "gapY") * context.scaleY, below);
    // Frame k belongs to the k-th filled cell, so there must be no more frames than filled cells.
    for (int k = 0; k < pictures.size(); ++k) {
        for (const QJsonValue &each : std::as_const(used[k])) {
            const QJsonObject object = each.toObject();
            // A picture takes the whole frame, whatever its own position and size say. The others
            // keep only "y" and "h": with the picture's foot at 200 and y 4, a caption starts at
            // 204.
            QRectF placed = pictures[k];
            if (word(object, "type") != QLatin1String("picture"))
                placed = QRectF(placed.left(), placed.bottom() + number(object, "y") * context.scaleY,
                    placed.width(), number(object, "h") * context.scaleY);
            // Elements go straight to addOne(), so the passes of add() do not run for these cells
            // and a "below" has no effect in them.
            addOne(page, object, context, &placed);
        }
    }
}

} // namespace output
