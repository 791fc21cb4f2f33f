/*
 * Joins the known parts into one line; number 0, an empty procedure or a line below 1 is left out.
 */
#include "ErrorSite.h"

namespace classlib {

QString ErrorSite::describe() const
{
    QString text = number != 0 ? QStringLiteral("Error %1").arg(number) : QStringLiteral("Error");
    if (!procedure.isEmpty())
        text += QStringLiteral(" in procedure %1").arg(procedure);
    if (line > 0)
        text += QStringLiteral(", line %1").arg(line);
    return text;
}

} // namespace classlib
