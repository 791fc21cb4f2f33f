/*
 * Hands the parent to QTimer, which leaves interval and start to the caller.
 */
#include "stimer.h"

namespace classlib {

stimer::stimer(QObject *parent)
    : QTimer(parent)
{
}

} // namespace classlib
