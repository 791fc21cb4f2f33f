// The baseline of start_ratio: the smallest Qt Widgets program that shows a window, saying "shown" as
// soon as the window has been shown and the event loop has run once.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    window.show();
    QTimer::singleShot(0, &window, [] {
        std::puts("shown");
        std::fflush(stdout);
    });
    return app.exec();
}
