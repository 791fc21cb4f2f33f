#include "StoreError.h"

namespace store {

StoreError::StoreError(const QString &message, const QString &file)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_file(file)
{
}

} // namespace store
