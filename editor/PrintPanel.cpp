#include "PrintPanel.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

PrintPanel::PrintPanel(QWidget *parent)
    : QFrame(parent)
    , m_preview(new QPushButton(QCoreApplication::translate("editor", "   Preview / Print"), this))
    , m_contacts(new QPushButton(QCoreApplication::translate("editor", " Preview / Print to Contacts"), this))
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
    connect(m_preview, &QPushButton::clicked, this, &PrintPanel::previewPrint);
    connect(m_contacts, &QPushButton::clicked, this, &PrintPanel::printToContacts);
    hide();
}

} // namespace editor
