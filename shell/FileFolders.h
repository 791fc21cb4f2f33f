#pragma once

#include <QString>

namespace store {
class Folders;
}

namespace shell {

/// Where the file dialogs of "Import…" and "Export…" start: in the last folder the person chose a file
/// in, or the first time in their Documents folder (their home folder when there is none); never in the
/// program's own folders (the ones given), which are system folders once installed.
namespace FileFolders {
QString start(const store::Folders &folders);
/// `start()` joined with a suggested file name, for a save dialog.
QString startWith(const store::Folders &folders, const QString &fileName);
void remember(const store::Folders &folders,
    const QString &chosenFile); ///< an empty path (a cancelled dialog) changes nothing
} // namespace FileFolders

} // namespace shell
