// The picture chooser: where it opens, what it remembers, which formats it offers, and the dialog
// itself with its preview pane, on a home folder of the test's own.
#include "PictureChooser.h"
#include "PictureFiles.h"
#include "TestFolders.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

class tst_picturechooser : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<TestFolders> m_folders;

    QString home(const QString &path) const { return m_home.filePath(path); }

private slots:
    void initTestCase()
    {
        // The person's own Pictures folder is named by the desktop (here in another language).
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home(QStringLiteral(".config")).toLocal8Bit());
        QDir().mkpath(home(QStringLiteral(".config")));
        QDir().mkpath(home(QStringLiteral("Fotos")));
        QFile dirs(home(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    }

    void init()
    {
        m_folders = std::make_unique<TestFolders>();
        // Test mode ignores the desktop's folder names; HOME and XDG_CONFIG_HOME are the test's own.
        QStandardPaths::setTestModeEnabled(false);
        QSettings().remove(QStringLiteral("pictures"));
    }
    void cleanup() { m_folders.reset(); }

    void firstTimeItOpensInPictures()
    {
        QCOMPARE(shell::PictureChooser::startFolder(QString()), home(QStringLiteral("Fotos")));
    }

    void thenInTheFolderOfTheLastPictureAcrossRuns()
    {
        QDir().mkpath(home(QStringLiteral("Fotos/Summer 2026")));
        shell::PictureChooser::remember(testFolders(), home(QStringLiteral("Fotos/Summer 2026/lake.jpg")));
        QSettings().sync(); // as at the end of a run
        QCOMPARE(shell::PictureChooser::startFolder(QString()), home(QStringLiteral("Fotos/Summer 2026")));
        QCOMPARE(QSettings(QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName())
                     .value(QStringLiteral("pictures/lastfolder"))
                     .toString(),
            home(QStringLiteral("Fotos/Summer 2026")));
    }

    void aFolderNowGoneFallsBackToPictures()
    {
        shell::PictureChooser::remember(testFolders(), home(QStringLiteral("USB stick/photo.jpg")));
        QCOMPARE(shell::PictureChooser::startFolder(QString()), home(QStringLiteral("Fotos")));
    }

    // The border pictures ask for the clipart folder; choosing clipart is not remembered for photos.
    void clipartKeepsItsOwnFolder()
    {
        QDir().mkpath(home(QStringLiteral("Fotos/Party")));
        shell::PictureChooser::remember(testFolders(), home(QStringLiteral("Fotos/Party/cake.jpg")));
        const QString clipart = m_folders->working() + QStringLiteral("/clipart");
        QCOMPARE(shell::PictureChooser::startFolder(clipart), clipart);
        shell::PictureChooser::remember(testFolders(), clipart + QStringLiteral("/leaves/leaves1.png"));
        QCOMPARE(shell::PictureChooser::startFolder(QString()), home(QStringLiteral("Fotos/Party")));
    }

    void typeListStartsWithTheFamilysPictures()
    {
        QCOMPARE(shell::PictureChooser::filter(),
            QStringLiteral("Pictures (*.jpg *.jpeg *.png *.heic *.heif *.tif *.tiff *.webp *.gif *.bmp);;"
                           "All files (*)"));
    }

    void offersThePhotoFormats_data()
    {
        QTest::addColumn<QString>("pattern");
        for (const char *pattern :
            { "*.jpg", "*.jpeg", "*.png", "*.tif", "*.tiff", "*.webp", "*.heic", "*.heif" })
            QTest::newRow(pattern) << QString::fromLatin1(pattern);
    }
    void offersThePhotoFormats()
    {
        QFETCH(QString, pattern);
        const QString pictures = shell::PictureChooser::filter().section(QStringLiteral(";;"), 0, 0);
        QVERIFY2(
            pictures.split(QRegularExpression(QStringLiteral("[ ()]")), Qt::SkipEmptyParts).contains(pattern),
            qPrintable(pictures));
    }

    // The dialog: within the screen, in the Pictures folder, a preview of the HEIC photo under the cursor,
    // and the chosen path returned and remembered.
    void theDialogPreviewsAndReturnsThePicture()
    {
        const QString photo = home(QStringLiteral("Fotos/IMG_2041.HEIC"));
        QVERIFY(writeHeic(testPhoto(QColor(40, 160, 60), QSize(320, 240)), photo));
        bool previewed = false;
        bool withinScreen = false;
        QString openedIn;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            openedIn = dialog->directory().absolutePath();
            withinScreen
                = dialog->screen()->availableGeometry().size().boundedTo(dialog->size()) == dialog->size();
            auto *preview = dialog->findChild<QLabel *>(QStringLiteral("picturepreview"));
            QVERIFY(preview);
            dialog->selectFile(photo);
            QTRY_VERIFY(!preview->pixmap().isNull());
            previewed = preview->pixmap().width() > 100;
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QString chosen = shell::PictureChooser::choose(nullptr, QString(), testFolders());
        QCOMPARE(openedIn, home(QStringLiteral("Fotos")));
        QVERIFY(withinScreen);
        QVERIFY(previewed);
        QCOMPARE(chosen, photo);
        QCOMPARE(shell::PictureChooser::startFolder(QString()), home(QStringLiteral("Fotos")));
    }
};

QTEST_MAIN(tst_picturechooser)
#include "tst_picturechooser.moc"
