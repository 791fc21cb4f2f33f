/*
 * Collects benchmark groups and runs them, each in a child process. Registrar objects fill a
 * shared map during static initialisation, before main looks anything up in it. Started normally,
 * the program launches itself once per chosen group with "--only" and the group's name, and that
 * child calls the registered function. The helpers here print figures, read memory use and build a
 * folded photograph.
 */
#include "Bench.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <map>
#include <string>

namespace bench {

static std::map<std::string, std::function<void()>> &groups()
{
    // A function-local static is built on first use, so registrars in other source files can add
    // to it whatever order their files are initialised in.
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
        // The value follows the label in kB: "VmRSS: 204800 kB" yields 200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

QByteArray foldedCardPhoto()
{
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    const QByteArray photo = jpeg.toBase64();
    QByteArray folded;
    // Continuation lines start with a space, so they hold 75 characters against 74 on the first;
    // 200 characters split into 74, 74 and 52.
    for (int at = 0; at < photo.size(); at += 74)
        folded += (at == 0 ? "" : "\r\n ") + photo.mid(at, 74);
    return folded;
}

} // namespace bench

namespace {

// Each group runs in a process of its own, so that its memory figures are its own and not what the
// groups before it left behind. "--only GROUP" is that child; without it the parent starts one child per
// group asked for (all when none is named), passing their lines through in order.
int runGroupsInChildren(const QStringList &wanted, const QString &self)
{
    int failed = 0;
    // The map is sorted, so groups run in name order, not in the order of the arguments.
    for (auto &[name, run] : bench::groups()) {
        const QString group = QString::fromStdString(name);
        if (!wanted.isEmpty() && !wanted.contains(group))
            continue;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(self, { QStringLiteral("--only"), group });
        // The -1 lifts QProcess's default 30-second limit, which a long group could exceed.
        if (!child.waitForStarted() || !child.waitForFinished(-1)
            || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::fprintf(stderr, "fendry-bench: the %s group did not finish\n", name.c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before any application object exists, because Qt picks its platform plugin then; the
    // children inherit it.
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStringList wanted;
    for (int i = 1; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    if (wanted.size() == 2 && wanted.front() == QLatin1String("--only")) {
        QApplication app(argc, argv);
        auto group = bench::groups().find(wanted.back().toStdString());
        if (group == bench::groups().end())
            return 2;
        group->second();
        return 0;
    }
    QCoreApplication app(argc, argv);
    return runGroupsInChildren(wanted, QCoreApplication::applicationFilePath());
}
