#include "NewsletterPrint.h"

#include "DataView.h"
#include "PageDocument.h"
#include "ReportEngine.h"

namespace output {

NewsletterPrint::NewsletterPrint(store::DataView &view)
    : m_view(view)
{
}

void NewsletterPrint::positionNewsletter()
{
    store::Table &newsletter = m_view.isOpen(QStringLiteral("newsletter"))
        ? m_view[QStringLiteral("newsletter")]
        : m_view.open(QStringLiteral("newsletter"));
    m_view.select(QStringLiteral("newsletter"));
    newsletter.first();
    newsletter.setAgain();
}

QStringList NewsletterPrint::run(const QString &layoutCode, const QString &extraImages,
    const QString &themeColour, const QString &borderFlag)
{
    QStringList shown;
    positionNewsletter();
    const QString report = newsletterReport(layoutCode, borderFlag, false);
    if (!report.isEmpty()) {
        const auto page = runReport(m_view, report, themeColour);
        store::asker().preview(*page);
        shown << report;
        if (extraImages == QLatin1String("t")) {
            const auto extra = runReport(m_view, QStringLiteral("additionalimages"), themeColour);
            store::asker().preview(*extra);
            shown << QStringLiteral("additionalimages");
        }
    }
    positionNewsletter();
    return shown;
}

} // namespace output
