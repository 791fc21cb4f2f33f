#pragma once

#include "ElementBuilder.h"

#include <QJsonArray>
#include <QList>
#include <QVariantHash>

namespace output {

/// How a list's rows are set, as a good directory sets them: each column of text at one size throughout
/// the report (the size its longest entry needs), and lines of a "flow" (the phone numbers under each
/// other) closing up where a value is missing, so a missing value takes no line.
class ListColumns
{
public:
    /// The row's elements with each text element's size set to the smallest any record needs. An entry
    /// that needs far smaller type than the others (one very long name) does not pull its column down:
    /// it alone shrinks, to the style's floor and then ends with "…".
    static QJsonArray oneSizePerColumn(const QJsonArray &elements, const QList<const QVariantHash *> &records,
        const ElementBuilder &builder);

    /// The row's elements for one record, the printed items of each flow moved up into the places of
    /// the flow, in order. An item is one element, or the elements sharing an "item" name (a label and
    /// its value): they move together, and an item with an empty value is left out whole. A text with
    /// "closeUp": N gives the room left under its last line, but for N points, to the items below it.
    static QJsonArray flowed(
        const QJsonArray &elements, const ElementContext &context, const ElementBuilder &builder);

private:
    struct Item
    {
        QList<qsizetype> elements;
        double top = 0; ///< in the design
        double foot = 0;
        bool prints = true;
        double slack = 0; ///< room left under a "closeUp" text's last line, given up to the items below
    };
    static double unusedFoot(
        const QJsonObject &element, const ElementContext &context, const ElementBuilder &builder);
    static bool prints(
        const QJsonObject &element, const ElementContext &context, const ElementBuilder &builder);
};

} // namespace output
