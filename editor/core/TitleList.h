#pragma once

#include "DataView.h"

#include <QString>
#include <QStringList>

namespace editor {

/// The logic of a title list window: one side-title table in a private data view of its own, buffered
/// for the whole table, walked in the window's order (stored order for sidetitle1, title order for the
/// others). A half-typed "Add" or "Edit" is kept when the user moves; store() writes everything.
class TitleList
{
public:
    TitleList(int titleBox, const QString &dataFolder);

    static QString caption(int titleBox); ///< "Side Column One Title" ...
    int titleBox() const { return m_titleBox; }
    store::Table &table() const;

    bool hasCurrent() const;
    QString title() const; ///< the shown title, typed text included
    int position() const; ///< 0-based in the window's order, -1 when none
    int count() const;
    QStringList titles() const; ///< every visible title in the window's order

    bool first();
    bool previous();
    bool next();
    bool last();

    void add(); ///< appends a record for a new title; the user types it
    bool edit(); ///< lets the user change the shown title; false when there is none
    bool isEditing() const { return m_editing; }
    void type(const QString &text); ///< the text typed while adding or editing (cut to 30)
    void finishEditing(); ///< a new title left blank is removed again

    bool find(const QString &text); ///< shows the first title in order that contains the text
    bool deleteShown(); ///< marks the shown title deleted; shows the one after it

    /// Stores every pending edit; asks before overwriting another user's change.
    bool store();

    /// The visible records in the window's order, by the titles as typed here.
    QList<qint64> order() const;

private:
    bool keepMine() const;
    bool moveTo(int position);

    int m_titleBox;
    store::DataView m_view;
    bool m_editing = false;
    qint64 m_added = 0; ///< the record "Add" made, while it is being typed
    qint64 m_before = 0; ///< the record shown before "Add"
};

} // namespace editor
