#include "ImportProgress.h"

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
    int last = m_shared->last.load();
    while (now > last) {
        if (m_shared->last.compare_exchange_weak(last, now)) {
            m_shared->report(now);
            return;
        }
    }
}

} // namespace contacts
