#include "MailSettingsForm.h"

#include "PasswordStore.h"

#include "DataView.h"

namespace mail {

namespace {
const QString packratName = QStringLiteral("packrat");
const QString passwordField = QStringLiteral("mpassword");
} // namespace

MailSettingsForm::MailSettingsForm(const QString &dataFolder, PasswordStore *passwords)
    : m_view(std::make_unique<store::DataView>(dataFolder))
    , m_ownPasswords(passwords ? nullptr : std::make_unique<PasswordStore>())
    , m_passwords(passwords ? passwords : m_ownPasswords.get())
{
    store::Table &packrat = m_view->open(packratName, store::Buffering::Record);
    m_loadedServer = packrat.text(QStringLiteral("mailserver")).trimmed();
    m_loadedUser = packrat.text(QStringLiteral("musername")).trimmed();
    m_legacy = packrat.text(passwordField).trimmed();
    PasswordStore::Result stored;
    if (!m_loadedServer.isEmpty() || !m_loadedUser.isEmpty())
        stored = m_passwords->read(m_loadedServer, m_loadedUser);
    // Older data: the clear text is the password while protected storage holds none.
    m_loadedPassword = stored.ok ? stored.password : m_legacy;
    m_password = m_loadedPassword;
}

MailSettingsForm::~MailSettingsForm() = default;

QStringList MailSettingsForm::fields()
{
    return {QStringLiteral("mailserver"), QStringLiteral("msenderem"), QStringLiteral("msenderna"),
            QStringLiteral("musername")};
}

QString MailSettingsForm::value(const QString &field) const
{
    return (*m_view)[packratName].text(field);
}

void MailSettingsForm::setValue(const QString &field, const QString &text)
{
    store::Table &packrat = (*m_view)[packratName];
    if (packrat.text(field) != text.left(maxLength))
        packrat.setValue(field, text.left(maxLength));
}

MailSettingsForm::Finished MailSettingsForm::finish()
{
    Finished finished;
    store::Table &packrat = (*m_view)[packratName];
    const QString server = packrat.text(QStringLiteral("mailserver")).trimmed();
    const QString user = packrat.text(QStringLiteral("musername")).trimmed();
    const bool moved = server != m_loadedServer || user != m_loadedUser;
    if (m_password != m_loadedPassword || moved || !m_legacy.isEmpty()) {
        PasswordStore::Result kept = m_passwords->write(server, user, m_password);
        finished.ok = kept.ok;
        finished.fellBack = kept.fellBack;
        finished.problem = kept.problem.trimmed();
        if (kept.ok) {
            if (moved && !m_loadedPassword.isEmpty())
                m_passwords->remove(m_loadedServer, m_loadedUser);
            if (!packrat.text(passwordField).isEmpty())
                packrat.setValue(passwordField, QString()); // never kept in clear once protected
            m_loadedServer = server;
            m_loadedUser = user;
            m_loadedPassword = m_password;
            m_legacy.clear();
        }
    }
    store::CommitResult stored = packrat.commit(true);
    if (!stored) {
        finished.ok = false;
        finished.problem = stored.error;
    }
    return finished;
}

} // namespace mail
