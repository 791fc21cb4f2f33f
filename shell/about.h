#pragma once

#include <QDialog>

namespace store {
class Folders;
}

namespace shell {

/// The About window: product name, version, "Check for Updates" and "Close". Modeless, centred on the
/// screen, deleted when closed.
class about : public QDialog
{
    Q_OBJECT

public:
    /// The program icon is read from the folders' images.
    explicit about(const store::Folders &folders, QWidget *parent = nullptr);

    /// Shows the About window, or raises the one already open.
    static about *display(const store::Folders &folders, QWidget *parent = nullptr);

    static QString version(); ///< "4.25.05"

private:
    QLayout *makeTexts();
    QLayout *makeButtons();
    void centreOnScreen();
};

} // namespace shell
