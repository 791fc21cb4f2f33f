// The Debian package as a person's computer gets it: what it holds, whether its desktop entry and
// AppStream data pass Debian's own checks, and the installed program run from an unpacked,
// read-only copy keeping each person's newsletter under their own home.

#include "Application.h"
#include "HelpWindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Builds the package with CPack, lists it and unpacks it into a temporary folder, once, in
// initTestCase. The tests that follow read the path, file list and unpacked tree left in the
// members, and hand outside tools and the packaged programs to run, which returns exit code and
// output. The test that runs the installed programs comes last, because it adds a driver to the
// tree and makes it read-only. cleanupTestCase then gives the write permission back so that the
// temporary folder can be removed.
const QString desktopId = QStringLiteral(FENDRY_DESKTOP_ID);
// Has no leading slash, so it can be compared with entries of m_files as it is, and needs a slash
// when joined to m_root.
const QString shared = QStringLiteral("usr/share/fendry-newsletter");

// A code of -1 means that the program did not start, did not finish in time or crashed; err then
// says which.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects what it wrote, waiting at most two minutes. An empty
// folder keeps the test's own working folder. A missing tool comes back as code -1, so a caller
// that expects 0 fails rather than skips.
Run run(const QString &program, const QStringList &args, const QString &folder = {},
    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, args);
    Run result;
    // This is also false when the program never started; kill then has nothing to do and the error
    // string tells the reason.
    if (!process.waitForFinished(120000)) {
        process.kill();
        // Waits for the killed program to be gone, since a QProcess should not be destroyed while
        // its program runs.
        process.waitForFinished();
        result.err = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        return result;
    }
    // After a crash the exit code means nothing, so it is replaced by -1.
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    // A failure says how the program ended, as well as what it wrote.
    if (result.code != 0)
        result.err += process.exitStatus() == QProcess::NormalExit
            ? QStringLiteral("\n%1 ended with code %2").arg(program).arg(process.exitCode())
            : QStringLiteral("\n%1 crashed: %2").arg(program, process.errorString());
    return result;
}

// Every file and folder under root with what it holds, to see that a run wrote nothing there.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    // Hidden and system entries are included, so a dot file or a dangling link left behind shows
    // up too.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // A folder's own modification time is part of its state, so a file made there and deleted
        // again still leaves a trace.
        QByteArray state = QByteArray::number(info.size()) + ' '
            + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' '
            + QByteArray::number(int(info.permissions()));
        if (info.isFile()) {
            QFile file(path);
            // The hash catches content rewritten with the same size and time. A file that cannot
            // be opened is recorded without one.
            if (file.open(QIODevice::ReadOnly))
                state += ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
        }
        // Keys are relative to root but keep the slash, as in "/usr/bin".
        files.insert(path.mid(root.size()), state);
    }
    return files;
}

// A fresh session for one person: their own home, no XDG folders of the person running the test.
QProcessEnvironment personAt(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing entries inside the loop does not disturb it.
    for (const QString &key : env.keys()) {
        if (key.startsWith(QLatin1String("XDG_")))
            env.remove(key);
    }
    // Without a display and with the offscreen platform, no window opens on the desktop of whoever
    // runs the test.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Fixes the language and the encoding, as run decodes the output as UTF-8.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The loop above also removed the runtime folder's variable. The new folder is open to its
    // owner alone, as Qt expects of a runtime folder.
    const QString runtime = home + QStringLiteral("/.run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

// Reads "key=value" lines, both from the desktop entry and from the driver's output. The first
// equals sign divides, so "a=b=c" gives key "a" and value "b=c". Comments, lines without an equals
// sign and lines that start with one are passed over. Group headings are not kept apart, and a
// repeated key keeps its last value.
QMap<QString, QString> keyValues(const QString &text)
{
    QMap<QString, QString> values;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(QLatin1Char('='));
        if (at > 0 && !line.startsWith(QLatin1Char('#')))
            values.insert(line.left(at).trimmed(), line.mid(at + 1).trimmed());
    }
    return values;
}

} // namespace

class tst_Package : public QObject
{
    Q_OBJECT

private:
    // Holds the built package, the unpacked tree and the homes of the invented people, and removes
    // them when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_deb;
    QStringList m_files; // as in the package, without the leading "./"
    QString m_root; // the package unpacked

    // Takes a path as it stands in m_files. A file that cannot be opened reads as an empty string,
    // which callers notice as a missing value or an XML error.
    QString readFile(const QString &relative)
    {
        QFile file(m_root + QLatin1Char('/') + relative);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        // Skipping here skips the tests that follow as well, since they need the package unpacked.
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
            QSKIP("dpkg-deb is not installed");
        QVERIFY(m_dir.isValid());
        const QString out = m_dir.filePath(QStringLiteral("out"));
        // The package is written into the temporary folder by -B, so a package already in the
        // build folder is not picked up by mistake.
        const Run cpack = run(QStringLiteral(FENDRY_CPACK),
            { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                QStringLiteral(FENDRY_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out });
        QVERIFY2(cpack.code == 0, qPrintable(cpack.out + cpack.err));
        // The second pattern accepts a package for another architecture. The listing is sorted by
        // name, and the first one is taken.
        const QStringList debs = QDir(out).entryList(
            { QStringLiteral("fendry-newsletter_*_amd64.deb"), QStringLiteral("fendry-newsletter_*.deb") },
            QDir::Files);
        QVERIFY2(!debs.isEmpty(), qPrintable(cpack.out));
        m_deb = QDir(out).filePath(debs.first());

        const Run list = run(QStringLiteral("dpkg-deb"), { QStringLiteral("-c"), m_deb });
        QCOMPARE(list.code, 0);
        for (const QString &line : list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // A listing line holds permissions, owner, size and time before the path, so the path
            // is what follows the first " ./". A line ending in " ./usr/bin/" becomes "usr/bin";
            // the root's own line becomes empty and is dropped.
            QString path = line.section(QLatin1String(" ./"), 1);
            if (path.endsWith(QLatin1Char('/')))
                path.chop(1);
            // A symbolic link is listed as "name -> target", and its name alone is kept.
            if (!path.isEmpty())
                m_files << path.section(QLatin1String(" -> "), 0, 0);
        }
        m_root = m_dir.filePath(QStringLiteral("root"));
        // Unpacks the files without installing them, so no administrator rights are needed and the
        // package's scripts do not run.
        QCOMPARE(run(QStringLiteral("dpkg"), { QStringLiteral("-x"), m_deb, m_root }).code, 0);
    }

    void cleanupTestCase()
    {
        // Entries cannot be removed from a folder without write permission, so the temporary
        // folder would stay behind. m_root is still empty if initTestCase stopped early, and then
        // there is nothing to change.
        if (!m_root.isEmpty())
            run(QStringLiteral("chmod"), { QStringLiteral("-R"), QStringLiteral("u+w"), m_root });
    }

    void holdsTheProgramsAndWhatTheyRead()
    {
        QStringList expected { QStringLiteral("usr/bin/fendry-newsletter"),
            QStringLiteral("usr/bin/fendry-render"),
            shared + QStringLiteral("/sources/imagenotavailable.jpg"),
            shared + QStringLiteral("/sources/images/icon.png"),
            shared + QStringLiteral("/sources/images/browse.gif"),
            shared + QStringLiteral("/sources/images/newsletter.jpg"),
            shared + QStringLiteral("/help/fendryfamilynewsletter/index.html"),
            QStringLiteral("usr/share/applications/%1.desktop").arg(desktopId),
            QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(desktopId),
            QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(desktopId),
            QStringLiteral("usr/share/man/man1/fendry-newsletter.1.gz"),
            QStringLiteral("usr/share/man/man1/fendry-render.1.gz"),
            QStringLiteral("usr/lib/fendry-newsletter/fendry-faces.so"),
            QStringLiteral("usr/lib/fendry-newsletter/fendry-heif.so") };
        // The names come from the source folder, so a new layout is expected in the package
        // without a change here.
        for (const QString &layout :
            QDir(QStringLiteral(FENDRY_SOURCE_DIR "/reports")).entryList({ QStringLiteral("*.json") }))
            expected << shared + QStringLiteral("/sources/reports/") + layout;
        // Five themes with seven pictures each make 35 files, such as clipart/leaves/leaves3.png.
        for (const char *theme : { "leaves", "hearts", "snowflakes", "balloons", "pumpkins" }) {
            for (int n = 1; n <= 7; ++n)
                expected << shared
                        + QStringLiteral("/sources/clipart/%1/%1%2.png").arg(QLatin1String(theme)).arg(n);
        }
        for (const QString &file : std::as_const(expected))
            QVERIFY2(m_files.contains(file), qPrintable(file + QStringLiteral(" is not in the package")));
    }

    void putsNothingWhereAPersonsDataOrOtherPackagesBelong()
    {
        // The list names folders as well as files, so each deeper level is optional: "usr/share",
        // "usr/share/icons" and "usr/share/icons/hicolor/48x48/apps" all match. The program's
        // shared folder may go to any depth, its library folder holds one level, and something
        // like "usr/share/doc" or "etc" fails.
        static const QRegularExpression allowed(QStringLiteral(
            "^usr(/bin(/fendry-newsletter|/fendry-render)?|/lib(/fendry-newsletter(/[^/]+)?)?|/share(/"
            "fendry-newsletter(/.*)?|/applications(/[^/"
            "]+)?"
            "|/metainfo(/[^/]+)?|/icons(/hicolor(/[^/]+(/apps(/[^/]+)?)?)?)?|/man(/man1(/[^/]+)?)?)?)?$"));
        for (const QString &file : std::as_const(m_files))
            QVERIFY2(allowed.match(file).hasMatch(), qPrintable(file));
        // No data folder: each person's is made in their own home at first start.
        for (const QString &file : std::as_const(m_files)) {
            QVERIFY2(!file.endsWith(QLatin1String(".db")), qPrintable(file));
            // This looks for the start of a path part, so a file or folder named "database" would
            // fail too.
            QVERIFY2(!file.contains(QLatin1String("/data")), qPrintable(file));
        }
    }

    void controlFieldsNameWhatTheProgramNeeds()
    {
        // Asked for a single field, dpkg-deb prints its value without the name. An absent field
        // comes back empty.
        const auto field = [this](const char *name) {
            return run(QStringLiteral("dpkg-deb"), { QStringLiteral("-f"), m_deb, QString::fromLatin1(name) })
                .out.trimmed();
        };
        QCOMPARE(field("Package"), QStringLiteral("fendry-newsletter"));
        // A prefix is enough, which leaves room for a package revision: program version 1.2
        // matches package version 1.2-1.
        QVERIFY(field("Version").startsWith(QCoreApplication::applicationVersion()));
        QVERIFY(!field("Description").isEmpty());
        // Linked libraries, found by dpkg-shlibdeps, and the ones loaded at run time.
        const QString depends = field("Depends");
        // The bracket in "libqt6sql6 (" matters: without it "libqt6sql6-sqlite" alone would
        // satisfy the search. It also means that this dependency must carry a version condition.
        for (const char *package : { "libqt6core6", "libqt6widgets6", "libqt6printsupport6", "libqt6sql6 (",
                 "libqt6keychain1", "libcurl4", "libstdc++6", "libqt6sql6-sqlite", "libsecret-1-0",
                 "qt6-image-formats-plugins", "fonts-dejavu-core" })
            QVERIFY2(depends.contains(QString::fromLatin1(package)), qPrintable(depends));
        // These fonts widen the scripts that can be shown; the package can be installed without
        // them.
        const QString recommends = field("Recommends");
        for (const char *package : { "fonts-noto-core", "fonts-noto-cjk", "fonts-noto-color-emoji" })
            QVERIFY2(recommends.contains(QString::fromLatin1(package)), qPrintable(recommends));
    }

    void desktopEntryStartsTheProgramFromTheOfficeMenu()
    {
        const QString file = m_root + QStringLiteral("/usr/share/applications/%1.desktop").arg(desktopId);
        const Run check = run(QStringLiteral("desktop-file-validate"), { file });
        // The validator can print warnings and still end with 0, so its output must be empty too.
        QVERIFY2(check.code == 0 && check.out.trimmed().isEmpty(), qPrintable(check.out + check.err));
        const auto entry
            = keyValues(readFile(QStringLiteral("usr/share/applications/%1.desktop").arg(desktopId)));
        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Fendry Photo Newsletter Creator"));
        QCOMPARE(entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));
        // The list is split before the search, so a longer name that merely contains "Office" does
        // not count.
        QVERIFY(entry.value(QStringLiteral("Categories"))
                    .split(QLatin1Char(';'))
                    .contains(QStringLiteral("Office")));
        // The first word of Exec is the program and the rest are its arguments. It must be a bare
        // name, because "usr/bin/" is put before it to find it in the package.
        const QString program = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
        QVERIFY2(m_files.contains(QStringLiteral("usr/bin/") + program), qPrintable(program));
        QCOMPARE(entry.value(QStringLiteral("Icon")), desktopId);
        // The program's windows are shown under this entry, with this name.
        QCOMPARE(QGuiApplication::desktopFileName(), desktopId);
        // The right-hand values come from the entry and the left-hand ones from the
        // shell::Application made in main, so a name changed on one side alone fails here.
        QCOMPARE(QGuiApplication::applicationDisplayName(), entry.value(QStringLiteral("Name")));
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
    }

    void metainfoPassesAppStreamValidation()
    {
        const QString file = m_root + QStringLiteral("/usr/share/metainfo/%1.metainfo.xml").arg(desktopId);
        // The --no-net option keeps the validator from fetching the links in the data, so the
        // result does not depend on a connection.
        const Run check = run(
            QStringLiteral("appstreamcli"), { QStringLiteral("validate"), QStringLiteral("--no-net"), file });
        QVERIFY2(check.code == 0, qPrintable(check.out + check.err));
        QXmlStreamReader xml(readFile(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(desktopId)));
        QMap<QString, QString> seen;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()
                && (xml.name() == QLatin1String("id") || xml.name() == QLatin1String("launchable")
                    || xml.name() == QLatin1String("binary"))) {
                const QString name = xml.name().toString();
                // A repeated element keeps its last text. readElementText reports an error if it
                // meets a child element, and the check after the loop shows it.
                seen.insert(name, xml.readElementText());
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(seen.value(QStringLiteral("id")), desktopId);
        QCOMPARE(seen.value(QStringLiteral("launchable")), desktopId + QStringLiteral(".desktop"));
        // Without a binary element the path would be "usr/bin/", which is not in the list because
        // closing slashes were cut off there.
        QVERIFY(m_files.contains(QStringLiteral("usr/bin/") + seen.value(QStringLiteral("binary"))));
    }

    void iconsAtEachSizeOfTheTheme()
    {
        // The size goes into the path twice, so "48" leads to the folder 48x48.
        for (const QString &size : QStringLiteral(FENDRY_ICON_SIZES).split(QLatin1Char(','))) {
            const QString file
                = QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size, desktopId);
            QImageReader reader(m_root + QLatin1Char('/') + file);
            // A missing file has no format and fails here. The size below is compared as well, so
            // a picture merely placed in the right folder does not pass.
            QCOMPARE(reader.format(), QByteArray("png"));
            QCOMPARE(reader.size(), QSize(size.toInt(), size.toInt()));
        }
        // The loop above checks just the sizes that the build names, so a shortened list would
        // pass it; these four are required.
        for (const char *size : { "16", "32", "48", "256" })
            QVERIFY(QStringLiteral(FENDRY_ICON_SIZES)
                        .split(QLatin1Char(','))
                        .contains(QString::fromLatin1(size)));
        QXmlStreamReader svg(
            readFile(QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(desktopId)));
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name(), QLatin1String("svg"));
        QCOMPARE(svg.attributes().value(QLatin1String("viewBox")), QLatin1String("0 0 64 64"));
        // Reads on to the end, since the first element can be sound while the rest is malformed.
        while (!svg.atEnd())
            svg.readNext();
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    }

    void installedProgramKeepsEachPersonsDataInTheirHome()
    {
        // The driver is the program's own start-up and editor; beside the unpacked programs it picks
        // its folders as they do.
        const QString bin = m_root + QStringLiteral("/usr/bin");
        const QString drive = bin + QStringLiteral("/fendry-drive");
        // The driver is copied in while the tree can still be written to.
        QVERIFY(QFile::copy(QStringLiteral(FENDRY_DRIVE), drive));
        QFile::setPermissions(drive,
            QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // Stands for the system folders that an ordinary person cannot write to. Root could still
        // write here, and the comparison at the end would show it.
        QCOMPARE(
            run(QStringLiteral("chmod"), { QStringLiteral("-R"), QStringLiteral("a-w"), m_root }).code, 0);
        // Taken after the copy and the change of permissions, since both would otherwise count as
        // differences.
        const auto before = snapshot(m_root);

        // Ann starts it from the menu (in her home folder), types a headline, ends; it is there again.
        const QString ann = m_dir.filePath(QStringLiteral("home-ann"));
        QDir().mkpath(ann);
        const QString headline = QStringLiteral("Our summer at the lake");
        Run typed = run(drive, { QStringLiteral("type"), headline }, ann, personAt(ann));
        QVERIFY2(typed.code == 0, qPrintable(typed.err));
        const QString annData = ann + QStringLiteral("/.local/share/fendry-newsletter/data");
        QVERIFY(QFile::exists(annData + QStringLiteral("/newsletter.db")));
        QVERIFY(QFile::exists(annData + QStringLiteral("/contacts.db")));
        // A second process with the same home, so the headline can only have come from what the
        // first one saved.
        const Run again = run(drive, { QStringLiteral("read") }, ann, personAt(ann));
        QVERIFY2(again.code == 0, qPrintable(again.err));
        const auto annRun = keyValues(again.out);
        QCOMPARE(annRun.value(QStringLiteral("headline")), headline);
        QCOMPARE(annRun.value(QStringLiteral("data")), annData);
        QCOMPARE(annRun.value(QStringLiteral("working")),
            ann + QStringLiteral("/.local/share/fendry-newsletter/sources"));
        QVERIFY(QFileInfo(annRun.value(QStringLiteral("working"))).isDir());
        // Help comes from the installed help folder.
        QCOMPARE(annRun.value(QStringLiteral("launch")),
            m_root + QLatin1Char('/') + shared + QStringLiteral("/help"));
        // The help page is asked for under the name of a .chm file and found as index.html in the
        // folder of the same name.
        QCOMPARE(shell::HelpWindow::defaultPage(
                     annRun.value(QStringLiteral("launch")) + QStringLiteral("/fendryfamilynewsletter.chm")),
            m_root + QLatin1Char('/') + shared + QStringLiteral("/help/fendryfamilynewsletter/index.html"));

        // Ben, on the same computer, with his data home elsewhere and started in the programs' folder,
        // has a newsletter of his own.
        const QString ben = m_dir.filePath(QStringLiteral("home-ben"));
        QDir().mkpath(ben);
        QProcessEnvironment benEnv = personAt(ben);
        // Set after personAt, which removes the variables beginning with XDG_. Ben's data must go
        // to this folder instead of .local/share.
        benEnv.insert(QStringLiteral("XDG_DATA_HOME"), ben + QStringLiteral("/own"));
        // The working folder is the read-only one with the programs, so data kept relative to it
        // would fail or show in the last comparison.
        const Run benRun = run(drive, { QStringLiteral("read") }, bin, benEnv);
        QVERIFY2(benRun.code == 0, qPrintable(benRun.err));
        QCOMPARE(keyValues(benRun.out).value(QStringLiteral("data")),
            ben + QStringLiteral("/own/fendry-newsletter/data"));
        QVERIFY(keyValues(benRun.out).value(QStringLiteral("headline")) != headline);

        // The packaged program itself makes Cleo's data folder in her home.
        const QString cleo = m_dir.filePath(QStringLiteral("home-cleo"));
        QDir().mkpath(cleo);
        // run is not used here, because this program stays open and would be killed after two
        // minutes.
        QProcess program;
        program.setProcessEnvironment(personAt(cleo));
        program.setWorkingDirectory(cleo);
        program.start(bin + QStringLiteral("/fendry-newsletter"), QStringList());
        QVERIFY(program.waitForStarted());
        const QString cleoData = cleo + QStringLiteral("/.local/share/fendry-newsletter/data");
        // The files may appear in any order and at any time; each is looked for again and again
        // for up to a minute.
        for (const char *table :
            { "newsletter", "sidetitle1", "sidetitle2", "sidetitle3", "contacts", "userdata", "packrat" })
            QTRY_VERIFY_WITH_TIMEOUT(
                QFile::exists(cleoData + QLatin1Char('/') + QLatin1String(table) + QStringLiteral(".db")),
                60000);
        // The files can exist before start-up is over, so it gets another second and a half in
        // which to fail.
        QTest::qWait(1500);
        QCOMPARE(program.state(), QProcess::Running); // it did not give up at start
        // Asks the program to end, by SIGTERM on Linux, and it has 20 seconds to do so.
        program.terminate();
        QVERIFY(program.waitForFinished(20000));

        // The render tool finds the installed layouts and pictures by itself.
        const QString page = m_dir.filePath(QStringLiteral("page.png"));
        // The data folder is named but no layout or picture folder is. A low resolution keeps the
        // page small.
        const Run render = run(bin + QStringLiteral("/fendry-render"),
            { QStringLiteral("style1"), m_dir.filePath(QStringLiteral("render-data")), page,
                QStringLiteral("--dpi"), QStringLiteral("30") },
            cleo, personAt(cleo));
        QVERIFY2(render.code == 0, qPrintable(render.err));
        // Reads the size from the picture itself; a missing or unreadable file gives an invalid
        // one.
        QVERIFY(QImageReader(page).size().isValid());

        // Nothing of all this was written into the installed tree.
        const auto after = snapshot(m_root);
        // Both lists are in key order, so a path added or removed shows here. The loop then finds
        // entries that stayed but changed.
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
};

int main(int argc, char **argv)
{
    // The program's own application class is used in place of QTEST_MAIN, because the tests
    // compare its name, version and desktop file name with the package. It is made before the test
    // object and outlives it.
    shell::Application app(argc, argv);
    tst_Package test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_package.moc"
