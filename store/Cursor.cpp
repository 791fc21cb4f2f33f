/*
 * Keeps the current index valid while its list of record numbers is replaced, shortened or
 * emptied.
 */
#include "Cursor.h"

namespace store {

void Cursor::reorder(const QList<qint64> &recnos)
{
    // Read before m_recnos is replaced, because recno() looks the number up there.
    const qint64 current = recno();
    m_recnos = recnos;
    m_pos = int(m_recnos.indexOf(current));
    if (m_pos < 0 && current > 0 && !m_recnos.isEmpty())
        m_pos = 0;
}

void Cursor::removeCurrent()
{
    if (m_pos < 0 || m_pos >= m_recnos.size())
        return;
    m_recnos.removeAt(m_pos);
    // Removing index 2 of three moves to 1; emptying the list gives -1.
    if (m_pos >= m_recnos.size())
        m_pos = int(m_recnos.size()) - 1;
}

void Cursor::clear()
{
    m_recnos.clear();
    m_pos = -1;
}

} // namespace store
