// The report engine's messages when a file goes wrong: each names the file, what happened and what to
// do, never a bare "Unknown error." or a "damaged: no error occurred.".

#include "DataFolder.h"
#include "DataView.h"
#include "PageDocument.h"
#include "ReportEngine.h"
#include "StoreError.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

class tst_ReportFaults : public QObject
{
    Q_OBJECT

private slots:
    void aPageThatCannotBeWrittenSaysWhy()
    {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here to stand for a full disk");
        TestFolders folders;
        store::ensureDataFolder(folders.data());
        store::DataView view(folders.data());
        view.open(QStringLiteral("newsletter"));
        const auto document = output::runReport(view, QStringLiteral("style7"), QStringLiteral("blue"));
        QString error;
        QVERIFY(!output::writeJpeg(*document, 0, QStringLiteral("/dev/full"), 72, 80, &error));
        QVERIFY2(error.contains(QStringLiteral("/dev/full")), qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("Unknown error")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("full")) && error.contains(QStringLiteral("try again")), qPrintable(error));
    }

    void aLayoutFileThatIsNoLayoutSaysSo_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("a list, not a layout") << QByteArray("[1, 2, 3]");
        QTest::newRow("broken text") << QByteArray("{\"elements\": [");
    }
    void aLayoutFileThatIsNoLayoutSaysSo()
    {
        QFETCH(QByteArray, content);
        TestFolders folders;
        store::ensureDataFolder(folders.data());
        QFile::remove(folders.working() + QStringLiteral("/reports"));
        QDir(folders.working()).mkpath(QStringLiteral("reports"));
        const QString path = folders.working() + QStringLiteral("/reports/style5.json");
        QFile own(path);
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write(content);
        own.close();
        store::DataView view(folders.data());
        view.open(QStringLiteral("newsletter"));
        try {
            output::runReport(view, QStringLiteral("style5"), QString());
            QFAIL("a file that is no layout was used");
        } catch (const store::StoreError &error) {
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)), qPrintable(error.message()));
            QVERIFY2(!error.message().contains(QStringLiteral("no error occurred")), qPrintable(error.message()));
            QVERIFY2(error.message().contains(QStringLiteral("reinstall")), qPrintable(error.message()));
        }
    }
};

QTEST_MAIN(tst_ReportFaults)

#include "tst_reportfaults.moc"
