#include "ContactChoiceView.h"

#include "ContactChoiceModel.h"
#include "Table.h"

#include <QHeaderView>

namespace contacts {

ContactChoiceView::ContactChoiceView(ContactChoiceModel *model, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
{
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A name changes only on purpose: F2, or a click into the cell already selected. A stray key while
    // the list has the focus does not replace it; Escape while editing gives the name back.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false); // the arrow keys move between cells; Tab goes on to the buttons
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < model->columns().size(); ++column) {
        if (model->columns().at(column).tick) {
            horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
            setColumnWidth(column, 32);
        }
    }
    connect(horizontalHeader(), &QHeaderView::sectionClicked, model, &ContactChoiceModel::headerClicked);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ContactChoiceView::showOrder);
    showOrder();
    connect(model, &ContactChoiceModel::currentRowChanged, this, &ContactChoiceView::showCurrent);
    connect(model, &QAbstractItemModel::modelReset, this, [this] { showCurrent(m_model->currentRow()); });
    connect(this, &QAbstractItemView::doubleClicked, this, &ContactChoiceView::onDoubleClicked);
    connect(
        selectionModel(), &QItemSelectionModel::currentChanged, this, &ContactChoiceView::onCurrentChanged);
    showCurrent(model->currentRow());
}

void ContactChoiceView::showOrder()
{
    // The header of the column the list is ordered by carries the sort mark; in stored order none does.
    const int column = m_model->orderedColumn();
    horizontalHeader()->setSortIndicatorShown(column >= 0);
    horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
}

qint64 ContactChoiceView::currentRecno() const { return m_model->table().recno(); }

void ContactChoiceView::showCurrent(int row)
{
    if (row < 0) {
        // Only the highlight goes; the current index stays, so a later call still finds its
        // column.
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex shown = currentIndex();
    if (shown.isValid() && shown.row() == row && selectionModel()->isRowSelected(row))
        return;
    // Keeps the column the person was in: from row 4, column 2, a move to row 7 lands on column 2
    // again.
    const int column = shown.isValid() ? shown.column() : 0;
    selectionModel()->setCurrentIndex(
        m_model->index(row, column), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(m_model->index(row, column));
}

void ContactChoiceView::onDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || m_model->columns().at(index.column()).tick)
        return;
    emit contactActivated(m_model->recnoAt(index.row()));
}

void ContactChoiceView::onCurrentChanged(const QModelIndex &current)
{
    // An invalid index, as when the current one is cleared, must not move the model's row.
    if (current.isValid())
        m_model->setCurrentRow(current.row());
}

} // namespace contacts
