/*
 * Converts an edition to JSON and back, and derives from it the report name and the shared data a
 * report reads. Writing and reading are paired helper by helper and rely on the same key strings,
 * so a field added to one side must be added to the other. Reading does not fail on incomplete
 * JSON: a missing key leaves a default or an empty value.
 */
#include "Edition.h"

#include "ReportEngine.h"

#include <QJsonArray>

namespace output {

namespace {

QJsonObject designJson(const DesignSettings &design)
{
    return { { QStringLiteral("whichpage"), design.whichpage },
        { QStringLiteral("extraimages"), design.extraimages },
        { QStringLiteral("swhatbackcolor"), design.swhatbackcolor },
        { QStringLiteral("tborder"), design.tborder } };
}

DesignSettings designOf(const QJsonObject &json)
{
    // A missing or non-string value keeps the default, so JSON without a design yields layout "1",
    // extra images "f" and "blue"; the border falls back to an empty string, which counts as
    // plain.
    DesignSettings design;
    design.whichpage = json.value(QLatin1String("whichpage")).toString(design.whichpage);
    design.extraimages = json.value(QLatin1String("extraimages")).toString(design.extraimages);
    design.swhatbackcolor = json.value(QLatin1String("swhatbackcolor")).toString(design.swhatbackcolor);
    design.tborder = json.value(QLatin1String("tborder")).toString();
    return design;
}

QJsonObject recipientJson(const EditionRecipient &recipient)
{
    return { { QStringLiteral("row"), recipient.row }, { QStringLiteral("recno"), recipient.recno },
        { QStringLiteral("name"), recipient.name }, { QStringLiteral("address"), recipient.address },
        { QStringLiteral("record"), QJsonObject::fromVariantHash(recipient.record) } };
}

EditionRecipient recipientOf(const QJsonObject &json)
{
    // The record number travels as a JSON number and comes back through a double, which holds
    // whole numbers exactly up to 2^53.
    return { json.value(QLatin1String("row")).toInt(), qint64(json.value(QLatin1String("recno")).toDouble()),
        json.value(QLatin1String("name")).toString(), json.value(QLatin1String("address")).toString(),
        json.value(QLatin1String("record")).toObject().toVariantHash() };
}

} // namespace

QString Edition::mainText() const { return newsletter.value(QStringLiteral("memo1")).toString(); }

QString Edition::report(bool oneContact) const
{
    return newsletterReport(design.whichpage, design.tborder, oneContact);
}

ReportData Edition::reportData(const QString &currentTable) const
{
    // The records and the paint resolution are left for the caller to fill.
    ReportData data;
    data.currentTable = currentTable;
    data.newsletter = newsletter;
    data.sideTitles = sideTitles;
    data.returnAddress = returnAddress;
    data.theme = theme();
    return data;
}

QJsonObject Edition::toJson() const
{
    QJsonArray people;
    for (const EditionRecipient &recipient : recipients)
        people.append(recipientJson(recipient));
    return { { QStringLiteral("design"), designJson(design) },
        { QStringLiteral("newsletter"), QJsonObject::fromVariantHash(newsletter) },
        { QStringLiteral("sideTitles"), QJsonArray::fromStringList(sideTitles) },
        { QStringLiteral("returnAddress"), returnAddress }, { QStringLiteral("recipients"), people },
        { QStringLiteral("subject"), subject }, { QStringLiteral("message"), message } };
}

Edition Edition::fromJson(const QJsonObject &json)
{
    Edition edition;
    edition.design = designOf(json.value(QLatin1String("design")).toObject());
    edition.newsletter = json.value(QLatin1String("newsletter")).toObject().toVariantHash();
    const QJsonArray titles = json.value(QLatin1String("sideTitles")).toArray();
    // The list keeps its three slots whatever the array holds: two stored titles fill slots 0 and
    // 1 and leave slot 2 empty, and a fourth title is ignored.
    for (int i = 0; i < edition.sideTitles.size() && i < titles.size(); ++i)
        edition.sideTitles[i] = titles[i].toString();
    edition.returnAddress = json.value(QLatin1String("returnAddress")).toString();
    for (const QJsonValue &recipient : json.value(QLatin1String("recipients")).toArray())
        edition.recipients.append(recipientOf(recipient.toObject()));
    edition.subject = json.value(QLatin1String("subject")).toString();
    edition.message = json.value(QLatin1String("message")).toString();
    return edition;
}

} // namespace output
