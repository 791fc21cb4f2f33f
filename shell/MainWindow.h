#pragma once

#include <QMainWindow>

namespace shell {

/// The application frame: menu bar and the editor as central widget. Closing it from outside ends the
/// program at once (without the farewell notice); endingRun() lets the editor store what is pending first.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

signals:
    /// Emitted once before the run ends, by "Exit" or by the close box.
    void endingRun();

protected:
    void closeEvent(QCloseEvent *event) override;

public:
    void announceEnd(); ///< emits endingRun() the first time only
    bool closedFromOutside() const { return m_outside; }

private:
    bool m_ended = false;
    bool m_outside = false;
};

} // namespace shell
