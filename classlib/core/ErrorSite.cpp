#include "ErrorSite.h"
#include <QCoreApplication>

namespace classlib {

QString ErrorSite::describe() const
{
    QString text = number != 0 ? QCoreApplication::translate("classlib", "Error %1").arg(number)
                               : QCoreApplication::translate("classlib", "Error");
    if (!procedure.isEmpty())
        text += QCoreApplication::translate("classlib", " in procedure %1").arg(procedure);
    if (line > 0)
        text += QCoreApplication::translate("classlib", ", line %1").arg(line);
    return text;
}

} // namespace classlib
