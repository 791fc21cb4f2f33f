#pragma once

#include "OnlineBook.h"

#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace mail {
class PasswordStore;
}
namespace store {
class Folders;
class DataView;
} // namespace store

namespace contacts {

class OnlineFetchTask;

/// "Update from online address book": fetches what changed since the last time off the GUI thread,
/// then lists it: contacts changed on the server (updated), new cards (added), cards deleted there
/// (kept unless the person chooses to delete), and contacts changed here and there, with both versions
/// (kept as they are here unless the person takes the server's). "Update" stores it all in one step.
class OnlineUpdateWindow : public QWidget
{
    Q_OBJECT

public:
    /// Works in the folders' data folder.
    OnlineUpdateWindow(const store::Folders &folders, OnlineAccount account, QWidget *parent = nullptr,
        mail::PasswordStore *passwords = nullptr);
    ~OnlineUpdateWindow() override;

    /// Opens the window for the stored account and starts the update; says so and opens nothing when no
    /// online address book was brought in yet.
    static OnlineUpdateWindow *open(
        const store::Folders &folders, QWidget *parent = nullptr, mail::PasswordStore *passwords = nullptr);

    QTableWidget *changes() const { return m_table; }
    QProgressBar *progressBar() const { return m_progress; }
    const QList<UpdateItem> &items() const { return m_items; }
    void start(); ///< reads the password, then fetches

    /// The captions of the two choices of a line: what `take` false and true do.
    static QStringList choices(const UpdateItem &item);
    static QString happened(UpdateItem::Kind kind);

private:
    void fetch(const QString &password);
    void fetched(const OnlineFetch &result);
    void fill();
    void update();

    std::unique_ptr<store::DataView> m_view;
    std::unique_ptr<mail::PasswordStore> m_ownPasswords;
    mail::PasswordStore *m_passwords;
    OnlineAccount m_account;
    OnlineFetchTask *m_task = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_cancel = nullptr;
    QList<UpdateItem> m_items;
    QString m_newToken;
};

} // namespace contacts
