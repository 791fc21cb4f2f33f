#pragma once

#include "Edition.h"

#include <QString>

namespace store {
class DataView;
struct ScratchRows;
} // namespace store

namespace output {

/// The one code that reads the data view for a run of the newsletter: it copies out what the pages
/// and the messages are made of into an Edition, once per run, and hands the view back with the same
/// current table. Runs on the thread that owns the view. Throws store::StoreError when the selection
/// cannot be built, the editor's edits cannot be stored or a record cannot be read.
class EditionGatherer
{
public:
    explicit EditionGatherer(store::DataView &view);

    /// For the e-mail window (Send Emails, Send Test, Preview, the check before sending): stores the
    /// editor's pending newsletter edits (the newsletter record is set again), rebuilds `tcontacts2`
    /// from the ticked contacts with the personalised main text, reads its rows in order with their
    /// record numbers, and leaves `tcontacts` holding the last contact's row.
    Edition forMail(const DesignSettings &design, const QString &subject, const QString &message);
    /// For print to contacts, whose window reads what is stored: rebuilds `tcontacts` from the ticked
    /// contacts with the stored main text, personalised.
    Edition forContactPrint(const DesignSettings &design);
    /// For the editor's Preview / Print: the newsletter record set again (its edits stored); no contacts.
    Edition forNewsletter(const DesignSettings &design);

private:
    void storeNewsletter();
    void readShared(Edition &edition);
    QList<EditionRecipient> readRecipients(const QString &scratchTable, const store::ScratchRows &rows);

    store::DataView &m_view;
};

} // namespace output
