/*
 * Collects typed characters into a search text and moves the table to the first record whose key
 * begins with it. type() measures the pause since the previous character, updates the text, and
 * lets find() scan the records without moving the table. goBack() uses the record number that
 * type() noted before moving.
 */
#include "IncrementalSearch.h"

#include "Schema.h"
#include "Table.h"

#include <QDateTime>

namespace classlib {

IncrementalSearch::IncrementalSearch(bool upperCase, Clock clock, int intervalMs)
    : m_upperCase(upperCase)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
    , m_intervalMs(intervalMs)
{
    // The first letter always starts a new search text.
    m_start = m_clock() - qint64(m_intervalMs) - 1;
}

bool IncrementalSearch::type(QChar character)
{
    const qint64 now = m_clock();
    m_elapsed = now - m_start;
    m_start = now;
    // With an interval of 400, a pause of 400 ms still extends the text and 401 ms restarts it.
    if (m_elapsed > m_intervalMs)
        m_buffer = character;
    else
        m_buffer += character;
    if (!m_table)
        return false;
    // Noted anew for each character, so goBack() undoes the last character's move, not the whole
    // text's.
    m_currecnum = m_table->recno();
    m_searched = true;
    const qint64 found = find(*m_table, m_upperCase ? m_buffer.toUpper() : m_buffer);
    m_table->goTo(found > 0 ? found : m_currecnum);
    return found > 0;
}

void IncrementalSearch::goBack()
{
    if (m_table && m_searched && m_currecnum > 0)
        m_table->goTo(m_currecnum);
}

qint64 IncrementalSearch::find(const store::Table &table, const QString &text)
{
    const store::TagDef *tag = table.def().tag(table.order());
    if (!tag || text.isEmpty())
        return 0;
    // Text and keys must be folded alike, or a folded order would miss matches.
    const QString wanted = tag->folded ? store::foldedText(text) : text;
    for (const qint64 recno : table.recnos()) {
        const QString key = table.valueAt(recno, tag->field).toString().trimmed();
        if ((tag->folded ? store::foldedText(key) : key).startsWith(wanted))
            return recno;
    }
    return 0;
}

} // namespace classlib
