/*
 * Edits the `address1` field of the `userdata` table in a plain-text box. The constructor opens
 * the table through a data view that the window owns and fills the box once; after that, text
 * flows only the other way, through storeAddress(), which the focus-out filter and the close event
 * both call.
 */
#include "returnaddress.h"

#include "CloseButtonRow.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "PlainLabel.h"
#include "Table.h"
#include "WindowKeys.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace contacts {

returnaddress::returnaddress(const store::Folders &folders, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(std::make_unique<store::DataView>(folders.data(), store::DataSettings::full()))
    , m_address(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("returnaddress"));
    shell::WindowKeys::install(this); // Escape closes, Enter presses the default button
    setWindowTitle(tr("Return Address"));
    // The window frees itself when it closes, so it has to be created with `new`, and a plain
    // pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    store::Table &userdata = m_view->open(QStringLiteral("userdata"), store::Buffering::None);
    m_address->setObjectName(QStringLiteral("address1"));
    m_address->setAccessibleName(tr("Return Address"));
    m_address->setTabChangesFocus(true);
    m_address->setPlainText(userdata.text(QStringLiteral("address1")));
    m_address->installEventFilter(this);
    auto *label = shell::plainLabel(tr("Return Address:"), this);
    label->setBuddy(m_address);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_address, 1);
    layout->addLayout(shell::closeButtonRow(this));
    resize(340, 240);
}

returnaddress::~returnaddress() = default;

bool returnaddress::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_address && event->type() == QEvent::FocusOut)
        storeAddress();
    // The event is passed on, so the box still does its own focus-out work.
    return QWidget::eventFilter(watched, event);
}

void returnaddress::closeEvent(QCloseEvent *event)
{
    // Closing can come while the cursor is still in the box, before a focus-out has stored the
    // text.
    storeAddress();
    event->accept();
}

void returnaddress::storeAddress()
{
    // An unchanged text is not written, so merely passing through the box leaves the table alone.
    store::Table &userdata = (*m_view)[QStringLiteral("userdata")];
    if (userdata.hasCurrent() && userdata.text(QStringLiteral("address1")) != m_address->toPlainText())
        userdata.setValue(QStringLiteral("address1"), m_address->toPlainText());
}

} // namespace contacts
