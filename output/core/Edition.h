#pragma once

#include "DesignSettings.h"
#include "ReportData.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>

namespace output {

/// One contact of an edition: where it stands in the run (N of "newsletter" N ".jpg"), its record in
/// `contacts`, its name and address, and its row as the pages read it (`smemo` holds the main text
/// personalised for it).
struct EditionRecipient
{
    int row = 0;
    qint64 recno = 0;
    QString name; ///< first and last name, trimmed
    QString address; ///< `email`, trimmed
    QVariantHash record;

    bool operator==(const EditionRecipient &) const = default;
};

/// Everything one run of the newsletter is made from, gathered once from the data view
/// (EditionGatherer) and then read by every step of the run on any thread: the preview, the print runs,
/// the check before sending, Send Test, Send Emails and a resumed run. A plain value: it reads nothing
/// else, and it goes to JSON and back whole, so the outbox keeps it for a resume.
struct Edition
{
    DesignSettings design;
    QVariantHash newsletter; ///< the newsletter record as stored when the run started
    QStringList sideTitles { QString(), QString(), QString() };
    QString returnAddress;
    QList<EditionRecipient> recipients; ///< the ticked contacts, in row order
    QString subject; ///< for mail
    QString message; ///< for mail: the text of the message

    QString theme() const { return design.swhatbackcolor; }
    QString mainText() const; ///< the newsletter's main text as stored, not personalised
    /// The layout's report: the one-contact variant (a page per contact) or the plain one.
    QString report(bool oneContact) const;
    /// What a report over this edition reads: the shared part, with `currentTable` and no records.
    ReportData reportData(const QString &currentTable) const;

    QJsonObject toJson() const;
    static Edition fromJson(const QJsonObject &json);

    bool operator==(const Edition &) const = default;
};

} // namespace output
