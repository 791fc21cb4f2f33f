#pragma once

#include <QWidget>

#include <memory>

class QPlainTextEdit;

namespace store {
class DataView;
}

namespace contacts {

/// The user's return address (`address1` of `userdata`), stored as its box is left and when the window
/// closes.
class returnaddress : public QWidget
{
    Q_OBJECT

public:
    explicit returnaddress(QWidget *parent = nullptr);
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
