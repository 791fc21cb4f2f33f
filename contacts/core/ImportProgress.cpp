#include "ImportProgress.h"

#include <mutex>

namespace contacts {

ImportProgress::ImportProgress(const std::atomic<bool> *cancel, Report report)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->cancel = cancel;
    m_shared->report = std::move(report);
}

ImportProgress ImportProgress::part(int from, int to) const
{
    ImportProgress inner(*this);
    const int span = m_to - m_from;
    inner.m_from = m_from + span * from / 1000;
    inner.m_to = m_from + span * to / 1000;
    return inner;
}

void ImportProgress::step(qint64 done, qint64 total) const
{
    if (!m_shared || !m_shared->report || total <= 0)
        return;
    const int now = m_from + int((m_to - m_from) * std::clamp<qint64>(done, 0, total) / total);
    if (now <= m_shared->last.load())
        return;
    // Reports go out one at a time and in order: two workers that moved the whole on at once must not
    // tell 700 before 600.
    const std::lock_guard reporting(m_shared->reporting);
    if (now <= m_shared->last.load())
        return;
    m_shared->last.store(now);
    m_shared->report(now);
}

} // namespace contacts
