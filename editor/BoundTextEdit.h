#pragma once

#include <QPlainTextEdit>

namespace editor {

class EditorState;

/// A multi-line box bound to a field of the newsletter record, kept in step with the other boxes of
/// that field. Only a box that can be seen follows every change at once; a hidden one (another layout
/// page, another tab) is brought up to date when it is shown, so typing costs the same however many
/// pages hold the field. Side texts show no scroll bars.
///
/// The box takes at most the field's limit: what is typed or pasted beyond it is left out, with a
/// notice. A stored text longer than that (written by something else) is shown cut and read-only, and
/// kept as stored. A text with a "word" of thousands of characters is shown unwrapped, so it never
/// freezes the window.
class BoundTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum class Bars { Shown, Hidden };

    BoundTextEdit(EditorState &state, const QString &field, Bars bars, QWidget *parent = nullptr);
    QString field() const { return m_field; }
    int limit() const { return m_limit; }
    /// Shows the field's value from the record now when the box can be seen, at its next showing
    /// otherwise.
    void reload();
    void bringUpToDate(); ///< loads the field's value when a change came while the box was hidden
    bool isStale() const { return m_stale; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();
    void follow(const QString &field);
    void edited();
    void noteChange(int position, int removed, int added);
    bool canBeSeen() const;

    EditorState &m_state;
    QString m_field;
    int m_limit;
    bool m_stale = true;
    bool m_writing = false;
    bool m_tooLong = false;
    int m_changeEnd = 0; ///< where the last change to the text ended
    int m_changeAdded = 0; ///< how many characters it brought
};

} // namespace editor
