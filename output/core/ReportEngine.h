#pragma once

// The report engine: runs a named layout over a data view into a page document, and writes pages out.

#include "Asker.h"
#include "Failure.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace store {
class DataView;
}

namespace output {

class PageDocument; // a ask::PageSet of primitives, inspected by tests
class RenderContext;
struct ReportData;
struct SheetPlacement;

/// Runs a named report layout (found along the search path, "reports/<name>.json") over the view's
/// current table from its first record, with the newsletter record, the current records of the side-title
/// tables, userdata, and the calling window's theme colour. lastPage -1 means all pages.
/// Tables the report reads that the view does not hold yet are opened; the current table stays current.
/// Throws store::StoreError (clear message) when the layout is missing or unreadable, or when a record of
/// the current table could not be read (a damaged file): no pages are made from a partial read.
/// The layout is found along the context's folders and the pages paint through the context.
/// Runs on the thread that owns the view (it reads the tables).
std::unique_ptr<PageDocument> runReport(store::DataView &view, const QString &reportName,
    const QString &themeColour, std::shared_ptr<RenderContext> context, int firstPage = 1, int lastPage = -1);

/// runReport for labels and envelopes on real stock: from the given first label, moved by the printer's
/// offset.
std::unique_ptr<PageDocument> runReport(store::DataView &view, const QString &reportName,
    const QString &themeColour, std::shared_ptr<RenderContext> context, const SheetPlacement &placement);

/// A one-page alignment test for a sheet of labels (the `addresslabels` sheet): every label's outline
/// and number, a cross at its top left corner, moved by the printer's offset, so a test print laid on
/// a sheet shows which way and how far the printer is off.
std::unique_ptr<PageDocument> labelAlignmentPage(
    const SheetPlacement &placement, std::shared_ptr<RenderContext> context);

/// The first half of runReport: what a report reads, copied out of the view's tables. Runs on the thread
/// that owns the view; the result is plain data that may be handed to any thread.
ReportData gatherReportData(store::DataView &view, const QString &themeColour);

/// The second half of runReport: lays the named report out over gathered data. Any thread may call it,
/// several at once (the context's caches lock themselves). Throws store::StoreError like runReport.
std::unique_ptr<PageDocument> buildReport(const QString &reportName, const ReportData &data,
    std::shared_ptr<RenderContext> context, int firstPage = 1, int lastPage = -1);

/// The resolutions pages are painted at: beyond the highest one page would take gigabytes.
constexpr int lowestPaintDpi = 1;
constexpr int highestPaintDpi = 1200;

/// Paints one page (0-based) into a white image at the given resolution; null for a page that is not there.
/// Any thread may call it, several at once on the same or different documents.
QImage renderPage(const PageDocument &document, int page, int dpi = 150);

/// Paints one page (0-based) into `canvas`, which is made anew only when it is not of the page's pixel
/// size: whoever makes many pages keeps one canvas for them instead of a fresh page-sized image each
/// time. False, with the canvas left as it was, for a page that is not there. The canvas must not be
/// shared with another thread while it is painted.
bool renderPageInto(const PageDocument &document, int page, int dpi, QImage &canvas);

/// Writes one page (0-based) as a JPEG file at the given resolution (through PageFile: a temporary file
/// renamed over the name). Returns what went wrong, if anything, in words the person can read.
store::Failure writeJpeg(
    const PageDocument &document, int page, const QString &fileName, int dpi = 150, int quality = 85);

/// Writes one page as a picture file whose format follows the file name (.png, .jpg, ...).
store::Failure writeImage(
    const PageDocument &document, int page, const QString &fileName, int dpi = 150, int quality = 85);

/// Writes every page as a PDF file, each page at its own size. Any thread may call it.
store::Failure writePdf(const PageDocument &document, const QString &fileName);

/// Report names for a layout code: plain, bordered ("theme" + plain), one contact (+ "a").
/// Returns an empty text for a code outside the twelve (exact, case-sensitive).
QString newsletterReport(const QString &layoutCode, const QString &borderFlag, bool oneContact);

/// Previews a newsletter report over the view's current table and, when the additional-images flag is
/// "t", the `additionalimages` page after it, the same way. Returns the names previewed, in order.
QStringList previewNewsletter(store::DataView &view, const QString &report, const QString &extraImages,
    const QString &themeColour, const std::shared_ptr<RenderContext> &context);

/// What a person calls a report, for preview windows and PDF titles: "Newsletter", "Envelopes",
/// "Phone Book with Images", ... (the report name itself for one the program does not know).
QString reportTitle(const QString &reportName);

/// Every report name the program runs (the 48 newsletter names, the additional page, the contact book).
QStringList reportNames();

} // namespace output
