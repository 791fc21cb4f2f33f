/*
 * Runs a named layout over the tables of a view and turns the resulting pages into images, picture
 * files or a PDF. A run first copies what it needs out of the tables, then lays the pages out from
 * that copy without touching the view again. Painting to an image goes through paintInto, whether
 * the image is new, the caller's or the canvas a thread keeps for writing files; the PDF is
 * painted straight from the document. The functions at the end tie layout codes, report names and
 * titles together, and their lists must agree.
 */
#include "ReportEngine.h"

#include "DataView.h"
#include "LinePrimitive.h"
#include "PageDocument.h"
#include "PageFile.h"
#include "RectPrimitive.h"
#include "RenderContext.h"
#include "ReportBuilder.h"
#include "ReportData.h"
#include "ReportLayout.h"
#include "StoreError.h"
#include "TextFitter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStorageInfo>

namespace output {

namespace {

// Copies a value for each field the table defines, so the result no longer depends on the table or
// its current record.
QVariantHash recordAt(const store::Table &table, qint64 recno)
{
    QVariantHash record;
    for (const QString &field : table.def().fieldNames())
        record.insert(field, table.valueAt(recno, field));
    return record;
}

// The tables every report may read; a table the view does not hold yet is opened on its first record.
store::Table &ensureOpen(store::DataView &view, const QString &name)
{
    if (store::Table *table = view.table(name))
        return *table;
    // Opening also makes the table current, which is why gatherReportData selects the caller's
    // table again at the end.
    return view.open(name);
}

} // namespace

// The current table is noted and read before anything else, because opening the other tables
// changes which one is current. It also means that a damaged current table stops the run before
// any further table is opened.
ReportData gatherReportData(store::DataView &view, const QString &themeColour)
{
    ReportData data;
    data.theme = themeColour;
    const QString current = view.currentName();
    data.currentTable = current;
    if (store::Table *table = view.current()) {
        // Discards a failure left by an earlier read, so that the check after the loop reports
        // only what went wrong in this one.
        table->takeFailure();
        for (qint64 recno : table->recnos())
            data.records << recordAt(*table, recno);
        // Pages from a read that stopped on a damaged file would leave people out: none are made.
        if (const QString failure = table->takeFailure(); !failure.isEmpty())
            throw store::StoreError(failure, table->fileName());
        // Damage noted on the table stops the report too, even when reading the records gave no
        // failure.
        if (!table->damage().isEmpty())
            throw store::StoreError(table->damage(), table->fileName(), store::StoreError::Kind::Damaged);
    }
    store::Table &newsletter = ensureOpen(view, QStringLiteral("newsletter"));
    // Without a newsletter record the hash stays empty and its fields read as empty text, so a
    // bordered page, for example, gets no border pictures.
    if (!newsletter.recnos().isEmpty())
        data.newsletter = recordAt(newsletter, newsletter.recnos().first());
    // Reads sidetitle1 to sidetitle3 at their current record, not their first. A table without a
    // current record gives an empty title, so the list keeps its three entries.
    for (int i = 0; i < 3; ++i) {
        store::Table &titles = ensureOpen(view, QStringLiteral("sidetitle") + QString::number(i + 1));
        data.sideTitles[i] = titles.hasCurrent() ? titles.text(QStringLiteral("title1")) : QString();
    }
    // While edits are pending here the table is not refreshed, and the address is taken from the
    // table as the view holds it.
    store::Table &userdata = ensureOpen(view, QStringLiteral("userdata"));
    // The return address is typed in a window of its own (or by another program on the same folder):
    // a report reads it as stored now, not as this view read it when it was opened.
    if (!userdata.hasPending())
        userdata.refresh();
    if (!userdata.recnos().isEmpty())
        data.returnAddress
            = userdata.valueAt(userdata.recnos().first(), QStringLiteral("address1")).toString();
    if (!current.isEmpty())
        view.select(current); // opening tables made them current; the caller's table stays current
    return data;
}

std::unique_ptr<PageDocument> buildReport(const QString &reportName, const ReportData &data,
    std::shared_ptr<RenderContext> context, int firstPage, int lastPage)
{
    // The context is used here before it is moved from on the next line. The layout is a local
    // that the builder refers to, and it lives until build has returned.
    const ReportLayout layout = ReportLayout::load(reportName, *context);
    return ReportBuilder(layout, data, std::move(context)).build(firstPage, lastPage);
}

std::unique_ptr<PageDocument> runReport(store::DataView &view, const QString &reportName,
    const QString &themeColour, std::shared_ptr<RenderContext> context, int firstPage, int lastPage)
{
    // Loading the layout first lets a missing or unreadable one throw before any table is read or
    // opened.
    const ReportLayout layout = ReportLayout::load(reportName, *context);
    // paintDpi stays 0 on this path. A caller that knows the resolution can gather the data, set
    // paintDpi and call buildReport instead.
    const ReportData data = gatherReportData(view, themeColour);
    return ReportBuilder(layout, data, std::move(context)).build(firstPage, lastPage);
}

std::unique_ptr<PageDocument> runReport(store::DataView &view, const QString &reportName,
    const QString &themeColour, std::shared_ptr<RenderContext> context, const SheetPlacement &placement)
{
    const ReportLayout layout = ReportLayout::load(reportName, *context);
    ReportData data = gatherReportData(view, themeColour);
    // Gathering leaves the placement at its defaults, so it is filled in here, before the builder
    // reads the first label and the offset from it.
    data.placement = placement;
    return ReportBuilder(layout, data, std::move(context)).build(1, -1);
}

std::unique_ptr<PageDocument> labelAlignmentPage(
    const SheetPlacement &placement, std::shared_ptr<RenderContext> context)
{
    // Reads the same sheet fields with the same defaults as ReportBuilder::buildLabels. The two
    // must be changed together, or the test page no longer shows where real labels land.
    const ReportLayout layout = ReportLayout::load(QStringLiteral("addresslabels"), *context);
    const QJsonObject sheet = layout.json().value(QLatin1String("sheet")).toObject();
    const int columns = std::max(1, sheet.value(QLatin1String("columns")).toInt(3));
    const int rows = std::max(1, sheet.value(QLatin1String("rows")).toInt(10));
    const double left = sheet.value(QLatin1String("left")).toDouble();
    const double top = sheet.value(QLatin1String("top")).toDouble();
    const double pitchX = sheet.value(QLatin1String("pitchX")).toDouble();
    const double pitchY = sheet.value(QLatin1String("pitchY")).toDouble();
    // A sheet that gives no label size gets labels as large as the pitch, each touching the next.
    const QSizeF label(sheet.value(QLatin1String("width")).toDouble(pitchX),
        sheet.value(QLatin1String("height")).toDouble(pitchY));
    auto document = std::make_unique<PageDocument>(QStringLiteral("alignment"),
        QCoreApplication::translate("output", "Label Alignment Test"), std::move(context));
    // An inch is 25.4 mm or 72 points, so an offset of 2 mm becomes about 5.67 points. The context
    // was moved into the document above and is reached through it from here on.
    document->setPrintOffset(placement.offsetMillimetres * 72.0 / 25.4);
    Page &page = document->addPage(layout.pageSize());
    TextStyle numberStyle;
    numberStyle.size = 14;
    numberStyle.align = Qt::AlignCenter;
    const QColor ink(0x40, 0x40, 0x40);
    for (int n = 0; n < columns * rows; ++n) {
        // Counts row by row from 0 while the printed number starts at 1: with three columns, n = 4
        // is the second label of the second row and shows 5.
        const QRectF box(QPointF(left + (n % columns) * pitchX, top + (n / columns) * pitchY), label);
        auto outline = std::make_unique<RectPrimitive>(box, Qt::transparent, ink, 0.5, 6);
        outline->setRole(QStringLiteral("label%1").arg(n + 1));
        page.items.push_back(std::move(outline));
        // Two lines, each reaching 6 points to both sides of the label's corner, make the cross.
        page.items.push_back(std::make_unique<LinePrimitive>(
            QLineF(box.topLeft() + QPointF(-6, 0), box.topLeft() + QPointF(6, 0)), ink, 0.5));
        page.items.push_back(std::make_unique<LinePrimitive>(
            QLineF(box.topLeft() + QPointF(0, -6), box.topLeft() + QPointF(0, 6)), ink, 0.5));
        auto number
            = TextFitter::fit(QString::number(n + 1), numberStyle, box, document->context().paragraphs());
        number->setRole(QStringLiteral("number%1").arg(n + 1));
        page.items.push_back(std::move(number));
    }
    return document;
}

namespace {

// Paints a page into the given image, made anew only when its size changes.
bool paintInto(const PageDocument &document, int page, int dpi, QImage &image)
{
    const QSizeF points = document.pageSizePoints(page);
    // Refuses before the image is touched, so after false the caller's canvas still holds what it
    // held. An empty page size stands for a page that is not there.
    if (points.isEmpty() || dpi < lowestPaintDpi || dpi > highestPaintDpi)
        return false;
    const QSize pixels = PageDocument::pixelSize(points, dpi);
    // The pixels are not cleared: a new image starts undefined and a kept one still shows its last
    // page, so the result relies on paintPage covering the whole area.
    if (image.size() != pixels || image.format() != QImage::Format_RGB32)
        image = QImage(pixels, QImage::Format_RGB32);
    // The image stores its resolution per metre: 300 dpi gives 11811. It is set on every call
    // because a kept canvas may have been painted at another resolution.
    const int perMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    QPainter painter(&image); // paintPage lays the white paper itself
    painter.setRenderHint(QPainter::Antialiasing);
    document.paintPage(&painter, page, QRectF(QPointF(), QSizeF(pixels)));
    painter.end();
    return true;
}

} // namespace

QImage renderPage(const PageDocument &document, int page, int dpi)
{
    // A null image does not match the page's size, so paintInto makes a new one and the caller
    // gets an image of its own.
    QImage image;
    if (!paintInto(document, page, dpi, image))
        return {};
    return image;
}

bool renderPageInto(const PageDocument &document, int page, int dpi, QImage &canvas)
{
    return paintInto(document, page, dpi, canvas);
}

namespace {

store::Failure writeRendered(const PageDocument &document, int page, const QString &fileName, int dpi,
    int quality, const QByteArray &format)
{
    // Each thread paints its pages into one canvas it keeps: a fresh page-sized image costs the
    // system a page fault for every 4 KB of it (at 300 dpi, about a third of the page's time).
    // Thread rule: one per thread, never shared.
    thread_local QImage canvas;
    // After a refusal the canvas still holds the page this thread painted before. Emptying it
    // keeps that older page from being written under the new name.
    if (!paintInto(document, page, dpi, canvas))
        canvas = QImage();
    const QImage &image = canvas;
    if (image.isNull()) {
        // paintInto returns the same false for a bad resolution and for a missing page, so the
        // resolution is tested again to choose the right message.
        if (dpi < lowestPaintDpi || dpi > highestPaintDpi)
            return { QCoreApplication::translate(
                         "output", "A page cannot be painted at %1 dpi: from %2 to %3 dpi.")
                         .arg(dpi)
                         .arg(lowestPaintDpi)
                         .arg(highestPaintDpi),
                fileName };
        // Pages are counted from 0 in the code and from 1 in messages.
        return { QCoreApplication::translate("output", "The report \"%1\" has no page %2.")
                     .arg(document.title())
                     .arg(page + 1),
            fileName };
    }
    // Through the one page writer: a temporary file renamed over the name.
    return PageFile::write(image, fileName, format, quality);
}

} // namespace

store::Failure writeImage(
    const PageDocument &document, int page, const QString &fileName, int dpi, int quality)
{
    // Only the format is derived from the name, which itself stays as given: "Page.JPG" is written
    // as jpeg, and a name without a suffix as png.
    QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format == "jpg")
        format = "jpeg";
    return writeRendered(
        document, page, fileName, dpi, quality, format.isEmpty() ? QByteArray("png") : format);
}

// Writes JPEG whatever suffix the name has.
store::Failure writeJpeg(
    const PageDocument &document, int page, const QString &fileName, int dpi, int quality)
{
    return writeRendered(document, page, fileName, dpi, quality, "jpeg");
}

store::Failure writePdf(const PageDocument &document, const QString &fileName)
{
    // Tested before the writer begins, so a file already there under this name is left as it is.
    // The page size set below also needs a first page.
    if (document.pageCount() == 0)
        return {
            QCoreApplication::translate("output", "The report \"%1\" has no pages.").arg(document.title()),
            fileName
        };
    QPdfWriter writer(fileName);
    writer.setResolution(300);
    writer.setTitle(document.title());
    writer.setCreator(QStringLiteral("Fendry Photo Newsletter Creator"));
    // Without margins the painter's origin is the corner of the paper, as the page coordinates
    // expect. The first page's size has to be set before the painter begins, since that starts the
    // page.
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(document.pageSizePoints(0), QPageSize::Point));
    QPainter painter;
    if (!painter.begin(&writer))
        return { QCoreApplication::translate("output", "\"%1\" could not be written.").arg(fileName),
            fileName };
    for (int page = 0; page < document.pageCount(); ++page) {
        // A new size applies from the next page on, so it is set before newPage. The first page
        // already got its size above.
        if (page > 0) {
            writer.setPageSize(QPageSize(document.pageSizePoints(page), QPageSize::Point));
            writer.newPage();
        }
        // Converts points to the writer's units: at 300 per inch a width of 612 points becomes
        // 2550.
        const QSizeF points = document.pageSizePoints(page);
        document.paintPage(&painter, page, QRectF(QPointF(), points * writer.resolution() / 72.0));
    }
    painter.end();
    return {};
}

QStringList previewNewsletter(store::DataView &view, const QString &report, const QString &extraImages,
    const QString &themeColour, const std::shared_ptr<RenderContext> &context)
{
    // newsletterReport gives an empty name for an unknown layout code; nothing is previewed then
    // and the returned list is empty.
    if (report.isEmpty())
        return {};
    QStringList shown { report };
    // The document is a temporary that lives until preview returns. The additional images below
    // are a run of their own, which gathers the data again.
    ask::asker().preview(*runReport(view, report, themeColour, context));
    if (extraImages == QLatin1String("t")) {
        ask::asker().preview(*runReport(view, QStringLiteral("additionalimages"), themeColour, context));
        shown << QStringLiteral("additionalimages");
    }
    return shown;
}

QString newsletterReport(const QString &layoutCode, const QString &borderFlag, bool oneContact)
{
    static const QHash<QString, QString> plain {
        { QStringLiteral("1"), QStringLiteral("style1") },
        { QStringLiteral("2"), QStringLiteral("style2") },
        { QStringLiteral("3"), QStringLiteral("style3") },
        { QStringLiteral("4"), QStringLiteral("style4") },
        { QStringLiteral("5"), QStringLiteral("style5") },
        { QStringLiteral("6"), QStringLiteral("style6") },
        { QStringLiteral("7"), QStringLiteral("style1imagetop") },
        { QStringLiteral("8"), QStringLiteral("style1imagebottom") },
        { QStringLiteral("9"), QStringLiteral("style7") },
        { QStringLiteral("A"), QStringLiteral("style7bottom") },
        { QStringLiteral("B"), QStringLiteral("style8") },
        { QStringLiteral("C"), QStringLiteral("style9") },
    };
    // The digit in a name does not follow the code: "7" and "8" are variants of style1, and "9" is
    // style7. An unknown code finds an empty name.
    const QString name = plain.value(layoutCode);
    if (name.isEmpty())
        return {};
    // Code "A" with border flag "t" for one contact gives "themestyle7bottoma". Any flag other
    // than "t" means no border.
    return (borderFlag == QLatin1String("t") ? QStringLiteral("theme") : QString()) + name
        + (oneContact ? QStringLiteral("a") : QString());
}

QString reportTitle(const QString &reportName)
{
    // Filled and translated on the first call and kept from then on, so translations must be
    // installed before it.
    static const QHash<QString, QString> titles {
        { QStringLiteral("additionalimages"), QCoreApplication::translate("output", "Additional Images") },
        { QStringLiteral("phonebook"), QCoreApplication::translate("output", "Phone Book") },
        { QStringLiteral("phonebookpics"), QCoreApplication::translate("output", "Phone Book with Images") },
        { QStringLiteral("addressbook"), QCoreApplication::translate("output", "Address Book") },
        { QStringLiteral("addressbookdetails"),
            QCoreApplication::translate("output", "Detailed Address Book") },
        { QStringLiteral("addresslabels"), QCoreApplication::translate("output", "Address Labels") },
        { QStringLiteral("envelope"), QCoreApplication::translate("output", "Envelopes") },
        { QStringLiteral("birthdaylist"), QCoreApplication::translate("output", "Birthday List") },
    };
    const auto found = titles.constFind(reportName);
    if (found != titles.constEnd())
        return *found;
    // Matches the names newsletterReport makes, such as "style9" or "themestyle7bottoma". It is
    // anchored at both ends and case-sensitive; other names are returned unchanged.
    static const QRegularExpression newsletter(QStringLiteral("^(theme)?style[0-9a-z]*$"));
    if (newsletter.match(reportName).hasMatch())
        return QCoreApplication::translate("output", "Newsletter");
    return reportName;
}

QStringList reportNames()
{
    QStringList names;
    // Twelve codes, two borders and two contact forms give 48 names. The codes must be keys of the
    // table in newsletterReport, since any other would add empty names.
    for (const QString code : { "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C" }) {
        for (const QString border : { "f", "t" }) {
            names << newsletterReport(code, border, false) << newsletterReport(code, border, true);
        }
    }
    // These eight are also the keys of the table in reportTitle; a report added here without a
    // title there is shown under its bare name.
    names << QStringLiteral("additionalimages") << QStringLiteral("phonebook")
          << QStringLiteral("phonebookpics") << QStringLiteral("addressbook")
          << QStringLiteral("addressbookdetails") << QStringLiteral("addresslabels")
          << QStringLiteral("envelope") << QStringLiteral("birthdaylist");
    return names;
}

} // namespace output
