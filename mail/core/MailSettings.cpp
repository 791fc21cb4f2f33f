/*
 * Gathers the settings of one send from the `packrat` record and adds the password from protected
 * storage. The plain fields are read first, since the server and user name among them are what the
 * password is looked up by. Both the waiting and the event-loop way then pass the store's answer
 * through the same step, which chooses between the protected and the older clear-text password.
 * The result is a plain copy that no longer depends on the view.
 */
#include "MailSettings.h"

#include "PasswordStore.h"
#include "SendPolicy.h"
#include "TlsTrust.h"

#include "DataView.h"
#include <QCoreApplication>

namespace mail {

MailSettings MailSettings::readFields(store::DataView &view)
{
    const QString before = view.currentName();
    // Must be asked before open(), after which the table is open in either case.
    const bool wasOpen = view.isOpen(QStringLiteral("packrat"));
    store::Table &packrat = view.open(QStringLiteral("packrat"));
    // Pending edits in this view rule out the reread; a table opened just now needs none.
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
    // Only a lower-case "f" turns this off; an empty field, as in a record where it was never set,
    // means on.
    settings.inlinePages = packrat.text(QStringLiteral("minline")).trimmed() != u"f";
    // Needs settings.server, so the server has to be read before this line.
    settings.pinnedKey = TlsTrust::pinFor(packrat.text(QStringLiteral("mcertpins")), settings.server);
    settings.perMinute = Throttle::parse(packrat.text(QStringLiteral("mpermin")));
    settings.legacyPassword = packrat.text(QStringLiteral("mpassword")).trimmed();
    return settings;
}

void MailSettings::takePassword(const PasswordStore::Result &stored)
{
    // Set whichever branch follows, and a password may still be filled in below; callers have to
    // look at this flag before they send.
    passwordCancelled = stored.cancelled;
    // Comes before the fallbacks, so that a stored password that cannot be read is never replaced
    // by the older clear text.
    if (stored.unreadable.failed()) {
        password.clear();
        passwordUnreadable = stored.unreadable.sentence;
    } else if (stored.ok) {
        password = stored.password;
        if (stored.timedOut) // a keyring that is there but locked: worth telling; none at all is not
            passwordNote = stored.problem.sentence
                + QCoreApplication::translate(
                    "mail", " The password kept in your own encrypted settings file was used.");
    } else {
        password = legacyPassword; // older data, clear text
        if (stored.timedOut)
            passwordNote = stored.problem.sentence
                + (password.isEmpty() ? QCoreApplication::translate("mail",
                       " Your own encrypted settings file holds no password for these settings, so "
                       "none was used.")
                                      : QCoreApplication::translate("mail",
                                          " The password kept in the older settings record was used."));
    }
}

MailSettings MailSettings::read(store::DataView &view, PasswordStore &passwords)
{
    MailSettings settings = readFields(view);
    if (!settings.needsPassword())
        return settings; // no login, so no password is needed or asked of the keyring
    settings.takePassword(passwords.read(settings.server, settings.userName));
    return settings;
}

PasswordTask *MailSettings::readLater(store::DataView &view, PasswordStore &passwords, QObject *parent,
    std::function<void(const MailSettings &)> done)
{
    MailSettings settings = readFields(view);
    if (!settings.needsPassword()) {
        // Here `done` runs before this function returns, so the caller must be ready for it before
        // calling.
        done(settings);
        return nullptr;
    }
    // The callback holds its own copy of the settings, changed by takePassword() (hence mutable),
    // and does not touch the view. Fields edited while the keyring is asked do not reach this
    // result.
    return passwords.readLater(settings.server, settings.userName, parent,
        [settings, done](const PasswordStore::Result &stored) mutable {
            settings.takePassword(stored);
            done(settings);
        });
}

SmtpAccount MailSettings::account() const
{
    // Sender, rate limit and password notes are not part of the account; whoever sends takes them
    // from the settings.
    SmtpAccount account;
    account.server = server;
    account.userName = userName;
    account.password = password;
    account.pinnedKey = pinnedKey;
    account.inlinePages = inlinePages;
    return account;
}

} // namespace mail
