// Rendering per-contact pages as e-mail does: page 1 of a one-contact layout with four 12-megapixel
// photographs, written as JPEG at 150 dpi, for 200 contacts. Compared with writing a JPEG of the same
// size with QImageWriter in the same run. render_worst_layout_ms: the slowest in-range layout file
// with a 3,000-word letter (goal <= 1000).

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
#include "Scratch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

constexpr int contacts = 200;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds to write an image as JPEG with QImageWriter.
double baselineMs(const QImage &image, const QString &file)
{
    QElapsedTimer timer;
    timer.start();
    QImageWriter writer(file, "jpeg");
    writer.setQuality(85);
    writer.write(image);
    return timer.nsecsElapsed() / 1e6;
}

// The current contact's page, made as the e-mail run makes it: the data gathered, then the page built
// for the resolution it is painted at (its photographs decode while its texts are set).
std::unique_ptr<output::PageDocument> builtFor(store::DataView &view, const QString &report, int dpi,
    const std::shared_ptr<output::RenderContext> &context)
{
    output::ReportData data = output::gatherReportData(view, QStringLiteral("blue"));
    data.paintDpi = dpi;
    return output::buildReport(report, data, context, 1, 1);
}

void prepare(store::DataView &view, const QString &root)
{
    store::Table &newsletter = view.open(QStringLiteral("newsletter"));
    newsletter.setValue(QStringLiteral("title1"), QStringLiteral("The Henderson Family News"));
    newsletter.setValue(QStringLiteral("memo1"), fixture::longMainText());
    for (int i = 1; i <= 4; ++i)
        newsletter.setValue(QStringLiteral("aimage%1").arg(i),
            fixture::writePhoto(root + QStringLiteral("/photo%1.jpg").arg(i), QSize(4000, 3000), i, 90));
    fixture::addContacts(view, contacts, root + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts2"), fixture::longMainText(), true);
}

// The slowest of the in-range layout files at the ends of their ranges (the largest type, frames of no
// size, more column gap than width), each with a 3,000-word letter: milliseconds to build and write
// the page.
double worstLayoutMs(const QString &root)
{
    const QString working = root + QStringLiteral("/worst");
    QDir(working).mkpath(QStringLiteral("reports"));
    for (const QString file : { "newsletterbase.json", "style7.json" })
        QFile::copy(QStringLiteral(FENDRY_SOURCE_DIR "/reports/") + file,
            working + QStringLiteral("/reports/") + file);
    const QByteArray mainFrame
        = R"({"type": "text", "id": "main", "x": 36, "y": 126, "w": %1, "h": %2, "style": "body", "field": "main"})";
    const QList<QByteArray> layouts {
        R"({"base": "style7", "styles": {"body": {"size": 60}}})",
        R"({"base": "style7", "styles": {"body": {"size": 200}}})",
        R"({"base": "style7", "styles": {"body": {"size": 200, "min": 4}}})",
        R"({"base": "newsletterbase", "elements": [)"
            + QByteArray(mainFrame).replace("%1", "0").replace("%2", "0") + "]}",
        R"({"base": "newsletterbase", "styles": {"body": {"columns": 12, "gap": 500}}, "elements": [)"
            + QByteArray(mainFrame).replace("%1", "100").replace("%2", "630") + "]}",
    };
    testFolders() = store::Folders(root, working, testFolders().data());
    store::DataView view(testFolders().data());
    store::Table &newsletter = view.open(QStringLiteral("newsletter"));
    newsletter.first();
    newsletter.setValue(QStringLiteral("memo1"), fixture::letter(3000));
    if (!newsletter.commit(true))
        return -1;
    double worst = 0;
    for (int n = 0; n < layouts.size(); ++n) {
        const QString name = QStringLiteral("worst%1").arg(n);
        QFile file(working + QStringLiteral("/reports/") + name + QStringLiteral(".json"));
        if (!file.open(QIODevice::WriteOnly) || file.write(layouts[n]) != layouts[n].size())
            return -1;
        file.close();
        QElapsedTimer timer;
        timer.start();
        const auto document = output::runReport(
            view, name, QStringLiteral("blue"), std::make_shared<output::RenderContext>(testFolders()), 1, 1);
        output::writeJpeg(*document, 0, root + QStringLiteral("/worst.jpg"), 150);
        worst = std::max(worst, timer.nsecsElapsed() / 1e6);
    }
    return worst;
}

void run()
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("data"));
    testFolders() = store::Folders(
        root.path(), QStringLiteral(FENDRY_SOURCE_DIR), root.filePath(QStringLiteral("data")));
    store::ensureDataFolder(testFolders().data());
    store::DataView view(testFolders().data());
    prepare(view, root.path());

    store::Table &rows = view[QStringLiteral("tcontacts2")];
    rows.first();
    std::vector<double> pages;
    std::vector<double> baselines; // measured between the pages, so both see the same machine load
    QImage sameSize;
    // One context for the run, as the program keeps one: its caches stay warm from contact to contact.
    const auto runContext = std::make_shared<output::RenderContext>(testFolders());
    for (int n = 1; n <= contacts; ++n) {
        store::refillOneRecord(view, QStringLiteral("tcontacts"), QStringLiteral("tcontacts2"));
        view.select(QStringLiteral("tcontacts"));
        const QString file = root.filePath(QStringLiteral("newsletter%1.jpg").arg(n));
        QElapsedTimer timer;
        timer.start();
        const auto document = builtFor(view, QStringLiteral("style1a"), 150, runContext);
        output::writeJpeg(*document, 0, file, 150);
        pages.push_back(timer.nsecsElapsed() / 1e6);
        if (n == 1)
            sameSize = output::renderPage(*document, 0, 150);
        baselines.push_back(baselineMs(sameSize, root.filePath(QStringLiteral("baseline.jpg"))));
        if (n == 1)
            bench::report(QStringLiteral("render_first_page_ratio"), pages.front() / baselines.front());
        if (n == 1 || n == 100 || n == 200)
            bench::report(QStringLiteral("render_rss_mb_%1").arg(n), bench::rssMegabytes());
        rows.next();
    }
    bench::report(QStringLiteral("render_next_page_ratio"),
        median(std::vector<double>(pages.begin() + 1, pages.end())) / median(baselines));

    // One bordered page at 300 dpi (print resolution), faces looked for in the four photographs: first
    // in a fresh render context (every photograph decoded and searched), then the next contacts' pages.
    rows.first();
    auto context = std::make_shared<output::RenderContext>(testFolders());
    std::vector<double> printed;
    std::vector<double> printBaselines;
    QImage printSize;
    for (int n = 1; n <= 12; ++n) {
        store::refillOneRecord(view, QStringLiteral("tcontacts"), QStringLiteral("tcontacts2"));
        view.select(QStringLiteral("tcontacts"));
        const QString file = root.filePath(QStringLiteral("print%1.jpg").arg(n));
        QElapsedTimer timer;
        timer.start();
        const auto document = builtFor(view, QStringLiteral("themestyle1a"), 300, context);
        output::writeJpeg(*document, 0, file, 300);
        printed.push_back(timer.nsecsElapsed() / 1e6);
        if (n == 1)
            printSize = output::renderPage(*document, 0, 300);
        printBaselines.push_back(baselineMs(printSize, root.filePath(QStringLiteral("baseline300.jpg"))));
        rows.next();
    }
    bench::report(QStringLiteral("render_page_ms_300dpi"), printed.front());
    bench::report(QStringLiteral("render_300dpi_ratio"), printed.front() / printBaselines.front());
    bench::report(QStringLiteral("render_300dpi_next_ratio"),
        median(std::vector<double>(printed.begin() + 1, printed.end())) / median(printBaselines));
    bench::report(QStringLiteral("render_300dpi_face_searches"), context->pictures().faceSearchCount());
    bench::report(QStringLiteral("render_worst_layout_ms"), worstLayoutMs(root.path()));
}

static bench::Registrar registrar("render", run);

} // namespace
