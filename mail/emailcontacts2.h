#pragma once

#include "DesignSettings.h"
#include "MailJob.h"
#include "SendResult.h"
#include "sendprogress.h"
#include "sendresults.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace output {
class RenderContext;
}

namespace store {
class DataView;
}

namespace contacts {
class ContactChoiceModel;
class ContactChoiceView;
} // namespace contacts

namespace mail {

class KeyringWaitRow;
class ResumeBar;
class SendPlanner;

/// "Email Newsletter": ticks contacts and sends each the newsletter page made for them, or previews the
/// pages. Works in the editor's data view and keeps its own copies of the design settings.
class emailcontacts2 : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString whichpage MEMBER m_whichpage)
    Q_PROPERTY(QString extraimages MEMBER m_extraimages)
    Q_PROPERTY(QString swhatbackcolor MEMBER m_swhatbackcolor)
    Q_PROPERTY(QString tborder MEMBER m_tborder)
    Q_PROPERTY(QString subject READ subject)
    Q_PROPERTY(QString body READ body)
    Q_PROPERTY(QString emailto MEMBER m_emailto)

public:
    /// The design settings are copied: the window keeps its own. The pages are made through the context.
    emailcontacts2(store::DataView &editorView, const output::DesignSettings &design,
        std::shared_ptr<output::RenderContext> context, QWidget *parent = nullptr);
    ~emailcontacts2() override;

    QString subject() const;
    QString body() const;
    contacts::ContactChoiceView *list() const { return m_list; }

    /// Where the password is kept and how the jobs connect; the window makes its own (the person's own
    /// storage) unless given one. Window tests give a scripted one.
    void setJobs(std::shared_ptr<MailJobs> jobs);

    void sendEmails();
    void sendTest(); ///< the first ticked contact's message to the sender's own address
    void preview();
    void configureSettings();
    /// The offers of the resume bar: the last run's contacts not sent yet, or those that failed.
    void resumeNotSent();
    void resumeFailed();

    bool isSending() const;
    bool isTesting() const; ///< a "Send Test" is on its way
    /// The mail password is being asked of the keyring for a send, a test or a resumed run; the window
    /// takes input meanwhile and its waiting row can stop it (then nothing is sent).
    bool isWaitingForKeyring() const;
    sendprogress *progressWindow() const { return m_progress; }
    sendresults *resultsWindow() const { return m_results; }
    const SendOutcome &lastOutcome() const { return m_outcome; }
    QString resumeText() const; ///< what the bar says about the last run; empty when it is hidden

signals:
    void runFinished(); ///< a run has ended and its results window is open

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildList();
    QWidget *buildTexts();
    QWidget *buildButtons();
    bool busy() const { return m_busy || m_job; } ///< a preview or a job is running
    void startJob(std::unique_ptr<MailJob> job);
    void showProgress();
    void jobEnded(const MailJob::Result &result);
    void runEnded(const SendOutcome &outcome);
    void setRunning(bool running);
    void tickOnly(const QList<qint64> &recnos);
    void resume(const QList<SendState> &states);
    QPushButton *addButton(QWidget *parent, const QString &text, const QString &name);
    SendPlanner makePlanner();
    void openContact(qint64 recno);

    store::DataView &m_view;
    std::shared_ptr<output::RenderContext> m_context;
    QString m_whichpage;
    QString m_extraimages;
    QString m_swhatbackcolor;
    QString m_tborder;
    QString m_emailto;
    contacts::ContactChoiceModel *m_model = nullptr;
    contacts::ContactChoiceView *m_list = nullptr;
    QLineEdit *m_subject = nullptr;
    QPlainTextEdit *m_body = nullptr;
    bool m_busy = false; ///< a preview is running inside a button's handler
    std::shared_ptr<MailJobs> m_jobs;
    std::unique_ptr<MailJob> m_job; ///< the send, test or resume on its way (at most one)
    KeyringWaitRow *m_waiting = nullptr;
    QPointer<sendprogress> m_progress;
    QPointer<sendresults> m_results;
    SendOutcome m_outcome;
    ResumeBar *m_resumeBar = nullptr;
    QList<QWidget *> m_runControls; ///< disabled while a run goes on
    QPushButton *m_testButton = nullptr;
};

} // namespace mail
