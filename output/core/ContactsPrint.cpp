#include "ContactsPrint.h"

#include "DataView.h"
#include "PageDocument.h"
#include "ReportEngine.h"
#include "Scratch.h"

namespace output {

namespace {

store::Table &opened(store::DataView &view, const QString &name)
{
    return view.isOpen(name) ? view[name] : view.open(name);
}

} // namespace

ContactsPrint::ContactsPrint(store::DataView &view)
    : m_view(view)
{
}

QStringList ContactsPrint::run(const QString &layoutCode, const QString &extraImages,
    const QString &themeColour, const QString &borderFlag)
{
    QStringList shown;
    // The window reads what is stored: values its view read earlier may have been changed since.
    for (const QString name : { "sidetitle1", "sidetitle2", "sidetitle3", "userdata" }) {
        if (store::Table *table = m_view.table(name))
            table->refresh();
    }
    store::Table &newsletter = opened(m_view, QStringLiteral("newsletter"));
    newsletter.refresh();
    const QString mainText = newsletter.recnos().isEmpty()
        ? QString()
        : newsletter.valueAt(newsletter.recnos().first(), QStringLiteral("memo1")).toString();
    store::buildScratch(m_view, QStringLiteral("tcontacts"), mainText, true);
    store::Table &contacts = opened(m_view, QStringLiteral("tcontacts"));
    m_view.select(QStringLiteral("tcontacts"));
    contacts.first();

    const QString report = newsletterReport(layoutCode, borderFlag, true);
    if (!report.isEmpty()) {
        const auto pages = runReport(m_view, report, themeColour);
        store::asker().preview(*pages);
        shown << report;
        if (extraImages == QLatin1String("t")) {
            const auto extra = runReport(m_view, QStringLiteral("additionalimages"), themeColour);
            store::asker().preview(*extra);
            shown << QStringLiteral("additionalimages");
        }
    }
    m_view.select(QStringLiteral("newsletter"));
    newsletter.first();
    return shown;
}

} // namespace output
