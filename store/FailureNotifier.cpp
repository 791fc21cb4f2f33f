/*
 * Passes store failures on as a signal that carries the message and the file.
 */
#include "FailureNotifier.h"
#include "StoreError.h"
#include "Table.h"

namespace store {

FailureNotifier &FailureNotifier::instance()
{
    static FailureNotifier notifier;
    return notifier;
}

void FailureNotifier::notify(const StoreError &error) { emit failed(error.message(), error.file()); }

bool FailureNotifier::tell(const CommitResult &result)
{
    // A failed result without an error text emits nothing; the caller only gets false.
    if (!result.ok && !result.error.isEmpty())
        notify(StoreError(result.error, result.file));
    return result.ok;
}

} // namespace store
