#pragma once

#include <QPlainTextEdit>

namespace editor {

class EditorState;

/// A multi-line box bound to a field of the newsletter record, kept in step with the other boxes of
/// that field. Side texts show no scroll bars.
class BoundTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum class Bars { Shown, Hidden };

    BoundTextEdit(EditorState &state, const QString &field, Bars bars, QWidget *parent = nullptr);
    QString field() const { return m_field; }
    void reload(); ///< shows the field's value from the record

private:
    void follow(const QString &field);
    void edited();

    EditorState &m_state;
    QString m_field;
};

} // namespace editor
