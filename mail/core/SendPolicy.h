#pragma once

#include <QList>
#include <QString>

namespace mail {

/// How a run treats temporary failures. The delays are data so that tests need not wait minutes.
struct RetryPolicy
{
    QList<int> delaysMs { 5000, 30000, 120000 }; ///< pause before each further try of one contact
    int timeOutsToStop = 2; ///< time-outs in a row that stop the run
};

/// At most so many messages a minute (0: no limit), for providers that allow only a few. A "too many
/// messages" reply lowers the rate; messages taken at the lowered rate raise it again step by step, back
/// to the person's own limit, so that one such reply does not slow a long run to its end.
class Throttle
{
public:
    explicit Throttle(int perMinute = 0);

    int perMinute() const { return m_perMinute; }
    /// Milliseconds to wait before the next message may start, at the time nowMs.
    int waitMs(qint64 nowMs) const;
    void started(qint64 nowMs) { m_last = nowMs; }
    /// After a rate-limit reply: half the rate (30 a minute when there was no limit), at least one.
    void slowDown();
    /// A message was taken: after stepUp of them in a row at a lowered rate, the rate doubles (up to the
    /// person's limit, or none when they set none).
    void accepted();
    static constexpr int stepUp = 10;
    /// "waiting 2 s: limit of 30 a minute"
    QString waitText(int ms) const;

    /// A setting as typed ("30", " 30 ", ""): the limit, or 0 for none or anything not a number.
    static int parse(const QString &setting);

private:
    int m_limit = 0; ///< the person's own limit; 0: none
    int m_perMinute = 0;
    int m_acceptedSinceChange = 0;
    qint64 m_last = -1;
};

/// "5 s", "30 s", "2 min": a pause as the progress window says it.
QString pauseText(int ms);

} // namespace mail
