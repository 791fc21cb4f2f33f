#pragma once

#include <QString>

#include <functional>

namespace store {
class Table;
} // namespace store

namespace classlib {

/// Finds a record as the person types, letter by letter, in a box over a list of a table: letters typed
/// within the double-click interval of each other add up to one search text, a slower letter starts a
/// new one. The text is looked up as the beginning of the key of the table's current order.
class IncrementalSearch
{
public:
    using Clock = std::function<qint64()>; ///< milliseconds

    /// `upperCase`: search with the text in capitals (for orders on names in capitals).
    explicit IncrementalSearch(bool upperCase, Clock clock = {}, int intervalMs = 400);

    void setTable(store::Table *table) { m_table = table; }
    store::Table *table() const { return m_table; }
    void setInterval(int intervalMs) { m_intervalMs = intervalMs; }

    /// One typed character: extends or restarts the search text and moves to the first record whose key
    /// begins with it, or back to the record current before when none does. Returns whether one did.
    bool type(QChar character);
    /// Goes back to the record that was current before the last search, when a search was made.
    void goBack();

    QString cstuffinkbbuffer() const { return m_buffer; }
    double ntimestart() const { return m_start / 1000.0; }
    double ntimeelapsed() const { return m_elapsed / 1000.0; }
    qint64 ncurrecnum() const { return m_currecnum; }
    bool searched() const { return m_searched; }

    /// The first visible record, in the table's current order, whose key begins with `text`; 0 when none
    /// does or the table has no order. Folded orders compare without letter case and accents.
    static qint64 find(const store::Table &table, const QString &text);

private:
    bool m_upperCase;
    Clock m_clock;
    int m_intervalMs;
    store::Table *m_table = nullptr;
    QString m_buffer;
    qint64 m_start = 0;
    qint64 m_elapsed = 0;
    qint64 m_currecnum = 0;
    bool m_searched = false;
};

} // namespace classlib
