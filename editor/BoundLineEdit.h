#pragma once

#include <QLineEdit>

namespace editor {

class EditorState;

/// A one-line box bound to a field of the newsletter record: every edit goes to the record (pending),
/// and it follows edits that other boxes of the same field make. The box takes no more than the field
/// holds, so what is stored is always what it shows; nothing is written back into it while it is the
/// box being typed in.
class BoundLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    BoundLineEdit(EditorState &state, const QString &field, QWidget *parent = nullptr);
    QString field() const { return m_field; }
    void reload(); ///< shows the field's value from the record

private:
    void follow(const QString &field);
    void edited(const QString &text);
    void refused();

    EditorState &m_state;
    QString m_field;
    bool m_writing = false;
};

} // namespace editor
