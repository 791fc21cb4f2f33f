#pragma once

#include <QObject>

class QWidget;

namespace shell {

/// The keys of a modeless window, as a dialog has them: Escape closes the window as its close button
/// does (through close(), so its own closeEvent decides what is kept), and Enter presses its default
/// button. Only a key the focused control left over reaches the window: a list's cell editor, a
/// drop-down, a search box or a multi-line box keep theirs.
class WindowKeys : public QObject
{
    Q_OBJECT

public:
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowKeys(QWidget *window);
    bool pressDefaultButton();
    QWidget *m_window;
};

} // namespace shell
