#include "BoundTextEdit.h"

#include "Asker.h"
#include "EditorState.h"
#include "TextBoxKeys.h"

#include <QLocale>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

namespace editor {

namespace {

// Qt's line breaking takes time growing with the square of a word's length, so a text holding a
// "word" of thousands of characters (a pasted code, a line of dashes) is shown unwrapped instead,
// which is laid out in one pass.
constexpr int longestWrappedWord = 4000;

bool hasUnbreakableRun(const QString &text, int from = 0, int to = -1)
{
    int run = 0;
    const int end = to < 0 ? int(text.size()) : qMin(int(text.size()), to);
    for (int i = qMax(0, from); i < end; ++i) {
        run = text.at(i).isSpace() ? 0 : run + 1;
        if (run > longestWrappedWord)
            return true;
    }
    return false;
}

} // namespace

BoundTextEdit::BoundTextEdit(EditorState &state, const QString &field, Bars bars, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_state(state)
    , m_field(field)
    , m_limit(state.fieldLimit(field))
{
    if (bars == Bars::Hidden) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    shell::leaveOnCtrlTab(this); // also where Tab types a tab
    connect(this, &QPlainTextEdit::textChanged, this, &BoundTextEdit::edited);
    connect(document(), &QTextDocument::contentsChange, this, &BoundTextEdit::noteChange);
    connect(&m_state, &EditorState::fieldChanged, this, &BoundTextEdit::follow);
}

// Whether the box would be on the screen once its window is: a hidden layout page or tab says no.
bool BoundTextEdit::canBeSeen() const { return isVisibleTo(window()); }

void BoundTextEdit::reload()
{
    m_stale = true;
    if (canBeSeen())
        bringUpToDate();
}

void BoundTextEdit::bringUpToDate()
{
    if (m_stale)
        load();
}

void BoundTextEdit::load()
{
    m_stale = false;
    QString value = m_state.field(m_field);
    const bool tooLong = value.size() > m_limit;
    if (tooLong)
        value.truncate(m_limit);
    if (tooLong != m_tooLong) {
        m_tooLong = tooLong;
        setReadOnly(tooLong);
        setToolTip(tooLong ? tr("This text is longer than the %1 characters the box takes. It is shown cut "
                                "and kept as stored; it cannot be changed here.")
                                 .arg(QLocale().toString(m_limit))
                           : QString());
    }
    if (toPlainText() == value)
        return;
    setLineWrapMode(hasUnbreakableRun(value) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    m_writing = true;
    setPlainText(value);
    m_writing = false;
}

void BoundTextEdit::showEvent(QShowEvent *event)
{
    bringUpToDate();
    QPlainTextEdit::showEvent(event);
}

void BoundTextEdit::noteChange(int position, int, int added)
{
    m_changeEnd = position + added;
    m_changeAdded = added;
}

void BoundTextEdit::edited()
{
    if (m_writing || m_tooLong)
        return;
    const int excess = document()->characterCount() - 1 - m_limit;
    if (excess > 0) {
        // Leave out the end of what was just typed or pasted, keeping the cursor where it was.
        QTextCursor cut(document());
        cut.setPosition(qMax(0, m_changeEnd - excess));
        cut.setPosition(qMax(0, m_changeEnd), QTextCursor::KeepAnchor);
        m_writing = true;
        cut.removeSelectedText();
        m_writing = false;
        const QString name
            = accessibleName().isEmpty() ? tr("This box") : tr("The %1").arg(accessibleName().toLower());
        ask::asker().notice(tr("%1 takes at most %2 characters; the rest was left out.")
                                .arg(name, QLocale().toString(m_limit)));
    }
    const QString text = toPlainText();
    // A paste that brings a very long word: unwrapped before Qt lays it out.
    if (m_changeAdded > longestWrappedWord && lineWrapMode() != QPlainTextEdit::NoWrap
        && hasUnbreakableRun(
            text, m_changeEnd - m_changeAdded - longestWrappedWord, m_changeEnd + longestWrappedWord))
        setLineWrapMode(QPlainTextEdit::NoWrap);
    m_writing = true;
    m_state.setField(m_field, text);
    m_writing = false;
}

void BoundTextEdit::follow(const QString &field)
{
    if (field == m_field && !m_writing)
        reload();
}

} // namespace editor
