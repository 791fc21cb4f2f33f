#pragma once

#include <QWidget>

#include <memory>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QThread;
class QTimer;

namespace mail {

class KeyringWaitRow;
class MailSettingsForm;
class PasswordStore;
struct ServerCheckOutcome;

/// "Email Settings": the outgoing-mail server and the sender, in a private view of `packrat`. "OK" and
/// the title-bar close store the edits; the password goes to protected storage, never to the table.
/// The window never waits frozen for the keyring: while it thinks or asks the person, the window says
/// so and can stop waiting. "Test Settings" tries the settings without sending anything.
class emailsettings : public QWidget
{
    Q_OBJECT

public:
    /// passwords: where the password is kept (tests pass their own); null for the user's own storage.
    explicit emailsettings(QWidget *parent = nullptr, PasswordStore *passwords = nullptr);
    ~emailsettings() override;

    QLineEdit *box(const QString &field) const; ///< mailserver, msenderem, msenderna, musername, mpassword

    /// Lets tests give "Test Settings" their server's certificate authority and short time-outs.
    void setTestCaFile(const QString &caFile) { m_testCaFile = caFile; }

    /// Starts "Test Settings"; while one is on its way, stops it (the button then reads "Stop Test").
    void testSettings();
    bool isTesting() const { return m_testing; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *addBox(
        QGridLayout *grid, int row, const QString &label, const QString &field, const QString &hint = {});
    QWidget *buildButtons();
    void showPasswordState();
    void tellAboutPassword(
        bool ok, bool fellBack, bool written, const QString &problem, const QString &where);
    void runTest();
    void testFinished(const ServerCheckOutcome &outcome);
    void stopTest();
    void showTestIdle();

    std::unique_ptr<MailSettingsForm> m_form;
    QLineEdit *m_password = nullptr;
    QLabel *m_passwordProblem = nullptr;
    QCheckBox *m_inline = nullptr;
    KeyringWaitRow *m_waiting = nullptr;
    QPushButton *m_test = nullptr;
    QString m_testCaFile;
    bool m_finishing = false;
    bool m_finished = false;
    bool m_testing = false;
    std::shared_ptr<ServerCheckOutcome> m_check; ///< the test on its way, shared with its thread
    QThread *m_checkThread = nullptr;
};

} // namespace mail
