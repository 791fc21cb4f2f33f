/*
 * Shows the contacts as a list with a column of buttons beside it and starts the work each button
 * stands for. One data view, opened in the constructor and kept as long as the window, feeds the
 * list model and serves adding, deleting and exporting. The editor, print, import and duplicates
 * windows do not share that view: they are given the context or its folders, and the editor a
 * record number. Adding and deleting change the table directly and then reload the model. The
 * constructor needs its order: the table is opened first, the model is built on it, and the list
 * on the model.
 */
#include "contactbook.h"

#include "FileFolders.h"
#include "RenderContext.h"

#include "Asker.h"
#include "Attempt.h"
#include "ContactBook.h"
#include "ContactChoiceModel.h"
#include "ContactChoiceView.h"
#include "ContactExport.h"
#include "ContactImport.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "OnlineBookWindow.h"
#include "OnlineUpdateWindow.h"
#include "PlainLabel.h"
#include "StoreError.h"
#include "Table.h"
#include "WindowKeys.h"
#include "editcontact.h"
#include "findduplicates.h"
#include "importcontacts.h"
#include "printcontactbook.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace contacts {

// Photo files an import that was killed left behind, which no contact names, go when the book opens; a
// book that cannot be read now keeps them for the next time.
void contactbook::removeUnfinishedImportPhotos()
{
    // Only a store error is swallowed, so the window opens all the same; any other exception
    // leaves the constructor. The lock retries are those of this window's own view.
    try {
        ContactImport::removeUnfinishedPhotos(m_view->dataFolder(), m_view->settings().lockRetries);
    } catch (const store::StoreError &) {
    }
}

// The view is made from m_context and not from the parameter, which has been moved from by then.
// This relies on m_context being declared before m_view in the class, since members are
// initialised in the order of their declaration.
contactbook::contactbook(
    const QString &themeColour, std::shared_ptr<output::RenderContext> context, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_context(std::move(context))
    , m_view(std::make_unique<store::DataView>(m_context->folders().data(), store::DataSettings::brief()))
    , m_themeColour(themeColour)
{
    using Column = ContactChoiceModel::Column;
    setObjectName(QStringLiteral("contactbook"));
    shell::WindowKeys::install(this); // Escape closes, Enter presses the default button
    setWindowTitle(tr("Contact Book"));
    setAttribute(Qt::WA_DeleteOnClose);
    store::Table &contacts = m_view->open(QStringLiteral("contacts"), store::Buffering::Table);
    removeUnfinishedImportPhotos();
    m_model = new ContactChoiceModel(contacts,
        { Column::textField(QStringLiteral("fname"), tr(" First Name"), false, QStringLiteral("FNAME"), true),
            Column::textField(
                QStringLiteral("lname"), tr(" Last Name"), false, QStringLiteral("LNAME"), true),
            Column::textField(QStringLiteral("email"), tr(" Email")),
            Column::textField(QStringLiteral("hphone"), tr(" Phone")),
            Column::textField(QStringLiteral("cellphone"), tr(" Cell")) },
        this);
    m_list = new ContactChoiceView(m_model, this);
    m_list->setObjectName(QStringLiteral("contactlist"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns count from 0 in the order given to the model: first name, last name, email, phone.
    // Column 4, the cell phone, is given no width here.
    for (const auto &[column, width] : { std::pair { 0, 105 }, { 1, 110 }, { 2, 215 }, { 3, 125 } })
        m_list->setColumnWidth(column, width);
    connect(m_list, &ContactChoiceView::contactActivated, this, &contactbook::editContact);

    QLabel *heading = shell::headingLabel(tr("Contact Book"), this, 1.6);
    heading->setObjectName(QStringLiteral("heading"));
    m_list->setAccessibleName(heading->text()); // spoken as the heading over it reads
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    auto *body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    body->addWidget(makeButtons());
    layout->addLayout(body, 1);
    resize(840, 500);
}

// Defined here because the header only declares store::DataView, and the unique_ptr needs the
// whole type to delete the view.
contactbook::~contactbook() = default;

QWidget *contactbook::makeButtons()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // Serves the slots of this class that take no argument. Edit Contact needs a record number and
    // Close uses a slot of QWidget, so those two are connected by hand below.
    auto add = [&](const QString &caption, const QString &name, void (contactbook::*slot)()) {
        auto *button = new QPushButton(caption, column);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->setMinimumWidth(130);
        connect(button, &QPushButton::clicked, this, slot);
        layout->addWidget(button);
    };
    add(tr("  New Contact"), QStringLiteral("newcontact"), &contactbook::newContact);
    auto *edit = new QPushButton(tr("  Edit Contact"), column);
    edit->setObjectName(QStringLiteral("editcontact"));
    edit->setAutoDefault(false);
    // The record number is asked for at the click, not when the button is made, so the contact
    // current at that moment is edited.
    connect(edit, &QPushButton::clicked, this, [this] { editContact(m_list->currentRecno()); });
    layout->addWidget(edit);
    add(tr("  Delete"), QStringLiteral("delete"), &contactbook::deleteContact);
    layout->addSpacing(16);
    add(tr(" Preview / Print"), QStringLiteral("previewprint"), &contactbook::previewPrint);
    layout->addSpacing(16);
    add(tr("Import…"), QStringLiteral("import"), &contactbook::importContacts);
    add(tr("From an online address book…"), QStringLiteral("importonline"), &contactbook::importOnline);
    add(tr("Update from online address book"), QStringLiteral("updateonline"), &contactbook::updateOnline);
    add(tr("Export…"), QStringLiteral("export"), &contactbook::exportContacts);
    add(tr("Find Duplicates"), QStringLiteral("findduplicates"), &contactbook::findDuplicates);
    layout->addStretch();
    auto *close = new QPushButton(tr("Close"), column);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close);
    return column;
}

// A record number of 0 stands for no contact, and then nothing opens. The editor's parent is this
// window's parent, not this window: the contact book is deleted when it closes, and a child editor
// would go with it.
void contactbook::editContact(qint64 recno)
{
    shell::attempt(this, [&] {
        if (recno > 0)
            (new editcontact(m_context, recno, m_themeColour, true, parentWidget()))->show();
    });
}

void contactbook::newContact()
{
    shell::attempt(this, [&] {
        const qint64 recno = ContactBook::addContact((*m_view)[QStringLiteral("contacts")]);
        // When nothing was added the number is 0 and no editor opens. The editor is shown without
        // waiting for it to close, so the reload below runs straight away and does not wait for
        // what is typed there.
        editContact(recno);
        m_model->reload();
    });
}

void contactbook::deleteContact()
{
    shell::attempt(this, [&] {
        // Without a current contact the click does nothing, and no question is asked. What gets
        // deleted is the current record of the table in m_view, not a record number handed over by
        // the list.
        if (!(*m_view)[QStringLiteral("contacts")].hasCurrent())
            return;
        const ask::Asker::Button answer = ask::asker().message(windowTitle(), tr("Delete? Are you sure?"),
            ask::Asker::Buttons::YesNo, ask::Asker::Icon::Exclamation, ask::Asker::Button::No);
        // No is the preset answer, and every answer other than Yes leaves the contact as it is.
        if (answer != ask::Asker::Button::Yes) {
            ask::asker().notice(tr("No Delete"));
            return;
        }
        ContactBook::deleteCurrent((*m_view)[QStringLiteral("contacts")]);
        m_model->reload();
    });
}

void contactbook::previewPrint()
{
    shell::attempt(
        this, [&] { (new printcontactbook(m_themeColour, true, m_context, parentWidget()))->show(); });
}

void contactbook::importContacts()
{
    shell::attempt(this, [&] {
        const QString path = ask::asker().chooseFile(tr("Import Contacts"),
            tr("Address books (*.vcf *.vcard *.csv *.txt);;All files (*)"), false,
            shell::FileFolders::start(m_context->folders()));
        shell::FileFolders::remember(m_context->folders(), path);
        // An empty path means that no file was chosen, so no import window opens.
        if (!path.isEmpty())
            importcontacts::open(m_context->folders(), path, parentWidget());
    });
}

void contactbook::importOnline()
{
    shell::attempt(this, [&] { (new OnlineBookWindow(m_context->folders(), parentWidget()))->show(); });
}

void contactbook::updateOnline()
{
    shell::attempt(this, [&] { OnlineUpdateWindow::open(m_context->folders(), parentWidget()); });
}

void contactbook::exportContacts()
{
    shell::attempt(this, [&] {
        store::DataView &view = *m_view;
        // The ticked contacts are read here just to count them. With none ticked no question is
        // asked and every contact is exported.
        const int ticked = int(ContactExport::contacts(view, ContactExport::Which::Ticked).size());
        ContactExport::Which which = ContactExport::Which::All;
        if (ticked > 0
            && ask::asker().message(windowTitle(),
                   tr("Export only the %1 ticked contacts? No exports every contact.").arg(ticked),
                   ask::Asker::Buttons::YesNo, ask::Asker::Icon::Question, ask::Asker::Button::No)
                == ask::Asker::Button::Yes)
            which = ContactExport::Which::Ticked;
        const QString path = ask::asker().chooseFile(tr("Export Contacts"),
            tr("vCard 4.0 (*.vcf);;CSV, for spreadsheets and web mail (*.csv)"), true,
            shell::FileFolders::startWith(m_context->folders(), tr("contacts.vcf")));
        shell::FileFolders::remember(m_context->folders(), path);
        if (path.isEmpty())
            return;
        // The contacts are read anew once the file is chosen, so the file and the count in the
        // last notice come from this reading, not from the number in the question.
        const QList<QVariantMap> rows = ContactExport::contacts(view, which);
        // The ending of the file name decides the format, not the filter picked in the dialog:
        // friends.CSV is written as CSV, while friends.vcf or a name without an ending becomes a
        // vCard file.
        const bool csv = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
        const store::Failure failed = csv
            ? ContactExport::writeCsv(path, rows, m_context->folders())
            : ContactExport::write(path, ContactExport::vCard(rows, m_context->folders()));
        // Writing reports its failure as a value, with the sentence to show. The return keeps the
        // notice of success from following it.
        if (failed.failed()) {
            ask::asker().message(
                windowTitle(), failed.sentence, ask::Asker::Buttons::Ok, ask::Asker::Icon::Critical);
            return;
        }
        ask::asker().notice(
            rows.size() == 1 ? tr("1 contact exported") : tr("%1 contacts exported").arg(rows.size()));
    });
}

void contactbook::findDuplicates()
{
    shell::attempt(this, [&] { (new findduplicates(m_context->folders(), parentWidget()))->show(); });
}

} // namespace contacts
