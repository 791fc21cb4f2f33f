#pragma once

#include <QWidget>

#include <memory>

class QPlainTextEdit;

namespace store {
class Folders;
class DataView;
} // namespace store

namespace contacts {

/// The user's return address (`address1` of `userdata`), stored as its box is left and when the window
/// closes.
class returnaddress : public QWidget
{
    Q_OBJECT

public:
    /// Works in the folders' data folder.
    explicit returnaddress(const store::Folders &folders, QWidget *parent = nullptr);
    ~returnaddress() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void storeAddress();

    std::unique_ptr<store::DataView> m_view;
    QPlainTextEdit *m_address = nullptr;
};

} // namespace contacts
