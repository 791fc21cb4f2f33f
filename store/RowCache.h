#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QVariant>

#include <deque>

namespace store {

/// The values read of a table's records, by record number, for the records shown: a bounded cache.
/// When it is full the records read longest ago make room; a record just put is never the one that
/// goes, so a block read for a list is there when it is asked for.
class RowCache
{
public:
    explicit RowCache(int capacity = 20000);

    int capacity() const { return m_capacity; }
    int size() const { return int(m_rows.size()); }
    bool contains(qint64 recno) const { return m_rows.contains(recno); }
    const QVariantList *find(qint64 recno) const; ///< nullptr when not cached
    /// Read at most maxAgeMs ago (a list reads in runs; a record becoming current needs no second read).
    bool isFresh(qint64 recno, qint64 maxAgeMs = 300) const;

    void put(qint64 recno, const QVariantList &values);
    void setField(qint64 recno, int index, const QVariant &value); ///< keeps the time it was read
    void setFieldOfAll(int index, const QVariant &value);
    void clear();

private:
    struct Row
    {
        QVariantList values;
        qint64 readAt = 0;
    };
    int m_capacity;
    QHash<qint64, Row> m_rows;
    std::deque<qint64> m_arrival; ///< the cached record numbers in the order they were put
    QElapsedTimer m_clock;
};

} // namespace store
