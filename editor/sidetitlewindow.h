#pragma once

#include "TitleList.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace editor {

/// The title list windows sidetitle1, sidetitle2 and sidetitle3: one title at a time with first,
/// previous, next, last, find, print, add, edit, delete and close. Everything is stored by the time
/// the window has closed.
class sidetitlewindow : public QDialog
{
    Q_OBJECT

public:
    sidetitlewindow(int titleBox, const QString &dataFolder, QWidget *parent = nullptr);

    TitleList &list() { return m_list; }
    QLineEdit *titleEdit() const { return m_title; }
    QLineEdit *findEdit() const { return m_find; }
    QPushButton *button(const QString &caption) const; ///< by its caption, e.g. "&Add"

    void done(int result) override;

private:
    QWidget *makeButtons();
    void redraw();
    void printTitles();
    void deleteShown();
    void startFind();
    void findAsTyped(const QString &text);
    void startAdd();
    void startEdit();

    TitleList m_list;
    QLineEdit *m_title;
    QLabel *m_where;
    QWidget *m_findRow;
    QLineEdit *m_find;
    QLabel *m_hint;
    QList<QPushButton *> m_buttons;
};

} // namespace editor
