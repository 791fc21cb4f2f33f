#include "MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace shell {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainwindow"));
}

void MainWindow::announceEnd()
{
    if (m_ended)
        return;
    m_ended = true;
    emit endingRun();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closed from outside: store what is pending, then end at once, without the farewell notice.
    m_outside = true;
    announceEnd();
    event->accept();
    QCoreApplication::exit(0);
}

} // namespace shell
