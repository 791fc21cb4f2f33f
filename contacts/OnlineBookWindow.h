#pragma once

#include "Folders.h"
#include "OnlineBook.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace mail {
class PasswordStore;
}
namespace store {
class DataView;
}

namespace contacts {

class OnlineFetchTask;

/// "From an online address book…": the server's address, the user name and the password; the address
/// books found there, each with its number of cards; then every card of the chosen one is fetched off
/// the GUI thread ("312 of 1,040 cards", Cancel stores nothing) and shown in the same preview as a
/// file's. After "Import" the account is kept (the password in protected storage) for later updates.
class OnlineBookWindow : public QWidget
{
    Q_OBJECT

public:
    /// Works in the folders' data folder.
    explicit OnlineBookWindow(
        const store::Folders &folders, QWidget *parent = nullptr, mail::PasswordStore *passwords = nullptr);
    ~OnlineBookWindow() override;

    QLineEdit *serverBox() const { return m_server; }
    QLineEdit *userBox() const { return m_user; }
    QLineEdit *passwordBox() const { return m_password; }
    QListWidget *bookList() const { return m_books; }
    QProgressBar *progressBar() const { return m_progress; }
    /// For tests whose server has a certificate of its own making.
    void setCaFile(const QString &file) { m_caFile = file; }

    /// The help text beside the boxes.
    static QString helpText();

private:
    DavAccount account() const;
    void findBooks();
    void booksFound(const QList<DavBook> &books, const DavFailure &failure);
    void fetchCards();
    void fetched(const OnlineFetch &result);
    bool offerFailure(const DavFailure &failure); ///< true when the person's answer calls for a retry
    void setBusy(bool busy);
    void storeAccount(const OnlineFetch &result);

    store::Folders m_folders;
    std::unique_ptr<store::DataView> m_view;
    std::unique_ptr<mail::PasswordStore> m_ownPasswords;
    mail::PasswordStore *m_passwords;
    OnlineFetchTask *m_task = nullptr;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QListWidget *m_books = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_fetch = nullptr;
    QPushButton *m_cancel = nullptr;
    QList<DavBook> m_found;
    QStringList m_allowedHosts;
    QString m_pins;
    QString m_caFile;
};

} // namespace contacts
