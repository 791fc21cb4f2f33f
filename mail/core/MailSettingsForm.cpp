/*
 * Holds the edits of the mail settings in a buffered record and keeps the separately stored
 * password in step with them. It remembers the server and user name the password was loaded under,
 * so that finishing can tell whether the password has to be written, moved or left alone. Loading
 * comes before that decision, either through the event loop or by a direct read when it has not
 * happened yet. Both ways of finishing share one plan and one completion step. The keyring
 * callbacks use the form itself, so it must still exist when they run.
 */
#include "MailSettingsForm.h"

#include "PasswordStore.h"
#include "PasswordTask.h"
#include "TlsTrust.h"

#include "DataView.h"

namespace mail {

namespace {
const QString packratName = QStringLiteral("packrat");
const QString passwordField = QStringLiteral("mpassword");
const QString inlineField = QStringLiteral("minline");
const QString pinsField = QStringLiteral("mcertpins");
} // namespace

MailSettingsForm::MailSettingsForm(const QString &dataFolder, PasswordStore *passwords)
    : m_view(std::make_unique<store::DataView>(dataFolder))
    , m_ownPasswords(passwords ? nullptr : std::make_unique<PasswordStore>())
    , m_passwords(passwords ? passwords : m_ownPasswords.get())
{
    // With record buffering, edits stay in this view until complete() commits them.
    store::Table &packrat = m_view->open(packratName, store::Buffering::Record);
    m_loadedServer = packrat.text(QStringLiteral("mailserver")).trimmed();
    m_loadedUser = packrat.text(QStringLiteral("musername")).trimmed();
    m_legacy = packrat.text(passwordField).trimmed();
    m_loadedPassword = m_legacy; // until protected storage has answered
    // With neither server nor user name there is nothing to look a password up by, so the form
    // counts as loaded and the keyring is not asked.
    m_loaded = m_loadedServer.isEmpty() && m_loadedUser.isEmpty();
}

// Defined here because the header only declares DataView, and destroying the unique_ptr needs the
// full type.
MailSettingsForm::~MailSettingsForm() = default;

QStringList MailSettingsForm::fields()
{
    return { QStringLiteral("mailserver"), QStringLiteral("msenderem"), QStringLiteral("msenderna"),
        QStringLiteral("musername") };
}

QString MailSettingsForm::value(const QString &field) const { return (*m_view)[packratName].text(field); }

void MailSettingsForm::setValue(const QString &field, const QString &text)
{
    store::Table &packrat = (*m_view)[packratName];
    // Compares with the cut text, so that writing back an unchanged value does not mark the record
    // as edited.
    if (packrat.text(field) != text.left(maxLength))
        packrat.setValue(field, text.left(maxLength));
}

PasswordTask *MailSettingsForm::loadLater(QObject *parent, std::function<void()> done)
{
    if (m_loaded) {
        if (done)
            done();
        return nullptr;
    }
    if (done)
        m_afterLoad.push_back(std::move(done));
    // The new `done` is already queued above and is called together with the earlier ones when the
    // running question is answered.
    if (m_loading && m_loading->isRunning())
        return m_loading; // one question to the keyring at a time: "Test Settings" waits for the first
    m_loading = m_passwords->readLater(
        m_loadedServer, m_loadedUser, parent, [this](const PasswordStore::Result &stored) {
            // password() may have read the store directly while this question was open; its
            // answer, and anything finished since, must not be overwritten by this one.
            if (!m_loaded)
                takeStored(stored);
            m_loaded = true;
            std::vector<std::function<void()>> waiting;
            // The list is emptied before the calls, because a callback may use the form again and
            // so add to m_afterLoad; each waiting callback is also called just once.
            waiting.swap(m_afterLoad);
            for (const std::function<void()> &then : waiting)
                then();
        });
    return m_pending = m_loading;
}

// Older data: the clear text is the password while protected storage holds none. One that is stored
// but cannot be read is no password at all, and is left as it is until a new one is typed.
void MailSettingsForm::takeStored(const PasswordStore::Result &stored)
{
    m_unreadable = stored.unreadable.sentence;
    m_loadedPassword = stored.ok ? stored.password : (m_unreadable.isEmpty() ? m_legacy : QString());
}

QString MailSettingsForm::password()
{
    if (!m_loaded) {
        // This read waits for the answer; call loadLater() first where the event loop should keep
        // running.
        takeStored(m_passwords->read(m_loadedServer, m_loadedUser));
        m_loaded = true;
    }
    return m_password.isEmpty() ? m_loadedPassword : m_password;
}

bool MailSettingsForm::inlinePages() const { return value(inlineField).trimmed() != u"f"; }

void MailSettingsForm::setInlinePages(bool on)
{
    // On is stored as empty text, which inlinePages() reads as on, the same as a record that never
    // had the field set.
    setValue(inlineField, on ? QString() : QStringLiteral("f"));
}

void MailSettingsForm::trustCertificate(const QByteArray &pin)
{
    store::Table &packrat = (*m_view)[packratName];
    // Written directly and not through setValue(), which would cut the list of pins to 60
    // characters.
    packrat.setValue(
        pinsField, TlsTrust::withPin(packrat.text(pinsField), value(QStringLiteral("mailserver")), pin));
}

QByteArray MailSettingsForm::trustedKey() const
{
    return TlsTrust::pinFor(value(pinsField), value(QStringLiteral("mailserver")));
}

PasswordTask *MailSettingsForm::pendingTask() const
{
    return m_pending && m_pending->isRunning() ? m_pending.data() : nullptr;
}

SmtpAccount MailSettingsForm::account()
{
    SmtpAccount account;
    account.server = value(QStringLiteral("mailserver")).trimmed();
    account.userName = value(QStringLiteral("musername")).trimmed();
    // Without a user name password() is not called, so the keyring is not asked for a login that
    // will not take place.
    account.password = account.userName.isEmpty() ? QString() : password();
    account.pinnedKey = trustedKey();
    account.inlinePages = inlinePages();
    account.connectTimeoutMs = 15000;
    return account;
}

// Decides what happens to the password. If it was loaded for user "ann" and the box now says
// "bob", moved is true and the effective password is planned for "bob", even when nothing was
// typed.
MailSettingsForm::PasswordPlan MailSettingsForm::plan()
{
    PasswordPlan plan;
    plan.server = value(QStringLiteral("mailserver")).trimmed();
    plan.user = value(QStringLiteral("musername")).trimmed();
    plan.moved = plan.server != m_loadedServer || plan.user != m_loadedUser;
    // Has to come before m_unreadable is tested below, since the read it may start is what sets
    // that text.
    const QString effective = password(); // also learns what is stored, to move or remove it
    // No user name means no login: no password is kept for it.
    plan.password = plan.user.isEmpty() ? QString() : effective;
    // Typing the stored password again is no change and causes no write by itself.
    const bool typed = !m_password.isEmpty() && m_password != m_loadedPassword;
    plan.needed = typed || plan.moved || (!m_legacy.isEmpty() && m_unreadable.isEmpty());
    return plan;
}

MailSettingsForm::Finished MailSettingsForm::complete(const PasswordPlan &plan, bool written, bool ok,
    bool fellBack, const store::Failure &problem, const QString &where)
{
    Finished finished;
    store::Table &packrat = (*m_view)[packratName];
    finished.passwordWritten = written && !plan.password.isEmpty();
    finished.ok = ok;
    finished.fellBack = fellBack;
    finished.problem = { problem.sentence.trimmed(), problem.file, problem.kind };
    finished.where = where;
    if (written && ok) {
        // The old entry goes only after the new one was stored, and before m_loadedServer and
        // m_loadedUser, which name it, are overwritten.
        if (plan.moved && !m_loadedPassword.isEmpty())
            m_passwords->removeLater(m_loadedServer, m_loadedUser, nullptr); // nobody waits for it
        if (!packrat.text(passwordField).isEmpty())
            packrat.setValue(passwordField, QString()); // never kept in clear once protected
        // From here the form is as if freshly loaded: a second finish without edits finds nothing
        // moved, typed or left in clear text. After a failed write all this is skipped, so the
        // next finish tries the password again.
        m_loadedServer = plan.server;
        m_loadedUser = plan.user;
        m_loadedPassword = plan.password;
        if (!plan.password.isEmpty() || plan.moved)
            m_unreadable.clear(); // a new password replaced the file that could not be read
        m_password.clear();
        m_legacy.clear();
    }
    // Runs even when the password could not be stored, so the plain fields are kept; a commit
    // failure then replaces the password's problem in the result.
    store::CommitResult stored = packrat.commit(true);
    if (!stored) {
        finished.ok = false;
        finished.problem = stored.failure;
    }
    return finished;
}

MailSettingsForm::Finished MailSettingsForm::finish()
{
    const PasswordPlan todo = plan();
    if (!todo.needed)
        return complete(todo, false, true, false, {}, {});
    PasswordStore::Result kept = m_passwords->write(todo.server, todo.user, todo.password);
    return complete(todo, true, kept.ok, kept.fellBack, kept.problem, kept.where);
}

PasswordTask *MailSettingsForm::finishLater(QObject *parent, std::function<void(const Finished &)> done)
{
    // Shared by both paths below. The plan is made when this runs, not when finishLater() is
    // called, so after a load it already knows the stored password.
    auto go = [this, parent, done]() -> PasswordTask * {
        const PasswordPlan todo = plan();
        if (!todo.needed) {
            done(complete(todo, false, true, false, {}, {}));
            return nullptr;
        }
        // The plan is copied into the callback, so complete() records the server, user and
        // password that were really written.
        return m_pending = m_passwords->writeLater(todo.server, todo.user, todo.password, parent,
                   [this, todo, done](const PasswordStore::Result &kept) {
                       done(complete(todo, true, kept.ok, kept.fellBack, kept.problem, kept.where));
                   });
    };
    if (m_loaded)
        return go();
    // The stored password must be known before it can be moved to changed settings.
    return loadLater(parent, [go] { go(); });
}

} // namespace mail
