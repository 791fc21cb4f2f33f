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
    // The workers stay until the run ends: a pause of the run (a stalled server, a message limit, a
    // retry after minutes) would otherwise end them, and the next pages would start on new threads,
    // each building its own font caches and allocator arena again beside what the old ones left.
    m_pool.setExpiryTimeout(-1);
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

// A page is painted into a canvas of the run's and not into a fresh image: a page-sized image made and
// freed for every contact leaves the allocator holding freed pages in the workers' arenas, more or
// fewer from one moment to the next, and costs a page fault for every 4 KB painted.
QImage PagePipeline::takeCanvas()
{
    std::lock_guard<std::mutex> lock(m_canvasLock);
    if (m_canvases.empty())
        return {};
    QImage canvas = std::move(m_canvases.back());
    m_canvases.pop_back();
    return canvas;
}

void PagePipeline::giveBack(QImage canvas)
{
    std::lock_guard<std::mutex> lock(m_canvasLock);
    m_canvases.push_back(std::move(canvas));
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
        QImage canvas = takeCanvas();
        try {
            Made made;
            made.failure = m_plan.pages->writeContactPage(index, pageFile(m_plan, *job), &made.words, &canvas)
                               .sentence;
            giveBack(std::move(canvas));
            promise->set_value(std::move(made));
        } catch (const std::exception &e) {
            giveBack(std::move(canvas));
            promise->set_value({ QString::fromUtf8(e.what()), {} });
        }
    });
}

} // namespace mail
