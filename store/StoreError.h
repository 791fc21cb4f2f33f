#pragma once

#include <QString>

#include <stdexcept>

namespace store {

/// A failure of the table store, with a message meant for the person using the program.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString &message, const QString &file = {});
    QString message() const { return m_message; }
    QString file() const { return m_file; }

private:
    QString m_message;
    QString m_file;
};

} // namespace store
