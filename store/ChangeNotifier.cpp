#include "ChangeNotifier.h"

namespace store {

ChangeNotifier &ChangeNotifier::instance()
{
    // Thread rule: made on first use; lives on the windows' thread, and notify() is called there (the
    // store's tables are used on that thread). A notice from another thread would reach the tables
    // queued, through Qt's signal rules, never at once.
    static ChangeNotifier notifier;
    return notifier;
}

} // namespace store
