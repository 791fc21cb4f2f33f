// Pages rendered on several threads at once, as the e-mail run does: one shared render context, each
// thread with its own painter and image, every page exactly as when rendered alone.

#include "PageDocument.h"
#include "Personalisation.h"
#include "RenderContext.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportFixture.h"
#include "TestFolders.h"
#include "TestRender.h"

#include <QFontDatabase>
#include <QTest>
#include <QThread>

#include <thread>
#include <vector>

class tst_RenderThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!QFontDatabase::families().isEmpty()); }
    void workersMatchOneByOne();
};

void tst_RenderThreads::workersMatchOneByOne()
{
    TestFolders folders;
    store::ensureDataFolder(folders.data());
    store::DataView view(folders.data());
    fixture::fillNewsletter(view, folders.root() + QStringLiteral("/pictures"), QSize(1200, 800));
    fixture::addContacts(view, 6, folders.root() + QStringLiteral("/faces"));
    output::buildScratch(view, QStringLiteral("tcontacts"), fixture::longMainText(), true);
    view.select(QStringLiteral("tcontacts"));
    const output::ReportData data = output::gatherReportData(view, QStringLiteral("green"));
    QCOMPARE(data.records.size(), 6);

    // Alone, in a context of its own, each contact's page in turn.
    QList<QImage> alone;
    {
        auto context = testContext();
        for (int page = 1; page <= 6; ++page) {
            const auto document
                = output::buildReport(QStringLiteral("themestyle1a"), data, context, page, page);
            alone << output::renderPage(*document, 0, 100);
        }
    }

    // Four workers sharing one fresh context, each building and painting pages of its own, built for
    // the resolution they are painted at as the e-mail run builds them (decodes start while building).
    auto shared = testContext();
    output::ReportData forWorkers = data;
    forWorkers.paintDpi = 100;
    QList<QImage> together(6);
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        workers.emplace_back([&, worker] {
            for (int page = 1 + worker % 2; page <= 6; page += 2) {
                const auto document
                    = output::buildReport(QStringLiteral("themestyle1a"), forWorkers, shared, page, page);
                const QImage image = output::renderPage(*document, 0, 100);
                if (worker < 2)
                    together[page - 1] = image;
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    for (int page = 0; page < 6; ++page) {
        QVERIFY(!alone[page].isNull());
        QCOMPARE(together[page], alone[page]);
    }
    QVERIFY(alone[0] != alone[1]); // personalised: each contact's greeting
    // Each picture was decoded once for all four threads: four photographs and seven border pictures.
    QCOMPARE(shared->pictures().decodeCount(), 4 + 7);
}

QTEST_MAIN(tst_RenderThreads)
#include "tst_renderthreads.moc"
