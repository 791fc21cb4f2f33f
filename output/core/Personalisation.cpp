#include "Personalisation.h"

namespace output {

store::ScratchText Personalisation::sql(const QString &mainText, const QString &firstName)
{
    static const QString placeholder = QStringLiteral("<CONTACTNAME>");
    const QString text = mainText.isNull() ? QStringLiteral("") : mainText;
    const int at = int(text.indexOf(placeholder, 0, Qt::CaseInsensitive));
    if (at < 0)
        return { QStringLiteral("?"), { text } };
    return { QStringLiteral("? || trim(%1, ' ' || char(9, 10, 11, 12, 13)) || ?").arg(firstName),
        { text.left(at), text.mid(at + placeholder.size()) } };
}

int buildScratch(store::DataView &view, const QString &scratchTable, const QString &mainText,
    bool personalise, store::ScratchOrder order)
{
    return store::buildScratch(view, scratchTable,
        personalise ? Personalisation::sql(mainText) : Personalisation::sql(QString()), order);
}

store::ScratchRows buildScratchRows(
    store::DataView &view, const QString &scratchTable, const QString &mainText, bool personalise)
{
    return store::buildScratchRows(
        view, scratchTable, personalise ? Personalisation::sql(mainText) : Personalisation::sql(QString()));
}

} // namespace output
