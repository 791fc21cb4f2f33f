// start_ratio: from starting the program to its first window shown, against a minimal Qt Widgets program
// showing a window, both started as child processes (offscreen) and timed until each says its
// window is shown, median of 10 runs each after one warm-up run. The program starts beside a working folder
// with the layouts, pictures and clip art it is installed with, so its first window is the one a family
// sees, and on a data folder of its own, made by the warm-up run.

#include "Bench.h"
#include "TestFolders.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <vector>

namespace {

constexpr int runs = 10;

double startMs(const QString &program, const QString &folder)
{
    QProcess child;
    child.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    child.start(program, {});
    if (!child.waitForStarted())
        return -1;
    QByteArray said;
    while (!said.contains("shown") && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    const double ms = timer.nsecsElapsed() / 1e6;
    child.kill(); // what comes after the first window is not timed
    child.waitForFinished();
    return said.contains("shown") ? ms : -1;
}

double medianStartMs(const QString &program, const QString &folder)
{
    startMs(program, folder);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(startMs(program, folder));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void run()
{
    const TestFolders root;
    const QString folder = root.folders().launch();
    const QString bench = QStringLiteral(FENDRY_BINARY_DIR "/bench/");
    const double program = medianStartMs(bench + QStringLiteral("bench-start-program"), folder);
    const double minimal = medianStartMs(bench + QStringLiteral("bench-start-minimal"), folder);
    bench::report(QStringLiteral("start_ms"), program);
    bench::report(QStringLiteral("start_minimal_ms"), minimal);
    bench::report(QStringLiteral("start_ratio"), program / minimal);
}

bench::Registrar registrar("start", run);

} // namespace
