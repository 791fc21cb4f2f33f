/*
 * Shows the entries of an import as a flat table in which the person picks what happens to each.
 * data() builds the cells from m_entries on demand, and setData() writes back only the action,
 * after checking it against actionsOf(); entries() gives access to the result. The caption is both
 * the display and the edit value of an action, so caption() links an editor's text to an
 * ImportAction. An entry counts as a duplicate when its duplicateOf is above 0, which affects the
 * actions offered and their wording.
 */
#include "ImportPreviewModel.h"

#include <QBrush>
#include <QColor>
#include <QTextDocument>

namespace contacts {

ImportPreviewModel::ImportPreviewModel(QList<ImportEntry> entries, QObject *parent)
    : QAbstractTableModel(parent)
    , m_entries(std::move(entries))
{
}

void ImportPreviewModel::setEntries(QList<ImportEntry> entries)
{
    // The reset makes views drop their indexes and read everything anew, since the new list may
    // differ in length and order.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

QString ImportPreviewModel::caption(ImportAction action, bool duplicate)
{
    switch (action) {
    case ImportAction::Skip:
        return tr("Skip");
    case ImportAction::Update:
        return tr("Update the existing contact");
    case ImportAction::Add:
        break;
    }
    return duplicate ? tr("Add anyway") : tr("Add");
}

QList<ImportAction> ImportPreviewModel::actionsOf(int row) const
{
    if (row < 0 || row >= m_entries.size())
        return {};
    // Tested first, so it wins over a duplicate. Further down, a new contact gets Add and Skip but
    // no Update, as it has no stored contact to update.
    if (m_entries[row].onlySkip)
        return { ImportAction::Skip };
    if (m_entries[row].duplicateOf > 0)
        return { ImportAction::Skip, ImportAction::Update, ImportAction::Add };
    return { ImportAction::Add, ImportAction::Skip };
}

void ImportPreviewModel::setDuplicateActions(ImportAction action)
{
    for (ImportEntry &e : m_entries) {
        if (e.duplicateOf > 0)
            e.action = action;
    }
    // One signal covers the action column from top to bottom, duplicates or not; without rows
    // there would be no valid index to send.
    if (!m_entries.isEmpty())
        emit dataChanged(index(0, Action), index(rowCount() - 1, Action));
}

int ImportPreviewModel::duplicates() const
{
    return int(std::count_if(
        m_entries.cbegin(), m_entries.cend(), [](const ImportEntry &e) { return e.duplicateOf > 0; }));
}

int ImportPreviewModel::withRemarks() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
        [](const ImportEntry &e) { return !e.card.problems.isEmpty() || !e.card.unmapped.isEmpty(); }));
}

// The table is no tree: a valid parent is a cell, and cells have no children.
int ImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int ImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ImportPreviewModel::remarks(const ImportEntry &entry) const
{
    // Problems A and B with unmapped X and Y give "A. B. Into the notes: X; Y".
    QStringList parts = entry.card.problems;
    if (!entry.card.unmapped.isEmpty())
        parts << tr("Into the notes: %1").arg(entry.card.unmapped.join(QStringLiteral("; ")));
    return parts.join(QStringLiteral(". "));
}

QString ImportPreviewModel::details(const ImportEntry &entry)
{
    // Everything the contact will hold, so the person can check an address or a birthday before storing.
    static const QList<QPair<QString, const char *>> captions = {
        { QStringLiteral("fname"), QT_TR_NOOP("First Name") },
        { QStringLiteral("lname"), QT_TR_NOOP("Last Name") },
        { QStringLiteral("email"), QT_TR_NOOP("E-mail") },
        { QStringLiteral("hphone"), QT_TR_NOOP("Home Phone") },
        { QStringLiteral("cophone"), QT_TR_NOOP("Work Phone") },
        { QStringLiteral("cellphone"), QT_TR_NOOP("Cell Phone") },
        { QStringLiteral("fax"), QT_TR_NOOP("Fax") }, { QStringLiteral("address"), QT_TR_NOOP("Address") },
        { QStringLiteral("birthday"), QT_TR_NOOP("Birthday") },
        { QStringLiteral("interest"), QT_TR_NOOP("Interest") },
        { QStringLiteral("notes"), QT_TR_NOOP("Notes") }, { QStringLiteral("cimage"), QT_TR_NOOP("Picture") }
    };
    QStringList lines;
    // The list only marks the captions for translation; tr() looks them up at each call, so the
    // static list does not fix a language.
    for (const auto &[field, caption] : captions) {
        QString value = entry.card.stored(field);
        if (field == QLatin1String("cimage") && value.isEmpty() && !entry.card.photo.isEmpty())
            value = tr("the photo in the card");
        // Both texts go in with one arg() call, so a "%1" inside a contact's text is not taken for
        // a placeholder. Further lines of a value are indented by four spaces, which sets them
        // apart from the next caption.
        if (!value.isEmpty())
            lines << tr("%1: %2").arg(
                tr(caption), value.replace(QLatin1Char('\n'), QStringLiteral("\n    ")));
    }
    return lines.join(QLatin1Char('\n'));
}

QVariant ImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size() || index.column() >= ColumnCount)
        return {};
    const ImportEntry &e = m_entries[index.row()];
    // Answered for every column, so any cell of the row will do.
    if (role == ActionRole)
        return int(e.action);
    // Only problems colour the cell; text that merely goes into the notes does not.
    if (role == Qt::ForegroundRole && index.column() == Remarks && !e.card.problems.isEmpty())
        return QBrush(QColor(0xa0, 0x20, 0x10));
    if (role == Qt::ToolTipRole) // the file's text shown as it is: no markup, no pictures it names
        return Qt::convertFromPlainText(details(e), Qt::WhiteSpacePre);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Puts a remark of several lines on one line for the cell.
    auto line
        = [](const QString &text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral(" / ")); };
    switch (index.column()) {
    case Action:
        return caption(e.action, e.duplicateOf > 0);
    case FirstName:
        return e.card.value(QStringLiteral("fname"));
    case LastName:
        return e.card.value(QStringLiteral("lname"));
    case Email:
        return e.card.value(QStringLiteral("email"));
    case Phone:
        // Home, cell, then work: the first number that is not empty is shown.
        for (const char *f : { "hphone", "cellphone", "cophone" }) {
            if (const QString v = e.card.value(QString::fromLatin1(f)); !v.isEmpty())
                return v;
        }
        return QString();
    case Duplicate:
        return e.duplicateOf > 0 ? tr("%1 (%2)").arg(e.duplicateName, e.duplicateReason) : QString();
    case Remarks:
        return line(remarks(e));
    }
    return {};
}

bool ImportPreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Action || index.row() >= m_entries.size()
        || (role != Qt::EditRole && role != ActionRole))
        return false;
    // For a text this value is provisional: the loop below replaces it with the action whose
    // caption matches, or the call fails. A duplicate's row accepts "Add anyway" but not "Add",
    // and the comparison needs the caption in the current language.
    ImportAction action = ImportAction(value.toInt());
    if (value.typeId() == QMetaType::QString) {
        bool found = false;
        for (ImportAction a : actionsOf(index.row())) {
            if (caption(a, m_entries[index.row()].duplicateOf > 0) == value.toString()) {
                action = a;
                found = true;
            }
        }
        if (!found)
            return false;
    }
    // A number can stand for an action the row does not offer, such as Update for a new contact;
    // it is refused here before anything is stored.
    if (!actionsOf(index.row()).contains(action))
        return false;
    m_entries[index.row()].action = action;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Matches setData(), which refuses the other columns.
    if (index.column() == Action)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers get no text, and roles other than display get an empty value.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Action:
        return tr(" Import as");
    case FirstName:
        return tr(" First Name");
    case LastName:
        return tr(" Last Name");
    case Email:
        return tr(" Email");
    case Phone:
        return tr(" Phone");
    case Duplicate:
        return tr(" Possible duplicate of");
    case Remarks:
        return tr(" Not mapped / looks wrong");
    }
    return {};
}

} // namespace contacts
