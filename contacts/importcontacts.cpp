/*
 * Takes contacts from a file into the contact book in steps, as three pages of one window: reading
 * with a progress bar, choosing fields for columns, and a preview with an action for each contact.
 * read() hands the work to the task, and readDone() decides whether the window closes, asks for
 * the mapping or shows the preview. The state of the file travels in m_file, which each finished
 * read replaces. Nothing is written to the book before importAll() passes the preview's entries to
 * the store.
 */
#include "importcontacts.h"

#include "Asker.h"
#include "Attempt.h"
#include "ColumnMappingForm.h"
#include "ContactDuplicates.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "ImportPreviewModel.h"
#include "ImportReadTask.h"
#include "PlainLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace contacts {

namespace {

// The action cell: a drop-down of the actions the row offers.
class ActionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The index has to come straight from an ImportPreviewModel: with a proxy model between the
    // view and it, the cast would give null. The offered actions depend on the row, so the box is
    // filled anew for each editor, and each item carries its action as a number for the two
    // methods below.
    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *model = qobject_cast<const ImportPreviewModel *>(index.model());
        auto *box = new QComboBox(parent);
        box->setAccessibleName(tr("Import as"));
        const bool duplicate = model->entries().at(index.row()).duplicateOf > 0;
        for (ImportAction a : model->actionsOf(index.row()))
            box->addItem(ImportPreviewModel::caption(a, duplicate), int(a));
        // Writes the choice to the model at once, without waiting for the editor to close.
        // activated comes only from the person, so setEditorData() does not set it off. The cast
        // is needed because this method is const and commitData is a non-const signal.
        connect(box, &QComboBox::activated, this, [this, box] {
            auto *self = const_cast<ActionDelegate *>(this);
            emit self->commitData(box);
        });
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // Finds the item by its action and not by its place, as rows offer different lists.
        auto *box = static_cast<QComboBox *>(editor);
        box->setCurrentIndex(box->findData(index.data(ImportPreviewModel::ActionRole)));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(
            index, static_cast<QComboBox *>(editor)->currentData(), ImportPreviewModel::ActionRole);
    }
};

} // namespace

importcontacts::importcontacts(const store::Folders &folders, const QString &source, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(std::make_unique<store::DataView>(folders.data(), store::DataSettings::brief()))
{
    m_file.path = source;
    setObjectName(QStringLiteral("importcontacts"));
    setWindowTitle(tr("Import Contacts"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_task = new ImportReadTask(this);
    // m_progress does not exist yet at this point; it is made with the reading page below, before
    // a read can start. The task counts in thousandths, matching the bar's range of 0 to 1000.
    connect(
        m_task, &ImportReadTask::progress, this, [this](int permille) { m_progress->setValue(permille); });
    connect(m_task, &ImportReadTask::finished, this, &importcontacts::readDone);
    auto *layout = new QVBoxLayout(this);
    QLabel *heading = shell::headingLabel(tr("Import %1").arg(QFileInfo(source).fileName()), this, 1.3);
    layout->addWidget(heading);
    m_pages = new QStackedWidget(this);
    // The order matters: page 0 is the mapping, 1 the preview and 2 the reading, and these numbers
    // are used throughout the window.
    m_pages->addWidget(makeMappingPage());
    m_pages->addWidget(makePreviewPage());
    m_pages->addWidget(makeReadingPage());
    layout->addWidget(m_pages, 1);
    // The tables are spoken as the heading a sighted person reads over them; the summary describes.
    m_preview->setAccessibleName(heading->text());
    m_mapping->setAccessibleName(heading->text());
    resize(1100, 560);
}

// Starts directly at the preview with entries that are already made, so no read takes place. The
// stored callback runs after a successful import, before the person is told the result.
importcontacts::importcontacts(const store::Folders &folders, const QString &source,
    QList<ImportEntry> entries, std::function<void()> stored, QWidget *parent)
    : importcontacts(folders, source, parent)
{
    m_stored = std::move(stored);
    showPreview(std::move(entries));
}

// A read may still be under way when the window goes, for example after Escape, so it is told to
// stop.
importcontacts::~importcontacts() { m_task->cancel(); }

// Reads the contact book once, before the work starts, for the comparison with the file. The work
// holds the path and a shared pointer to that data, and neither the window nor the local view,
// which ends with this function.
importcontacts *importcontacts::open(const store::Folders &folders, const QString &path, QWidget *parent)
{
    store::DataView view(folders.data(), store::DataSettings::brief());
    auto stored = std::make_shared<const StoredContacts>(view);
    auto *window = new importcontacts(folders, path, parent);
    window->read(
        [path, stored](
            const ImportProgress &progress) { return ContactImport::preview(path, *stored, progress); },
        false);
    window->show();
    return window;
}

bool importcontacts::showsMapping() const { return m_pages->currentIndex() == 0; }

bool importcontacts::isReading() const { return m_pages->currentIndex() == 2; }

QWidget *importcontacts::makeReadingPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    m_readingText = shell::plainLabel(QString(), page);
    m_readingText->setObjectName(QStringLiteral("readingtext"));
    m_readingText->setWordWrap(true);
    layout->addWidget(m_readingText);
    m_progress = new QProgressBar(page);
    m_progress->setObjectName(QStringLiteral("readprogress"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("How much of the file is read"));
    m_readingText->setBuddy(m_progress);
    layout->addWidget(m_progress);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("  Cancel"), page);
    cancel->setObjectName(QStringLiteral("cancelreading"));
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Only asks the task to stop. The page stays until readDone() arrives and closes the window or
    // goes back to the mapping.
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_cancelPressed = true; // also when the read ended before its result arrived here
        m_task->cancel();
        m_readingText->setText(tr("Cancelling…"));
    });
    return page;
}

// Starts a piece of work and shows the reading page. The flag "again" tells that it was started
// from the mapping page, which decides where a cancel or a failure leads: back to that page, and
// not to a closed window.
void importcontacts::read(std::function<ContactImport::Preview(const ImportProgress &)> work, bool again)
{
    m_readingAgain = again;
    // Has to be reset, or a cancel during an earlier read would make readDone() throw away the
    // result of this one.
    m_cancelPressed = false;
    m_readingText->setText(again ? tr("Making the contacts of %1…").arg(QFileInfo(m_file.path).fileName())
                                 : tr("Reading %1…").arg(QFileInfo(m_file.path).fileName()));
    m_progress->setValue(0);
    m_pages->setCurrentIndex(2);
    // The lookup is made in the current page, so the page has to be switched first. The focus on
    // Cancel lets the keyboard stop a long read.
    m_pages->currentWidget()->findChild<QPushButton *>(QStringLiteral("cancelreading"))->setFocus();
    m_task->start(std::move(work));
}

// The one place where a read ends. Cancelling is tested before m_file is replaced, so after a
// cancelled second read the earlier file data and mapping are still there for the mapping page.
void importcontacts::readDone(const ContactImport::Preview &result)
{
    if (result.cancelled || m_cancelPressed) {
        // Nothing was stored: the window closes, or after the mapping step goes back to it.
        if (m_readingAgain)
            m_pages->setCurrentIndex(0);
        else
            close();
        return;
    }
    m_file = result.file;
    // An unsuccessful read that needs a mapping is not an error, as the person can still help; the
    // others are reported. After a first read there is nothing to go back to, so the window
    // closes.
    if (!m_file.read.ok() && !m_file.mappingNeeded) {
        ask::asker().message(
            windowTitle(), m_file.failure().sentence, ask::Asker::Buttons::Ok, ask::Asker::Icon::Exclamation);
        if (!m_readingAgain) {
            close();
            return;
        }
        // Sends the failed second read into the branch below, which shows the mapping page again.
        m_file.mappingNeeded = true; // the person maps the columns otherwise
    }
    if (m_file.mappingNeeded) {
        fillMapping();
        m_pages->setCurrentIndex(0);
        return;
    }
    showPreview(result.entries);
}

QWidget *importcontacts::makeMappingPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *explanation = shell::plainLabel(tr("The columns of this file were not recognised. Choose for "
                                               "each column the field it goes into; the first rows show "
                                               "what it holds."),
        page);
    layout->addWidget(explanation);
    m_firstLineIsContact
        = new QCheckBox(tr("The first line is a contact (the file has no column names)"), page);
    m_firstLineIsContact->setObjectName(QStringLiteral("firstlineiscontact"));
    layout->addWidget(m_firstLineIsContact);
    // The choices made so far are taken out of the form first, because fillMapping() builds it
    // anew from m_file.mapping and would otherwise bring back the older ones.
    connect(m_firstLineIsContact, &QCheckBox::toggled, this, [this](bool contact) {
        m_file.mapping = m_mapping->mapping();
        m_file.csv.headerless = contact;
        fillMapping();
    });
    m_leftOut = shell::plainLabel(QString(), page);
    m_leftOut->setObjectName(QStringLiteral("columnsleftout"));
    m_leftOut->setWordWrap(true);
    layout->addWidget(m_leftOut);
    m_mapping = new ColumnMappingForm(page);
    m_mapping->setAccessibleDescription(explanation->text());
    layout->addWidget(m_mapping, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *next = new QPushButton(tr("Continue"), page);
    next->setObjectName(QStringLiteral("continue"));
    auto *cancel = new QPushButton(tr("  Cancel"), page);
    cancel->setObjectName(QStringLiteral("cancelmapping"));
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(next, &QPushButton::clicked, this, &importcontacts::applyMapping);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    return page;
}

// Brings the mapping page in line with m_file. It is called before each showing of the page that
// follows a read or "Change Columns…", and when the meaning of the first line changes.
void importcontacts::fillMapping()
{
    const CsvTable &csv = m_file.csv;
    m_firstLineIsContact->setChecked(csv.headerless);
    m_leftOut->setText(csv.columnsLeftOut() > 0
            ? tr("The file has %1 columns: only the first %2 can be imported, the other %3 are left out.")
                  .arg(csv.widest)
                  .arg(CsvReader::maxColumns)
                  .arg(csv.columnsLeftOut())
            : QString());
    m_leftOut->setVisible(csv.columnsLeftOut() > 0);
    m_mapping->fill(csv, m_file.mapping);
    // The drop-downs are made anew: Tab goes from the check box through them to "Continue".
    QWidget *previous = m_firstLineIsContact;
    // Links each box to the one before it. With three columns the order is check box, column 0,
    // column 1, column 2 and then "Continue"; with no columns the check box leads straight to the
    // button.
    for (int c = 0; c < m_mapping->rowCount(); ++c) {
        QWidget::setTabOrder(previous, m_mapping->fieldBox(c));
        previous = m_mapping->fieldBox(c);
    }
    QWidget::setTabOrder(previous, findChild<QPushButton *>(QStringLiteral("continue")));
}

// Makes the contacts again from the columns already held in m_file, with the mapping just chosen.
// The contact book is read afresh for the search for duplicates.
void importcontacts::applyMapping()
{
    shell::attempt(this, [&] {
        auto stored = std::make_shared<const StoredContacts>(*m_view);
        // Has to come before the read() call, whose work takes a copy of m_file with this mapping
        // in it. Working on a copy, it is not touched by later changes to the window's own m_file.
        m_file.mapping = m_mapping->mapping();
        read(
            [file = m_file, firstLine = m_firstLineIsContact->isChecked(), stored](
                const ImportProgress &progress) {
                return ContactImport::previewAgain(file, file.mapping, firstLine, *stored, progress);
            },
            true);
    });
}

QWidget *importcontacts::makePreviewPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_summary = shell::plainLabel(QString(), page);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    // Empty at first; showPreview() puts the entries in.
    m_model = new ImportPreviewModel({}, this);
    m_preview = new QTableView(page);
    m_preview->setObjectName(QStringLiteral("importpreview"));
    m_preview->setModel(m_model);
    // The view does not own its delegate, so the delegate gets the view as its parent and is
    // deleted with it.
    m_preview->setItemDelegateForColumn(ImportPreviewModel::Action, new ActionDelegate(m_preview));
    m_preview->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked
        | QAbstractItemView::EditKeyPressed);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_preview->setAlternatingRowColors(true);
    m_preview->setTabKeyNavigation(false); // arrows between cells, Tab on to the buttons
    m_preview->setWordWrap(false);
    // Fixed rows of one line each spare the view from measuring every row. With a font 16 pixels
    // high, a row is 24.
    m_preview->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_preview->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_preview->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Columns are as wide as what they hold (worked out over the first rows, so 10,000 open at once).
    m_preview->horizontalHeader()->setResizeContentsPrecision(500);
    layout->addWidget(m_preview, 1);
    auto *buttons = new QHBoxLayout;
    auto add = [&](const QString &caption, const QString &name) {
        auto *button = new QPushButton(caption, page);
        button->setObjectName(name);
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    m_duplicateButtons = { add(tr("Skip All Duplicates"), QStringLiteral("skipduplicates")),
        add(tr("Update All Duplicates"), QStringLiteral("updateduplicates")),
        add(tr("Add All Duplicates"), QStringLiteral("addduplicates")) };
    // Paired with m_duplicateButtons by position: the first button skips, the second updates and
    // the third adds. A change in one list needs the same change in the other.
    const ImportAction actions[] = { ImportAction::Skip, ImportAction::Update, ImportAction::Add };
    for (int i = 0; i < 3; ++i)
        connect(m_duplicateButtons[i], &QPushButton::clicked, this,
            [this, action = actions[i]] { m_model->setDuplicateActions(action); });
    m_changeColumns = add(tr("Change Columns…"), QStringLiteral("changecolumns"));
    // Goes back to the mapping from the last read. The entries of the preview stay in the model
    // until "Continue" delivers new ones, which replace them together with the actions chosen for
    // them.
    connect(m_changeColumns, &QPushButton::clicked, this, [this] {
        fillMapping();
        m_pages->setCurrentIndex(0);
    });
    buttons->addStretch();
    connect(
        add(tr("Import"), QStringLiteral("import")), &QPushButton::clicked, this, &importcontacts::importAll);
    connect(add(tr("  Cancel"), QStringLiteral("cancel")), &QPushButton::clicked, this, &QWidget::close);
    layout->addLayout(buttons);
    return page;
}

// Fills the model first, because the counts, the buttons and the column widths below are all taken
// from it. It then switches to the page, so the table appears complete.
void importcontacts::showPreview(QList<ImportEntry> entries)
{
    m_model->setEntries(std::move(entries));
    m_changeColumns->setVisible(m_file.isCsv);
    // The summary is put together from sentences that apply: one contact without duplicates,
    // remarks or notices gives "1 contact read. Nothing is stored until you press Import."
    const int read = m_model->rowCount();
    const int duplicates = m_model->duplicates();
    for (QPushButton *button : m_duplicateButtons)
        button->setEnabled(duplicates > 0);
    fitColumns();
    const int remarks = m_model->withRemarks();
    QStringList text { read == 1 ? tr("1 contact read.") : tr("%1 contacts read.").arg(read) };
    if (duplicates > 0)
        text << tr("%1 may already be in the contact book: choose for each whether to skip it, update the "
                   "existing contact or add it anyway.")
                    .arg(duplicates);
    if (remarks > 0)
        text << (remarks == 1
                ? tr("1 has something that could not be mapped (it goes into the notes) or that "
                     "looks wrong.")
                : tr("%1 have something that could not be mapped (it goes into the notes) or that "
                     "looks wrong.")
                      .arg(remarks));
    text << m_file.read.notices;
    text << tr("Nothing is stored until you press Import.");
    m_summary->setText(text.join(QLatin1Char(' ')));
    // The summary is also the table's spoken description, so it is passed on each time it changes.
    m_preview->setAccessibleDescription(m_summary->text());
    m_pages->setCurrentIndex(1);
}

// Sizes the columns to their contents and then corrects them in two steps: the action column gets
// a least width, and after that no column may be wider than 1400 pixels.
void importcontacts::fitColumns()
{
    m_preview->resizeColumnsToContents();
    // The action drop-down shows its longest choice whole; a very long remark scrolls instead.
    const int action
        = m_preview->fontMetrics().horizontalAdvance(ImportPreviewModel::caption(ImportAction::Update, true))
        + 3 * m_preview->fontMetrics().height();
    m_preview->setColumnWidth(
        ImportPreviewModel::Action, std::max(action, m_preview->columnWidth(ImportPreviewModel::Action)));
    for (int c = 0; c < ImportPreviewModel::ColumnCount; ++c)
        m_preview->setColumnWidth(c, std::min(m_preview->columnWidth(c), 1400));
}

// Stores the entries with the actions as they stand in the model. On failure the window stays open
// with the choices kept, so the person can change something and try again.
void importcontacts::importAll()
{
    shell::attempt(this, [&] {
        const ImportSummary summary = ContactImport::store(*m_view, m_model->entries());
        if (!summary.ok()) {
            ask::asker().message(
                windowTitle(), summary.failure.sentence, ask::Asker::Buttons::Ok, ask::Asker::Icon::Critical);
            return;
        }
        // The callback is empty when the window came from open(), and calling an empty
        // std::function would throw.
        if (m_stored)
            m_stored();
        ask::asker().message(
            windowTitle(), summary.text(), ask::Asker::Buttons::Ok, ask::Asker::Icon::Information);
        close();
    });
}

// Escape works like Cancel on the mapping and preview pages. During a read it closes the window at
// once, and the destructor stops the task.
void importcontacts::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace contacts
