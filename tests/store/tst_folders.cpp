// Which folders a run uses: beside the launch folder for the portable tree, each person's own under
// their data home for a program installed for the whole computer.

#include "Folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class tst_Folders : public QObject
{
    Q_OBJECT

private:
    // One tree serves all cases, so what a case creates is still there for the next; the whole of
    // it goes when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_home;

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // Creates an empty file with its parent folders, or empties one that exists. QVERIFY returns
    // only from this helper: a failure marks the case as failed, but the case runs on.
    void touch(const QString &relative)
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // A system install: programs in usr/bin, the shared content in usr/share/fendry-newsletter.
    void makeSystemTree()
    {
        QDir().mkpath(path(QStringLiteral("usr/bin")));
        touch(QStringLiteral("usr/share/fendry-newsletter/sources/reports/style1.json"));
        touch(QStringLiteral("usr/share/fendry-newsletter/sources/images/icon.png"));
        touch(QStringLiteral("usr/share/fendry-newsletter/help/fendryfamilynewsletter/index.html"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_home = path(QStringLiteral("home/.local/share"));
        // Moves the data home into the temporary folder, so that the per-user paths point there
        // and not into the real home of whoever runs the test. It must be set before the first
        // choose(), which works those paths out.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home));
    }

    void portableTreeIsUsedAsItIs()
    {
        QDir().mkpath(path(QStringLiteral("portable/bin")));
        QDir().mkpath(path(QStringLiteral("portable/sources")));
        const store::Folders folders = store::Folders::chosen(
            path(QStringLiteral("portable/bin")), path(QStringLiteral("portable/bin")));
        QVERIFY(!folders.perUser());
        QCOMPARE(folders.launch(), path(QStringLiteral("portable/bin")));
        QCOMPARE(folders.working(), path(QStringLiteral("portable/sources")));
        QCOMPARE(folders.data(), path(QStringLiteral("portable/data")));
        QCOMPARE(folders.searchPath(), QStringList({ folders.working(), folders.data() }));
        QVERIFY(folders.installed().isEmpty());
        QCOMPARE(store::Folders::installedWorking(path(QStringLiteral("portable/bin"))),
            path(QStringLiteral("portable/sources")));
    }

    // A terminal opened in a fresh home folder starts the portable program there: it keeps to its own
    // tree (its layouts, help and data) instead of making "sources" and "data" beside that folder.
    void portableTreeStartedElsewhereKeepsToItsTree_data()
    {
        QTest::addColumn<QString>("launch");
        QTest::newRow("a fresh home folder") << QStringLiteral("fresh-home");
        QTest::newRow("a folder inside it") << QStringLiteral("fresh-home/Documents");
    }

    void portableTreeStartedElsewhereKeepsToItsTree()
    {
        QFETCH(QString, launch);
        QDir().mkpath(path(launch));
        QDir().mkpath(path(QStringLiteral("portable/bin")));
        touch(QStringLiteral("portable/sources/reports/style1.json"));
        const store::Folders folders
            = store::Folders::chosen(path(launch), path(QStringLiteral("portable/bin")));
        QVERIFY(!folders.perUser());
        QCOMPARE(folders.launch(), path(QStringLiteral("portable/bin")));
        QCOMPARE(folders.working(), path(QStringLiteral("portable/sources")));
        QCOMPARE(folders.data(), path(QStringLiteral("portable/data")));
        QCOMPARE(folders.resolve(QStringLiteral("reports/style1.json")),
            path(QStringLiteral("portable/sources/reports/style1.json")));
    }

    // A folder that is itself a portable layout ("sources" beside it) is used as it is, whichever
    // program runs in it; what was installed with the program is searched last.
    void launchFolderWithItsOwnSourcesIsUsed()
    {
        QDir().mkpath(path(QStringLiteral("copy/bin")));
        QDir().mkpath(path(QStringLiteral("copy/sources")));
        QDir().mkpath(path(QStringLiteral("portable/bin")));
        touch(QStringLiteral("portable/sources/reports/style1.json"));
        const store::Folders folders
            = store::Folders::chosen(path(QStringLiteral("copy/bin")), path(QStringLiteral("portable/bin")));
        QCOMPARE(folders.working(), path(QStringLiteral("copy/sources")));
        QCOMPARE(folders.data(), path(QStringLiteral("copy/data")));
        // An empty "sources" left there still finds the layouts installed with the program ...
        QCOMPARE(folders.resolve(QStringLiteral("reports/style1.json")),
            path(QStringLiteral("portable/sources/reports/style1.json")));
        // ... after a copy of its own.
        touch(QStringLiteral("copy/sources/reports/style1.json"));
        QCOMPARE(folders.resolve(QStringLiteral("reports/style1.json")),
            path(QStringLiteral("copy/sources/reports/style1.json")));
    }

    void systemInstallUsesThePersonsOwnFolders_data()
    {
        QTest::addColumn<QString>("launch");
        // From the menu the program starts in the home folder (whose parent root may write); a
        // terminal may start it anywhere, the programs' own folder too.
        QTest::newRow("home folder") << QStringLiteral("home");
        QTest::newRow("programs' folder") << QStringLiteral("usr/bin");
        // A writable launch folder with a writable parent must not be taken for a portable tree
        // when the programs lie elsewhere.
        QTest::newRow("a folder the person writes") << QStringLiteral("home/Documents/letters");
    }

    void systemInstallUsesThePersonsOwnFolders()
    {
        QFETCH(QString, launch);
        makeSystemTree();
        QDir().mkpath(path(launch));
        const store::Folders folders = store::Folders::chosen(path(launch), path(QStringLiteral("usr/bin")));
        QVERIFY(folders.perUser());
        QCOMPARE(folders.working(), m_home + QStringLiteral("/fendry-newsletter/sources"));
        QCOMPARE(folders.data(), m_home + QStringLiteral("/fendry-newsletter/data"));
        QCOMPARE(folders.installed(), path(QStringLiteral("usr/share/fendry-newsletter/sources")));
        QCOMPARE(folders.launch(), path(QStringLiteral("usr/share/fendry-newsletter/help")));
        QCOMPARE(store::Folders::installedWorking(path(QStringLiteral("usr/bin"))), folders.installed());
        QVERIFY(!QFileInfo::exists(folders.data())); // choosing makes nothing
    }

    void personsOwnCopyWinsOverTheInstalledOne()
    {
        makeSystemTree();
        const store::Folders folders
            = store::Folders::chosen(path(QStringLiteral("home")), path(QStringLiteral("usr/bin")));
        QCOMPARE(
            folders.searchPath(), QStringList({ folders.working(), folders.data(), folders.installed() }));
        const QString installed
            = path(QStringLiteral("usr/share/fendry-newsletter/sources/reports/style1.json"));
        QCOMPARE(folders.resolve(QStringLiteral("reports/style1.json")), installed);
        QCOMPARE(folders.image(QStringLiteral("icon.png")),
            path(QStringLiteral("usr/share/fendry-newsletter/sources/images/icon.png")));
        QCOMPARE(folders.resolve(QStringLiteral("clipart")), QString());

        // A layout copied into the data folder is found before the installed one ...
        touch(QStringLiteral("home/.local/share/fendry-newsletter/data/reports/style1.json"));
        QCOMPARE(folders.resolve(QStringLiteral("reports/style1.json")),
            m_home + QStringLiteral("/fendry-newsletter/data/reports/style1.json"));
        // ... and one in the working folder before both.
        touch(QStringLiteral("home/.local/share/fendry-newsletter/sources/reports/style1.json"));
        QCOMPARE(folders.resolve(QStringLiteral("reports/style1.json")),
            m_home + QStringLiteral("/fendry-newsletter/sources/reports/style1.json"));
        QFile::remove(m_home + QStringLiteral("/fendry-newsletter/sources/reports/style1.json"));
        QFile::remove(m_home + QStringLiteral("/fendry-newsletter/data/reports/style1.json"));
    }

    void unwritablePortableTreeKeepsItsContentButNotItsData()
    {
        if (::geteuid() == 0)
            QSKIP("root may write every folder");
        QDir().mkpath(path(QStringLiteral("cdrom/bin")));
        touch(QStringLiteral("cdrom/sources/reports/style1.json"));
        QFile::setPermissions(path(QStringLiteral("cdrom")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const store::Folders folders
            = store::Folders::chosen(path(QStringLiteral("cdrom/bin")), path(QStringLiteral("cdrom/bin")));
        QFile::setPermissions(path(QStringLiteral("cdrom")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(folders.perUser());
        QCOMPARE(folders.data(), m_home + QStringLiteral("/fendry-newsletter/data"));
        QCOMPARE(folders.installed(), path(QStringLiteral("cdrom/sources")));
        QCOMPARE(folders.launch(), path(QStringLiteral("cdrom/bin"))); // its help stays there
    }
};

QTEST_GUILESS_MAIN(tst_Folders)

#include "tst_folders.moc"
