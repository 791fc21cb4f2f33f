#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

namespace mail {

/// The offers over the e-mail window's list when the last run did not reach everyone (after a Stop, a
/// crash, a kill or a power cut, or failures): what it left undone, "Send to the N not sent", "Send
/// again to the N that failed" and "Forget it". Hidden when there is nothing to offer.
class ResumeBar : public QFrame
{
    Q_OBJECT

public:
    ResumeBar(const QString &dataFolder, QWidget *parent);

    void refresh(); ///< reads the outbox's last run again
    qint64 runId() const { return m_run; } ///< the run offered; 0 when none is
    QString text() const; ///< what the bar says; empty when it is hidden

signals:
    void resumeNotSent();
    void resumeFailed();

private:
    QPushButton *addButton(const QString &text, const QString &name);

    QString m_dataFolder;
    qint64 m_run = 0;
    QLabel *m_label = nullptr;
    QPushButton *m_notSent = nullptr;
    QPushButton *m_failed = nullptr;
};

} // namespace mail
