#include "sendprogress.h"

#include "HeaderText.h"
#include "PlainLabel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace mail {

sendprogress::sendprogress(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("sendprogress"));
    setWindowTitle(sendprogress::tr("Sending Email"));
    setWindowModality(Qt::NonModal);
    m_status = shell::plainLabel(sendprogress::tr("Getting the pages ready"), this);
    m_status->setObjectName(QStringLiteral("status"));
    m_waiting = shell::plainLabel(QString(), this);
    m_waiting->setObjectName(QStringLiteral("waiting"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("bar"));
    m_bar->setAccessibleName(sendprogress::tr("Messages sent"));
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_status->setBuddy(m_bar);
    m_stop = new QPushButton(sendprogress::tr("Stop"), this);
    m_stop->setObjectName(QStringLiteral("stop"));
    m_stop->setDefault(true);
    connect(m_stop, &QPushButton::clicked, this, &sendprogress::requestStop);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_bar);
    layout->addWidget(m_waiting);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

QString sendprogress::sendingText(int number, int total, const QString &name, const QString &address)
{
    const QString who = HeaderText::stripLineBreaks(name.trimmed().isEmpty() ? address : name).trimmed();
    return sendprogress::tr("%1 of %2 \u2014 sending to %3").arg(number).arg(total).arg(who);
}

void sendprogress::setSending(int number, int total, const QString &name, const QString &address)
{
    // A message already under way may still report itself after Stop; its text must not replace
    // the "Stopping" line.
    if (m_stop->isEnabled())
        m_status->setText(sendingText(number, total, name, address));
}

void sendprogress::setProgress(int done, int total)
{
    // A total of 0 would give the range 0 to 0, which QProgressBar draws as an endless busy bar.
    m_bar->setRange(0, std::max(1, total));
    m_bar->setValue(done);
}

void sendprogress::setWaiting(const QString &text)
{
    m_waiting->setText(text.isEmpty() ? QString() : text.at(0).toUpper() + text.mid(1));
}

QString sendprogress::statusText() const { return m_status->text(); }

QString sendprogress::waitingText() const { return m_waiting->text(); }

void sendprogress::requestStop()
{
    if (!m_stop->isEnabled())
        return;
    m_stop->setEnabled(false);
    m_status->setText(sendprogress::tr("Stopping: no further message is sent."));
    emit stopRequested();
}

// The window goes when the run has ended; closing it before is a Stop.
void sendprogress::closeEvent(QCloseEvent *event)
{
    requestStop();
    // The window stays open even when close() is called from code; its owner has to hide or delete
    // it.
    event->ignore();
}

} // namespace mail
