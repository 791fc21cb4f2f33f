#include "BoundTextEdit.h"

#include "EditorState.h"

namespace editor {

BoundTextEdit::BoundTextEdit(EditorState &state, const QString &field, Bars bars, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_state(state)
    , m_field(field)
{
    if (bars == Bars::Hidden) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    reload();
    connect(this, &QPlainTextEdit::textChanged, this, &BoundTextEdit::edited);
    connect(&m_state, &EditorState::fieldChanged, this, &BoundTextEdit::follow);
}

void BoundTextEdit::reload()
{
    const QString value = m_state.field(m_field);
    if (toPlainText() != value)
        setPlainText(value);
}

void BoundTextEdit::edited() { m_state.setField(m_field, toPlainText()); }

void BoundTextEdit::follow(const QString &field)
{
    if (field == m_field)
        reload();
}

} // namespace editor
