#include "FailureNotifier.h"
#include "StoreError.h"
#include "Table.h"

namespace store {

FailureNotifier &FailureNotifier::instance()
{
    // Thread rule: made on first use; emitted on the thread whose table met the failure (the windows'
    // thread in practice); start-up shows the messages from the event loop, after the code has returned.
    static FailureNotifier notifier;
    return notifier;
}

void FailureNotifier::notify(const StoreError &error) { emit failed(error.message(), error.file()); }

bool FailureNotifier::tell(const CommitResult &result)
{
    if (!result.ok && result.failure.failed())
        notify(result.failure.asError());
    return result.ok;
}

} // namespace store
