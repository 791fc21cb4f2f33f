// The connection registry is confined to its thread: a data view made on another thread opens the same
// table file through a connection of its own, and both threads read and write it.

#include "DataFolder.h"
#include "DataView.h"
#include "TestFolders.h"

#include <QTest>
#include <QThread>

#include <memory>

class tst_ConnectionThreads : public QObject
{
    Q_OBJECT

private slots:
    void anotherThreadOpensTheFileThroughItsOwnConnection()
    {
        TestFolders folders;
        store::ensureDataFolder(folders.data());
        store::DataView here(folders.data());
        store::Table &contacts = here.open(QStringLiteral("contacts"));
        contacts.append();
        contacts.setValue(QStringLiteral("fname"), QStringLiteral("Ann"));

        int seen = -1;
        QString first;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            store::DataView there(folders.data());
            store::Table &theirs = there.open(QStringLiteral("contacts"));
            seen = theirs.count();
            first = theirs.text(QStringLiteral("fname"));
            theirs.append();
            theirs.setValue(QStringLiteral("fname"), QStringLiteral("Bob"));
        }));
        worker->start();
        QVERIFY(worker->wait(30000));
        QCOMPARE(seen, 1);
        QCOMPARE(first, QStringLiteral("Ann"));

        contacts.refresh();
        QCOMPARE(contacts.count(), 2); // this thread's connection still works, and sees the other's record
        contacts.last();
        QCOMPARE(contacts.text(QStringLiteral("fname")), QStringLiteral("Bob"));
    }
};

QTEST_GUILESS_MAIN(tst_ConnectionThreads)
#include "tst_connectionthreads.moc"
