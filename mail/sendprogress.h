#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace mail {

/// "Sending Email": what the run is doing ("12 of 200 — sending to Élodie Roux", or why it waits), a bar
/// and Stop. Closing it asks the run to stop, as Stop does.
class sendprogress : public QWidget
{
    Q_OBJECT

public:
    explicit sendprogress(QWidget *parent = nullptr);

    void setSending(int number, int total, const QString &name, const QString &address);
    void setProgress(int done, int total);
    void setWaiting(const QString &text); ///< empty: the wait is over
    QString statusText() const;
    QString waitingText() const;

    /// "12 of 200 — sending to Élodie Roux" (the address when there is no name; one line always).
    static QString sendingText(int number, int total, const QString &name, const QString &address);

signals:
    void stopRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void requestStop();

    QLabel *m_status = nullptr;
    QLabel *m_waiting = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_stop = nullptr;
};

} // namespace mail
