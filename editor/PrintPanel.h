#pragma once

#include <QFrame>

class QPushButton;

namespace editor {

/// The editor's print panel: "   Preview / Print" and " Preview / Print to Contacts". Hidden at first.
class PrintPanel : public QFrame
{
    Q_OBJECT

public:
    explicit PrintPanel(QWidget *parent = nullptr);

    QPushButton *previewButton() const { return m_preview; }
    QPushButton *contactsButton() const { return m_contacts; }

signals:
    void previewPrint();
    void printToContacts();

private:
    QPushButton *m_preview;
    QPushButton *m_contacts;
};

} // namespace editor
