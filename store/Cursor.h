#pragma once

#include <QList>

namespace store {

/// A position in an order of records: the visible record numbers in that order and the index of the
/// current one (-1 when there is none).
class Cursor
{
public:
    const QList<qint64> &recnos() const { return m_recnos; }
    int count() const { return int(m_recnos.size()); }
    bool isEmpty() const { return m_recnos.isEmpty(); }
    int position() const { return m_pos; }
    qint64 recno() const { return m_pos >= 0 && m_pos < m_recnos.size() ? m_recnos[m_pos] : 0; }
    int indexOf(qint64 recno) const { return int(m_recnos.indexOf(recno)); }

    /// A new order (or a reread of it): the current record stays current when it is still there, else
    /// the first record becomes current when there was one.
    void reorder(const QList<qint64> &recnos);
    void setPosition(int pos) { m_pos = pos >= 0 && pos < m_recnos.size() ? pos : -1; }
    void append(qint64 recno) { m_recnos << recno; }
    /// Drops the current record; the one that took its place, or the new last one, becomes current.
    void removeCurrent();
    void clear();

private:
    QList<qint64> m_recnos;
    int m_pos = -1;
};

} // namespace store
