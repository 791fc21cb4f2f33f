#include "ListColumns.h"

#include "PageDocument.h"
#include "TextMeasure.h"
#include "TextPrimitive.h"

#include <QHash>

#include <algorithm>

namespace output {

namespace {

// An entry that needs its type smaller than this share of the column's size (one very long name)
// shrinks alone rather than taking the whole column down with it.
constexpr double outlier = 0.85;

} // namespace

QJsonArray ListColumns::oneSizePerColumn(
    const QJsonArray &elements, const QList<const QVariantHash *> &records, const ElementBuilder &builder)
{
    QJsonArray sized = elements;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        QJsonObject element = elements[i].toObject();
        if (element.value(QLatin1String("type")).toString() != QLatin1String("text"))
            continue;
        const double designed = builder.style(element, 1).size;
        double smallest = designed;
        for (const QVariantHash *record : records) {
            ElementContext context;
            context.record = record;
            Page trial;
            builder.add(trial, QJsonArray { element }, context);
            for (const auto &item : trial.items) {
                const double needed = item->kind() == Primitive::Kind::Text
                    ? static_cast<const TextPrimitive &>(*item).pointSize()
                    : designed;
                if (needed >= designed * outlier)
                    smallest = std::min(smallest, needed);
            }
        }
        if (smallest >= designed)
            continue;
        element.insert(QLatin1String("size"), smallest);
        sized[i] = element;
    }
    return sized;
}

QJsonArray ListColumns::flowed(
    const QJsonArray &elements, const ElementContext &context, const ElementBuilder &builder)
{
    // The items of each flow, in order; an item is the elements sharing its "item" name (a label and
    // its value), or one element alone.
    QHash<QString, QList<Item>> flows;
    QHash<QString, QHash<QString, qsizetype>> named;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QJsonObject element = elements[i].toObject();
        const QString flow = element.value(QLatin1String("flow")).toString();
        if (flow.isEmpty())
            continue;
        const QString item = element.value(QLatin1String("item")).toString();
        QList<Item> &items = flows[flow];
        const auto found = named[flow].constFind(item);
        if (item.isEmpty() || found == named[flow].constEnd()) {
            if (!item.isEmpty())
                named[flow].insert(item, items.size());
            items.append(Item());
        }
        Item &member = items[item.isEmpty() ? items.size() - 1 : named[flow].value(item)];
        const double top = element.value(QLatin1String("y")).toDouble();
        const double foot = top + element.value(QLatin1String("h")).toDouble();
        member.top = member.elements.isEmpty() ? top : std::min(member.top, top);
        member.foot = member.elements.isEmpty() ? foot : std::max(member.foot, foot);
        member.prints = member.prints && prints(element, context, builder);
        if (member.prints && element.contains(QLatin1String("closeUp")))
            member.slack = std::max(0.0,
                unusedFoot(element, context, builder) - element.value(QLatin1String("closeUp")).toDouble());
        member.elements << i;
    }
    if (flows.isEmpty())
        return elements;
    QJsonArray placed = elements;
    for (const QList<Item> &items : std::as_const(flows)) {
        // Each printed item takes the next place, as far below the last as it stood below the item
        // after it in the design: a missing one takes no room.
        double at = items.first().top;
        for (qsizetype k = 0; k < items.size(); ++k) {
            const Item &item = items[k];
            if (!item.prints) {
                for (const qsizetype i : item.elements)
                    placed[i] = QJsonObject(); // a label whose value is missing goes with it
                continue;
            }
            for (const qsizetype i : item.elements) {
                QJsonObject element = elements[i].toObject();
                element.insert(
                    QLatin1String("y"), at + element.value(QLatin1String("y")).toDouble() - item.top);
                placed[i] = element;
            }
            at += (k + 1 < items.size() ? items[k + 1].top - item.top : item.foot - item.top) - item.slack;
        }
    }
    return placed;
}

// How much of a text's frame is left under its last line once set (an address of two lines in a box
// for four), in design points.
double ListColumns::unusedFoot(
    const QJsonObject &element, const ElementContext &context, const ElementBuilder &builder)
{
    Page trial;
    builder.add(trial, QJsonArray { element }, context);
    if (trial.items.size() != 1 || trial.items.front()->kind() != Primitive::Kind::Text)
        return 0;
    const auto &text = static_cast<const TextPrimitive &>(*trial.items.front());
    if (text.lines().isEmpty())
        return 0;
    const TextMeasure measure(text.font());
    const double foot = text.lines().last().baseline.y() + measure.metrics().descent() * measure.unit();
    return std::max(0.0, (text.frame().bottom() - foot) / context.scaleY);
}

bool ListColumns::prints(
    const QJsonObject &element, const ElementContext &context, const ElementBuilder &builder)
{
    const QString unlessEmpty = element.value(QLatin1String("unlessEmpty")).toString();
    if (!unlessEmpty.isEmpty() && builder.value(unlessEmpty, context).trimmed().isEmpty())
        return false;
    if (element.contains(QLatin1String("field")))
        return !builder.value(element.value(QLatin1String("field")).toString(), context).trimmed().isEmpty();
    bool allEmpty = false;
    const QString text = builder.expand(element.value(QLatin1String("text")).toString(), context, &allEmpty);
    return !allEmpty && !text.trimmed().isEmpty();
}

} // namespace output
