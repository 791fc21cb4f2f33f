#include "ContactImport.h"
#include "ContactsFixture.h"
#include "ImportPhotos.h"
#include "RowWriter.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

// An import of 10,000 cards with photos in a child process, killed with SIGKILL at random points: the
// book holds either none or all of each import, and once the next import has started (or the contact
// book has opened) no photo file is left that no contact names.
class tst_ImportKill : public QObject
{
    Q_OBJECT

    static QByteArray cards(int count)
    {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        const QByteArray photo = jpeg.toBase64();
        QByteArray all;
        for (int i = 0; i < count; ++i)
            all += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Same;Name;;;\r\nEMAIL:c" + QByteArray::number(i)
                + "@example.org\r\nPHOTO;ENCODING=b;TYPE=JPEG:" + photo + "\r\nEND:VCARD\r\n";
        return all;
    }

    // Read in one statement: 50,000 contacts through a data view would take longer than the imports.
    static QStringList column(const ContactsFixture &fixture, const QString &field)
    {
        store::RowWriter reader(fixture.data(), QStringLiteral("contacts"), 5);
        QStringList values;
        for (const QVariant &v : reader.column(field))
            values << v.toString();
        return values;
    }

    static QStringList photoFiles(const QString &data)
    {
        return QDir(contacts::ContactImport::photoFolder(data)).entryList(QDir::Files);
    }

private slots:
    void killedImportsLeaveAllOrNothing()
    {
        constexpr int count = 10000;
        ContactsFixture fixture;
        const QString file = fixture.root() + QStringLiteral("/cards.vcf");
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(cards(count));
        }
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random seed %u", seed);
        QRandomGenerator random(seed);
        qsizetype stored = 0;
        for (int round = 0; round < 5; ++round) {
            QProcess driver;
            driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            driver.start(QStringLiteral(IMPORT_DRIVER), { fixture.data(), file });
            QVERIFY(driver.waitForStarted());
            const bool last = round == 4;
            const bool finished = driver.waitForFinished(last ? 240000 : int(random.bounded(50, 3000)));
            if (!finished && !last) {
                driver.kill(); // SIGKILL: no chance to tidy up
                QVERIFY(driver.waitForFinished(10000));
                qInfo("killed in round %d", round);
            } else {
                QVERIFY(finished);
                QCOMPARE(driver.exitCode(), 0);
            }
            // A run killed after its commit holds all of its import, one killed before holds none of it.
            const qsizetype now = column(fixture, QStringLiteral("email")).size();
            QVERIFY2(now == stored || now == stored + count,
                qPrintable(QStringLiteral("%1 contacts after %2").arg(now).arg(stored)));
            if (finished)
                QCOMPARE(now, stored + count);
            stored = now;
            contacts::ContactImport::removeUnfinishedPhotos(fixture.data(), 5);
            const QStringList named = column(fixture, QStringLiteral("cimage"));
            QCOMPARE(photoFiles(fixture.data()).size(), named.size());
            for (const QString &photo : named)
                QVERIFY2(QFileInfo::exists(photo), qPrintable(photo));
        }
        QVERIFY(!contacts::ImportPhotos::hasUnfinished(fixture.data()));
    }
};

QTEST_GUILESS_MAIN(tst_ImportKill)
#include "tst_importkill.moc"
