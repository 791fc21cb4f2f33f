#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace editor {

class EditorState;

/// Title box k: an editable drop-down over the titles of sidetitle k, showing the chosen title, with
/// the "..." button that opens the title list window of that table.
class TitleBox : public QWidget
{
    Q_OBJECT

public:
    TitleBox(EditorState &state, int titleBox, const QString &label, QWidget *parent = nullptr);

    int titleBox() const { return m_titleBox; }
    QComboBox *combo() const { return m_combo; }
    QPushButton *listButton() const { return m_list; }
    QStringList choices() const;
    void rebuild(); ///< builds the list again from the table and shows the chosen title
    void openTitleList(); ///< the "..." button: the title list window, modal, then a rebuilt list
    void storeTyped(); ///< stores a title typed but not yet left, as leaving the box would

private:
    void picked(int index);
    void showChosen(int titleBox);
    void followChoices(int titleBox);

    EditorState &m_state;
    int m_titleBox;
    QLabel *m_label;
    QComboBox *m_combo;
    QPushButton *m_list;
    bool m_typed = false;
    QString m_refused; ///< the typed title the file refused last, still pending
};

} // namespace editor
