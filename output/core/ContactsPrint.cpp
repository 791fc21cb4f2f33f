/*
 * Gathers an edition for the ticked contacts, previews its pages in one go and returns the reports
 * shown.
 */
#include "ContactsPrint.h"

#include "EditionGatherer.h"
#include "EditionPages.h"
#include "PageSequence.h"

#include "Asker.h"
#include "DataView.h"

namespace output {

ContactsPrint::ContactsPrint(store::DataView &view, std::shared_ptr<RenderContext> context)
    : m_view(view)
    , m_context(std::move(context))
{
}

QStringList ContactsPrint::run(const DesignSettings &design)
{
    const Edition edition = EditionGatherer(m_view).forContactPrint(design);
    QStringList shown;
    // EditionPages throws on an empty report name; such a design returns an empty list instead.
    if (!edition.report(true).isEmpty()) {
        const EditionPages pages(edition, m_context);
        // One preview and one print job: each contact's page, then that contact's additional page.
        ask::asker().preview(*pages.contactSequence());
        shown << edition.report(true);
        if (pages.hasAdditionalPage())
            shown << QStringLiteral("additionalimages");
    }
    // The gatherer restores the caller's current table, so the newsletter is selected here, even
    // when nothing was previewed.
    m_view.select(QStringLiteral("newsletter"));
    m_view[QStringLiteral("newsletter")].first();
    return shown;
}

} // namespace output
