// How well page making spreads over cores: personalised newsletter pages (four photographs, each
// contact's own letter) built and written as JPEG at 150 dpi by N threads sharing one render context, as
// the e-mail run's workers do. The figure is pages per second with N workers divided by N times the pages
// per second of one worker: 1.0 is perfect spreading, whatever a page costs.

#include "Bench.h"
#include "TestFolders.h"

#include "../tests/output/ReportFixture.h"

#include "DataFolder.h"
#include "DataView.h"
#include "Folders.h"
#include "PageDocument.h"
#include "Personalisation.h"
#include "RenderContext.h"
#include "ReportData.h"
#include "ReportEngine.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int contacts = 48;
constexpr int pagesPerWorker = 24;

// Every ticked contact's page data, as the run hands them to its workers.
std::vector<output::ReportData> personalisedPages(store::DataView &view, const QString &root)
{
    store::Table &newsletter = view.open(QStringLiteral("newsletter"));
    newsletter.setValue(QStringLiteral("title1"), QStringLiteral("The Henderson Family News"));
    newsletter.setValue(QStringLiteral("memo1"), fixture::longMainText());
    for (int i = 1; i <= 4; ++i)
        newsletter.setValue(QStringLiteral("aimage%1").arg(i),
            fixture::writePhoto(root + QStringLiteral("/photo%1.jpg").arg(i), QSize(4000, 3000), i, 90));
    fixture::addContacts(view, contacts, root + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts2"), fixture::longMainText(), true);
    view.select(QStringLiteral("tcontacts2"));
    const output::ReportData all = output::gatherReportData(view, QStringLiteral("blue"));
    std::vector<output::ReportData> pages;
    for (const QVariantHash &record : all.records) {
        output::ReportData one = all;
        one.currentTable = QStringLiteral("tcontacts");
        one.records = { record };
        one.paintDpi = 150;
        pages.push_back(std::move(one));
    }
    return pages;
}

// Pages per second of `workers` threads making `total` pages between them.
double pagesPerSecond(const std::vector<output::ReportData> &pages, int workers, int total,
    const std::shared_ptr<output::RenderContext> &context, const QString &folder)
{
    std::atomic<int> next { 0 };
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (int n = next++; n < total; n = next++) {
                const auto document = output::buildReport(
                    QStringLiteral("style1a"), pages[size_t(n) % pages.size()], context, 1, 1);
                output::writeJpeg(
                    *document, 0, folder + QStringLiteral("/page%1-%2.jpg").arg(w).arg(n % 4), 150);
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    return total / (timer.nsecsElapsed() / 1e9);
}

void run()
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("data"));
    testFolders() = store::Folders(
        root.path(), QStringLiteral(FENDRY_SOURCE_DIR), root.filePath(QStringLiteral("data")));
    store::ensureDataFolder(testFolders().data());
    store::DataView view(testFolders().data());
    const std::vector<output::ReportData> pages = personalisedPages(view, root.path());
    if (pages.empty())
        return;
    auto context = std::make_shared<output::RenderContext>(testFolders());
    // The photographs are decoded and searched once per run: that first page is not what is measured.
    pagesPerSecond(pages, 1, 2, context, root.path());
    const double one = pagesPerSecond(pages, 1, pagesPerWorker, context, root.path());
    for (int workers : { 2, 4 }) {
        const double many = pagesPerSecond(pages, workers, pagesPerWorker * workers, context, root.path());
        bench::report(QStringLiteral("render_parallel_efficiency_%1").arg(workers), many / (workers * one));
    }
    bench::report(QStringLiteral("render_parallel_cores"), QThread::idealThreadCount());
}

static bench::Registrar registrar("parallel", run);

} // namespace
