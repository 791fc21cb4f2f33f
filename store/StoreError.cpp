/*
 * Keeps the message twice: as UTF-8 for what(), as QString for message().
 */
#include "StoreError.h"

namespace store {

StoreError::StoreError(const QString &message, const QString &file, Kind kind)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_file(file)
    , m_kind(kind)
{
}

} // namespace store
