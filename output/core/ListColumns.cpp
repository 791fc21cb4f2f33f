#include "ListColumns.h"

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
    QHash<QString, QList<qsizetype>> flows; // the elements of each flow, in order
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QString flow = elements[i].toObject().value(QLatin1String("flow")).toString();
        if (!flow.isEmpty())
            flows[flow] << i;
    }
    if (flows.isEmpty())
        return elements;
    QJsonArray placed = elements;
    for (const QList<qsizetype> &members : std::as_const(flows)) {
        qsizetype slot = 0;
        for (const qsizetype i : members) {
            QJsonObject element = elements[i].toObject();
            if (!prints(element, context, builder))
                continue;
            element.insert(
                QLatin1String("y"), elements[members[slot++]].toObject().value(QLatin1String("y")));
            placed[i] = element;
        }
    }
    return placed;
}

bool ListColumns::prints(
    const QJsonObject &element, const ElementContext &context, const ElementBuilder &builder)
{
    if (element.contains(QLatin1String("field")))
        return !builder.value(element.value(QLatin1String("field")).toString(), context).trimmed().isEmpty();
    bool allEmpty = false;
    const QString text = builder.expand(element.value(QLatin1String("text")).toString(), context, &allEmpty);
    return !allEmpty && !text.trimmed().isEmpty();
}

} // namespace output
