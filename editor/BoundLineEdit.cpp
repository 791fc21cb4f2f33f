#include "BoundLineEdit.h"

#include "EditorState.h"

namespace editor {

BoundLineEdit::BoundLineEdit(EditorState &state, const QString &field, QWidget *parent)
    : QLineEdit(parent)
    , m_state(state)
    , m_field(field)
{
    reload();
    connect(
        this, &QLineEdit::textEdited, this, [this](const QString &text) { m_state.setField(m_field, text); });
    connect(&m_state, &EditorState::fieldChanged, this, &BoundLineEdit::follow);
}

void BoundLineEdit::reload()
{
    const QString value = m_state.field(m_field);
    if (text() != value)
        setText(value);
}

void BoundLineEdit::follow(const QString &field)
{
    if (field == m_field)
        reload();
}

} // namespace editor
