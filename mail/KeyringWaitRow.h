#pragma once

#include <QWidget>

#include <functional>

class QTimer;

namespace mail {

class PasswordTask;

/// The row a window shows while it waits for the desktop's keyring: "Waiting for your desktop keyring…"
/// and "Cancel", which stops waiting. It stays hidden for the first moment (most keyrings answer at
/// once) and hides itself when the question is over. The window stays usable all along.
class KeyringWaitRow : public QWidget
{
    Q_OBJECT

public:
    /// `pending`: the keyring question now under way, null when there is none.
    KeyringWaitRow(std::function<PasswordTask *()> pending, QWidget *parent);

    /// Watches from now: shows after a moment while `pending` has a question running.
    void watch();

private:
    void check();

    std::function<PasswordTask *()> m_pending;
    QTimer *m_timer = nullptr;
    int m_ticks = 0;
};

} // namespace mail
