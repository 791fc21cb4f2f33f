#include "../fuzz/FuzzReaders.h"

#include <QDir>
#include <QtTest>

// Every input the fuzz targets of the readers once failed on, read again the way the target reads it:
// each must come back without a crash, a hang or a sanitizer report (the ASan build runs this too).
class tst_FuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void keptInputsReadCleanly_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("file");
        for (const QString &reader : { QStringLiteral("vcard"), QStringLiteral("csv") }) {
            const QDir folder(QStringLiteral(FENDRY_SOURCE_DIR "/tests/fuzz/regressions/") + reader);
            for (const QString &name : folder.entryList(QDir::Files))
                QTest::newRow(qPrintable(reader + QLatin1Char('/') + name))
                    << reader << folder.filePath(name);
        }
    }
    void keptInputsReadCleanly()
    {
        QFETCH(QString, reader);
        QFETCH(QString, file);
        QFile input(file);
        QVERIFY(input.open(QIODevice::ReadOnly));
        const QByteArray data = input.readAll();
        if (reader == QLatin1String("vcard"))
            fuzz::readVCard(data);
        else
            fuzz::readCsv(data);
    }
};

QTEST_GUILESS_MAIN(tst_FuzzRegressions)
#include "tst_fuzzregressions.moc"
