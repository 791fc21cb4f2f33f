#pragma once

// A throw-away set of program folders for one test: a launch folder, a working folder whose
// reports/, images/ and clipart/ point at the project's own, and an empty data folder.

#include "Folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

/// The folders of the TestFolders made last (or of a test's own making), for the windows and runs a
/// test hands them to: the program is handed its folders by start-up, a test by itself.
inline store::Folders &testFolders()
{
    static store::Folders folders;
    return folders;
}

class TestFolders
{
public:
    TestFolders()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("sources"));
        root.mkpath(QStringLiteral("data"));
        const QString sources = root.filePath(QStringLiteral("sources"));
        QFile::link(QStringLiteral(FENDRY_SOURCE_DIR "/reports"), sources + QStringLiteral("/reports"));
        QFile::link(QStringLiteral(FENDRY_BINARY_DIR "/images/images"), sources + QStringLiteral("/images"));
        QFile::link(
            QStringLiteral(FENDRY_BINARY_DIR "/images/clipart"), sources + QStringLiteral("/clipart"));
        for (const QString &card :
            { QStringLiteral("imagenotavailable.jpg"), QStringLiteral("imagenotavailable_de.jpg"),
                QStringLiteral("imagenotavailable_fr.jpg"), QStringLiteral("imagenotavailable_es.jpg") })
            QFile::link(
                QStringLiteral(FENDRY_BINARY_DIR "/images/") + card, sources + QLatin1Char('/') + card);
        m_folders = store::Folders(
            root.filePath(QStringLiteral("bin")), sources, root.filePath(QStringLiteral("data")));
        testFolders() = m_folders;
    }

    QString root() const { return m_root.path(); }
    QString data() const { return m_folders.data(); }
    QString working() const { return m_folders.working(); }
    const store::Folders &folders() const { return m_folders; }

private:
    QTemporaryDir m_root;
    store::Folders m_folders;
};
