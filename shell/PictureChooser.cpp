#include "PictureChooser.h"

#include "Folders.h"
#include "HeifPicture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>

namespace shell {

namespace {

const QString lastPictureFolderKey = QStringLiteral("pictures/lastfolder");
constexpr QSize previewSize(300, 300);

bool isFolder(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool startsWithFolder(const QString &path, const QString &folder)
{
    // The added slash keeps "/pics2/a.jpg" from counting as inside "/pics".
    return !folder.isEmpty() && !path.isEmpty()
        && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}

// Inside the folder as named, or once links are followed (the clipart folder may be a link).
bool isInsideFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return startsWithFolder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), QDir::cleanPath(folder))
        || startsWithFolder(QFileInfo(path).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
}

// A picture the size of the preview pane, decoded at that size; a null image for anything else.
QImage previewOf(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    // HEIF files go to their own reader; the rest go through QImageReader below.
    if (output::HeifPicture::isHeifFile(path)) {
        const QSize full = output::HeifPicture::size(path);
        return full.isValid() ? output::HeifPicture::read(path, full.scaled(previewSize, Qt::KeepAspectRatio))
                              : QImage();
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize full = reader.size();
    if (!full.isValid())
        return {};
    // The reader scales before it turns the picture, and size() is the size as stored. A photo
    // stored as 4000 by 3000 with a quarter turn becomes 3000 by 4000 here, fits the pane as 225
    // by 300, and is asked for as 300 by 225. The Rotate90 bit is also set for 270 degrees.
    const bool sideways = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (sideways)
        full.transpose();
    // A very thin picture would round down to nothing: 6000 by 5 scales to 300 by 0 and is raised
    // to 300 by 1.
    const QSize target = full.scaled(previewSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    reader.setScaledSize(sideways ? target.transposed() : target);
    return reader.read();
}

// The pane beside the file list: the picture under the cursor, or a word on what it is not.
class PreviewPane : public QLabel
{
public:
    explicit PreviewPane(QFileDialog *dialog)
        : QLabel(dialog)
    {
        setObjectName(QStringLiteral("picturepreview"));
        setAccessibleName(QCoreApplication::translate("shell", "Preview of the picture"));
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setFrameShape(QFrame::StyledPanel);
        setFixedWidth(previewSize.width() + 16);
        setMinimumHeight(previewSize.height() + 16);
        m_wait.setSingleShot(true);
        m_wait.setInterval(120); // moving through a folder with the arrow keys decodes only where it stops
        QObject::connect(&m_wait, &QTimer::timeout, this, [this] { show(m_path); });
        QObject::connect(dialog, &QFileDialog::currentChanged, this, [this](const QString &path) {
            m_path = path;
            m_wait.start();
        });
        // A name typed (or chosen by the program) into the file-name box is previewed as well.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            QObject::connect(name, &QLineEdit::textChanged, this, [this, dialog](const QString &text) {
                const QString path = QDir(dialog->directory()).absoluteFilePath(text.trimmed());
                if (!text.trimmed().isEmpty() && QFileInfo(path).isFile()) {
                    m_path = path;
                    m_wait.start();
                }
            });
        }
        setText(QCoreApplication::translate("shell", "Point at a picture to see it here."));
    }

private:
    void show(const QString &path)
    {
        const QImage picture = previewOf(path);
        if (picture.isNull()) {
            setPixmap(QPixmap());
            setText(QFileInfo(path).isFile()
                    ? QCoreApplication::translate(
                        "shell", "No preview: this file is not a picture the program can read.")
                    : QCoreApplication::translate("shell", "Point at a picture to see it here."));
            setAccessibleName(QCoreApplication::translate("shell", "Preview of the picture"));
            setAccessibleDescription(text());
            return;
        }
        setPixmap(QPixmap::fromImage(picture));
        // A screen reader says what the pane shows.
        setAccessibleName(
            QCoreApplication::translate("shell", "Preview of %1").arg(QFileInfo(path).fileName()));
        setAccessibleDescription(QString());
    }

    QString m_path;
    QTimer m_wait;
};

} // namespace

QString PictureChooser::startFolder(const QString &asked)
{
    if (isFolder(asked))
        return asked;
    const QString last = QSettings().value(lastPictureFolderKey).toString();
    if (isFolder(last))
        return last;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (isFolder(pictures))
        return pictures;
    return QDir::homePath();
}

void PictureChooser::remember(const store::Folders &folders, const QString &chosen)
{
    const QString folder = QFileInfo(chosen).absolutePath();
    if (chosen.isEmpty() || isInsideFolder(chosen, folders.working())
        || isInsideFolder(chosen, folders.data())
        || isInsideFolder(folder, folders.working() + QStringLiteral("/clipart")))
        return;
    QSettings().setValue(lastPictureFolderKey, folder);
}

QString PictureChooser::filter()
{
    // The kinds of photograph families have, in the order they meet them; the rest under "All files".
    return QCoreApplication::translate("shell",
        "Pictures (*.jpg *.jpeg *.png *.heic *.heif *.tif *.tiff *.webp *.gif *.bmp);;All files (*)");
}

QString PictureChooser::choose(QWidget *parent, const QString &asked, const store::Folders &folders)
{
    QFileDialog dialog(
        parent, QCoreApplication::translate("shell", "Choose a Picture"), startFolder(asked), filter());
    dialog.setObjectName(QStringLiteral("picturechooser"));
    dialog.setOption(QFileDialog::DontUseNativeDialog); // the preview pane lives in Qt's own dialog
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setViewMode(QFileDialog::Detail);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        const int column = grid->columnCount();
        grid->addWidget(new PreviewPane(&dialog), 0, column, grid->rowCount(), 1);
        grid->setColumnStretch(1, 1); // the list takes the room; the preview keeps its width
    }
    // The folder box is spoken as its label reads ("Look in"), then the folder it shows.
    if (auto *lookIn = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QString caption = label ? label->text().remove(QLatin1Char('&')).trimmed() : QString();
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        if (label)
            label->setBuddy(lookIn);
        lookIn->setAccessibleName(
            caption.isEmpty() ? QCoreApplication::translate("shell", "Look in") : caption);
    }
    // The name and the date modified are read whole.
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        list->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    }
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    dialog.resize(QSize(1040, 640).boundedTo(available.size() - QSize(40, 60)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    remember(folders, chosen);
    return chosen;
}

} // namespace shell
