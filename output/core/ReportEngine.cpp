#include "ReportEngine.h"

#include "DataView.h"
#include "PageDocument.h"
#include "ReportBuilder.h"
#include "ReportData.h"
#include "ReportLayout.h"
#include "RenderContext.h"
#include "StoreError.h"

#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace output {

namespace {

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
    return view.open(name);
}

} // namespace

ReportData gatherReportData(store::DataView &view, const QString &themeColour)
{
    ReportData data;
    data.theme = themeColour;
    const QString current = view.currentName();
    data.currentTable = current;
    if (store::Table *table = view.current()) {
        for (qint64 recno : table->recnos())
            data.records << recordAt(*table, recno);
    }
    store::Table &newsletter = ensureOpen(view, QStringLiteral("newsletter"));
    if (!newsletter.recnos().isEmpty())
        data.newsletter = recordAt(newsletter, newsletter.recnos().first());
    for (int i = 0; i < 3; ++i) {
        store::Table &titles = ensureOpen(view, QStringLiteral("sidetitle") + QString::number(i + 1));
        data.sideTitles[i] = titles.hasCurrent() ? titles.text(QStringLiteral("title1")) : QString();
    }
    store::Table &userdata = ensureOpen(view, QStringLiteral("userdata"));
    if (!userdata.recnos().isEmpty())
        data.returnAddress
            = userdata.valueAt(userdata.recnos().first(), QStringLiteral("address1")).toString();
    if (!current.isEmpty())
        view.select(current); // opening tables made them current; the caller's table stays current
    return data;
}

std::unique_ptr<PageDocument> buildReport(const QString &reportName, const ReportData &data, int firstPage,
    int lastPage, std::shared_ptr<RenderContext> context)
{
    if (!context)
        context = RenderContext::standard();
    const ReportLayout layout = ReportLayout::load(reportName, context.get());
    return ReportBuilder(layout, data, context).build(firstPage, lastPage);
}

std::unique_ptr<PageDocument> runReport(store::DataView &view, const QString &reportName,
    const QString &themeColour, int firstPage, int lastPage, std::shared_ptr<RenderContext> context)
{
    if (!context)
        context = RenderContext::standard();
    const ReportLayout layout = ReportLayout::load(reportName, context.get());
    const ReportData data = gatherReportData(view, themeColour);
    return ReportBuilder(layout, data, context).build(firstPage, lastPage);
}

QImage renderPage(const PageDocument &document, int page, int dpi)
{
    const QSizeF points = document.pageSizePoints(page);
    if (points.isEmpty() || dpi <= 0 || dpi > 1200)
        return {};
    const QSize pixels((points * dpi / 72.0).toSize());
    QImage image(pixels, QImage::Format_RGB32);
    const int perMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    QPainter painter(&image); // paintPage lays the white paper itself
    painter.setRenderHint(QPainter::Antialiasing);
    document.paintPage(&painter, page, QRectF(QPointF(), QSizeF(pixels)));
    painter.end();
    return image;
}

namespace {

bool writeRendered(const PageDocument &document, int page, const QString &fileName, int dpi, int quality,
    const QByteArray &format, QString *error)
{
    const QImage image = renderPage(document, page, dpi);
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("The report \"%1\" has no page %2.").arg(document.title()).arg(page + 1);
        return false;
    }
    QImageWriter writer(fileName, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        if (error)
            *error = QStringLiteral("The page could not be written to \"%1\": %2.")
                         .arg(fileName, writer.errorString());
        return false;
    }
    return true;
}

} // namespace

bool writeImage(
    const PageDocument &document, int page, const QString &fileName, int dpi, int quality, QString *error)
{
    QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format == "jpg")
        format = "jpeg";
    return writeRendered(
        document, page, fileName, dpi, quality, format.isEmpty() ? QByteArray("png") : format, error);
}

bool writeJpeg(
    const PageDocument &document, int page, const QString &fileName, int dpi, int quality, QString *error)
{
    return writeRendered(document, page, fileName, dpi, quality, "jpeg", error);
}

bool writePdf(const PageDocument &document, const QString &fileName, QString *error)
{
    if (document.pageCount() == 0) {
        if (error)
            *error = QStringLiteral("The report \"%1\" has no pages.").arg(document.title());
        return false;
    }
    QPdfWriter writer(fileName);
    writer.setResolution(300);
    writer.setTitle(document.title());
    writer.setCreator(QStringLiteral("Fendry Photo Newsletter Creator"));
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(document.pageSizePoints(0), QPageSize::Point));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("\"%1\" could not be written.").arg(fileName);
        return false;
    }
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0) {
            writer.setPageSize(QPageSize(document.pageSizePoints(page), QPageSize::Point));
            writer.newPage();
        }
        const QSizeF points = document.pageSizePoints(page);
        document.paintPage(&painter, page, QRectF(QPointF(), points * writer.resolution() / 72.0));
    }
    painter.end();
    return true;
}

QStringList previewNewsletter(store::DataView &view, const QString &report, const QString &extraImages,
                              const QString &themeColour)
{
    if (report.isEmpty())
        return {};
    QStringList shown{report};
    store::asker().preview(*runReport(view, report, themeColour));
    if (extraImages == QLatin1String("t")) {
        store::asker().preview(*runReport(view, QStringLiteral("additionalimages"), themeColour));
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
    const QString name = plain.value(layoutCode);
    if (name.isEmpty())
        return {};
    return (borderFlag == QLatin1String("t") ? QStringLiteral("theme") : QString()) + name
        + (oneContact ? QStringLiteral("a") : QString());
}

QStringList reportNames()
{
    QStringList names;
    for (const QString code : { "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C" }) {
        for (const QString border : { "f", "t" }) {
            names << newsletterReport(code, border, false) << newsletterReport(code, border, true);
        }
    }
    names << QStringLiteral("additionalimages") << QStringLiteral("phonebook")
          << QStringLiteral("phonebookpics") << QStringLiteral("addressbook")
          << QStringLiteral("addressbookdetails") << QStringLiteral("addresslabels")
          << QStringLiteral("envelope") << QStringLiteral("birthdaylist");
    return names;
}

} // namespace output
