#pragma once

#include "IncrementalSearch.h"

#include <QLineEdit>

namespace store {
class Table;
} // namespace store

namespace classlib {

/// A text box over a list of a table that finds a record as the person types (the two search boxes of
/// the library build on it). Typed letters are not shown in the box: they go to the search.
class SearchBox : public QLineEdit
{
    Q_OBJECT

public:
    void setTable(store::Table *table) { m_search.setTable(table); }
    store::Table *table() const { return m_search.table(); }
    /// For tests: a clock in milliseconds instead of the system's.
    void setClock(IncrementalSearch::Clock clock);
    const IncrementalSearch &search() const { return m_search; }

signals:
    /// After each search, with the record now current.
    void searched(qint64 recno);

protected:
    SearchBox(bool upperCase, QWidget *parent);
    void keyPressEvent(QKeyEvent *event) override;
    /// Enter and Escape; returns true when the key was handled.
    virtual bool enterOrEscape(QKeyEvent *event) = 0;
    IncrementalSearch &searchState() { return m_search; }

private:
    static bool keepsNormalEffect(const QKeyEvent *event);

    bool m_upperCase;
    IncrementalSearch m_search;
};

} // namespace classlib
