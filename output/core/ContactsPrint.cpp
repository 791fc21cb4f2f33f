#include "ContactsPrint.h"

#include "DataView.h"
#include "Personalisation.h"
#include "ReportEngine.h"

namespace output {

ContactsPrint::ContactsPrint(store::DataView &view)
    : m_view(view)
{
}

QStringList ContactsPrint::run(const DesignSettings &design)
{
    // The window reads what is stored: values its view read earlier may have been changed since.
    for (const QString name : { "sidetitle1", "sidetitle2", "sidetitle3", "userdata" }) {
        if (store::Table *table = m_view.table(name))
            table->refresh();
    }
    store::Table &newsletter = m_view.open(QStringLiteral("newsletter"));
    newsletter.refresh();
    const QString mainText = newsletter.recnos().isEmpty()
        ? QString()
        : newsletter.valueAt(newsletter.recnos().first(), QStringLiteral("memo1")).toString();
    output::buildScratch(m_view, QStringLiteral("tcontacts"), mainText, true);
    m_view.open(QStringLiteral("tcontacts")).first(); // current, on its first record

    const QStringList shown = previewNewsletter(m_view,
        newsletterReport(design.whichpage, design.tborder, true), design.extraimages, design.swhatbackcolor);
    m_view.select(QStringLiteral("newsletter"));
    newsletter.first();
    return shown;
}

} // namespace output
