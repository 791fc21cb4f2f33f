#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QTimer>
#include <QtGlobal>

namespace store {
class Table;
}

namespace contacts {

/// A list model over an open contacts table (any store::Table really): one row per visible record in the
/// table's current order, one column per configured field. Serves the contact book (read-only columns)
/// and the three contact-choice lists (a tick column bound to the logical field `newsletter`, and
/// editable name cells). Values are read through Table::valueAt(), so only the rows a view asks for are
/// read; nothing is copied per row.
///
/// Writes go through Table::setValueAt() and are stored the moment they are made: in an unbuffered table
/// (Buffering::None) by the store itself; in a buffered one the model commits the record at once, forced.
///
/// The model follows store::ChangeNotifier: when any window stores a change to the same table it
/// rereads the visible records and redraws (once the event loop runs again, so a burst of stores costs
/// one reread), keeping the table's current record. Call reload() to reread at once.
///
/// Typical use (the e-mail window's list):
///     ContactChoiceModel model(view["contacts"], {ContactChoiceModel::Column::tickBox(),
///         ContactChoiceModel::Column::textField("fname", " First Name", true, "NEWSLETTER", true),
///         ContactChoiceModel::Column::textField("email", " Email:", true)});
///     connect(header, &QHeaderView::sectionClicked, &model, &ContactChoiceModel::headerClicked);
class ContactChoiceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Column
    {
        QString field; ///< table field shown in the column
        QString header; ///< header text, used exactly (" First Name")
        bool tick = false; ///< a check box bound to a logical field, no text, empty header
        bool editable = false; ///< text cells that can be changed in place
        QString orderTag; ///< index tag a click on this header orders by; empty: the click does nothing
        bool orderGoesFirst = false; ///< after ordering, move to the first record (else the current stays)

        /// The contact choice flag as a check box column with an empty header.
        static Column tickBox(const QString &field = QStringLiteral("newsletter"));
        static Column textField(const QString &field, const QString &header, bool editable = false,
            const QString &orderTag = {}, bool orderGoesFirst = false);
    };

    ContactChoiceModel(store::Table &table, QList<Column> columns, QObject *parent = nullptr);

    store::Table &table() const { return m_table; }
    const QList<Column> &columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    qint64 recnoAt(int row) const; ///< 0 for a row outside the list
    int rowOf(qint64 recno) const; ///< -1 when the record is not listed
    int currentRow() const; ///< the table's current record as a row, -1 when none
    int orderedColumn() const; ///< the column whose order tag the table is ordered by, -1 when none
    void setCurrentRow(int row); ///< moves the table's current record to the row

    /// Sets the tick field of every listed record, from the first row to the last in the current order,
    /// stored at once, then redraws.
    void setAllTicked(bool ticked);

public slots:
    /// Applies the clicked column's order tag (if it has one) and redraws. Returns whether the order changed.
    bool headerClicked(int section);
    /// Rereads which records are visible and redraws every row; the current record stays current.
    void reload();

signals:
    /// The table's current record changed through the model (a header click that moves to the first
    /// record, a reload): views select currentRow().
    void currentRowChanged(int row);

private:
    void onTableChanged(const QString &table);
    bool isShown(const QModelIndex &index) const;
    void storeAtOnce(qint64 recno);

    store::Table &m_table;
    QList<Column> m_columns;
    QList<qint64> m_shown; ///< the records the views were last told about, in order
    QTimer m_reloadTimer;
};

} // namespace contacts
