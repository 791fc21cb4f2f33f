/*
 * Joins the stored site address, or the default when the setting is blank, with a page path and
 * hands the result to the Asker to open.
 */
#include "WebLinks.h"

#include "Asker.h"

#include <QSettings>

namespace shell {

namespace {
const char *const siteKey = "web/siteAddress";
const char *const defaultSite = "https://www.fendry.example/";
} // namespace

QString WebLinks::siteAddress()
{
    const QString address = QSettings().value(QLatin1String(siteKey)).toString().trimmed();
    return address.isEmpty() ? QString::fromLatin1(defaultSite) : address;
}

void WebLinks::setSiteAddress(const QString &address)
{
    QSettings settings;
    // A blank address removes the setting, so siteAddress() falls back to the default.
    if (address.trimmed().isEmpty())
        settings.remove(QLatin1String(siteKey));
    else
        settings.setValue(QLatin1String(siteKey), address.trimmed());
}

// The path must not begin with a slash: "shop" and "help.htm" give "shop/help.htm".
QUrl WebLinks::page(const QString &pagePath)
{
    QString address = siteAddress();
    // An address typed without the closing slash still names the site, not a page beside it.
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return QUrl(address + pagePath);
}

void WebLinks::open(const QString &pagePath) { ask::asker().openWebPage(page(pagePath)); }

} // namespace shell
