#include "FailureNotifier.h"
#include "StoreError.h"

namespace store {

FailureNotifier &FailureNotifier::instance()
{
    static FailureNotifier notifier;
    return notifier;
}

void FailureNotifier::notify(const StoreError &error)
{
    emit failed(error.message(), error.file());
}

} // namespace store
