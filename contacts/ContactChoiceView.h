#pragma once

#include <QTableView>

namespace contacts {

class ContactChoiceModel;

/// The table view the contact lists share: rows selected whole, the table's current record highlighted,
/// header clicks handed to the model's orders, and a double-click on a text cell reported with the
/// contact's record number (a tick cell only toggles). Editable name cells open for editing when typed
/// on F2 or a click into the selected cell (never by a stray key), so that a double-click stays free for
/// opening the contact editor.
class ContactChoiceView : public QTableView
{
    Q_OBJECT

public:
    explicit ContactChoiceView(ContactChoiceModel *model, QWidget *parent = nullptr);

    qint64 currentRecno() const; ///< the highlighted contact, 0 when none

signals:
    void contactActivated(qint64 recno);

private:
    void showCurrent(int row);
    void showOrder();
    void onDoubleClicked(const QModelIndex &index);
    void onCurrentChanged(const QModelIndex &current);

    ContactChoiceModel *m_model;
};

} // namespace contacts
