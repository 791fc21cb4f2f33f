/*
 * Shows groups of contacts that are probably the same person and merges one group at a time.
 * reload() searches the table and fills the list, choosing a row makes showGroup() build one
 * drop-down for each differing field, and every change there renews the preview text. The preview
 * and the merge both take their values from chosen(). After a merge everything is searched again,
 * because the record numbers held in m_found are then out of date.
 */
#include "findduplicates.h"

#include "Asker.h"
#include "Attempt.h"
#include "ContactDuplicates.h"
#include "DataSettings.h"
#include "DataView.h"
#include "Folders.h"
#include "PlainLabel.h"
#include "Scratch.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace contacts {

namespace {

// An unknown field comes back under its own name. The captions are translated once, at the first
// call, and kept. Each ends in a colon, which showGroup() cuts off for the spoken name.
QString caption(const QString &field)
{
    static const QHash<QString, QString> captions = { { QStringLiteral("fname"), QObject::tr("First Name:") },
        { QStringLiteral("lname"), QObject::tr("Last Name:") },
        { QStringLiteral("email"), QObject::tr("E-mail:") },
        { QStringLiteral("hphone"), QObject::tr("Home Phone:") },
        { QStringLiteral("cophone"), QObject::tr("Work Phone:") },
        { QStringLiteral("cellphone"), QObject::tr("Cell Phone:") },
        { QStringLiteral("fax"), QObject::tr("Fax:") },
        { QStringLiteral("address"), QObject::tr("Address:") },
        { QStringLiteral("notes"), QObject::tr("Notes:") },
        { QStringLiteral("interest"), QObject::tr("Interest:") },
        { QStringLiteral("birthday"), QObject::tr("Birthday:") },
        { QStringLiteral("cimage"), QObject::tr("Picture:") } };
    return captions.value(field, field);
}

} // namespace

findduplicates::findduplicates(const store::Folders &folders, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(std::make_unique<store::DataView>(folders.data(), store::DataSettings::brief()))
{
    setObjectName(QStringLiteral("findduplicates"));
    setWindowTitle(tr("Find Duplicates"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    QLabel *heading = shell::headingLabel(tr("Find Duplicates"), this, 1.3);
    layout->addWidget(heading);
    auto *body = new QHBoxLayout;
    m_groups = new QListWidget(this);
    m_groups->setObjectName(QStringLiteral("groups"));
    m_groups->setAccessibleName(heading->text());
    m_groups->setAccessibleDescription(tr("Likely duplicates"));
    m_groups->setSpacing(3);
    m_groups->setAlternatingRowColors(true);
    body->addWidget(m_groups, 1);
    m_fieldsBox = new QWidget(this);
    m_fields = new QFormLayout(m_fieldsBox);
    body->addWidget(m_fieldsBox, 1);
    layout->addLayout(body, 1);
    m_merged = shell::plainLabel(QString(), this);
    m_merged->setObjectName(QStringLiteral("merged"));
    m_merged->setWordWrap(true);
    m_merged->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_merged->setFocusPolicy(Qt::StrongFocus);
    m_merged->setAccessibleName(tr("The contact after the merge"));
    layout->addWidget(m_merged);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_merge = new QPushButton(tr("Merge"), this);
    m_merge->setObjectName(QStringLiteral("merge"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    buttons->addWidget(m_merge);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Connected before reload() below, whose setCurrentRow(0) is what first fills the right-hand
    // side.
    connect(m_groups, &QListWidget::currentRowChanged, this, &findduplicates::showGroup);
    connect(m_merge, &QPushButton::clicked, this, &findduplicates::mergeGroup);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(760, 460);
    reload();
}

// Defined here because the header only declares DataView, and destroying m_view needs the complete
// type.
findduplicates::~findduplicates() = default;

QComboBox *findduplicates::choiceFor(const QString &field) const
{
    for (const auto &[f, box] : m_choices) {
        if (f == field)
            return box;
    }
    return nullptr;
}

// Keeps m_found and the list in step: list row n stands for m_found[n], which showGroup() and
// mergeGroup() rely on. The one exception is the line shown when nothing was found, where row 0
// has no group behind it.
void findduplicates::reload()
{
    m_found = ContactDuplicates::groups(*m_view);
    const QList<QVariantMap> rows = store::queryList(*m_view, QStringLiteral("contacts"));
    QHash<qint64, QString> shown;
    for (const QVariantMap &row : rows)
        shown.insert(row.value(QStringLiteral("recno")).toLongLong(), StoredContacts::shown(row));
    m_groups->clear();
    // Each group is one item with one line per contact, so a group of records 4 and 9 makes a
    // two-line row.
    for (const QList<qint64> &group : std::as_const(m_found)) {
        QStringList names;
        for (qint64 recno : group)
            names << shown.value(recno);
        m_groups->addItem(names.join(QLatin1Char('\n')));
    }
    if (m_found.isEmpty())
        m_groups->addItem(tr("No likely duplicates were found."));
    m_merge->setEnabled(!m_found.isEmpty());
    m_groups->setCurrentRow(0);
}

// Rebuilds the choices for one group. A row of -1, which comes while the list is emptied, and the
// row of the "nothing found" line leave the panel empty.
void findduplicates::showGroup(int row)
{
    shell::attempt(this, [&] {
        // removeRow() also deletes the row's widgets, so the box pointers in m_choices are dead
        // after this loop and are cleared before anything can read them.
        while (m_fields->rowCount() > 0)
            m_fields->removeRow(0);
        m_choices.clear();
        m_groupFields.clear();
        m_merged->clear();
        if (row < 0 || row >= m_found.size())
            return;
        int differing = 0;
        m_groupFields = ContactDuplicates::fields(*m_view, m_found[row]);
        for (const ContactDuplicates::Field &f : std::as_const(m_groupFields)) {
            if (!f.differs())
                continue;
            ++differing;
            auto *box = new QComboBox(m_fieldsBox);
            box->setObjectName(f.field);
            // The shown text has line breaks turned into " / " to fit one row, while the untouched
            // value travels as item data. Two addresses "A" and "B" give the items "A" and "B",
            // and a third whose data is both, a line break between them.
            for (const QString &value : f.values)
                box->addItem(QString(value).replace(QLatin1Char('\n'), QStringLiteral(" / ")), value);
            if (f.field == QLatin1String("notes") || f.field == QLatin1String("interest")
                || f.field == QLatin1String("address"))
                box->addItem(tr("All of them, one below the other"), f.values.join(QLatin1Char('\n')));
            QLabel *label = shell::plainLabel(caption(f.field), m_fieldsBox);
            label->setBuddy(box);
            box->setAccessibleName(caption(f.field).chopped(1));
            m_fields->addRow(label, box);
            m_choices.append({ f.field, box });
            // Connected after the box is filled, since adding the first item already changes the
            // current index and would call showMerged() on a half-built panel.
            connect(box, &QComboBox::currentIndexChanged, this, &findduplicates::showMerged);
        }
        showMerged();
        // Inserted last, because the number of differing fields is known only after the loop. It
        // is a row like the others and goes with them at the next rebuild.
        m_fields->insertRow(0,
            shell::plainLabel(differing == 0 ? tr("These contacts agree in every field they fill in.")
                                             : tr("Where the contacts differ, choose what to keep:"),
                m_fieldsBox));
    });
}

// Holds the fields that differ and nothing for the others. The value is the item data, with its
// real line breaks, not the text shown in the box.
QHash<QString, QString> findduplicates::chosen() const
{
    QHash<QString, QString> values;
    for (const auto &[field, box] : std::as_const(m_choices))
        values.insert(field, box->currentData().toString());
    return values;
}

// The contact "Merge" will leave, values not chosen kept in its notes.
void findduplicates::showMerged()
{
    m_merged->setText(
        tr("After the merge:\n%1")
            .arg(ContactDuplicates::mergedText(ContactDuplicates::merged(m_groupFields, chosen()))));
}

void findduplicates::mergeGroup()
{
    shell::attempt(this, [&] {
        const int row = m_groups->currentRow();
        if (row < 0 || row >= m_found.size())
            return;
        // Caught here so that the person reads that nothing was changed; the group and the choices
        // stay as they were for another try.
        try {
            ContactDuplicates::merge(*m_view, m_found[row], chosen());
        } catch (const std::exception &failure) {
            ask::asker().message(windowTitle(),
                tr("The contacts could not be merged: %1\nNothing was changed.")
                    .arg(QString::fromUtf8(failure.what())),
                ask::Asker::Buttons::Ok, ask::Asker::Icon::Critical);
            return;
        }
        ask::asker().notice(tr("Merged into one contact"));
        // Looks up the groups anew, so a merged group disappears and no deleted record number is
        // used again.
        reload();
    });
}

void findduplicates::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace contacts
