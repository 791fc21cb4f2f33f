/*
 * Holds one shared colour, white at first; callers get a reference and can overwrite it.
 */
#include "hvbackcolor.h"

namespace classlib {

QColor &hvbackcolor()
{
    static QColor colour(Qt::white);
    return colour;
}

} // namespace classlib
