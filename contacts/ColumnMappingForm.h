#pragma once

#include <QScrollArea>
#include <QStringList>

class QComboBox;
class QLabel;

namespace contacts {

struct CsvTable;

/// The mapping step's columns as a form: one row for each column of the file, its name as the label
/// (the buddy of the row's drop-down), the drop-down of the field it goes into, and what the first rows
/// hold. Every drop-down is an ordinary child of the window, so a screen reader and the keyboard reach it.
class ColumnMappingForm : public QScrollArea
{
    Q_OBJECT

public:
    explicit ColumnMappingForm(QWidget *parent = nullptr);

    /// One row per column of the table (named "Column N" when the file has no header row), each
    /// drop-down set to the mapping's target (a column not recognised goes into the notes).
    void fill(const CsvTable &csv, const QStringList &mapping);
    QStringList mapping() const; ///< the target chosen for each column

    int rowCount() const { return int(m_boxes.size()); }
    QComboBox *fieldBox(int column) const { return m_boxes.value(column); }
    QString columnName(int column) const;
    QString firstRows(int column) const; ///< "Eva | Tom", as the row shows them

private:
    QList<QComboBox *> m_boxes;
    QList<QLabel *> m_names;
    QList<QLabel *> m_samples;
};

} // namespace contacts
