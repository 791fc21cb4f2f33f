#include "PagePipeline.h"

#include "EditionPages.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>

namespace mail {

namespace {

// Pages made at once when the plan does not say: enough to keep ahead of a fast mail server (a page
// takes about twice as long to make as a server on the same machine takes to receive one), and a core
// left for the sending thread, the windows and the family's other programs. More workers only slow the
// run: they take the cores the sending thread and a local server need.
constexpr int mostWorkers = 4;

} // namespace

PagePipeline::PagePipeline(const SendPlan &plan)
    : m_plan(plan)
{
    // Each page builds and paints its own document; the render context locks its caches.
    const int workers
        = plan.workers > 0 ? plan.workers : std::clamp(QThread::idealThreadCount() - 1, 1, mostWorkers);
    m_pool.setMaxThreadCount(workers);
    m_ahead = std::max(2, workers * 2);
}

PagePipeline::~PagePipeline()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QString PagePipeline::pageFile(const SendPlan &plan, const SendJob &job)
{
    return plan.pictureFolder + QStringLiteral("newsletter%1.jpg").arg(job.row);
}

PagePipeline::Made PagePipeline::take(int index)
{
    while (m_next < m_plan.jobs.size() && m_next <= index + m_ahead)
        queue(m_next++);
    if (m_pages.empty())
        return { QCoreApplication::translate("mail", "The page was not made."), {} };
    std::future<Made> page = std::move(m_pages.front());
    m_pages.pop_front();
    return page.get();
}

void PagePipeline::queue(int index)
{
    auto promise = std::make_shared<std::promise<Made>>();
    m_pages.push_back(promise->get_future());
    const SendJob *job = &m_plan.jobs[index];
    m_pool.start([this, promise, job, index] {
        try {
            Made made;
            made.failure
                = m_plan.pages->writeContactPage(index, pageFile(m_plan, *job), &made.words).sentence;
            promise->set_value(std::move(made));
        } catch (const std::exception &e) {
            promise->set_value({ QString::fromUtf8(e.what()), {} });
        }
    });
}

} // namespace mail
