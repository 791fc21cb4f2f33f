#include "BoundLineEdit.h"

#include "Asker.h"
#include "EditorState.h"

namespace editor {

BoundLineEdit::BoundLineEdit(EditorState &state, const QString &field, QWidget *parent)
    : QLineEdit(parent)
    , m_state(state)
    , m_field(field)
{
    setMaxLength(qMin(m_state.fieldLimit(m_field), 32767));
    reload();
    connect(this, &QLineEdit::textEdited, this, &BoundLineEdit::edited);
    connect(this, &QLineEdit::inputRejected, this, &BoundLineEdit::refused);
    connect(&m_state, &EditorState::fieldChanged, this, &BoundLineEdit::follow);
}

void BoundLineEdit::reload()
{
    const QString value = m_state.field(m_field);
    if (text() != value)
        setText(value);
}

void BoundLineEdit::edited(const QString &text)
{
    m_writing = true;
    m_state.setField(m_field, text);
    m_writing = false;
}

void BoundLineEdit::follow(const QString &field)
{
    if (field == m_field && !m_writing)
        reload();
}

// Typing or pasting past the end: the box kept what fits; say why the rest did not go in.
void BoundLineEdit::refused()
{
    if (text().size() < maxLength())
        return; // a character the box does not take for another reason
    const QString name
        = accessibleName().isEmpty() ? tr("This box") : tr("The %1").arg(accessibleName().toLower());
    ask::asker().notice(tr("%1 takes at most %2 characters.").arg(name).arg(maxLength()));
}

} // namespace editor
