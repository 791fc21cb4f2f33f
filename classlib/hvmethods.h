#pragma once

#include "Folders.h"
#include "ToolbarCounter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolBar>

#include <memory>

namespace store {
class DataView;
} // namespace store

namespace classlib {

/// The library's services for record windows: save with conflict resolution, the key generator, and
/// the one navigation toolbar that all open toolbar windows share.
class hvmethods : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int nforminstancecount READ nforminstancecount)

public:
    explicit hvmethods(QObject *parent = nullptr);
    ~hvmethods() override;

    /// The run's folders: the toolbar's pictures come from them, and keys are drawn in their data folder
    /// while no record window is active.
    void setFolders(const store::Folders &folders) { m_folders = folders; }

    /// Saves the current record of the active window's primary table, in that window's data view.
    void hvsave();
    /// The next key of the named sequence, or an empty text when no record may be added. Draws in the
    /// active window's data view, or in a view of the data folder when no record window is active.
    QString hvaddrec(const QString &keyName);
    /// Counts a window that wants the toolbar; the first one makes the menu bar visible and creates
    /// and shows the toolbar of the named class.
    void showapptoolbar(const QString &toolbarClass);
    /// Counts the window off again; the last one releases the toolbar.
    void removeapptoolbar();

    int nforminstancecount() const { return m_counter.count(); }
    QToolBar *otoolbar() const { return m_toolbar; }

    /// Creates a toolbar by class name, its pictures from the folders; nullptr for a name the library does
    /// not know.
    static QToolBar *createToolbar(const QString &toolbarClass, const store::Folders &folders);

private:
    store::Folders m_folders;
    ToolbarCounter m_counter;
    QPointer<QToolBar> m_toolbar;
    std::unique_ptr<store::DataView> m_keysView;
};

/// The application-wide instance the toolbar windows use; made on first use and released when the
/// application quits. Process-wide because the toolbar windows share its one toolbar and its count of
/// the windows that asked for it; the windows' thread only.
hvmethods &ohvmethods();

} // namespace classlib
