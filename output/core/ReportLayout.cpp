/*
 * Turns a report name into one combined JSON layout and answers questions about it. Loading
 * follows the chain of bases file by file; each file comes from the layout cache or is parsed and
 * range-checked before it is cached. The chain is then merged from the deepest base outwards, so a
 * layout's own entries are applied last. Errors leave as store::StoreError, and the accessors at
 * the end read the merged object, with defaults for missing keys.
 */
#include "ReportLayout.h"

#include "Folders.h"
#include "RenderContext.h"
#include "StoreError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <QCoreApplication>
#include <cmath>

namespace output {

namespace {

// The name becomes part of a file path, so the pattern admits no dot, slash or space, and an empty
// name does not match.
const QRegularExpression &plainName()
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return name;
}

// The sane range of every number a layout file may give, by key. A value outside it (a typing slip
// such as a font size of 900) refuses the layout instead of drawing nonsense or exhausting memory.
struct Bounds
{
    const char *key;
    double low;
    double high;
    const char *what;
};

// Both ends are allowed values. Rows apply by key alone, at whatever depth the key stands, so a
// new numeric key goes unchecked until it has a row here.
constexpr Bounds bounds[] = {
    { "x", -2000, 5000, "position" },
    { "y", -2000, 5000, "position" },
    { "x1", -2000, 5000, "position" },
    { "y1", -2000, 5000, "position" },
    { "x2", -2000, 5000, "position" },
    { "y2", -2000, 5000, "position" },
    { "w", 0, 5000, "width" },
    { "h", 0, 5000, "height" },
    { "size", 4, 200, "font size" },
    { "min", 4, 200, "smallest font size" },
    { "columns", 1, 12, "number of columns" },
    { "rows", 1, 60, "number of rows" },
    { "gap", 0, 500, "gap" },
    { "gapX", 0, 500, "gap" },
    { "gapY", 0, 500, "gap" },
    { "leading", 0.5, 4, "line spacing" },
    { "paragraph", 0, 10, "paragraph spacing" },
    { "width", 0, 5000, "width" },
    { "height", 1, 5000, "height" },
    { "strokeWidth", 0, 50, "line width" },
    { "radius", 0, 500, "corner radius" },
    { "left", -500, 5000, "margin" },
    { "top", -500, 5000, "margin" },
    { "bottom", 0, 5000, "margin" },
    { "pitchX", 1, 5000, "label spacing" },
    { "pitchY", 1, 5000, "label spacing" },
    { "baseline", 0, 500, "baseline" },
};

// Walks the whole tree and throws at the first bad number. The name and path serve only the
// message.
void checkNumbers(const QJsonValue &value, const QString &name, const QString &path, const QString &where)
{
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            checkNumbers(item, name, path, where);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    const QString id = object.value(QLatin1String("id")).toString();
    // An object without an id keeps the description of the nearest enclosing one, so the message
    // still points to an element the reader can find.
    const QString here
        = id.isEmpty() ? where : QCoreApplication::translate("output", "the element \"%1\"").arg(id);
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isObject() || it.value().isArray()) {
            checkNumbers(it.value(), name, path, here);
            continue;
        }
        for (const Bounds &bound : bounds) {
            if (it.key() != QLatin1String(bound.key))
                continue;
            const QJsonValue number = it.value();
            const double given = number.toDouble(std::nan(""));
            // The range test is negated so that NaN, which fails every comparison, is refused too.
            // A size of 900 fails 900 <= 200; a size written as the string "12" is no JSON number
            // and is refused as well, shown in quotes.
            if (!number.isDouble() || !(given >= bound.low && given <= bound.high))
                throw store::StoreError(
                    QCoreApplication::translate("output",
                        "The report layout \"%1\" cannot be used: in %2 of the file %3, \"%4\" "
                        "(%5) is %6, but it must be a number from %7 to %8. Correct the file or "
                        "remove it to use the installed layout.")
                        .arg(name, here, path, it.key(), QLatin1String(bound.what),
                            number.isDouble() ? QString::number(given)
                                              : QStringLiteral("\"%1\"").arg(number.toVariant().toString()),
                            QString::number(bound.low), QString::number(bound.high)),
                    path);
        }
    }
}

// Gives 684 by 297 points for the envelope and 612 by 792 for every other name, unknown ones
// included.
QSizeF namedSize(const QString &name)
{
    if (name == QLatin1String("envelope10"))
        return { 9.5 * 72, 4.125 * 72 };
    return { 8.5 * 72, 11 * 72 }; // US Letter
}

} // namespace

ReportLayout ReportLayout::load(const QString &name, RenderContext &context)
{
    // Checked here because read() puts the name into a path without looking at it again.
    if (!plainName().match(name).hasMatch())
        throw store::StoreError(
            QCoreApplication::translate("output", "\"%1\" is not a report name.").arg(name));
    return fromJson(name, read(name, 0, context));
}

// Wraps the object as it stands: no number is checked and a "base" key is not followed. load()
// passes in JSON that has been through both.
ReportLayout ReportLayout::fromJson(const QString &name, const QJsonObject &json)
{
    ReportLayout layout;
    layout.m_name = name;
    layout.m_json = json;
    return layout;
}

QJsonObject ReportLayout::read(const QString &name, int depth, RenderContext &context)
{
    // The requested layout is depth 0, so a chain of nine files loads and a tenth is refused. Two
    // layouts naming each other end here instead of recursing without limit.
    if (depth > 8)
        throw store::StoreError(
            QCoreApplication::translate("output", "The report layout \"%1\" names its bases in a circle.")
                .arg(name));
    const QString relative = QStringLiteral("reports/") + name + QStringLiteral(".json");
    const QString path = context.folders().resolve(relative);
    if (path.isEmpty())
        throw store::StoreError(
            QCoreApplication::translate("output", "The report layout \"%1\" was not found.").arg(name),
            relative);
    const QJsonObject own = parse(name, path, context.layoutFiles());
    // A missing "base", or one that is not a string, reads as empty and ends the recursion.
    const QString base = own.value(QLatin1String("base")).toString();
    if (base.isEmpty())
        return own;
    if (!plainName().match(base).hasMatch())
        throw store::StoreError(
            QCoreApplication::translate("output",
                "The report layout \"%1\" names \"%2\" as its base, which is not a report name "
                "(bases are other layouts in the reports folder). Correct the file %3.")
                .arg(name, base, path),
            path);
    // The base comes back with its own bases already merged, so this layout is laid over a
    // complete one.
    return merge(read(base, depth + 1, context), own);
}

QJsonObject ReportLayout::parse(const QString &name, const QString &path, LayoutFileCache &files)
{
    const QFileInfo info(path);
    QJsonObject kept;
    // Only objects that passed the checks below are inserted, so a hit can skip them. Time and
    // size go with the path to tell an edited file from the one kept.
    if (files.find(path, info.lastModified(), info.size(), &kept))
        return kept;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw store::StoreError(
            QCoreApplication::translate("output", "The report layout \"%1\" cannot be read.").arg(name),
            path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Also true for valid JSON whose top level is an array; there is then no parse error to quote,
    // hence the separate wording.
    if (!document.isObject()) {
        const QString what = error.error == QJsonParseError::NoError
            ? QCoreApplication::translate("output", "it holds no layout")
            : QCoreApplication::translate("output", "%1 at character %2")
                  .arg(error.errorString())
                  .arg(error.offset);
        throw store::StoreError(QCoreApplication::translate("output",
                                    "The report layout file %1 cannot be used: %2.\n\nPut back the "
                                    "layout as installed (reinstall the program), or mend your own "
                                    "copy of it.")
                                    .arg(QDir::toNativeSeparators(path), what),
            path);
    }
    checkNumbers(document.object(), name, path, QCoreApplication::translate("output", "the layout"));
    const QJsonObject page = document.object().value(QLatin1String("page")).toObject();
    // The page needs tighter limits than the general table: a width of 40 passes there (0 to 5000)
    // but is refused here. A missing side takes 612, which is in range, and a page given by name
    // has no sides to check.
    for (const char *side : { "width", "height" }) {
        const double given = page.value(QLatin1String(side)).toDouble(612);
        if (given < 72 || given > 3000)
            throw store::StoreError(
                QCoreApplication::translate("output",
                    "The report layout \"%1\" cannot be used: in the file %2 the page %3 is %4 "
                    "points, but it must be from 72 to 3000. Correct the file or remove it to use "
                    "the installed layout.")
                    .arg(name, path, QLatin1String(side), QString::number(given)),
                path);
    }
    // QFileInfo keeps the values it first fetched, so the object is stored under the time and size
    // seen before the file was opened.
    files.insert(path, info.lastModified(), info.size(), document.object());
    return document.object();
}

QJsonObject ReportLayout::merge(const QJsonObject &base, const QJsonObject &own)
{
    QJsonObject merged = base;
    for (auto it = own.begin(); it != own.end(); ++it) {
        // The base is resolved by now, so its name is not carried into the result.
        if (it.key() == QLatin1String("base"))
            continue;
        if (it.key() == QLatin1String("elements") || it.key() == QLatin1String("header")
            || it.key() == QLatin1String("footer")) {
            // Base entries stay in front: [a, b] with own [c] gives [a, b, c]. Entries with the
            // same id are not matched up, so both remain.
            QJsonArray elements = base.value(it.key()).toArray();
            for (const QJsonValue &element : it.value().toArray())
                elements.append(element);
            merged.insert(it.key(), elements);
        } else if (it.key() == QLatin1String("styles")) {
            QJsonObject styles = base.value(it.key()).toObject();
            const QJsonObject added = it.value().toObject();
            // A style of the same name is replaced whole, not field by field, so a redefined style
            // must repeat the fields it wants to keep.
            for (auto style = added.begin(); style != added.end(); ++style)
                styles.insert(style.key(), style.value());
            merged.insert(it.key(), styles);
        } else {
            // Nested objects are replaced whole too: an own "page" with only a width drops the
            // base's height, and pageSize() then gives 792.
            merged.insert(it.key(), it.value());
        }
    }
    return merged;
}

QString ReportLayout::kind() const
{
    return m_json.value(QLatin1String("kind")).toString(QStringLiteral("page"));
}

QSizeF ReportLayout::pageSize() const
{
    // "page" may be an object with sides in points or a size name; without it the page is US
    // Letter.
    const QJsonValue page = m_json.value(QLatin1String("page"));
    if (page.isObject()) {
        const QJsonObject size = page.toObject();
        return { size.value(QLatin1String("width")).toDouble(612),
            size.value(QLatin1String("height")).toDouble(792) };
    }
    return namedSize(page.toString(QStringLiteral("letter")));
}

// Only a JSON true counts; a missing key, 1 or "true" reads as false.
bool ReportLayout::hasBorder() const { return m_json.value(QLatin1String("border")).toBool(); }

bool ReportLayout::isOneContact() const { return m_json.value(QLatin1String("oneContact")).toBool(); }

} // namespace output
