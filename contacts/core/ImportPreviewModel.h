#pragma once

#include "ContactImport.h"

#include <QAbstractTableModel>

namespace contacts {

/// The import preview as a table model over the entries: what each contact will do (Add, Skip,
/// Update the existing contact; editable), its name, e-mail and phone, the stored contact it may
/// duplicate, and what could not be mapped or looks wrong. Rows are drawn from the entries as a view
/// asks for them, so 10,000 contacts open at once.
class ImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Action, FirstName, LastName, Email, Phone, Duplicate, Remarks, ColumnCount };

    explicit ImportPreviewModel(QList<ImportEntry> entries, QObject *parent = nullptr);

    const QList<ImportEntry> &entries() const { return m_entries; }
    void setEntries(QList<ImportEntry> entries);

    /// The captions of the actions a row offers: "Add", "Skip", and for a duplicate "Update the existing
    /// contact" (shown as "Add anyway" for a duplicate's Add).
    static QString caption(ImportAction action, bool duplicate);
    QList<ImportAction> actionsOf(int row) const;

    /// Sets the action of every likely duplicate.
    void setDuplicateActions(ImportAction action);

    int duplicates() const;
    int withRemarks() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// Every field the contact will be stored with, one "Caption: value" per line (the rows' tool tip).
    static QString details(const ImportEntry &entry);

    static constexpr int ActionRole = Qt::UserRole + 1; ///< the row's ImportAction as an int

private:
    QString remarks(const ImportEntry &entry) const;

    QList<ImportEntry> m_entries;
};

} // namespace contacts
