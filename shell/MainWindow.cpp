#include "MainWindow.h"

#include "Asker.h"
#include "StoreError.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace shell {

namespace {
const QString geometryKey = QStringLiteral("mainwindow/geometry");
constexpr QSize designed(1280, 800);
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainwindow"));
}

bool MainWindow::storePending(OnFailure onFailure)
{
    return storePending([onFailure] { return onFailure; });
}

bool MainWindow::storePending(const std::function<OnFailure()> &whenFailed)
{
    if (!m_store)
        return true;
    QString why;
    try {
        if (m_store())
            return true;
    } catch (const store::StoreError &error) {
        why = error.message();
    }
    qWarning().noquote() << "The newsletter could not be stored at the end of the run:" << why;
    if (whenFailed() == OnFailure::Quit)
        return true;
    QString text
        = QCoreApplication::translate("shell", "What you typed in the newsletter could not be stored.");
    if (!why.isEmpty())
        text += QStringLiteral("\n\n") + why;
    text += QCoreApplication::translate("shell",
        "\n\nThe disk may be full or the data folder may not be writable. Choose No to go back "
        "to the newsletter, make room, and choose Exit again; choose Yes to quit without "
        "storing it.\n\nQuit without storing?");
    const auto answer = ask::asker().message(QStringLiteral("Fendry Photo Newsletter Creator"), text,
        ask::Asker::Buttons::YesNo, ask::Asker::Icon::Exclamation, ask::Asker::Button::No);
    return answer == ask::Asker::Button::Yes;
}

bool MainWindow::announceEnd(OnFailure onFailure)
{
    if (m_ended)
        return true;
    if (!storePending(onFailure))
        return false;
    // Set before the signal goes out, so a slot that closes the window does not start storing
    // again.
    m_ended = true;
    savePlacement();
    emit endingRun();
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closed from outside: store what is pending, then end at once, without the farewell notice.
    if (!m_ended && !announceEnd()) {
        event->ignore();
        return;
    }
    m_outside = true;
    event->accept();
    QCoreApplication::exit(0);
}

// The frame's title bar and borders come on top of the window's own size.
QRect MainWindow::placement(const QRect &available, const QRect &remembered)
{
    const QSize frame(12, 40);
    if (remembered.isValid() && available.contains(QRect(remembered.topLeft(), remembered.size() + frame)))
        return remembered;
    QSize size = remembered.isValid() ? remembered.size() : designed;
    // On an available area of 1024 by 768 the designed size shrinks to 1012 by 728. On 1920 by
    // 1080 it stays 1280 by 800, leaving room of 628 by 240 and an offset of 314 and 120.
    size = size.boundedTo(available.size() - frame);
    const QSize room = available.size() - size - frame;
    return QRect(available.topLeft() + QPoint(room.width() / 2, room.height() / 2), size);
}

void MainWindow::restorePlacement()
{
    // The screen the window was last on, while it is still there; the primary one otherwise.
    const QRect remembered = QSettings().value(geometryKey).toRect();
    QScreen *screen = remembered.isValid() ? QGuiApplication::screenAt(remembered.center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), designed);
    const QRect place = placement(available, remembered);
    resize(place.size());
    // A Wayland compositor places every window itself: only the size is the program's to give.
    if (!placesItsOwnWindows())
        return;
    move(place.topLeft());
}

void MainWindow::savePlacement() const
{
    if (!isVisible() || isMinimized() || isMaximized())
        return;
    QRect place(pos(), size());
    if (!placesItsOwnWindows()) {
        // The compositor never tells where it put the window: a place remembered from an X11 session stays.
        const QRect before = QSettings().value(geometryKey).toRect();
        place = QRect(before.isValid() ? before.topLeft() : QPoint(), size());
    }
    QSettings().setValue(geometryKey, place);
}

bool MainWindow::placesItsOwnWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace shell
