#pragma once

#include <QString>
#include <QUrl>

namespace shell {

/// Pages of the maker's web site: the site address (one setting) followed by a fixed page path.
namespace WebLinks {
QString siteAddress(); ///< "https://www.fendry.example/" unless the setting says otherwise
void setSiteAddress(const QString &address);
QUrl page(const QString &pagePath);
void open(const QString &pagePath); ///< through the Asker, without waiting
/// Opens an address in the person's browser; where none opens, says so and shows the address.
void openAddress(const QUrl &url);
void tellCannotOpen(const QUrl &url);
} // namespace WebLinks

} // namespace shell
