#pragma once

#include <QString>

namespace store {

/// Who may read the files the program keeps: the person only (folders 0700, files 0600), whatever the
/// umask and the folder's own mode, unless the person made the folder to share it (group-writable, or
/// setgid): its files are then 0660, for the group.
namespace FileAccess {
bool isShared(const QString &folder);
/// Makes the folder and any missing parent; a folder made here is the person's only. A folder of the
/// data folder's own (`likeParent`) in a shared data folder is the group's too, keeping its setgid.
/// False on failure.
bool makeFolder(const QString &folder, bool likeParent = false);
/// Creates an empty file with the folder's file mode (0600, or 0660 in a shared folder), never through a
/// symbolic link. True also when the file is there already; false on failure.
bool makeFile(const QString &file);
/// Takes from a file the program keeps every access it should not have: others' always, the group's
/// unless the folder is shared. Never adds any (a file made read-only stays so).
void restrict(const QString &file);
/// Whether the path itself is a symbolic link (dangling or not).
bool isLink(const QString &file);
/// Throws StoreError naming the file when the table file is a symbolic link: nothing is written through
/// it, so a planted link can neither reach outside the data folder nor turn one table into another.
void refuseLink(const QString &file);
} // namespace FileAccess

} // namespace store
