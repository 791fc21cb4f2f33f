/*
 * Presents a store::Table to Qt views, keeping only the record numbers in `m_shown` and reading
 * cell values from the table when a view asks. An edit runs through setData() into the table and
 * is then committed by storeAtOnce(). Changes stored elsewhere arrive in onTableChanged(), which
 * starts a timer that leads to reload(). `m_shown` may change only inside a model reset, because
 * views map their rows to records through it.
 */
#include "ContactChoiceModel.h"

#include "ChangeNotifier.h"
#include "FailureNotifier.h"
#include "Table.h"

#include <algorithm>

namespace contacts {

ContactChoiceModel::Column ContactChoiceModel::Column::tickBox(const QString &field)
{
    Column column;
    column.field = field;
    column.tick = true;
    return column;
}

ContactChoiceModel::Column ContactChoiceModel::Column::textField(
    const QString &field, const QString &header, bool editable, const QString &orderTag, bool orderGoesFirst)
{
    Column column;
    column.field = field;
    column.header = header;
    column.editable = editable;
    column.orderTag = orderTag;
    column.orderGoesFirst = orderGoesFirst;
    return column;
}

// The table is held by reference and must outlive the model. The comma expression makes the
// refresh happen before the record numbers are taken.
ContactChoiceModel::ContactChoiceModel(store::Table &table, QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_columns(std::move(columns))
    , m_shown((table.refreshIfChanged(), table.recnos()))
{
    // The table may have been opened in its view long before (the editor's view holds contacts for the
    // whole run): the list starts from what is stored now.
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(0);
    connect(&m_reloadTimer, &QTimer::timeout, this, &ContactChoiceModel::reload);
    connect(&store::ChangeNotifier::instance(), &store::ChangeNotifier::tableChanged, this,
        &ContactChoiceModel::onTableChanged);
}

int ContactChoiceModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table; Qt expects 0 for them.
    return parent.isValid() ? 0 : int(m_shown.size());
}

int ContactChoiceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

// Turns away indexes of other models and those that point past the end after the list has shrunk.
bool ContactChoiceModel::isShown(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < m_shown.size()
        && index.column() < m_columns.size();
}

QVariant ContactChoiceModel::data(const QModelIndex &index, int role) const
{
    if (!isShown(index))
        return {};
    const Column &column = m_columns.at(index.column());
    const qint64 recno = m_shown.at(index.row());
    if (column.tick) {
        if (role == Qt::CheckStateRole)
            return m_table.valueAt(recno, column.field).toBool() ? Qt::Checked : Qt::Unchecked;
        // The check box column shows no text, so assistive tools get a name for it here.
        if (role == Qt::AccessibleTextRole)
            return tr("Chosen");
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_table.valueAt(recno, column.field).toString();
    return {};
}

bool ContactChoiceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isShown(index))
        return false;
    const Column &column = m_columns.at(index.column());
    const qint64 recno = m_shown.at(index.row());
    if (column.tick && role == Qt::CheckStateRole) {
        // Only Qt::Checked sets the field; unchecked and partially checked both clear it.
        m_table.setValueAt(recno, column.field, value.toInt() == Qt::Checked);
    } else if (!column.tick && column.editable && role == Qt::EditRole) {
        m_table.setValueAt(recno, column.field, value.toString());
    } else {
        return false;
    }
    storeAtOnce(recno);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ContactChoiceModel::flags(const QModelIndex &index) const
{
    if (!isShown(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    const Column &column = m_columns.at(index.column());
    if (column.tick)
        result |= Qt::ItemIsUserCheckable;
    else if (column.editable)
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant ContactChoiceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns.at(section).header;
    if (role == Qt::AccessibleTextRole && m_columns.at(section).tick)
        return tr("Chosen");
    return {};
}

// commit() takes no record number, so it serves only when the edited record is the table's current
// one; an edit on another row goes through commitAll().
void ContactChoiceModel::storeAtOnce(qint64 recno)
{
    // A list writes through: in a buffered table (a view shared with a window that buffers) the change is
    // committed at once, forced, as an unbuffered table would write it.
    if (m_table.buffering() == store::Buffering::None || !m_table.isPending(recno))
        return;
    // A model cannot hand the result up: a refused commit (a lock, a full disk) is told once, the tick
    // stays pending.
    store::FailureNotifier::instance().tell(
        recno == m_table.recno() ? m_table.commit(true) : m_table.commitAll(true));
}

qint64 ContactChoiceModel::recnoAt(int row) const
{
    // 0 stands for no record; rowOf() and setCurrentRow() accept only numbers above it.
    return row >= 0 && row < m_shown.size() ? m_shown.at(row) : 0;
}

int ContactChoiceModel::rowOf(qint64 recno) const { return recno > 0 ? int(m_shown.indexOf(recno)) : -1; }

int ContactChoiceModel::currentRow() const
{
    // The table's position is tried first to spare a search through the list. It is checked
    // against the record number because the table may have moved on since `m_shown` was taken;
    // then the search decides.
    const int pos = m_table.position();
    if (pos >= 0 && pos < m_shown.size() && m_shown.at(pos) == m_table.recno())
        return pos;
    return rowOf(m_table.recno());
}

int ContactChoiceModel::orderedColumn() const
{
    const QString order = m_table.order();
    // An empty order has to end the loop at once, as it would otherwise equal the empty tag of a
    // column that cannot be ordered.
    for (int c = 0; c < m_columns.size() && !order.isEmpty(); ++c) {
        if (m_columns.at(c).orderTag.compare(order, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

void ContactChoiceModel::setCurrentRow(int row)
{
    // A row outside the list gives 0 and leaves the current record alone. No signal is emitted
    // here, so a view that reports its selection through this method is not called back by it.
    const qint64 recno = recnoAt(row);
    if (recno > 0 && recno != m_table.recno())
        m_table.goTo(recno);
}

void ContactChoiceModel::setAllTicked(bool ticked)
{
    // The first tick column is the one that gets set; a list without one is left untouched.
    const auto tick
        = std::find_if(m_columns.cbegin(), m_columns.cend(), [](const Column &c) { return c.tick; });
    if (tick == m_columns.cend())
        return;
    m_table.setAllVisible(tick->field, ticked); // every contact at once, stored at once
    reload();
}

// True means that the column has an order tag and it was applied, even if the table was already in
// that order.
bool ContactChoiceModel::headerClicked(int section)
{
    if (section < 0 || section >= m_columns.size() || m_columns.at(section).orderTag.isEmpty())
        return false;
    const Column &column = m_columns.at(section);
    // The reset starts before the table is reordered and ends once `m_shown` matches again, so
    // views never read rows from a half-changed state. The signal follows the reset because views
    // lose their current row in it.
    beginResetModel();
    m_table.setOrder(column.orderTag);
    if (column.orderGoesFirst)
        m_table.first();
    m_shown = m_table.recnos();
    endResetModel();
    emit currentRowChanged(currentRow());
    return true;
}

void ContactChoiceModel::reload()
{
    // This reread covers one that is still waiting on the timer.
    m_reloadTimer.stop();
    m_table.refresh();
    // A reset costs views their selection, so it is kept for a changed record list. With the same
    // records in the same order, announcing changed data for the whole grid is enough; an empty
    // list has no cells to announce.
    if (m_table.recnos() != m_shown) {
        beginResetModel();
        m_shown = m_table.recnos();
        endResetModel();
    } else if (!m_shown.isEmpty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    emit currentRowChanged(currentRow());
}

void ContactChoiceModel::onTableChanged(const QString &table)
{
    // Stores of many records come as many notices: gather them into one reread.
    if (table.compare(m_table.name(), Qt::CaseInsensitive) == 0)
        m_reloadTimer.start();
}

} // namespace contacts
