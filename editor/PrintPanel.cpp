/*
 * Builds a raised panel with two print buttons and a name box. The buttons do no printing
 * themselves: their clicks go out as the panel's own signals, and the panel's creator connects
 * those to the work. The name box is handed the editor state and its key, so nothing here loads or
 * stores its text.
 */
#include "PrintPanel.h"
#include "BoundLineEdit.h"
#include "PlainLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

PrintPanel::PrintPanel(EditorState &state, QWidget *parent)
    : QFrame(parent)
    , m_preview(new QPushButton(QCoreApplication::translate("editor", "   Preview / Print"), this))
    , m_contacts(new QPushButton(QCoreApplication::translate("editor", " Preview / Print to Contacts"), this))
    , m_plainName(new BoundLineEdit(state, QStringLiteral("plainname"), this))
{
    setObjectName(QStringLiteral("printpanel"));
    setAccessibleName(tr("Print"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    m_preview->setAccessibleName(tr("Preview and print the newsletter"));
    m_contacts->setAccessibleName(tr("Preview and print the newsletter for contacts"));
    for (QPushButton *button : { m_preview, m_contacts }) {
        button->setAutoDefault(false);
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 8px;"));
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_preview);
    layout->addWidget(m_contacts);
    // The copy for no contact ("Preview / Print") reads "Dear friends," rather than "Dear <CONTACTNAME>,".
    m_plainName->setObjectName(QStringLiteral("plainname"));
    m_plainName->setAccessibleName(tr("Name on copies without a contact"));
    // A placeholder shows only while the box is empty and is not part of its text, so the word
    // does not come back when the text is read.
    m_plainName->setPlaceholderText(tr("friends"));
    QLabel *label = shell::plainLabel(tr("Name on copies without a contact:"), this);
    label->setWordWrap(true); // two lines beside the box, so the column stays short enough for a small screen
    label->setBuddy(m_plainName);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(label, 1);
    nameRow->addWidget(m_plainName, 1);
    layout->addLayout(nameRow);
    connect(m_preview, &QPushButton::clicked, this, &PrintPanel::previewPrint);
    connect(m_contacts, &QPushButton::clicked, this, &PrintPanel::printToContacts);
    // An explicit hide lasts when the parent is shown later; the panel appears only once its own
    // show is called.
    hide();
}

} // namespace editor
