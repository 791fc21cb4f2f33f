/*
 * Turns key presses into an incremental search. keyPressEvent() offers Enter and Escape to the
 * subclass, leaves movement and non-printing keys to QLineEdit, and feeds the remaining characters
 * to the search, which moves the table's current record. The searched signal then reports where
 * the table stands.
 */
#include "SearchBox.h"

#include "Table.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

namespace classlib {

SearchBox::SearchBox(bool upperCase, QWidget *parent)
    : QLineEdit(parent)
    , m_upperCase(upperCase)
    , m_search(upperCase, {}, QGuiApplication::styleHints()->mouseDoubleClickInterval())
{
}

void SearchBox::setClock(IncrementalSearch::Clock clock)
{
    m_search = IncrementalSearch(
        m_upperCase, std::move(clock), QGuiApplication::styleHints()->mouseDoubleClickInterval());
    m_search.setTable(table());
}

bool SearchBox::keepsNormalEffect(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        break;
    }
    // Keys that type nothing (Tab, Backspace, modifiers, function keys) are not part of a search.
    const QString text = event->text();
    // The empty test comes first because at(0) needs a character.
    return text.isEmpty() || !text.at(0).isPrint();
}

void SearchBox::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        && enterOrEscape(event))
        return;
    // Enter or Escape that enterOrEscape() declined also arrives here; its text does not print, so
    // QLineEdit gets it.
    if (keepsNormalEffect(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    for (const QChar c : event->text())
        m_search.type(c);
    // Sent once per key event, also when no key matched; without a table the number is 0.
    emit searched(table() ? table()->recno() : 0);
}

} // namespace classlib
