#pragma once

#include "SendRun.h"

#include <QImage>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <future>
#include <mutex>
#include <vector>

namespace mail {

/// The pages of a run's coming contacts, made on worker threads a few ahead of the one being sent, so
/// that the run waits for the server and not for the painting. Memory stays flat: only a few pages are
/// in the making at any time, each painted into one of the run's canvases (one per worker, made at the
/// first pages and kept to the end), on workers that stay for the whole run.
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
    QImage takeCanvas(); ///< a canvas no page is being painted into (a null image the first times)
    void giveBack(QImage canvas);

    const SendPlan &m_plan;
    QThreadPool m_pool;
    std::deque<std::future<Made>> m_pages;
    std::mutex m_canvasLock;
    std::vector<QImage> m_canvases; ///< those not in use, under m_canvasLock
    int m_next = 0;
    int m_ahead = 2;
};

} // namespace mail
