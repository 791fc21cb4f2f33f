// fendry-render names an option given out of its range, with the range, before anything is read.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the fendry-render program as a child process once for each data row, with one unusable
// option at a time, and judges it by its exit code, its error output and the absence of a page
// image.
class tst_RenderTool : public QObject
{
    Q_OBJECT

private slots:
    void optionsOutOfRange_data();
    void optionsOutOfRange();
};

void tst_RenderTool::optionsOutOfRange_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("said");
    QTest::newRow("dpi 100000") << QStringList { "--dpi", "100000" } << QStringLiteral("--dpi");
    QTest::newRow("dpi 0") << QStringList { "--dpi", "0" } << QStringLiteral("--dpi");
    QTest::newRow("dpi as text") << QStringList { "--dpi", "high" } << QStringLiteral("--dpi");
    QTest::newRow("page 0") << QStringList { "--page", "0" } << QStringLiteral("--page");
    QTest::newRow("page beyond the report") << QStringList { "--page", "9" } << QStringLiteral("--page");
    QTest::newRow("unknown colour") << QStringList { "--colour", "mauve" } << QStringLiteral("--colour");
}

void tst_RenderTool::optionsOutOfRange()
{
    QFETCH(QStringList, options);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QProcess tool;
    // The data folder is only named here, not created, and the row's option comes last, after the
    // arguments shared by every row.
    tool.start(QStringLiteral(FENDRY_RENDER),
        QStringList { QStringLiteral("style7"), folder.filePath(QStringLiteral("data")),
            folder.filePath(QStringLiteral("page.png")), QStringLiteral("--working"),
            QStringLiteral(FENDRY_SOURCE_DIR) }
            + options);
    // A program that could not be started fails here too, as does one still running after two
    // minutes.
    QVERIFY(tool.waitForFinished(120000));
    const QString error = QString::fromUtf8(tool.readAllStandardError());
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY2(error.contains(said), qPrintable(error));
    // Page 9 has to be refused as a value of --page, not by a message that the report has no such
    // page.
    QVERIFY2(!error.contains(QStringLiteral("has no page")), qPrintable(error));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("page.png"))));
}

QTEST_GUILESS_MAIN(tst_RenderTool)
#include "tst_rendertool.moc"
