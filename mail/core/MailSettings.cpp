#include "MailSettings.h"

#include "PasswordStore.h"
#include "TlsTrust.h"
#include "SendPolicy.h"

#include "DataView.h"

namespace mail {

MailSettings MailSettings::read(store::DataView &view, PasswordStore &passwords)
{
    const QString before = view.currentName();
    const bool wasOpen = view.isOpen(QStringLiteral("packrat"));
    store::Table &packrat = view.open(QStringLiteral("packrat"));
    if (wasOpen && !packrat.hasPending()) {
        packrat.refresh(); // the settings window stores from a view of its own
        packrat.first();
    }
    if (!before.isEmpty())
        view.select(before);

    MailSettings settings;
    settings.server = packrat.text(QStringLiteral("mailserver")).trimmed();
    settings.senderAddress = packrat.text(QStringLiteral("msenderem")).trimmed();
    settings.senderName = packrat.text(QStringLiteral("msenderna")).trimmed();
    settings.userName = packrat.text(QStringLiteral("musername")).trimmed();
    settings.inlinePages = packrat.text(QStringLiteral("minline")).trimmed() != u"f";
    settings.pinnedKey = TlsTrust::pinFor(packrat.text(QStringLiteral("mcertpins")), settings.server);
    settings.perMinute = Throttle::parse(packrat.text(QStringLiteral("mpermin")));
    if (settings.userName.isEmpty())
        return settings; // no login, so no password is needed or asked of the keyring
    PasswordStore::Result stored = passwords.read(settings.server, settings.userName);
    if (stored.ok) {
        settings.password = stored.password;
        if (stored.timedOut) // a keyring that is there but locked: worth telling; none at all is not
            settings.passwordNote = stored.problem
                + QStringLiteral(" The password kept in your own encrypted settings file was used.");
    } else {
        settings.password = packrat.text(QStringLiteral("mpassword")).trimmed(); // older data, clear text
    }
    return settings;
}

SmtpAccount MailSettings::account() const
{
    SmtpAccount account;
    account.server = server;
    account.userName = userName;
    account.password = password;
    account.pinnedKey = pinnedKey;
    account.inlinePages = inlinePages;
    return account;
}

} // namespace mail
