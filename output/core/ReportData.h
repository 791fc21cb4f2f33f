#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantHash>

namespace output {

/// Where a sheet of labels or an envelope lands on real stock: the first free label of a partly used
/// sheet (1 to 30, row by row) and the printer's offset (millimetres right and down).
struct SheetPlacement
{
    int firstLabel = 1;
    QPointF offsetMillimetres;
};

/// What a report run reads, gathered from a data view before the pages are built: the current table's
/// records from its first, the newsletter record, the chosen side-column titles, the return address and
/// the calling window's theme colour. Field names are the tables' own (lower case).
struct ReportData
{
    QString currentTable;
    QList<QVariantHash> records;
    QVariantHash newsletter;
    QStringList sideTitles { QString(), QString(), QString() };
    QString returnAddress;
    QString theme;
    SheetPlacement placement;
    /// The resolution the pages will be painted at as images (renderPage, writeJpeg), when it is known:
    /// their photographs then start decoding while the pages are built, instead of when painting
    /// reaches them. 0: not known (previews, printers).
    int paintDpi = 0;
};

} // namespace output
