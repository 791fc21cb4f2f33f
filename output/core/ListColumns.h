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

    /// The row's elements for one record, the printed elements of each flow moved up into the places
    /// of the flow, in order.
    static QJsonArray flowed(
        const QJsonArray &elements, const ElementContext &context, const ElementBuilder &builder);

private:
    static bool prints(
        const QJsonObject &element, const ElementContext &context, const ElementBuilder &builder);
};

} // namespace output
