/*
 * Caches record values with the time each was read, and drops the earliest arrivals once capacity
 * is reached. m_rows and m_arrival hold the same record numbers, so put and clear change both.
 */
#include "RowCache.h"

#include <algorithm>

namespace store {

RowCache::RowCache(int capacity)
    : m_capacity(std::max(1, capacity))
{
    m_clock.start();
}

const QVariantList *RowCache::find(qint64 recno) const
{
    const auto it = m_rows.constFind(recno);
    return it == m_rows.constEnd() ? nullptr : &it->values;
}

bool RowCache::isFresh(qint64 recno, qint64 maxAgeMs) const
{
    const auto it = m_rows.constFind(recno);
    return it != m_rows.constEnd() && m_clock.elapsed() - it->readAt <= maxAgeMs;
}

void RowCache::put(qint64 recno, const QVariantList &values)
{
    auto it = m_rows.find(recno);
    if (it != m_rows.end()) {
        // The record is already queued in m_arrival, so no second entry is added.
        it->values = values;
        it->readAt = m_clock.elapsed();
        return;
    }
    // Room is made before the insert, so the new record cannot be the one dropped: with capacity 2
    // holding 5 and 6, putting 7 removes 5.
    while (m_rows.size() >= m_capacity && !m_arrival.empty()) {
        m_rows.remove(m_arrival.front());
        m_arrival.pop_front();
    }
    m_rows.insert(recno, Row { values, m_clock.elapsed() });
    m_arrival.push_back(recno);
}

void RowCache::setField(qint64 recno, int index, const QVariant &value)
{
    auto it = m_rows.find(recno);
    if (it != m_rows.end() && index < it->values.size())
        it->values[index] = value;
}

void RowCache::setFieldOfAll(int index, const QVariant &value)
{
    for (Row &row : m_rows) {
        if (index < row.values.size())
            row.values[index] = value;
    }
}

void RowCache::clear()
{
    m_rows.clear();
    m_arrival.clear();
}

} // namespace store
