#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

namespace store {

/// Creates, in a data folder, every table file that is missing, with its installed content: each new
/// file is built whole under a temporary name and then renamed into place, so a stop half way leaves
/// no half-made table. A single-record table (`newsletter`, `userdata`, `packrat`) found without a
/// visible record gets its installed record back. Never touches other content of a table that exists.
/// A folder made here, and the files made in a folder that is not shared, are the person's only.
/// Throws StoreError with a clear message when the folder cannot be written or a table file is damaged
/// or belongs to another program. Returns the tables it created.
/// With `keepOpen`, the checked tables stay open while it holds them, so that views opened meanwhile
/// (the first window's) use the same connections instead of opening and checking each file again.
QStringList ensureDataFolder(
    const QString &dataFolder, std::vector<std::shared_ptr<void>> *keepOpen = nullptr);

/// What to tell the person once at start when some table files were made anew while others existed (a
/// lost contact book): names the files and what to do. Empty when nothing or everything was made anew.
QString remadeTablesNotice(const QString &dataFolder, const QStringList &created);

/// The file of a table in a data folder.
QString tableFile(const QString &dataFolder, const QString &table);

} // namespace store
