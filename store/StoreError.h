#pragma once

#include <QString>

#include <stdexcept>

namespace store {

/// A failure of the table store, with a message meant for the person using the program: it names the
/// file, what happened and what to do.
class StoreError : public std::runtime_error
{
public:
    /// What kind of failure it is, for code that acts on it (a lock is worth waiting for; damage is not).
    enum class Kind { Other, Locked, Damaged, Foreign, ReadOnly, Full };

    explicit StoreError(const QString &message, const QString &file = {}, Kind kind = Kind::Other);
    QString message() const { return m_message; }
    QString file() const { return m_file; }
    Kind kind() const { return m_kind; }

private:
    QString m_message;
    QString m_file;
    Kind m_kind = Kind::Other;
};

} // namespace store
