/*
 * Fills the name placeholder in the main text in two ways: plainCopy does it directly in the
 * string, while sql builds an expression and its bound values for the scratch builds to run per
 * contact. Both replace only the first placeholder, and the texts around it stay as they are.
 */
#include "Personalisation.h"

#include <QCoreApplication>

namespace output {

namespace {
const QString placeholder = QStringLiteral("<CONTACTNAME>");
}

QString Personalisation::plainName(const QString &stored)
{
    const QString name = stored.trimmed();
    return name.isEmpty() ? QCoreApplication::translate("output", "friends") : name;
}

QString Personalisation::plainCopy(const QString &mainText, const QString &plainName)
{
    QString text = mainText;
    const qsizetype at = text.indexOf(placeholder, 0, Qt::CaseInsensitive);
    // The parameter hides the method of the same name, hence the qualified call.
    if (at >= 0)
        text.replace(at, placeholder.size(), Personalisation::plainName(plainName));
    return text;
}

store::ScratchText Personalisation::sql(const QString &mainText, const QString &firstName)
{
    const QString text = mainText.isNull() ? QStringLiteral("") : mainText;
    const int at = int(text.indexOf(placeholder, 0, Qt::CaseInsensitive));
    if (at < 0)
        return { QStringLiteral("?"), { text } };
    // The two values bind to the question marks in order: "Dear <CONTACTNAME>, hello" gives "Dear
    // " and ", hello". firstName goes into the statement itself, so it must be an SQL expression
    // and not a person's name.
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
