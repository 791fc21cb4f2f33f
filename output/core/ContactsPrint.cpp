#include "ContactsPrint.h"

#include "EditionGatherer.h"
#include "EditionPages.h"
#include "PageDocument.h"

#include "Asker.h"
#include "DataView.h"

namespace output {

ContactsPrint::ContactsPrint(store::DataView &view)
    : m_view(view)
{
}

QStringList ContactsPrint::run(const DesignSettings &design)
{
    const Edition edition = EditionGatherer(m_view).forContactPrint(design);
    QStringList shown;
    if (!edition.report(true).isEmpty()) {
        const EditionPages pages(edition);
        ask::asker().preview(*pages.contactPages()); // one page per contact, all in one preview
        shown << edition.report(true);
        if (pages.hasAdditionalPage()) {
            ask::asker().preview(*pages.additionalPage(0));
            shown << QStringLiteral("additionalimages");
        }
    }
    m_view.select(QStringLiteral("newsletter"));
    m_view[QStringLiteral("newsletter")].first();
    return shown;
}

} // namespace output
