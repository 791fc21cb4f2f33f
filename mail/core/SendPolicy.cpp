#include "SendPolicy.h"

#include <QCoreApplication>
#include <algorithm>

namespace mail {

Throttle::Throttle(int perMinute)
    : m_limit(std::max(0, perMinute))
    , m_perMinute(m_limit)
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

void Throttle::slowDown()
{
    m_perMinute = m_perMinute <= 0 ? 30 : std::max(1, m_perMinute / 2);
    m_acceptedSinceChange = 0;
}

void Throttle::accepted()
{
    if (m_perMinute == m_limit || ++m_acceptedSinceChange < stepUp)
        return;
    m_acceptedSinceChange = 0;
    // Without a limit of the person's, sixteen a second is as good as none.
    const int doubled = m_perMinute * 2;
    if (m_limit > 0)
        m_perMinute = std::min(doubled, m_limit);
    else
        m_perMinute = doubled >= 60 * 16 ? 0 : doubled;
}

QString Throttle::waitText(int ms) const
{
    return QCoreApplication::translate("mail", "waiting %1: limit of %2 a minute")
        .arg(pauseText(ms))
        .arg(m_perMinute);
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
