#pragma once

#include "SendRun.h"

#include <QString>
#include <QThreadPool>

#include <deque>
#include <future>

namespace mail {

/// The pages of a run's coming contacts, made on worker threads a few ahead of the one being sent, so
/// that the run waits for the server and not for the painting. Memory stays flat: only a few pages are
/// in the making at any time.
class PagePipeline
{
public:
    explicit PagePipeline(const SendPlan &plan);
    ~PagePipeline(); ///< drops pages not started and waits for those being made

    /// A page made: why it could not be made (empty once its file is written), and what it reads.
    struct Made
    {
        QString failure;
        QString words; ///< output::pageWords of the page, for its alternative text
    };
    /// The page of job `index` (jobs are taken in order, from the first).
    Made take(int index);
    int workers() const { return m_pool.maxThreadCount(); }

    /// "newsletter" N ".jpg" in the plan's picture folder.
    static QString pageFile(const SendPlan &plan, const SendJob &job);

private:
    void queue(int index);

    const SendPlan &m_plan;
    QThreadPool m_pool;
    std::deque<std::future<Made>> m_pages;
    int m_next = 0;
    int m_ahead = 2;
};

} // namespace mail
