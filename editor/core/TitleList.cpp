#include "TitleList.h"

#include "Asker.h"
#include "LayoutCatalogue.h"

namespace editor {

namespace {
const QString titleField = QStringLiteral("title1");
constexpr int titleWidth = 30;
} // namespace

TitleList::TitleList(int titleBox, const QString &dataFolder)
    : m_titleBox(titleBox)
    , m_view(dataFolder)
{
    m_view.apply(store::DataSettings::full());
    store::Table &titles = m_view.open(LayoutCatalogue::titleTable(titleBox), store::Buffering::Table);
    if (titleBox != 1)
        titles.setOrder(titleField);
    titles.first();
}

QString TitleList::caption(int titleBox)
{
    static const QStringList captions { QStringLiteral("Side Column One Title"),
        QStringLiteral("Side Column Two Title"), QStringLiteral("Side Column Three Title") };
    return captions.value(titleBox - 1);
}

store::Table &TitleList::table() const { return m_view[LayoutCatalogue::titleTable(m_titleBox)]; }

bool TitleList::hasCurrent() const { return table().hasCurrent(); }

QString TitleList::title() const { return hasCurrent() ? table().text(titleField) : QString(); }

int TitleList::position() const { return table().position(); }

int TitleList::count() const { return table().count(); }

QStringList TitleList::titles() const
{
    QStringList all;
    for (qint64 recno : table().recnos())
        all.append(table().valueAt(recno, titleField).toString());
    return all;
}

// Every move first ends a change begun with "Add" or "Edit"; its text stays in the buffer.
bool TitleList::first()
{
    finishEditing();
    return table().first();
}

bool TitleList::previous()
{
    finishEditing();
    return table().previous();
}

bool TitleList::next()
{
    finishEditing();
    return table().next();
}

bool TitleList::last()
{
    finishEditing();
    return table().last();
}

void TitleList::add()
{
    finishEditing();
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
        table().setValue(titleField, text.left(titleWidth));
}

void TitleList::finishEditing()
{
    if (!m_editing)
        return;
    m_editing = false;
    const qint64 added = m_added;
    m_added = 0;
    if (added == 0 || table().recno() != added || !title().trimmed().isEmpty())
        return;
    table().revert();
    table().markDeleted();
    if (m_before == 0 || !table().goTo(m_before))
        table().first();
}

bool TitleList::find(const QString &text)
{
    finishEditing();
    const store::Table &titles = table();
    for (qint64 recno : titles.recnos()) {
        if (titles.valueAt(recno, titleField).toString().contains(text, Qt::CaseInsensitive))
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
    if (at < count())
        table().goTo(table().recnos().at(at));
    else
        table().last();
    return true;
}

bool TitleList::store()
{
    finishEditing();
    const qint64 shown = table().recno();
    bool stored = false;
    for (int round = 0; round <= count() && !stored; ++round) {
        const store::CommitResult result = table().commitAll();
        stored = bool(result);
        if (stored)
            break;
        if (result.conflicts.isEmpty()) {
            store::asker().message(caption(m_titleBox), result.error, store::Asker::Buttons::Ok,
                store::Asker::Icon::Exclamation);
            return false;
        }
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
    const auto answer = store::asker().message(caption(m_titleBox),
        QStringLiteral(
            "Another user changed a title while you were working on it.\nStore your version of it?"),
        store::Asker::Buttons::YesNo, store::Asker::Icon::Question, store::Asker::Button::Yes);
    return answer == store::Asker::Button::Yes;
}

} // namespace editor
