/*
 * Prepares the contacts for printing and shows the chosen report in a preview. A choice names the
 * report and says whether it goes by birthday; prepare() builds the scratch table in that order,
 * and run() makes the pages from it. All steps work on the caller's data view and change which
 * table is selected in it.
 */
#include "ContactBookPrint.h"

#include "ReportData.h"

#include "Asker.h"
#include "DataView.h"
#include "PageDocument.h"
#include "ReportEngine.h"
#include "Scratch.h"
#include <QCoreApplication>

namespace contacts {

const QList<ContactBookPrint::Choice> &ContactBookPrint::choices()
{
    // Built once, at the first call, so the captions stay in the language in use then. choiceOf()
    // returns positions in this list: envelope is 5.
    static const QList<Choice> all = {
        { QCoreApplication::translate("contacts", "Phone Book"), QStringLiteral("phonebook"), false },
        { QCoreApplication::translate("contacts", "Phone Book with Images"), QStringLiteral("phonebookpics"),
            false },
        { QCoreApplication::translate("contacts", "Address Book"), QStringLiteral("addressbook"), false },
        { QCoreApplication::translate("contacts", "Detailed Address Book"),
            QStringLiteral("addressbookdetails"), false },
        { QCoreApplication::translate("contacts", "Address Labels (1\"x 2 5/8\")"),
            QStringLiteral("addresslabels"), false },
        { QCoreApplication::translate("contacts", "Envelopes"), QStringLiteral("envelope"), false },
        { QCoreApplication::translate("contacts", "Birthday List"), QStringLiteral("birthdaylist"), true },
    };
    return all;
}

int ContactBookPrint::choiceOf(const QString &report)
{
    for (int i = 0; i < choices().size(); ++i) {
        if (choices().at(i).report == report)
            return i;
    }
    // No report has that name; check for this before using the result as an index.
    return -1;
}

void ContactBookPrint::openTables(store::DataView &view)
{
    for (const char *name :
        { "newsletter", "sidetitle1", "sidetitle2", "sidetitle3", "userdata", "contacts" })
        view.open(QString::fromLatin1(name), store::Buffering::None);
    // prepare() opens contacts and newsletter itself when needed, but not the other tables listed
    // here.
    view.select(QStringLiteral("contacts"));
}

int ContactBookPrint::prepare(store::DataView &view, const Choice &choice)
{
    const QString contacts = QStringLiteral("contacts");
    const QString scratch = QStringLiteral("tcontacts5");
    if (!view.isOpen(contacts))
        view.open(contacts, store::Buffering::None);
    view.select(contacts);
    view[contacts].first();
    const int rows = store::buildScratch(view, scratch, store::ScratchText(),
        choice.byBirthday ? store::ScratchOrder::Birthday : store::ScratchOrder::Stored);
    view.select(scratch);
    view[scratch].first();
    if (!view.isOpen(QStringLiteral("newsletter")))
        view.open(QStringLiteral("newsletter"), store::Buffering::None);
    view[QStringLiteral("newsletter")].first();
    // The scratch table must be the selected one at the end, since runReport() is given the view
    // but no table name.
    view.select(scratch);
    return rows;
}

void ContactBookPrint::run(store::DataView &view, const Choice &choice, const QString &themeColour,
    const std::shared_ptr<output::RenderContext> &context)
{
    prepare(view, choice);
    const std::unique_ptr<output::PageDocument> pages
        = output::runReport(view, choice.report, themeColour.trimmed(), context);
    // The pages belong to this function and are deleted when it returns, so the preview must not
    // keep them.
    ask::asker().preview(*pages);
}

void ContactBookPrint::run(store::DataView &view, const Choice &choice, const QString &themeColour,
    const std::shared_ptr<output::RenderContext> &context, int firstLabel, const QPointF &offsetMillimetres)
{
    prepare(view, choice);
    output::SheetPlacement placement;
    // Where on the sheet the printing starts and how far it is shifted; the other run() leaves
    // both at their defaults.
    placement.firstLabel = firstLabel;
    placement.offsetMillimetres = offsetMillimetres;
    const std::unique_ptr<output::PageDocument> pages
        = output::runReport(view, choice.report, themeColour.trimmed(), context, placement);
    ask::asker().preview(*pages);
}

} // namespace contacts
