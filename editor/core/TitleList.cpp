/*
 * Walks one side-title table as a list with a shown record, and takes additions, edits, searches
 * and deletions on it. Positions count in order(), which sorts by the titles as typed so far, and
 * moveTo() turns a position into a record number for the table. Typed text stays pending in the
 * table's buffer until store() commits it. The moving, finding, deleting and storing methods first
 * call finishEditing(), so a blank new title is gone before they read the position.
 */
#include "TitleList.h"

#include "Asker.h"
#include "LayoutCatalogue.h"

#include <QHash>

#include <QCoreApplication>
#include <algorithm>

namespace editor {

namespace {
const QString titleColumn = QStringLiteral("title1");
constexpr int titleWidth = 30;
} // namespace

TitleList::TitleList(int titleBox, const QString &dataFolder)
    : m_titleBox(titleBox)
    , m_view(dataFolder)
{
    m_view.apply(store::DataSettings::full());
    store::Table &titles = m_view.open(LayoutCatalogue::titleTable(titleBox), store::Buffering::Table);
    if (titleBox != 1)
        titles.setOrder(titleColumn);
    moveTo(0);
}

// Boxes count from 1, so box 2 reads index 1, "Side Column Two Title". A number outside 1 to 3
// gives an empty string, because value() checks the index.
QString TitleList::caption(int titleBox)
{
    static const QStringList captions { QCoreApplication::translate("editor", "Side Column One Title"),
        QCoreApplication::translate("editor", "Side Column Two Title"),
        QCoreApplication::translate("editor", "Side Column Three Title") };
    return captions.value(titleBox - 1);
}

store::Table &TitleList::table() const { return m_view[LayoutCatalogue::titleTable(m_titleBox)]; }

bool TitleList::hasCurrent() const { return table().hasCurrent(); }

QString TitleList::title() const { return hasCurrent() ? table().text(titleColumn) : QString(); }

// The window's order over the titles as the window holds them, typed ones included: a title just added
// or renamed takes its place at once, though it reaches the table only when the window closes.
QList<qint64> TitleList::order() const
{
    const store::Table &titles = table();
    QList<qint64> recnos = titles.recnos();
    if (m_titleBox != 1) {
        QHash<qint64, QString> text;
        for (qint64 recno : recnos)
            text.insert(recno, titles.valueAt(recno, titleColumn).toString());
        std::stable_sort(recnos.begin(), recnos.end(), [&text](qint64 a, qint64 b) {
            const QString &left = text[a];
            const QString &right = text[b];
            // QString's < compares character codes, so "Zoo" comes before "apple". Equal titles
            // fall back to the record number, which keeps their places fixed.
            return left != right ? left < right : a < b;
        });
    }
    return recnos;
}

int TitleList::position() const { return hasCurrent() ? int(order().indexOf(table().recno())) : -1; }

int TitleList::count() const { return table().count(); }

QStringList TitleList::titles() const
{
    QStringList all;
    for (qint64 recno : order())
        all.append(table().valueAt(recno, titleColumn).toString());
    return all;
}

bool TitleList::moveTo(int position)
{
    const QList<qint64> recnos = order();
    if (position < 0 || position >= recnos.size())
        return false;
    return table().goTo(recnos.at(position));
}

// Every move first ends a change begun with "Add" or "Edit"; its text stays in the buffer.
bool TitleList::first()
{
    finishEditing();
    return moveTo(0);
}

bool TitleList::previous()
{
    finishEditing();
    return position() > 0 && moveTo(position() - 1);
}

bool TitleList::next()
{
    finishEditing();
    // At the last of five titles position() is 4, moveTo(5) refuses and the shown title stays.
    return position() >= 0 && moveTo(position() + 1);
}

bool TitleList::last()
{
    finishEditing();
    return moveTo(count() - 1);
}

void TitleList::add()
{
    finishEditing();
    // finishEditing() has run, so a blank title from an earlier "Add" can't be remembered here as
    // the record to go back to.
    m_before = table().recno();
    m_added = table().append();
    m_editing = true;
}

bool TitleList::edit()
{
    if (!hasCurrent())
        return false;
    m_editing = true;
    return true;
}

void TitleList::type(const QString &text)
{
    if (m_editing && hasCurrent())
        table().setValue(titleColumn, text.left(titleWidth));
}

void TitleList::finishEditing()
{
    if (!m_editing)
        return;
    m_editing = false;
    const qint64 added = m_added;
    m_added = 0;
    // Only a record made by add(), still current and holding nothing but spaces, is removed. An
    // existing title edited to blank has added == 0 and stays.
    if (added == 0 || table().recno() != added || !title().trimmed().isEmpty())
        return;
    table().revert();
    table().markDeleted();
    if (m_before == 0 || !table().goTo(m_before))
        moveTo(0);
}

bool TitleList::find(const QString &text)
{
    finishEditing();
    const store::Table &titles = table();
    for (qint64 recno : order()) {
        // An empty search text is contained in every title, so it shows the first one.
        if (titles.valueAt(recno, titleColumn).toString().contains(text, Qt::CaseInsensitive))
            return table().goTo(recno);
    }
    return false;
}

bool TitleList::deleteShown()
{
    finishEditing();
    if (!hasCurrent())
        return false;
    const int at = position();
    table().revert();
    table().markDeleted();
    // The next title has moved up into the freed position. Of three titles, deleting position 1
    // shows the former position 2; deleting position 2 makes moveTo(2) fail, and the new last one,
    // position 1, is shown.
    if (!moveTo(at))
        moveTo(count() - 1);
    return true;
}

bool TitleList::store()
{
    finishEditing();
    const qint64 shown = table().recno();
    bool stored = false;
    // Each refused change costs one round, and the count bounds the loop: while there are three
    // titles, at most four commits are tried.
    for (int round = 0; round <= count() && !stored; ++round) {
        const store::CommitResult result = table().commitAll();
        stored = bool(result);
        if (stored)
            break;
        if (result.conflicts.isEmpty()) {
            ask::asker().message(caption(m_titleBox), result.failure.sentence, ask::Asker::Buttons::Ok,
                ask::Asker::Icon::Exclamation);
            return false;
        }
        // One Yes forces the whole table through, so no further conflict is asked about.
        if (keepMine())
            return bool(table().commitAll(true));
        // The other user's title stays; the rest of this window's edits are still stored.
        if (table().goTo(result.recno))
            table().revert();
    }
    if (shown != 0)
        table().goTo(shown);
    return stored;
}

bool TitleList::keepMine() const
{
    const auto answer = ask::asker().message(caption(m_titleBox),
        QCoreApplication::translate("editor",
            "Another user changed a title while you were working on it.\nStore your version of it?"),
        ask::Asker::Buttons::YesNo, ask::Asker::Icon::Question, ask::Asker::Button::Yes);
    return answer == ask::Asker::Button::Yes;
}

} // namespace editor
