#pragma once

#include <QList>
#include <QVariant>

#include <utility>

namespace store {

/// The rows a statement gave, read whole when it ran. It owns its values and holds no statement open,
/// so it keeps no read snapshot of the file and the connection's next statement leaves it as it is.
class Rows
{
public:
    int size() const { return m_columns > 0 ? int(m_values.size() / m_columns) : 0; }
    bool isEmpty() const { return m_values.isEmpty(); }
    int columns() const { return m_columns; }
    QVariant value(int row, int column) const { return m_values.at(qsizetype(row) * m_columns + column); }
    /// Moves a value out (for reading each value once); the value left behind is null.
    QVariant take(int row, int column) { return std::move(m_values[qsizetype(row) * m_columns + column]); }
    qint64 lastInsertId() const { return m_lastInsertId; }
    /// How many rows an INSERT, UPDATE or DELETE changed.
    int changedRows() const { return m_changed; }

private:
    friend class Connection;
    int m_columns = 0;
    QList<QVariant> m_values;
    qint64 m_lastInsertId = 0;
    int m_changed = 0;
};

} // namespace store
