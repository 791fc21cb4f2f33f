#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace mail {

/// The outgoing-mail settings of the common consumer mail providers, known here so that a family need
/// not look them up: the server, its port and the security it speaks, and what the provider says about
/// passwords for mail programs (most ask for an app password), with the address of its help page.
/// Nothing is looked up anywhere.
struct MailProvider
{
    enum class Security { StartTls, Tls };

    QString name; ///< as the drop-down shows it
    QString host;
    int port = 587;
    Security security = Security::StartTls;
    QString note; ///< about passwords for mail programs
    QString help; ///< the provider's help page about it

    /// The SMTP box's text: the host alone for port 587 (STARTTLS), else "host:port".
    QString serverText() const;
    /// "Port 587 with STARTTLS" / "Port 465 with TLS".
    QString connection() const;
    /// The note and the help address as shown under the drop-down.
    QString advice() const;
};

class MailProviders
{
public:
    /// The providers, as the drop-down lists them ("Other" is not among them).
    static const QList<MailProvider> &all();
    /// The provider whose server the SMTP box holds (letter case and blanks aside), or -1.
    static int indexOfServer(const QString &serverText);
};

} // namespace mail
