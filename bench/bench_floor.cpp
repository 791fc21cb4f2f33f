// The first page of a run against the decoder's floor: page 1 of the e-mail layout with four
// 12-megapixel photographs, built and written as JPEG in a fresh render context (every photograph decoded,
// faces looked for), against decoding the same photographs at the sizes the page draws them with the
// decoder's own scaling (libjpeg's DCT scaling through QImageReader::setScaledSize), one after another,
// plus encoding one page of the same size as JPEG. Best of three of each, at 150 and 300 dpi.

#include "Bench.h"
#include "TestFolders.h"

#include "../tests/output/ReportFixture.h"

#include "DataFolder.h"
#include "DataView.h"
#include "Folders.h"
#include "PageDocument.h"
#include "Personalisation.h"
#include "PicturePrimitive.h"
#include "RenderContext.h"
#include "ReportData.h"
#include "ReportEngine.h"

#include <QElapsedTimer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace {

const QString report = QStringLiteral("style1a");

output::ReportData pageData(store::DataView &view, const QString &root)
{
    fixture::fillNewsletter(view, root + QStringLiteral("/pictures"), QSize(4000, 3000));
    fixture::addContacts(view, 1, root + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts"), fixture::longMainText(), true);
    view.select(QStringLiteral("tcontacts"));
    return output::gatherReportData(view, QStringLiteral("blue"));
}

// Milliseconds for the first page as a run makes it: built for its resolution, painted and written.
double firstPageMs(output::ReportData data, int dpi, const QString &file)
{
    auto fresh = std::make_shared<output::RenderContext>(testFolders());
    data.paintDpi = dpi;
    QElapsedTimer timer;
    timer.start();
    const auto document = output::buildReport(report, data, fresh, 1, 1);
    output::writeJpeg(*document, 0, file, dpi);
    return timer.nsecsElapsed() / 1e6;
}

// Milliseconds for the floor: the page's photographs decoded at their drawn sizes, and one page encoded.
double floorMs(const output::ReportData &data, int dpi, const QString &file)
{
    const auto document
        = output::buildReport(report, data, std::make_shared<output::RenderContext>(testFolders()), 1, 1);
    const QSizeF points = document->pageSizePoints(0);
    const QSize pixels = output::PageDocument::pixelSize(points, dpi);
    const QTransform transform
        = output::PageDocument::paintTransform(points, QRectF(QPointF(), QSizeF(pixels)), QPointF());
    QImage page(pixels, QImage::Format_RGB32);
    page.fill(Qt::white);
    QElapsedTimer timer;
    timer.start();
    for (const auto &item : document->page(0).items) {
        if (item->kind() != output::Primitive::Kind::Picture
            || item->role().startsWith(QLatin1String("themepic")))
            continue;
        const auto &picture = static_cast<const output::PicturePrimitive &>(*item);
        const QSize size = picture.decodedSize(transform);
        if (size.isEmpty())
            continue;
        QImageReader reader(picture.path());
        reader.setScaledSize(size);
        reader.read();
    }
    QImageWriter writer(file, "jpeg");
    writer.setQuality(85);
    writer.write(page);
    return timer.nsecsElapsed() / 1e6;
}

void run()
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("data"));
    testFolders() = store::Folders(
        root.path(), QStringLiteral(FENDRY_SOURCE_DIR), root.filePath(QStringLiteral("data")));
    store::ensureDataFolder(testFolders().data());
    store::DataView view(testFolders().data());
    const output::ReportData data = pageData(view, root.path());
    const QString file = root.filePath(QStringLiteral("page.jpg"));
    for (int dpi : { 150, 300 }) {
        double ours = std::numeric_limits<double>::max();
        double floor = std::numeric_limits<double>::max();
        for (int i = 0; i < 3; ++i) {
            ours = std::min(ours, firstPageMs(data, dpi, file));
            floor = std::min(floor, floorMs(data, dpi, file));
        }
        const QString suffix = dpi == 150 ? QString() : QStringLiteral("_%1").arg(dpi);
        bench::report(QStringLiteral("render_first_ms") + suffix, ours);
        bench::report(QStringLiteral("render_first_floor_ms") + suffix, floor);
        bench::report(QStringLiteral("render_first_floor_ratio") + suffix, ours / floor);
    }
}

bench::Registrar registrar("floor", run);

} // namespace
