/*
 * Keeps a map of named benchmark groups that Registrar objects fill before main() starts, then
 * runs the groups named on the command line, or all of them without arguments, in name order.
 */
#include "Bench.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <map>
#include <string>

namespace bench {

// A local static is built at first use, so registrars in other source files can add to it during
// start-up in whatever order they run.
static std::map<std::string, std::function<void()>> &groups()
{
    static std::map<std::string, std::function<void()>> all;
    return all;
}

Registrar::Registrar(const char *group, std::function<void()> run) { groups()[group] = std::move(run); }

void report(const QString &name, double value)
{
    std::printf("%s: %.3f\n", qPrintable(name), value);
    std::fflush(stdout);
}

double rssMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

} // namespace bench

int main(int argc, char **argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList wanted = app.arguments().mid(1);
    for (auto &[name, run] : bench::groups()) {
        if (wanted.isEmpty() || wanted.contains(QString::fromStdString(name)))
            run();
    }
    return 0;
}
