/*
 * Polls a callback every 150 ms to decide whether the waiting row is visible. watch() starts the
 * polling, and check() ends it by itself once the callback returns null. The row holds no task
 * pointer between calls but asks for the current one each time, so it cannot act on one that is
 * already over.
 */
#include "KeyringWaitRow.h"

#include "PasswordTask.h"

#include "PlainLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace mail {

KeyringWaitRow::KeyringWaitRow(std::function<PasswordTask *()> pending, QWidget *parent)
    : QWidget(parent)
    , m_pending(std::move(pending))
{
    setObjectName(QStringLiteral("waiting"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(shell::plainLabel(KeyringWaitRow::tr("Waiting for your desktop keyring\u2026"), this), 1);
    auto *cancel = new QPushButton(KeyringWaitRow::tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelwaiting"));
    cancel->setAccessibleName(KeyringWaitRow::tr("Stop waiting for the keyring"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (PasswordTask *task = m_pending())
            task->cancel();
    });
    row->addWidget(cancel);
    m_timer = new QTimer(this);
    m_timer->setInterval(150);
    connect(m_timer, &QTimer::timeout, this, &KeyringWaitRow::check);
    hide();
}

void KeyringWaitRow::watch()
{
    m_ticks = 0;
    check();
}

void KeyringWaitRow::check()
{
    if (!m_pending()) {
        m_timer->stop();
        m_ticks = 0;
        hide();
        return;
    }
    // Starting a running QTimer would begin its interval again, hence the test.
    if (!m_timer->isActive())
        m_timer->start();
    // The call from watch() counts as one, so the row first shows on the next timer tick.
    if (++m_ticks >= 2)
        show();
}

} // namespace mail
