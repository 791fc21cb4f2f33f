#pragma once

#include "ContactDuplicates.h"
#include <QList>

#include <QWidget>

#include <memory>

class QComboBox;
class QKeyEvent;
class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace store {
class Folders;
class DataView;
} // namespace store

namespace contacts {

/// "Find Duplicates": the groups of likely duplicates in the contact book (same e-mail address, or
/// same first and last name with letter case and accents ignored). For the chosen group it shows each
/// field where the contacts differ with a choice of their values; "Merge" keeps one contact with the
/// non-empty and chosen values and deletes the others.
class findduplicates : public QWidget
{
    Q_OBJECT

public:
    /// Works in the folders' data folder.
    explicit findduplicates(const store::Folders &folders, QWidget *parent = nullptr);
    ~findduplicates() override;

    QListWidget *groupList() const { return m_groups; }
    /// The choice offered for a field of the chosen group, nullptr when its contacts agree.
    QComboBox *choiceFor(const QString &field) const;

protected:
    void keyPressEvent(QKeyEvent *event) override; ///< Escape closes, as Cancel/Close do

private:
    void reload();
    void showGroup(int row);
    void mergeGroup();
    QHash<QString, QString> chosen() const;
    void showMerged();

    std::unique_ptr<store::DataView> m_view;
    QList<QList<qint64>> m_found;
    QListWidget *m_groups = nullptr;
    QWidget *m_fieldsBox = nullptr;
    QFormLayout *m_fields = nullptr;
    QPushButton *m_merge = nullptr;
    QList<QPair<QString, QComboBox *>> m_choices;
    QList<ContactDuplicates::Field> m_groupFields; ///< the fields of the group shown
    QLabel *m_merged = nullptr; ///< the contact the merge will leave
};

} // namespace contacts
