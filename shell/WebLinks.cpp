/*
 * Turns a page path into a full address and hands it to the Asker, with a message showing the
 * address when opening fails. A path goes through page() and siteAddress() to openAddress(). The
 * setting is read on each call, so a change applies to the next page opened.
 */
#include "WebLinks.h"

#include "Asker.h"

#include <QCoreApplication>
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
    // Blank input deletes the key, so siteAddress() falls back to the default.
    if (address.trimmed().isEmpty())
        settings.remove(QLatin1String(siteKey));
    else
        settings.setValue(QLatin1String(siteKey), address.trimmed());
}

QUrl WebLinks::page(const QString &pagePath)
{
    // A stored "site" and the path "help" give "site/help"; a path with a leading slash would give
    // two.
    QString address = siteAddress();
    // An address typed without the closing slash still names the site, not a page beside it.
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return QUrl(address + pagePath);
}

void WebLinks::open(const QString &pagePath) { openAddress(page(pagePath)); }

void WebLinks::openAddress(const QUrl &url)
{
    // True may only mean that a launcher was started; QtAsker calls tellCannotOpen() itself when
    // that fails later.
    if (!ask::asker().openWebPage(url))
        tellCannotOpen(url);
}

void WebLinks::tellCannotOpen(const QUrl &url)
{
    const bool mail = url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
    const QString text = mail
        ? QCoreApplication::translate("WebLinks",
            "No e-mail program could be opened on this computer. The address is:\n\n%1\n\nYou can "
            "select it here and copy it into your e-mail program.")
        : QCoreApplication::translate("WebLinks",
            "No web browser could be opened on this computer. The page's address is:\n\n%1\n\nYou can "
            "select it here and copy it into a browser.");
    // For mailto the path is the bare mail address, without scheme or query.
    ask::asker().message(QCoreApplication::translate("WebLinks", "Web Page"),
        text.arg(mail ? url.path() : url.toString()), ask::Asker::Buttons::Ok, ask::Asker::Icon::Information);
}

} // namespace shell
