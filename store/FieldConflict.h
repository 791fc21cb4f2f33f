#pragma once

#include <QString>
#include <QVariant>

namespace store {

/// One field on which an unforced commit met another writer's change.
struct FieldConflict
{
    QString field;
    QVariant read; ///< the value this view read the record with
    QVariant mine; ///< this view's value (pending edit, or the value read when unchanged here)
    QVariant stored; ///< the value on disk now
    bool changedHere = false;
};

} // namespace store
