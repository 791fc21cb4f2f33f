#pragma once

#include <QFrame>

class QPushButton;

namespace editor {

class BoundLineEdit;
class EditorState;

/// The editor's print panel: "   Preview / Print" and " Preview / Print to Contacts", and below them the
/// name that stands for <CONTACTNAME> on the copy printed for no contact (the newsletter's `plainname`,
/// "friends" while empty). Hidden at first.
class PrintPanel : public QFrame
{
    Q_OBJECT

public:
    explicit PrintPanel(EditorState &state, QWidget *parent = nullptr);

    QPushButton *previewButton() const { return m_preview; }
    QPushButton *contactsButton() const { return m_contacts; }
    BoundLineEdit *plainNameBox() const { return m_plainName; }

signals:
    void previewPrint();
    void printToContacts();

private:
    QPushButton *m_preview;
    QPushButton *m_contacts;
    BoundLineEdit *m_plainName;
};

} // namespace editor
