/*
 * Spaces messages evenly by the clock readings the caller passes in, and words the pauses for
 * display.
 */
#include "SendPolicy.h"

#include <algorithm>

namespace mail {

Throttle::Throttle(int perMinute)
    : m_perMinute(std::max(0, perMinute))
{
}

int Throttle::waitMs(qint64 nowMs) const
{
    if (m_perMinute <= 0 || m_last < 0)
        return 0;
    // A limit of 30 gives 2000 ms: started at 5000 and asked at 5500, the wait is 1500.
    const qint64 interval = 60000 / m_perMinute;
    return int(std::max<qint64>(0, m_last + interval - nowMs));
}

void Throttle::slowDown() { m_perMinute = m_perMinute <= 0 ? 30 : std::max(1, m_perMinute / 2); }

QString Throttle::waitText(int ms) const
{
    return QStringLiteral("waiting %1: limit of %2 a minute").arg(pauseText(ms)).arg(m_perMinute);
}

int Throttle::parse(const QString &setting)
{
    bool ok = false;
    const int value = setting.trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

QString pauseText(int ms)
{
    // Rounds up: 1500 ms reads "2 s", 90000 "90 s", 120000 "2 min".
    const int seconds = (ms + 999) / 1000;
    if (seconds >= 120 && seconds % 60 == 0)
        return QStringLiteral("%1 min").arg(seconds / 60);
    return QStringLiteral("%1 s").arg(std::max(1, seconds));
}

} // namespace mail
