#include "Artwork.h"
#include "Canvas.h"

namespace makeart {

QStringList clipartThemes()
{
    return { QStringLiteral("leaves"), QStringLiteral("hearts"), QStringLiteral("snowflakes"), QStringLiteral("balloons") };
}

QImage clipart(const QString &theme, int number)
{
    Q_UNUSED(theme);
    Q_UNUSED(number);
    return transparentCanvas(400, 400);
}

} // namespace makeart
