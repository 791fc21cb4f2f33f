#pragma once

#include <QString>

class QWidget;

namespace store {
class Folders;
}

namespace shell {

/// The picture chooser: the desktop's file dialog for photos, opened where the person keeps them (the
/// Pictures folder the first time, then the folder of the last picture chosen, remembered across runs),
/// large enough for its columns, with a preview of the picture under the cursor, offering every picture
/// format the program reads (HEIC/HEIF from phones included).
class PictureChooser
{
public:
    /// The folder the chooser opens in: the one asked for when it exists (the border pictures ask for
    /// the clipart folder), otherwise the folder of the last picture chosen, otherwise Pictures.
    static QString startFolder(const QString &asked);
    /// Remembers the folder of a chosen picture for the next time; the program's own folders (clipart,
    /// layouts: the given folders) are not remembered, so photos are looked for among photos.
    static void remember(const store::Folders &folders, const QString &chosen);
    /// "Pictures (*.jpg *.png ... *.heic)" and "All files (*)".
    static QString filter();

    /// Shows the chooser; the chosen file's full path, or an empty text on cancel.
    static QString choose(QWidget *parent, const QString &asked, const store::Folders &folders);
};

} // namespace shell
