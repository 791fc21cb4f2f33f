#pragma once

#include "StoreError.h"

#include <QString>

namespace store {

/// What went wrong in one step of a run, as a value the step returns: the sentence the person reads
/// (naming what happened and what to do), the file it concerns and its kind. A default-made Failure
/// means the step succeeded. Steps of a run return it; commands throw StoreError instead (see
/// docs/ARCHITECTURE.md).
struct Failure
{
    QString sentence;
    QString file;
    StoreError::Kind kind = StoreError::Kind::Other;

    /// Asked by name, never by conversion to bool: "if (write(...))" would read as "if it worked".
    bool failed() const { return !sentence.isEmpty(); }

    static Failure none() { return {}; }
    static Failure of(const StoreError &error) { return { error.message(), error.file(), error.kind() }; }
    /// The same failure, for a command to throw.
    StoreError asError() const { return StoreError(sentence, file, kind); }
};

} // namespace store
