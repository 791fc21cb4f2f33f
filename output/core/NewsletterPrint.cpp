#include "NewsletterPrint.h"

#include "DataView.h"
#include "ReportEngine.h"

namespace output {

NewsletterPrint::NewsletterPrint(store::DataView &view)
    : m_view(view)
{
}

void NewsletterPrint::positionNewsletter()
{
    store::Table &newsletter = m_view.open(QStringLiteral("newsletter")); // an open table is made current
    newsletter.first();
    if (!newsletter.setAgain())
        newsletter.throwIfStoreFailed(); // the edits must be stored before the pages are made of them
}

QStringList NewsletterPrint::run(const DesignSettings &design)
{
    positionNewsletter();
    const QStringList shown = previewNewsletter(m_view,
        newsletterReport(design.whichpage, design.tborder, false), design.extraimages, design.swhatbackcolor);
    positionNewsletter();
    return shown;
}

} // namespace output
