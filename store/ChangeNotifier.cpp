/*
 * Makes the program's one shared notifier on the first call.
 */
#include "ChangeNotifier.h"

namespace store {

ChangeNotifier &ChangeNotifier::instance()
{
    static ChangeNotifier notifier;
    return notifier;
}

} // namespace store
