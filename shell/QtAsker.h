#pragma once

#include "Asker.h"
#include "Folders.h"

namespace shell {

/// The Asker of the running program: Qt message boxes, transient notices, a file dialog for pictures,
/// the desktop's browser, the help window and Qt's print preview.
class QtAsker : public ask::Asker
{
public:
    /// The run's folders: the picture chooser remembers no folder of the program's own.
    void setFolders(const store::Folders &folders) { m_folders = folders; }

    Button message(
        const QString &title, const QString &text, Buttons buttons, Icon icon, Button defaultButton) override;
    Button choose(const QString &title, const QString &text, const QString &yesText, const QString &noText,
        Icon icon, Button defaultButton) override;
    void notice(const QString &text) override;
    QString choosePicture(const QString &startFolder) override;
    QString chooseFile(
        const QString &title, const QString &filter, bool forSaving, const QString &suggested) override;
    bool openWebPage(const QUrl &url) override;
    void openHelp(const QString &helpFile) override;
    void preview(const ask::PageSet &pages) override;

private:
    store::Folders m_folders;
};

} // namespace shell
