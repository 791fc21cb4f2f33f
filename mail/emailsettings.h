#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;
class QGridLayout;

namespace mail {

class MailSettingsForm;
class PasswordStore;

/// "Email Settings": the outgoing-mail server and the sender, in a private view of `packrat`. "OK" and
/// the title-bar close store the edits; the password goes to protected storage, never to the table.
class emailsettings : public QWidget
{
    Q_OBJECT

public:
    /// passwords: where the password is kept (tests pass their own); null for the user's own storage.
    explicit emailsettings(QWidget *parent = nullptr, PasswordStore *passwords = nullptr);
    ~emailsettings() override;

    QLineEdit *box(const QString &field) const; ///< mailserver, msenderem, msenderna, musername, mpassword

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *addBox(QGridLayout *grid, int row, const QString &label, const QString &field,
                      const QString &hint = {});
    void tellAboutPassword(bool ok, bool fellBack, const QString &problem);

    std::unique_ptr<MailSettingsForm> m_form;
    bool m_finished = false;
};

} // namespace mail
