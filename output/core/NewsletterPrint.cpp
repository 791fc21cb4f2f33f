#include "NewsletterPrint.h"

#include "EditionGatherer.h"
#include "EditionPages.h"
#include "PageSequence.h"

#include "Asker.h"
#include "DataView.h"

namespace output {

NewsletterPrint::NewsletterPrint(store::DataView &view, std::shared_ptr<RenderContext> context)
    : m_view(view)
    , m_context(std::move(context))
{
}

void NewsletterPrint::positionNewsletter()
{
    store::Table &newsletter = m_view.open(QStringLiteral("newsletter")); // an open table is made current
    newsletter.first();
}

QStringList NewsletterPrint::run(const DesignSettings &design)
{
    // Gathering stores the edits first: the pages are made of them.
    const Edition edition = EditionGatherer(m_view).forNewsletter(design);
    QStringList shown;
    if (!edition.report(false).isEmpty()) {
        const EditionPages pages(edition, m_context);
        // The page and its additional page in one preview, printed as one job.
        ask::asker().preview(*pages.newsletterSequence());
        shown << edition.report(false);
        if (pages.hasAdditionalPage())
            shown << QStringLiteral("additionalimages");
    }
    positionNewsletter();
    return shown;
}

} // namespace output
