#pragma once

#include <QString>
#include <QStringList>

namespace store {

/// The program's folders: launch (current at start), working ("sources" beside the launch folder),
/// data ("data" beside the working folder), images (inside the working folder), and the search path
/// (working folder, then data folder) along which bare file names are found.
class Folders
{
public:
    static void setUp(const QString &launchFolder); ///< derives the others; does not change folders
    static void setUp(const QString &launchFolder, const QString &workingFolder, const QString &dataFolder);
    static QString launch();
    static QString working();
    static QString data();
    static QString images();
    static QStringList searchPath();
    /// A bare or relative name along the search path; an absolute path is returned unchanged. Names
    /// written with a backslash ("images\\icon.ico") are resolved with this platform's separator.
    /// Returns an empty text when no folder holds it.
    static QString resolve(const QString &name);
    static QString image(const QString &name); ///< resolve("images/" + name)
};

} // namespace store
