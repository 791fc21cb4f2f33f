#pragma once

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace contacts {

/// The photo files of one import, written into the data folder's `contactphotos` as part of the
/// all-or-nothing store. Before a file is made its name goes into a list beside it (a hidden
/// ".import-….pending" file); keep() drops the list once the contacts that name the files are committed.
/// An import that fails or is given up removes its files; one that was killed leaves its list, and
/// removeUnfinished() later removes every file on it that no contact names.
///
/// Names are made of the contact's name, cut to a safe length and made of letters, digits and dashes,
/// with a random part when the plain name is taken: naming a photo costs the same however many share a
/// name.
///
/// Thread rule: an ImportPhotos belongs to the thread that made it.
class ImportPhotos
{
public:
    explicit ImportPhotos(const QString &dataFolder);
    ~ImportPhotos(); ///< without keep(), removes the files written
    ImportPhotos(const ImportPhotos &) = delete;
    ImportPhotos &operator=(const ImportPhotos &) = delete;

    static constexpr int maxBaseLength = 48; ///< letters of the contact's name in a photo's file name

    /// Writes one photo; returns its path. Throws StoreError when the folder or the file cannot be made.
    QString write(const QString &shownName, const QByteArray &bytes, const QString &suffix);
    void keep(); ///< the contacts are committed: the files stay, the list goes

    /// Removes the files listed by imports that never finished, except those `named` says a contact
    /// names, and their lists. Lists of an import still running in this process are left alone.
    static void removeUnfinished(
        const QString &dataFolder, const std::function<bool(const QString &)> &named);
    static bool hasUnfinished(const QString &dataFolder); ///< whether any list is left

    /// The file name a photo of a contact of this name would get first ("jane-doe.jpg").
    static QString baseName(const QString &shownName);

private:
    void openList();

    QString m_folder;
    QFile m_list;
    QStringList m_written;
    QSet<QString> m_taken; ///< names this import made, so that the plain name is tried only once
    bool m_kept = false;
};

} // namespace contacts
