#pragma once

#include <QString>
#include <QStringList>

namespace store {

/// The program's folders: launch (current at start), working ("sources" beside the launch folder),
/// data ("data" beside the working folder), images (inside the working folder), and the search path
/// (working folder, then data folder) along which bare file names are found.
///
/// Installed for the whole computer, the program cannot write beside its launch folder; each person
/// then has a working and a data folder of their own under their data home
/// ($XDG_DATA_HOME/fendry-newsletter/sources and .../data), the installed working-folder content
/// (/usr/share/fendry-newsletter/sources) is searched after them, and the launch folder, which holds
/// the help, becomes the installed help folder (/usr/share/fendry-newsletter/help).
///
/// A plain value: start-up picks the folders once and hands them to what needs them. Any thread may
/// read a copy.
class Folders
{
public:
    Folders() = default; ///< no folders chosen yet
    explicit Folders(const QString &launchFolder); ///< derives the others; does not change folders
    Folders(const QString &launchFolder, const QString &workingFolder, const QString &dataFolder);
    /// The folders of a run started in launchFolder by the program in programFolder: beside the
    /// launch folder, as Folders(launchFolder), when its parent may be written and is not merely a place
    /// the installed program was started from; otherwise the person's own folders. A portable program
    /// started in a folder without "sources" beside it uses its own tree (as if started in
    /// programFolder). Makes no folder.
    static Folders chosen(const QString &launchFolder, const QString &programFolder);
    /// The working-folder content installed with the program in programFolder: "sources" beside it,
    /// or the shared one of a system install (share/fendry-newsletter/sources); empty when neither is.
    static QString installedWorking(const QString &programFolder);

    /// True when the person's own folders are in use (an installed program).
    bool perUser() const { return m_perUser; }
    /// The working-folder content installed with the program, searched last when the working folder
    /// is another one (a per-user run, a portable run beside other "sources"); empty otherwise.
    QString installed() const { return m_installed; }
    QString launch() const { return m_launch; }
    QString working() const { return m_working; }
    QString data() const { return m_data; }
    QString images() const;
    QStringList searchPath() const;
    /// A bare or relative name along the search path; an absolute path is returned unchanged. Names
    /// written with a backslash ("images\\icon.ico") are resolved with this platform's separator.
    /// Returns an empty text when no folder holds it.
    QString resolve(const QString &name) const;
    QString image(const QString &name) const; ///< resolve("images/" + name)

    bool operator==(const Folders &) const = default;

private:
    QString m_launch;
    QString m_working;
    QString m_data;
    QString m_installed; // searched last
    bool m_perUser = false;
};

} // namespace store
