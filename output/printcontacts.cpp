/*
 * Builds the window in which contacts are ticked and the newsletter is printed for them. The
 * constructor opens the tables in one data view, puts a choice model over the contacts table and
 * shows it in a list above a row of buttons. The buttons change ticks through the model, while the
 * print run is given the same data view, so list and printing share one set of open tables.
 */
#include "printcontacts.h"

#include "Attempt.h"
#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "ContactsPrint.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "PlainLabel.h"
#include "RenderContext.h"
#include "WindowKeys.h"
#include "editcontact.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace output {

// The context parameter is moved from in the first initialiser, so the view must be built from
// m_context. This relies on m_context being declared before m_view in the class, since members are
// initialised in declaration order.
printcontacts::printcontacts(
    const DesignSettings &design, std::shared_ptr<RenderContext> context, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_context(std::move(context))
    , m_view(std::make_unique<store::DataView>(m_context->folders().data(), store::DataSettings::full()))
    , m_design(design)
{
    using Column = contacts::ContactChoiceModel::Column;
    setObjectName(QStringLiteral("printcontacts"));
    shell::WindowKeys::install(this); // Escape closes, Enter presses the default button
    setWindowTitle(tr("Print Newsletter"));
    // Closing destroys the window, so it has to be created with new and not be used after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    for (const char *name : { "newsletter", "sidetitle1", "sidetitle2", "sidetitle3", "contacts" })
        m_view->open(QString::fromLatin1(name), store::Buffering::None);

    m_model = new contacts::ContactChoiceModel((*m_view)[QStringLiteral("contacts")],
        { Column::tickBox(),
            Column::textField(
                QStringLiteral("fname"), tr(" First Name"), true, QStringLiteral("NEWSLETTER"), true),
            Column::textField(
                QStringLiteral("lname"), tr(" Last Name"), true, QStringLiteral("LNAME"), false) },
        this);
    m_list = new contacts::ContactChoiceView(m_model, this);
    m_list->setObjectName(QStringLiteral("contactlist"));
    // Column 0 is the tick box, so 1 is the first name.
    m_list->setColumnWidth(1, 150);
    // The editor gets this window's parent as its own, not this window, so closing the list does
    // not destroy an editor that is still open.
    connect(m_list, &contacts::ContactChoiceView::contactActivated, this, [this](qint64 recno) {
        shell::attempt(this,
            [&] { (new contacts::editcontact(m_context, recno, QString(), false, parentWidget()))->show(); });
    });
    auto *label = shell::plainLabel(tr("Select Contacts to Print Newsletter to:"), this);
    label->setBuddy(m_list);
    m_list->setAccessibleName(label->text());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(makeButtons());
    resize(460, 480);
}

// Defined here because the header only forward-declares DataView, and unique_ptr needs the
// complete type to delete it.
printcontacts::~printcontacts() = default;

QWidget *printcontacts::makeButtons()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto add = [&](const QString &caption, const QString &name) {
        auto *button = new QPushButton(caption, row);
        button->setObjectName(name);
        button->setAutoDefault(false);
        layout->addWidget(button);
        return button;
    };
    QPushButton *preview = add(tr(" Preview / Print"), QStringLiteral("previewprint"));
    preview->setDefault(true); // Enter previews, as the window is for
    connect(preview, &QPushButton::clicked, this, &printcontacts::previewPrint);
    connect(add(tr("Select All"), QStringLiteral("selectall")), &QPushButton::clicked, this,
        [this] { m_model->setAllTicked(true); });
    connect(add(tr("Deselect All"), QStringLiteral("deselectall")), &QPushButton::clicked, this,
        [this] { m_model->setAllTicked(false); });
    layout->addStretch();
    connect(add(tr("Close"), QStringLiteral("close")), &QPushButton::clicked, this, &QWidget::close);
    return row;
}

// The run object lasts for this one call and works on the window's own view with the design copied
// at construction.
void printcontacts::previewPrint()
{
    shell::attempt(this, [&] { ContactsPrint(*m_view, m_context).run(m_design); });
}

} // namespace output
