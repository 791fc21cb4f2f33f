#pragma once

#include <QString>
#include <QStringList>

namespace store {

/// Creates, in a data folder, every table file that is missing, with its installed content; never
/// touches a table that exists. Throws StoreError with a clear message when the folder cannot be
/// written or a table file is damaged. Returns the tables it created.
QStringList ensureDataFolder(const QString &dataFolder);

/// The file of a table in a data folder.
QString tableFile(const QString &dataFolder, const QString &table);

} // namespace store
