// Starting the program loads only what its first window shows: the face detector (OpenCV) and the HEIF
// decoder (libheif), some seventy libraries between them, are plugins loaded when a photograph first
// needs them; libcurl and libcrypto, with the TLS, Kerberos, LDAP and SSH libraries behind them, are
// opened when mail or an online address book first needs them. A real child process runs the program's
// start-up with the editor and reports which of those libraries are mapped when the window is first
// shown, then again after a face search and a mail server's certificate read.
#include "Application.h"
#include "FaceFinder.h"
#include "MainWindow.h"
#include "TlsTrust.h"
#include "contactdetails.h"
#include "starter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <curl/curl.h>

namespace {

// Which of the heavy libraries this process has mapped, as "opencv=0 heif=0 curl=0 crypto=0".
QByteArray mapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    const QByteArray all = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    return "opencv=" + QByteArray::number(all.contains("libopencv_")) + " heif="
        + QByteArray::number(all.contains("libheif")) + " curl=" + QByteArray::number(all.contains("libcurl"))
        + " crypto=" + QByteArray::number(all.contains("libcrypto") || all.contains("libgnutls"));
}

int runChild(int argc, char **argv)
{
    shell::Application app(argc, argv);
    return shell::starter(app, [](shell::MainWindow *window, std::shared_ptr<output::RenderContext> context) {
        auto *editor = editor::contactdetails::create(window, std::move(context));
        QTimer::singleShot(0, editor, [] {
            std::printf("shown: %s\n", mapped().constData());
            output::FaceFinder::faces(QImage(64, 64, QImage::Format_RGB32));
            curl_easy_cleanup(curl_easy_init());
            mail::TlsTrust::fromPem(QByteArray("-----BEGIN CERTIFICATE-----\n"));
            std::printf("searched: %s\n", mapped().constData());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return editor;
    });
}

} // namespace

class tst_startlibraries : public QObject
{
    Q_OBJECT

private slots:
    void theFirstWindowLoadsNeitherTheFaceDetectorNorTheHeifDecoder()
    {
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
        QVERIFY(child.waitForFinished(60000));
        const QByteArray said = child.readAllStandardOutput();
        QVERIFY2(said.contains("shown: opencv=0 heif=0 curl=0 crypto=0"), said.constData());
        // Each is there when it is needed (so the first line says something).
        QVERIFY2(said.contains("searched: opencv=1"), said.constData());
        QVERIFY2(said.contains("curl=1 crypto=1"), said.constData());
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    tst_startlibraries test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startlibraries.moc"
