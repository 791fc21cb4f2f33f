/*
 * Keeps a fixed table of consumer mail providers and matches the text of an SMTP server box
 * against it. The table is built once, on the first call that needs it, and callers work with
 * references to or indexes into that one list. For matching, the typed text and the text a row
 * makes of itself go through the same parser, so both become a lower-case host with a port number
 * and compare as pairs. The other methods turn a single row into the texts shown for it.
 */
#include "MailProviders.h"

#include <QCoreApplication>

namespace mail {

namespace {

// "host" or "host:port" as the SMTP box takes it, in lower case: the host and the port (587 unless given).
std::pair<QString, int> split(const QString &serverText)
{
    // Blanks and letter case go first, so " Mail.GMX.net " ends up as "mail.gmx.net" with port 587
    // and equals the pair made from the GMX row.
    const QString text = serverText.trimmed().toLower();
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return { text, 587 };
    // A port that is no number, or nothing at all after the colon, becomes -1 instead of 587. The
    // rows use only 587 and 465, so "smtp.web.de:abc" gives ("smtp.web.de", -1) and matches none
    // of them.
    bool ok = false;
    const int port = text.mid(colon + 1).toInt(&ok);
    return { text.left(colon), ok ? port : -1 };
}

// The order of the rows is the order of all(), and thus the index that indexOfServer() returns.
// The notes are translated while the rows are built, so they keep the language that was installed
// at that moment.
QList<MailProvider> providers()
{
    using S = MailProvider::Security;
    // Rows are filled by position: name, host, port, security, note, help. A field added to
    // MailProvider before the last one shifts all that follow it here.
    return {
        { QStringLiteral("Gmail"), QStringLiteral("smtp.gmail.com"), 587, S::StartTls,
            QCoreApplication::translate("mail",
                "Google lets mail programs send only with an app password: turn on 2-Step Verification in "
                "your Google Account, create an app password there and type it as the password. The user "
                "name is your whole Gmail address."),
            QStringLiteral("https://support.google.com/accounts/answer/185833") },
        { QStringLiteral("Outlook.com / Hotmail"), QStringLiteral("smtp-mail.outlook.com"), 587, S::StartTls,
            QCoreApplication::translate("mail",
                "With two-step verification on, Microsoft asks for an app password, made in your Microsoft "
                "account's security settings. Microsoft may refuse mail programs that sign in with a "
                "password at all; if \"Test Settings\" fails although the password is right, send with "
                "another provider. The user name is your whole address."),
            QStringLiteral("https://support.microsoft.com/account-billing/"
                           "how-to-get-and-use-app-passwords-5896ed9b-4263-e681-128a-a6f2979a7944") },
        { QStringLiteral("Yahoo Mail"), QStringLiteral("smtp.mail.yahoo.com"), 465, S::Tls,
            QCoreApplication::translate("mail",
                "Yahoo asks mail programs for an app password: create one under Account Security in your "
                "Yahoo account and type it as the password. The user name is your whole address."),
            QStringLiteral("https://help.yahoo.com/kb/SLN15241.html") },
        { QStringLiteral("AOL Mail"), QStringLiteral("smtp.aol.com"), 465, S::Tls,
            QCoreApplication::translate("mail",
                "AOL asks mail programs for an app password: create one in your AOL account's security "
                "settings and type it as the password."),
            QStringLiteral("https://help.aol.com/articles/Create-and-manage-app-password") },
        { QStringLiteral("iCloud Mail (Apple)"), QStringLiteral("smtp.mail.me.com"), 587, S::StartTls,
            QCoreApplication::translate("mail",
                "Apple asks mail programs for an app-specific password: create one under Sign-In and "
                "Security in your Apple Account and type it as the password. The user name is your whole "
                "iCloud address."),
            QStringLiteral("https://support.apple.com/102654") },
        { QStringLiteral("GMX"), QStringLiteral("mail.gmx.net"), 587, S::StartTls,
            QCoreApplication::translate("mail",
                "Turn on \"POP3/IMAP access\" in the settings of your GMX mailbox first; then your usual "
                "GMX password works. The user name is your whole address."),
            QStringLiteral("https://hilfe.gmx.net") },
        { QStringLiteral("WEB.DE"), QStringLiteral("smtp.web.de"), 587, S::StartTls,
            QCoreApplication::translate("mail",
                "Turn on \"POP3/IMAP access\" in the settings of your WEB.DE mailbox first; then your usual "
                "WEB.DE password works. The user name is your whole address."),
            QStringLiteral("https://hilfe.web.de") },
        { QStringLiteral("T-Online (Telekom)"), QStringLiteral("securesmtp.t-online.de"), 465, S::Tls,
            QCoreApplication::translate("mail",
                "Telekom asks mail programs for a separate e-mail password, set in the Telekom customer "
                "centre; the password you sign in with there does not work. The user name is your whole "
                "address."),
            QStringLiteral("https://www.telekom.de/hilfe") },
        { QStringLiteral("Orange"), QStringLiteral("smtp.orange.fr"), 465, S::Tls,
            QCoreApplication::translate(
                "mail", "Use your whole Orange address as the user name and its mailbox password."),
            QStringLiteral("https://assistance.orange.fr") },
        { QStringLiteral("Free"), QStringLiteral("smtp.free.fr"), 465, S::Tls,
            QCoreApplication::translate(
                "mail", "Use your whole Free address as the user name and its mailbox password."),
            QStringLiteral("https://assistance.free.fr") },
        { QStringLiteral("Libero"), QStringLiteral("smtp.libero.it"), 465, S::Tls,
            QCoreApplication::translate(
                "mail", "Use your whole Libero address as the user name and its mailbox password."),
            QStringLiteral("https://aiuto.libero.it") },
        { QStringLiteral("BT Email"), QStringLiteral("mail.btinternet.com"), 465, S::Tls,
            QCoreApplication::translate("mail",
                "BT asks mail programs for a separate security key (an app password), made in My BT "
                "under your e-mail settings."),
            QStringLiteral("https://www.bt.com/help") },
    };
}

} // namespace

QString MailProvider::serverText() const
{
    // Leaving out 587 loses nothing, because split() puts it back when no port is given. Gmail
    // gives "smtp.gmail.com", Yahoo Mail "smtp.mail.yahoo.com:465".
    return port == 587 ? host : QStringLiteral("%1:%2").arg(host).arg(port);
}

QString MailProvider::connection() const
{
    // The wording follows security alone and the number follows port; nothing here checks that the
    // two belong together, so a new row must set both.
    return (security == Security::StartTls ? QCoreApplication::translate("mail", "Port %1 with STARTTLS")
                                           : QCoreApplication::translate("mail", "Port %1 with TLS"))
        .arg(port);
}

QString MailProvider::advice() const
{
    // One arg() call with all three texts replaces the markers in a single pass, so a percent sign
    // followed by a digit inside a note or a help address is not taken for a marker. Chained calls
    // would not give that.
    return QCoreApplication::translate("mail", "%1. %2\nHelp: %3").arg(connection(), note, help);
}

const QList<MailProvider> &MailProviders::all()
{
    // Thread rule: built on first use (after the translations are installed), on the windows' thread;
    // read-only after.
    static const QList<MailProvider> list = providers();
    return list;
}

int MailProviders::indexOfServer(const QString &serverText)
{
    // Explicit and implied ports come out alike: "smtp.gmail.com:587" and "smtp.gmail.com" both
    // match Gmail, while "smtp.gmail.com:465" gives -1 because the pair differs in its port.
    const auto wanted = split(serverText);
    // Covers an empty box as well as text such as ":465", which has a port but no host.
    if (wanted.first.isEmpty())
        return -1;
    const QList<MailProvider> &list = all();
    for (int i = 0; i < list.size(); ++i) {
        // The first matching row wins, so two rows with the same host and port would leave the
        // second one unreachable from here.
        if (split(list[i].serverText()) == wanted)
            return i;
    }
    return -1;
}

} // namespace mail
