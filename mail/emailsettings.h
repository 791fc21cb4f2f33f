#pragma once

#include "MailJob.h"
#include "MailSettingsForm.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace mail {

class KeyringWaitRow;
class PasswordStore;

/// "Email Settings": the outgoing-mail server and the sender, in a private view of `packrat`. "OK" and
/// the title-bar close store the edits; the password goes to protected storage, never to the table.
/// The window never waits frozen for the keyring: while it thinks or asks the person, the window says
/// so and can stop waiting. "Test Settings" tries the settings without sending anything. "Provider:" fills
/// the server of a common provider (MailProviders) and shows its note on passwords for mail programs.
class emailsettings : public QWidget
{
    Q_OBJECT

public:
    /// Works in the given data folder. passwords: where the password is kept (tests pass their own); null
    /// for the user's own storage.
    explicit emailsettings(
        const QString &dataFolder, QWidget *parent = nullptr, PasswordStore *passwords = nullptr);
    ~emailsettings() override;

    QLineEdit *box(const QString &field) const; ///< mailserver, msenderem, msenderna, musername, mpassword

    /// How "Test Settings" connects; the window makes its own unless given one (window tests give a
    /// scripted one: their server's certificate, short time-outs).
    void setJobs(std::shared_ptr<MailJobs> jobs);

    /// Starts "Test Settings"; while one is on its way, stops it (the button then reads "Stop Test").
    void testSettings();
    bool isTesting() const { return m_testing; } ///< from the click until its answer is shown

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *addBox(
        QGridLayout *grid, int row, const QString &label, const QString &field, const QString &hint = {});
    QWidget *buildButtons();
    void buildProviderRow(QGridLayout *grid, int row);
    void followServer();
    void showAdvice();
    void showPasswordState();
    void tellAboutPassword(const MailSettingsForm::Finished &finished);
    void runTest();
    void testFinished(const MailJob::Result &result);
    void stopTest();
    void showTestIdle();

    std::shared_ptr<MailJobs> m_jobs; ///< before the form: it may hold the jobs' password store
    std::unique_ptr<MailSettingsForm> m_form;
    QLineEdit *m_password = nullptr;
    QLabel *m_passwordProblem = nullptr;
    QCheckBox *m_inline = nullptr;
    QComboBox *m_provider = nullptr;
    QLabel *m_advice = nullptr;
    bool m_followingServer = false;
    KeyringWaitRow *m_waiting = nullptr;
    QPushButton *m_test = nullptr;
    bool m_finishing = false;
    bool m_finished = false;
    bool m_testing = false;
    std::unique_ptr<MailJob> m_job; ///< the test on its way
};

} // namespace mail
