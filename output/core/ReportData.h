#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>

namespace output {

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
};

} // namespace output
