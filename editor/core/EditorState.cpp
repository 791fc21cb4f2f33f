/*
 * Holds the record behind the editor's boxes and turns changes to it into signals. An edit goes
 * through setField into the newsletter table's record buffer and stays pending until storePending
 * hands it to the store. Changes made elsewhere come in through catchUp, which runs on a queued
 * table notice or from activate, and go out as fieldChanged or titleChanged. A chosen title is
 * stored at once instead of waiting. All of this shares one data view, so newsletter is selected
 * again after a title is stored.
 */
#include "EditorState.h"

#include "Asker.h"
#include "ChangeNotifier.h"
#include "LayoutCatalogue.h"
#include "Scratch.h"
#include "TitleRule.h"

#include <algorithm>

namespace editor {

namespace {
const QString newsletterTable = QStringLiteral("newsletter");
const QString titleField = QStringLiteral("title1");
} // namespace

EditorState::EditorState(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_view(dataFolder)
{
    m_view.open(newsletterTable, store::Buffering::Record);
    for (int box = 1; box <= 3; ++box)
        m_view.open(LayoutCatalogue::titleTable(box), store::Buffering::Record);
    m_view.open(QStringLiteral("contacts"));
    m_view.apply(store::DataSettings::full());
    // Signals sent from here reach nobody, since no receiver can be connected before the
    // constructor returns; boxes have to read their first values through field() and
    // chosenTitle().
    activate();
    // Another window of this program stored the record: its new values show once that commit is done.
    connect(
        &store::ChangeNotifier::instance(), &store::ChangeNotifier::tableChanged, this,
        [this](const QString &table) {
            if (table == newsletterTable || table.startsWith(QLatin1String("sidetitle")))
                catchUp();
        },
        Qt::QueuedConnection);
}

store::Table &EditorState::newsletter() const { return m_view[newsletterTable]; }

QString EditorState::field(const QString &name) const { return newsletter().text(name); }

int EditorState::fieldLimit(const QString &name) const
{
    const store::FieldDef &def = newsletter().def().field(name);
    // A Text field of width 30 gives 30; another kind, or a width of 0, gives longTextLimit, so
    // the limit is never 0.
    return def.kind == store::FieldKind::Text && def.width > 0 ? def.width : longTextLimit;
}

int EditorState::titleLimit(int titleBox) const
{
    const store::FieldDef &def = m_view[LayoutCatalogue::titleTable(titleBox)].def().field(titleField);
    return def.width > 0 ? def.width : longTextLimit;
}

void EditorState::setField(const QString &name, const QString &value)
{
    store::Table &table = newsletter();
    // An unchanged value makes no pending edit and sends no signal, so a box that writes back what
    // fieldChanged just showed it ends the round here.
    if (!table.hasCurrent() || table.text(name) == value)
        return;
    table.setValue(name, value);
    emit fieldChanged(name);
}

// Fields that another window stored meanwhile and the editor left alone are taken over by the store;
// a field changed on both sides keeps what the editor shows, so nothing typed here is lost.
bool EditorState::storePending()
{
    store::Table &table = newsletter();
    if (!table.hasCurrent() || table.setAgain())
        return true;
    if (!table.commit(true))
        return false;
    return table.setAgain();
}

bool EditorState::hasPending() const { return newsletter().hasPending(); }

void EditorState::activate()
{
    m_view.select(newsletterTable);
    catchUp(); // another instance on the same folder may have stored the record; no notice says so
}

void EditorState::catchUp()
{
    for (const QString &field : newsletter().catchUp())
        emit fieldChanged(field);
    for (int box = 1; box <= 3; ++box) {
        if (m_view[LayoutCatalogue::titleTable(box)].catchUp().contains(titleField))
            emit titleChanged(box);
    }
}

QString EditorState::chosenTitle(int titleBox) const
{
    const store::Table &table = m_view[LayoutCatalogue::titleTable(titleBox)];
    return table.hasCurrent() ? table.text(titleField) : QString();
}

QStringList EditorState::titleChoices(int titleBox) const
{
    const store::Table &table = m_view[LayoutCatalogue::titleTable(titleBox)];
    QStringList titles;
    titles.reserve(table.count());
    for (qint64 recno : table.recnos())
        titles.append(table.valueAt(recno, titleField).toString());
    // Character-code order: QString's operator< compares UTF-16 code units, letter case included.
    std::stable_sort(titles.begin(), titles.end());
    return titles;
}

bool EditorState::chooseTitle(int titleBox, const QString &text)
{
    const bool stored = editor::storeChosenTitle(m_view, LayoutCatalogue::titleTable(titleBox), text);
    // Runs even when storing failed, and before titleChanged, so receivers find newsletter current
    // again.
    activate();
    if (stored)
        emit titleChanged(titleBox);
    return stored;
}

void EditorState::titlesEdited(int titleBox)
{
    store::Table &table = m_view[LayoutCatalogue::titleTable(titleBox)];
    // Noted before the refresh so the same record can be found again; 0 means there was none. If
    // goTo fails, the first record takes over.
    const qint64 chosen = table.recno();
    table.refresh();
    if (chosen == 0 || !table.goTo(chosen))
        table.first();
    emit titleChoicesChanged(titleBox);
    emit titleChanged(titleBox);
}

bool EditorState::browse(int slot)
{
    // Assigned before the test, so an empty answer clears the earlier picturelocation while the
    // slot's field keeps its path.
    m_picturelocation = ask::asker().choosePicture();
    if (m_picturelocation.isEmpty())
        return false;
    setField(LayoutCatalogue::slotField(slot), m_picturelocation);
    return true;
}

int EditorState::applyTemplateAnswer(const QString &answer)
{
    // "Bt" gives page code "B", extraimages "t" and index 10. Both settings change even when the
    // result is -1; an empty answer empties them.
    m_whichpage = answer.left(1);
    m_extraimages = answer.mid(1, 1);
    return LayoutCatalogue::pageIndex(m_whichpage);
}

} // namespace editor
