#pragma once

#include <QString>

namespace store {

/// Who may read the files the program keeps: the person only (folders 0700, files 0600), unless the
/// person made the data folder shared (it grants group or others access), whose permissions are kept.
namespace FileAccess {
bool isShared(const QString &folder);
/// Makes the folder and any missing parent; a folder made here is the person's only. False on failure.
bool makeFolder(const QString &folder);
/// Creates an empty file that the person only may read, unless its folder is shared. False on failure.
bool makeFile(const QString &file);
/// The person-only permissions for a file the program wrote in a folder that is not shared.
void restrict(const QString &file);
} // namespace FileAccess

} // namespace store
