#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace output {
class RenderContext;
}

namespace editor {

class EditorState;
class PictureFrame;

/// Picture slot n of a layout page: a frame showing the picture of aimage n and its " Browse" button.
class PictureSlot : public QWidget
{
    Q_OBJECT

public:
    /// The frame draws through the context.
    PictureSlot(EditorState &state, const std::shared_ptr<output::RenderContext> &context, int slot,
        bool keepProportions, QWidget *parent = nullptr);

    int slot() const { return m_slot; }
    PictureFrame *frame() const { return m_frame; }
    QPushButton *browseButton() const { return m_browse; }
    void reload(); ///< loads the frame again from the slot's path field

private:
    void browse();
    void follow(const QString &field);

    EditorState &m_state;
    int m_slot;
    PictureFrame *m_frame;
    QPushButton *m_browse;
};

} // namespace editor
