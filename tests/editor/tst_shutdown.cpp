// The program ended by the system (shutdown, log-off, kill, Ctrl+C): a real child process running the
// program's start-up with the editor, a headline typed and not yet stored, then a signal. What was typed
// is in the table, and the tables were closed cleanly (no -wal file is left beside them).
#include "Application.h"
#include "BoundLineEdit.h"
#include "DataView.h"
#include "LayoutPage.h"
#include "MainWindow.h"
#include "contactdetails.h"
#include "starter.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

const QString typedHeadline = QStringLiteral("Typed a moment before the end");

// The child: the program as it starts, with a headline typed into page 1 and left pending.
int runChild(int argc, char **argv)
{
    shell::Application app(argc, argv);
    return shell::starter(app, [](shell::MainWindow *window, std::shared_ptr<output::RenderContext> context) {
        auto *editor = static_cast<editor::contactdetails *>(
            editor::contactdetails::create(window, std::move(context)));
        QTimer::singleShot(0, editor, [editor] {
            editor::BoundLineEdit *headline = editor->page(0)->headline();
            headline->selectAll();
            headline->insert(typedHeadline);
            std::printf("ready\n");
            std::fflush(stdout);
        });
        return editor;
    });
}

} // namespace

class tst_shutdown : public QObject
{
    Q_OBJECT

private slots:
    void signalStoresWhatIsTypedAndClosesTheTables_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM (shutdown)") << int(SIGTERM);
        QTest::newRow("SIGHUP (terminal or session gone)") << int(SIGHUP);
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
    }

    void signalStoresWhatIsTypedAndClosesTheTables()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("sources"));
        QProcess child;
        child.setWorkingDirectory(root.filePath(QStringLiteral("bin")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--child") });
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("ready") && child.waitForReadyRead(20000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("ready"), child.readAllStandardError().constData());

        const QString data = root.filePath(QStringLiteral("data"));
        QVERIFY(QFile::exists(data + QStringLiteral("/newsletter.db")));
        QVERIFY(QFile::exists(data + QStringLiteral("/newsletter.db-wal"))); // open while the program runs
        ::kill(pid_t(child.processId()), signalNumber);
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        const QStringList left = QDir(data).entryList({ QStringLiteral("*-wal") }, QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
        store::DataView view(data);
        QCOMPARE(view.open(QStringLiteral("newsletter")).text(QStringLiteral("title1")), typedHeadline);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    tst_shutdown test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shutdown.moc"
